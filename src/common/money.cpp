#include "common/money.h"
#include "db/numbertext.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace {
// The decimals of an amount as the landlord typed it (1200.5 has one); nothing for a number that
// only an exponent form shows.
std::optional<int> decimalsOf(double amount)
{
    const QString text = formatNumber(amount);
    if (text.contains('e'))
        return std::nullopt;
    const int point = text.indexOf('.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// Rounded to the decimals the operands give: that drops the binary noise which 15 significant
// digits would still show.
double toDecimals(double value, std::optional<int> decimals)
{
    if (!decimals || *decimals > 15)
        return cleanAmount(value);
    // + 0.0: a difference that comes out as -0 is stored as 0.
    return QString::number(value, 'f', *decimals).toDouble() + 0.0;
}

std::optional<int> sumDecimals(double a, double b)
{
    const auto x = decimalsOf(a), y = decimalsOf(b);
    if (!x || !y)
        return std::nullopt;
    return std::max(*x, *y);
}

std::optional<int> productDecimals(double a, double b)
{
    const auto x = decimalsOf(a), y = decimalsOf(b);
    if (!x || !y)
        return std::nullopt;
    return *x + *y;
}
} // namespace

double moneySum(double a, double b)
{
    return toDecimals(a + b, sumDecimals(a, b));
}

double moneyDifference(double a, double b)
{
    return toDecimals(a - b, sumDecimals(a, b));
}

double moneyProduct(double a, double b)
{
    return toDecimals(a * b, productDecimals(a, b));
}
