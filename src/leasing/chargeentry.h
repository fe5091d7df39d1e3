// Entering one charge line of a room as a step of its own: the typed texts converted, the fee type
// and the tenant's name looked up, a new receipt number, and the pending line written.
#pragma once
#include "leasing/chargeroom.h"
#include "leasing/pendingline.h"

#include <QString>

// One line as the charging window's boxes hold it, before any conversion.
struct TypedChargeLine {
    QString item;              // the fee name chosen
    QString sgdh;              // the manual receipt number
    bool meter = false;        // a meter line, with the last and this reading
    QString previous, current; // meter readings; the electricity meter's when the item is 电费
    QString quantity;          // the quantity, or a meter line's usage
    QString price, amount, year, month;
};

class ChargeEntry
{
public:
    explicit ChargeEntry(const ChargeRoom &room);

    // Converts every text first (ConversionError names the first bad one, and nothing is written),
    // then writes the line with the room's names, the item's fee type from the catalogue, the
    // tenant's name and the room's next "SF" number; the amount is both due and received. Either
    // the line is written or, on a database error (DbError), nothing. Returns the line written.
    PendingLine add(const TypedChargeLine &typed) const;

private:
    PendingLine converted(const TypedChargeLine &typed) const;
    QString feeType(const QString &item) const;
    QString tenantName() const;

    ChargeRoom m_room;
};
