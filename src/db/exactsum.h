// The sum of money amounts as the person adds them up. A plain running sum of sixty 0.1 lines
// drifts to 5.999999999999995, which prints as 5.99999999999999; carrying the low-order part each
// addition loses (Neumaier) keeps the total at the double nearest the true sum, so it prints as
// the lines add up: 6. The engine's sum(), report sums and the program's own totals all use it.
#pragma once
#include <cmath>

struct ExactSum {
    double sum = 0;
    double carry = 0;

    void add(double v)
    {
        const double t = sum + v;
        carry += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
        sum = t;
    }
    double total() const { return sum + carry; }

    template <typename Values>
    static double of(const Values &values)
    {
        ExactSum s;
        for (double v : values)
            s.add(v);
        return s.total();
    }
};
