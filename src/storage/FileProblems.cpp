// The French reasons for the file problems.
#include "FileProblems.h"

#include "RecordTexts.h"
#include "StorageTexts.h"

// Turns a read or write problem into the reason that ends a message, with an empty text for None.
std::string ReadProblemReason(TReadProblem problem)
{
    switch (problem) {
    case TReadProblem::None:
        return {};
    case TReadProblem::Missing:
        return StorageTexts::Missing;
    case TReadProblem::Directory:
        return StorageTexts::Directory;
    case TReadProblem::NotRegularFile:
        return StorageTexts::NotRegularFile;
    case TReadProblem::TooLarge:
        return RecordTexts::TooLarge;
    case TReadProblem::Unreadable:
        // Leaves the switch for the final return, so a value outside the enumerators gets that
        // general reason too.
        break;
    }
    return StorageTexts::Unreadable;
}

std::string WriteProblemReason(TWriteProblem problem)
{
    switch (problem) {
    case TWriteProblem::None:
        return {};
    case TWriteProblem::NoFolder:
        return StorageTexts::NoFolder;
    case TWriteProblem::Directory:
        return StorageTexts::Directory;
    case TWriteProblem::ReadOnly:
        return StorageTexts::ReadOnly;
    case TWriteProblem::Refused:
        return StorageTexts::Refused;
    case TWriteProblem::NotReplaced:
        return StorageTexts::NotReplaced;
    case TWriteProblem::WriteError:
        // The same fallback as for reading; with no default label, a compiler can warn when a new
        // enumerator has no case.
        break;
    }
    return StorageTexts::WriteError;
}
