// The one rule of arithmetic on typed amounts: no more decimals than the operands give, so the
// binary neighbours a double computes never reach a box, a row or a receipt.
#include "common/money.h"
#include "db/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Money, ResultsHaveTheDecimalsTheirOperandsGive)
{
    const struct {
        const char *what;
        double value;
        const char *shown;
    } cases[] = {
        {"3 × 0.1", moneyProduct(3, 0.1), "0.3"},
        {"150 × 0.6", moneyProduct(150, 0.6), "90"},
        {"1350.5 × 3", moneyProduct(1350.5, 3), "4051.5"},
        // The decimals of both operands are kept: nothing is rounded away.
        {"12.25 × 0.5637", moneyProduct(12.25, 0.5637), "6.905325"},
        {"100.1 − 100.3", moneyDifference(100.1, 100.3), "-0.2"},
        {"0.1 + 0.2", moneySum(0.1, 0.2), "0.3"},
        {"1200 − 1200.5", moneyDifference(1200, 1200.5), "-0.5"},
        {"5.5 − 5.5", moneyDifference(5.5, 5.5), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value).toStdString(), c.shown) << c.what;
    EXPECT_FALSE(std::signbit(moneyDifference(5.5, 5.5))) << "no -0 is stored";
    EXPECT_EQ(moneyProduct(3, 0.1), 0.3) << "the stored value is the decimal's own double";
}
