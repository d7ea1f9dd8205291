// Wilson intervals and medians for the arena's report.
#include "Statistics.h"

#include <algorithm>
#include <cmath>

// Computes the report's figures from plain counts and lists, with a defined result for empty
// input.
TInterval WilsonInterval(int successes, int trials)
{
    if (trials <= 0)
        return {0, 1};
    constexpr double z = 1.959963984540054;
    const double n = trials, p = successes / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    // With 0 of 10, centre and half are both about 0.139, giving 0 to 0.277.
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // nth_element leaves nothing larger before the middle, so the largest there is the other
    // middle value: 4, 1, 3, 2 gives (3 + 2) / 2.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double Maximum(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
