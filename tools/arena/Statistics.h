// The arena's figures: a proportion's 95% confidence interval and medians.
#pragma once

#include <vector>

struct TInterval {
    double Low = 0, High = 0;
};

// The Wilson score interval of `successes` out of `trials`, at 95%.
TInterval WilsonInterval(int successes, int trials);

double Median(std::vector<double> values);
double Maximum(const std::vector<double>& values);
