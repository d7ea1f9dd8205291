// French spacing: which ordinary spaces may not break a line, and the game's own texts that stand as
// they were written.
#include "FrenchSpacing.h"

#include <array>

#include "GameTexts.h"

namespace GameTexts {
namespace {

constexpr std::string_view Space = " ";
constexpr std::string_view OpeningQuote = "\xC2\xAB"; // «
constexpr std::string_view ClosingQuote = "\xC2\xBB"; // »

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The space at text[i] keeps a number with its word, a mark with the word before it, or a
// guillemet with the words it encloses.
bool MustNotBreak(std::string_view text, std::size_t i)
{
    const std::string_view before = text.substr(0, i);
    const std::string_view after = text.substr(i + 1);
    if (after.empty() || before.empty())
        return false;
    const char next = after.front(), previous = before.back();
    if (next == ':' || next == ';' || next == '?' || next == '!')
        return true;
    if (after.starts_with(ClosingQuote) || before.ends_with(OpeningQuote))
        return true;
    // A number and its word, either way round; a space between two spaces belongs to neither.
    return (IsDigit(previous) && next != ' ') || (IsDigit(next) && previous != ' ');
}

// The length of the game's own text that starts at text[i], or 0.
std::size_t AsWrittenAt(std::string_view text, std::size_t i)
{
    for (const std::string_view own : AsWritten)
        if (text.substr(i).starts_with(own))
            return own.size();
    return 0;
}

} // namespace

std::string FrenchSpacing(std::string_view text)
{
    std::string spaced;
    spaced.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t own = AsWrittenAt(text, i)) {
            spaced.append(text.substr(i, own));
            i += own;
            continue;
        }
        if (text[i] == Space.front() && MustNotBreak(text, i))
            spaced.append(NoBreakSpace);
        else
            spaced.push_back(text[i]);
        ++i;
    }
    return spaced;
}

bool HasFrenchSpacing(std::string_view text)
{
    return FrenchSpacing(text) == text;
}

} // namespace GameTexts
