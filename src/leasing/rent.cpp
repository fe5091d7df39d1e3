/*
 * Does the rent arithmetic of the lease form. Products and differences go through moneyProduct and
 * moneyDifference, and computeRentDue writes the rent due into the form's texts, by month or by
 * day.
 */
#include "leasing/rent.h"
#include "common/money.h"
#include "common/values.h"

#include <optional>

double monthRent(int months, double monthlyPrice)
{
    return moneyProduct(months, monthlyPrice);
}

double dayRent(int days, double dailyPrice)
{
    return moneyProduct(days, dailyPrice);
}

double amountReceived(double due, double discount)
{
    return moneyDifference(due, discount);
}

double checkOutTotal(double rentReceived, double depositRefund)
{
    return moneyDifference(rentReceived, depositRefund);
}

void computeRentDue(LeaseFormTexts &form, const LeaseRoom &room)
{
    if (form.monthlyRent) {
        // Monthly lease: count months times the monthly price; for example, count "3" at 500 gives
        // 1500 before formatting.
        form.rentDue = formatNumber(monthRent(toInteger(form.count), room.monthlyPrice));
        return;
    }
    // An empty day box counts as "0" and is written back, so the form shows 0 days beside the rent
    // computed from them.
    const QString days = form.leaseDays.isEmpty() ? QStringLiteral("0") : form.leaseDays;
    const double due = dayRent(toInteger(days), room.dailyPrice);
    form.leaseDays = days;
    form.rentDue = formatNumber(due);
}

std::optional<QString> receivedText(const QString &due, const QString &discount)
{
    // If either box is empty there is no result at all, rather than a computed amount.
    if (due.isEmpty() || discount.isEmpty())
        return std::nullopt;
    return formatNumber(amountReceived(toFloat(due), toFloat(discount)));
}
