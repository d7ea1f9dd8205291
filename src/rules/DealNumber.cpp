// Reading and showing deal numbers.
#include "DealNumber.h"

#include "GameTexts.h"

namespace {

// Spaces a person may type: the ordinary one, the no-break space and the narrow no-break space.
std::size_t SpaceLength(std::string_view text, std::size_t i)
{
    for (std::string_view space : {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"})
        if (text.substr(i, space.size()) == space)
            return space.size();
    return 0;
}

} // namespace

TDealNumberEntry ParseDealNumber(std::string_view text)
{
    long long value = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t space = SpaceLength(text, i)) {
            i += space;
            continue;
        }
        const char c = text[i++];
        if (c < '0' || c > '9')
            return {0, GameTexts::DealNumberNotDigits};
        // Leading zeros do not count; past ten significant digits the number is out of range anyway.
        if (value < 10'000'000'000LL)
            value = value * 10 + (c - '0');
        ++digits;
    }
    if (digits == 0)
        return {0, GameTexts::DealNumberEmpty};
    if (!IsDealNumber(value))
        return {0, GameTexts::DealNumberOutOfRange};
    return {static_cast<int>(value), {}};
}
