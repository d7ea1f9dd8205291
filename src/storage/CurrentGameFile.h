// Writing the state file from a record's text already made, for the worker that writes it.
#pragma once

#include <string>

// SaveCurrent, the text made: the same write, the same report of a failure.
std::string SaveCurrentText(const std::string& text);
