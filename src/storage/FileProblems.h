// What a player reads about a file that could not be read or written, the reason part of a message.
#pragma once

#include <string>

#include "FileAccess.h"

std::string ReadProblemReason(TReadProblem problem);
std::string WriteProblemReason(TWriteProblem problem);
