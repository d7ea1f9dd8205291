// French spacing for every text the game shows: a space that must not break a line becomes a
// non-breaking one. Plain C++, UTF-8 in and out.
#pragma once

#include <string>
#include <string_view>

namespace GameTexts {

// The non-breaking space, U+00A0, in UTF-8.
inline constexpr std::string_view NoBreakSpace = "\xC2\xA0";

// Turns into non-breaking spaces the ordinary spaces before « : », « ; », « ? », « ! » and « », after
// « and on either side of a number ("à 0", "3 actions"). The game's own texts listed in
// AsWritten are left exactly as they were written, wherever they appear in text.
std::string FrenchSpacing(std::string_view text);

// Whether text already has its French spacing, its own texts aside: what the player must read.
bool HasFrenchSpacing(std::string_view text);

} // namespace GameTexts
