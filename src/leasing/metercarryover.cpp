/*
 * Works out meter readings from a room's settled charge lines of the meter's fee type, taking the
 * line with the highest iid in a given year or earlier. leaseStartReading gives "0" when the room
 * has no such line and otherwise uses today's year. previousMeterReading falls back to the room
 * row's own reading and also returns the line's unit price. All steps share the caller's statement
 * and reopen it each time, so afterwards it holds only the last query's rows.
 */
#include "leasing/metercarryover.h"
#include "common/clock.h"
#include "common/storedwords.h"

namespace {
// The room's settled lines of this meter, oldest first.
bool hasSettledLines(const QString &fjbh, Meter meter, Statement &q)
{
    q.reset(QStringLiteral("select * from zf_fjsfmxb where fjbh= :fjbh and Sflx= :Sflx order by iid "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.param(QStringLiteral("Sflx")) = meterFeeType(meter);
    q.open();
    // Only whether any row exists is used, and the statement is left open on that result.
    return !q.isEmpty();
}

// Leaves q on the most recently settled line of this meter of the year or earlier (an empty
// result when every line belongs to a later year).
void openLastSettledLine(const QString &fjbh, Meter meter, int year, Statement &q)
{
    // Closing and clearing first drops the previous query before the new text is added.
    q.close();
    q.clear();
    if (meter == Meter::Electricity)
        q.add(QStringLiteral("select * from zf_fjsfmxb where fjbh= :fjbh and Sflx= :Sflx and nf<= :nf   order by iid "));
    else
        q.add(QStringLiteral("select * from zf_fjsfmxb where fjbh= :fjbh and Sflx= :Sflx and nf<= :nf   order by iid"));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.param(QStringLiteral("Sflx")) = meterFeeType(meter);
    q.param(QStringLiteral("nf")) = year;
    q.open();
    // Rows are ordered by ascending iid, so the last row, the one with the highest iid, is taken
    // as the most recently settled.
    q.last();
}

QString roomReading(const QString &fjbh, Meter meter, Statement &q)
{
    q.close();
    q.clear();
    if (meter == Meter::Electricity)
        q.add(QStringLiteral("select dbds from zf_fjb where fjbh= :fjbh "));
    else
        q.add(QStringLiteral("select sbds from zf_fjb where fjbh= :fjbh "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.open();
    return q.field(meter == Meter::Electricity ? QStringLiteral("dbds") : QStringLiteral("sbds")).asString();
}
} // namespace

QString meterFeeType(Meter meter)
{
    return meter == Meter::Electricity ? StoredWords::PowerFee : StoredWords::WaterFee;
}

QString meterReadingColumn(Meter meter)
{
    return meter == Meter::Electricity ? QStringLiteral("bcdbsl") : QStringLiteral("bcsbsl");
}

QString leaseStartReading(const QString &fjbh, Meter meter, Statement &q)
{
    if (!hasSettledLines(fjbh, meter, q))
        return QStringLiteral("0");
    openLastSettledLine(fjbh, meter, today().year(), q);
    return q.field(meterReadingColumn(meter)).asString();
}

PreviousMeterReading previousMeterReading(const QString &fjbh, Meter meter, int year, Statement &q)
{
    PreviousMeterReading previous;
    if (!hasSettledLines(fjbh, meter, q)) {
        // With no settled lines the unit price stays at whatever PreviousMeterReading sets by
        // default.
        previous.reading = roomReading(fjbh, meter, q);
        return previous;
    }
    openLastSettledLine(fjbh, meter, year, q);
    previous.reading = q.field(meterReadingColumn(meter)).asString();
    previous.unitPrice = q.field(QStringLiteral("dj")).asString();
    return previous;
}
