/*
 * Writes an operator's function grants into yhqxb using the shared statements of dbhouse(): qcx
 * reads the catalogue, qup deletes and qins inserts. A grant step deletes the operator's key
 * before inserting it, so repeating a grant leaves one row. The catalogue is read before a
 * Transaction opens, and the writes of one grant request are committed together only after the
 * last row. grantEverything first removes all of the operator's grants, so its inserts skip the
 * per-key delete.
 */
#include "access/functiongrants.h"

#include "db/tdbhouse.h"

#include <QList>

namespace {
// Removes every row of that key for that operator, duplicates included.
void deleteGrant(const QString &operatorCode, const QString &key)
{
    auto &q = dbhouse().qup;
    q.reset("delete from yhqxb where funcename=:fdde and loginuser= :user");
    q.param("fdde") = key;
    q.param("user") = operatorCode;
    q.execSQL();
}

void insertGrant(const QString &operatorCode, const GrantKey &grant)
{
    auto &q = dbhouse().qins;
    q.reset("insert into yhqxb(loginuser,funcename,funccname)");
    q.add("values(:t0,:t1,:t2)");
    q.param("t0") = operatorCode;
    q.param("t1") = grant.key;
    q.param("t2") = grant.caption;
    q.execSQL();
}

// Deleting the key first keeps one row per key and operator.
void grantStep(const QString &operatorCode, const GrantKey &grant)
{
    deleteGrant(operatorCode, grant.key);
    insertGrant(operatorCode, grant);
}

// The rows of a catalogue table as keys, in the catalogue's order.
QList<GrantKey> catalogue(const QString &sql, const char *keyColumn, const char *captionColumn,
                          const QString &group = QString())
{
    // A null group binds nothing, so only SQL without :ownerename may omit it. qcx is closed
    // before returning, so the grant steps can use it afterwards.
    auto &q = dbhouse().qcx;
    q.reset(sql);
    if (!group.isNull())
        q.param("ownerename") = group;
    q.open();
    QList<GrantKey> keys;
    for (int r = 0; r < q.recordCount(); ++r)
        keys << GrantKey{q.fieldAt(r, keyColumn).asString(), q.fieldAt(r, captionColumn).asString()};
    q.close();
    return keys;
}
} // namespace

void openGrants(Statement &q, const QString &operatorCode)
{
    q.reset("select * from yhqxb where loginuser=:iddifjd");
    q.param("iddifjd") = operatorCode;
    q.open();
}

void grantGroup(const QString &operatorCode, const GrantKey &group)
{
    // The group's functions are read before the transaction, so the catalogue read is not part of
    // the writes.
    const QList<GrantKey> functions = catalogue("select * from scd where ownerename= :ownerename order by rowid",
                                                "funcename", "funccname", group.key);
    Transaction step(dbhouse().adoacccon);
    grantStep(operatorCode, group);
    for (const GrantKey &f : functions)
        grantStep(operatorCode, f);
    step.commit();
}

void grantFunction(const QString &operatorCode, const GrantKey &group, const GrantKey &function)
{
    Transaction step(dbhouse().adoacccon);
    grantStep(operatorCode, group);
    grantStep(operatorCode, function);
    step.commit();
}

void revokeGrant(const QString &operatorCode, const QString &key)
{
    deleteGrant(operatorCode, key);
}

void revokeAllGrants(const QString &operatorCode)
{
    auto &q = dbhouse().qup;
    q.reset("delete from yhqxb where loginuser=:ssw2");
    q.param("ssw2") = operatorCode;
    q.execSQL();
}

void grantEverything(const QString &operatorCode)
{
    const QList<GrantKey> groups = catalogue("select * from fcd order by rowid", "ownerename", "ownercname");
    const QList<GrantKey> functions = catalogue("select * from scd order by rowid", "funcename", "funccname");
    Transaction step(dbhouse().adoacccon);
    revokeAllGrants(operatorCode);
    // Groups come first, then functions, each in rowid order. There is no per-key delete because
    // all of the operator's rows were removed just above in the same transaction.
    for (const GrantKey &g : groups + functions)
        insertGrant(operatorCode, g);
    step.commit();
}
