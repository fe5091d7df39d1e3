#include "app/overviewfigures.h"

#include "app/expiryalarms.h"
#include "common/values.h"
#include "db/exactsum.h"
#include "db/statement.h"
#include "rooms/roomthumbnail.h"

#include <QSet>

#include <cmath>

namespace {

void readRooms(Statement &q, OverviewFigures &f)
{
    // Counted the way the board pictures a room, so the figures and the board agree.
    q.reset(QStringLiteral("select fjzt,fjydzt,count(*) as expr1001 from zf_fjb group by fjzt,fjydzt "));
    q.open();
    for (int r = 0; r < q.recordCount(); ++r) {
        const int n = q.fieldAt(r, QStringLiteral("expr1001")).asInteger();
        f.rooms += n;
        switch (roomPicture(q.fieldAt(r, QStringLiteral("fjzt")).asString(), q.fieldAt(r, QStringLiteral("fjydzt")).asString())) {
        case RoomPicture::Let: f.let += n; break;
        case RoomPicture::Idle: f.vacant += n; break;
        case RoomPicture::Booked: f.booked += n; break;
        }
    }
}

void readPending(Statement &q, OverviewFigures &f)
{
    // Every pending line is owed, whatever its fee type: the arrears query's two pages together.
    // Grouped by room along the room's index, which holds the amounts too.
    q.reset(QStringLiteral("select fjbh,sum(ssje) as expr1001,count(*) as expr1002 from zf_fjsfmxlsb group by fjbh "));
    q.open();
    f.roomsOwing = q.recordCount();
    QList<double> perRoom;
    for (int r = 0; r < q.recordCount(); ++r) {
        perRoom << q.fieldAt(r, QStringLiteral("expr1001")).asFloat();
        f.pendingLines += int(q.fieldAt(r, QStringLiteral("expr1002")).asInteger());
    }
    f.pendingTotal = ExactSum::of(perRoom);
}

QString monthKey(const QDate &first)
{
    return first.toString(QStringLiteral("yyyy-MM"));
}

// The settled income of each month from the monthly summary the engine keeps with the lines.
void readIncome(Statement &q, OverviewFigures &f)
{
    q.reset(QStringLiteral("select ny,ssje from zf_sfyhz where ny>= :ny0 and ny<= :ny1 "));
    q.param(QStringLiteral("ny0")) = monthKey(f.months.first().first);
    q.param(QStringLiteral("ny1")) = monthKey(f.months.last().first);
    q.open();
    for (int r = 0; r < q.recordCount(); ++r) {
        const QString key = q.fieldAt(r, QStringLiteral("ny")).asString();
        for (OverviewFigures::Month &m : f.months)
            if (monthKey(m.first) == key)
                m.income = q.fieldAt(r, QStringLiteral("ssje")).asFloat();
    }
}

// A room counts once for a month when a lease of its rental history covers at least one day of
// it; rooms since removed from the register are left out, so the rate stays within the rooms.
// The leases touching the twelve months are read once and laid over the months here.
void readRoomsLet(Statement &q, OverviewFigures &f)
{
    const QDate start = f.months.first().first;
    const QDate end = f.months.last().first.addMonths(1);
    q.reset(QStringLiteral("select fjbh,ksrq,dqrq from zf_fjczbakb where ksrq< :rq1 and dqrq>= :rq0 "
                              "and fjbh in (select fjbh from zf_fjb) "));
    q.param(QStringLiteral("rq0")) = start;
    q.param(QStringLiteral("rq1")) = end;
    q.open();
    // The months' bounds as ISO text, worked out once for every lease.
    QStringList firsts, nexts;
    for (const OverviewFigures::Month &m : f.months) {
        firsts << dateText(m.first);
        nexts << dateText(m.first.addMonths(1));
    }
    QList<QSet<QString>> let(f.months.size());
    const RowSet &rows = q.rows();
    const int fjbh = rows.columnIndex(QStringLiteral("fjbh")), ksrq = rows.columnIndex(QStringLiteral("ksrq")),
              dqrq = rows.columnIndex(QStringLiteral("dqrq"));
    for (int r = 0; r < q.recordCount(); ++r) {
        // Dates are ISO text, so they compare as text; a time after the date changes nothing.
        const QString from = rows.field(r, ksrq).asString();
        const QString to = rows.field(r, dqrq).asString();
        const QString room = rows.field(r, fjbh).asString().toLower();
        for (int m = 0; m < f.months.size(); ++m)
            if (from < nexts[m] && to >= firsts[m])
                let[m].insert(room);
    }
    for (int m = 0; m < f.months.size(); ++m)
        f.months[m].roomsLet = int(let[m].size());
}
} // namespace

double OverviewFigures::percent(double rate)
{
    return std::round(rate * 1000) / 10;
}

OverviewFigures OverviewFigures::read(Connection &connection, const QDate &day)
{
    OverviewFigures f;
    Statement q(connection, QStringLiteral("overview"));
    readRooms(q, f);
    readPending(q, f);
    // The length of the alarm list at login.
    f.warnings = ExpiryAlarms::warnedLetCount(q, day);
    const QDate thisMonth(day.year(), day.month(), 1);
    for (int back = 11; back >= 0; --back)
        f.months << Month{thisMonth.addMonths(-back), 0, 0};
    readIncome(q, f);
    readRoomsLet(q, f);
    f.thisMonth = f.months.last().income;
    f.lastMonth = f.months[f.months.size() - 2].income;
    q.close();
    return f;
}
