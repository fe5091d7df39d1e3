/*
 * Opens the alarm lists on the house database's statements, each for rooms whose warning or end
 * date is today or earlier. Each helper resets its statement with new SQL, binds the date, opens
 * it, then reports whether rows came back or reads a count.
 */
#include "app/expiryalarms.h"

#include "common/clock.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"

namespace {
// Rooms whose date in dateColumn is today or earlier.
bool openUpToToday(Statement &q, const char *sql, const char *dateColumn)
{
    q.reset(sql);
    q.param(dateColumn) = today();
    q.open();
    return !q.isEmpty();
}

// Let rooms whose warning date has come, for the list and for its count alike.
void openWarnedLetRooms(Statement &q, const QString &select, const QString &order, const QDate &day)
{
    // The filter is shared between the list and the count, so the two always agree. The count
    // passes an empty order clause.
    q.reset(select + QStringLiteral(" from zf_fjb where yjrq<= :yjrq and fjzt= :fjzt ") + order);
    q.param("yjrq") = day;
    q.param("fjzt") = StoredWords::Let;
    q.open();
}
} // namespace

bool ExpiryAlarms::openWarnedLets()
{
    auto &q = dbhouse().qyj;
    openWarnedLetRooms(q, QStringLiteral("select *"), QStringLiteral("order by iid "), today());
    return !q.isEmpty();
}

int ExpiryAlarms::warnedLetCount(Statement &q, const QDate &day)
{
    openWarnedLetRooms(q, QStringLiteral("select count(*) as expr1001"), QString(), day);
    // The count is read through the alias set in its select.
    return int(q.field(QStringLiteral("expr1001")).asInteger());
}

bool ExpiryAlarms::openDue()
{
    return openUpToToday(dbhouse().qydq, "select * from zf_fjb where dqrq<= :dqrq order by iid ", "dqrq");
}

bool ExpiryAlarms::openWarned()
{
    return openUpToToday(dbhouse().qyj, "select * from zf_fjb where yjrq<= :yjrq order by iid ", "yjrq");
}
