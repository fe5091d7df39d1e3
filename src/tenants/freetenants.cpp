/*
 * Reopens qdcfk on every tenant whose sfrz holds StoredWords::No.
 */
#include "tenants/freetenants.h"

#include "common/storedwords.h"
#include "db/tdbhouse.h"

void openFreeTenants()
{
    auto &q = dbhouse().qdcfk;
    q.reset("select * from zf_fkxxb where sfrz= :sfrz ");
    q.param("sfrz") = StoredWords::No;
    q.open();
}
