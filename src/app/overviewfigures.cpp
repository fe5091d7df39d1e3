#include "app/overviewfigures.h"

#include "db/statement.h"
#include "rooms/roomthumbnail.h"

#include <cmath>

namespace {
void prepare(Statement &q, const QString &sql)
{
    q.close();
    q.clear();
    q.add(sql);
}

void readRooms(Statement &q, OverviewFigures &f)
{
    // Counted the way the board pictures a room, so the figures and the board agree.
    prepare(q, QStringLiteral("select fjzt,fjydzt,count(*) as expr1001 from zf_fjb group by fjzt,fjydzt "));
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
    prepare(q, QStringLiteral("select sum(ssje) as expr1001,count(*) as expr1002,count(distinct fjbh) as expr1003 "
                              "from zf_fjsfmxlsb "));
    q.open();
    f.pendingTotal = q.field(QStringLiteral("expr1001")).asFloat();
    f.pendingLines = q.field(QStringLiteral("expr1002")).asInteger();
    f.roomsOwing = q.field(QStringLiteral("expr1003")).asInteger();
}

void readWarnings(Statement &q, const QDate &day, OverviewFigures &f)
{
    // The condition of the alarm list at login, so the figure is the length of that list.
    prepare(q, QStringLiteral("select count(*) as expr1001 from zf_fjb where yjrq<= :yjrq and fjzt= :fjzt "));
    q.param(QStringLiteral("yjrq")) = day;
    q.param(QStringLiteral("fjzt")) = QStringLiteral("已租");
    q.open();
    f.warnings = q.field(QStringLiteral("expr1001")).asInteger();
}

// Bounded by the first day of the next month, so a settlement date with a time still counts.
double settledIn(Statement &q, const QDate &first)
{
    prepare(q, QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxb where sfrq>= :rq0 and sfrq< :rq1 "));
    q.param(QStringLiteral("rq0")) = first;
    q.param(QStringLiteral("rq1")) = first.addMonths(1);
    q.open();
    return q.field(QStringLiteral("expr1001")).asFloat();
}

// A room counts once for a month when a lease of its rental history covers at least one day of
// it; rooms since removed from the register are left out, so the rate stays within the rooms.
int letIn(Statement &q, const QDate &first)
{
    prepare(q, QStringLiteral("select count(distinct fjbh) as expr1001 from zf_fjczbakb "
                              "where ksrq< :rq1 and dqrq>= :rq0 and fjbh in (select fjbh from zf_fjb) "));
    q.param(QStringLiteral("rq0")) = first;
    q.param(QStringLiteral("rq1")) = first.addMonths(1);
    q.open();
    return q.field(QStringLiteral("expr1001")).asInteger();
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
    readWarnings(q, day, f);
    const QDate thisMonth(day.year(), day.month(), 1);
    for (int back = 11; back >= 0; --back) {
        const QDate first = thisMonth.addMonths(-back);
        f.months << Month{first, settledIn(q, first), letIn(q, first)};
    }
    f.thisMonth = f.months.last().income;
    f.lastMonth = f.months[f.months.size() - 2].income;
    q.close();
    return f;
}
