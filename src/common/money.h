// Arithmetic on amounts and the other decimal quantities typed at the desk (prices, counts, meter
// readings, areas). A result has no more decimals than its operands give it, so 3 × 0.1 is 0.3 and
// 100.1 − 100.3 is −0.2, never the binary neighbours a double computes; the result is stored and
// shown as it is (formatNumber), and totals of many amounts add up with ExactSum.
#pragma once

double moneySum(double a, double b);
double moneyDifference(double a, double b);
double moneyProduct(double a, double b);
