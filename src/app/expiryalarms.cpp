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
} // namespace

bool ExpiryAlarms::openWarnedLets()
{
    auto &q = dbhouse().qyj;
    q.reset("select * from zf_fjb where yjrq<= :yjrq and fjzt= :fjzt order by iid ");
    q.param("yjrq") = today();
    q.param("fjzt") = StoredWords::Let;
    q.open();
    return !q.isEmpty();
}

bool ExpiryAlarms::openDue()
{
    return openUpToToday(dbhouse().qydq, "select * from zf_fjb where dqrq<= :dqrq order by iid ", "dqrq");
}

bool ExpiryAlarms::openWarned()
{
    return openUpToToday(dbhouse().qyj, "select * from zf_fjb where yjrq<= :yjrq order by iid ", "yjrq");
}
