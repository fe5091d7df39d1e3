/*
 * Turns two typed texts into the formatted product or difference of their values, or nothing when
 * either text is blank or fails conversion, so the caller can leave its target box as it is.
 */
#include "leasing/chargearithmetic.h"
#include "common/money.h"
#include "common/values.h"

namespace {
std::optional<double> number(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        return toFloat(text);
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}
} // namespace

std::optional<QString> productText(const QString &a, const QString &b)
{
    const auto x = number(a), y = number(b);
    if (!x || !y)
        return std::nullopt;
    return formatNumber(moneyProduct(*x, *y));
}

std::optional<QString> differenceText(const QString &a, const QString &b)
{
    const auto x = number(a), y = number(b);
    if (!x || !y)
        return std::nullopt;
    return formatNumber(moneyDifference(*x, *y));
}
