/*
 * Counts the rows of a name in the fee catalogue zf_sfxmb on qcx, and inserts the property-fee
 * item on qins when the count is zero.
 */
#include "leasing/propertyfee.h"

#include "common/storedwords.h"
#include "db/tdbhouse.h"

bool feeItemExists(const QString &sfmc)
{
    auto &q = dbhouse().qcx;
    q.reset("select count(*) as expr1001 from zf_sfxmb where sfmc= :sfmc ");
    q.param("sfmc") = sfmc;
    q.open();
    // Any count above zero counts as present, duplicates included.
    const bool exists = q.field("expr1001").asInteger() != 0;
    q.close();
    return exists;
}

void ensurePropertyFeeItem()
{
    if (feeItemExists(StoredWords::PropertyFee))
        return;
    auto &ins = dbhouse().qins;
    ins.reset("insert into zf_sfxmb(sfmc,sflx,dj) values(:sfmc,:sflx,:dj )");
    ins.param("sfmc") = StoredWords::PropertyFee;
    // The item's name and its fee type are stored as the same word.
    ins.param("sflx") = StoredWords::PropertyFee;
    ins.param("dj") = 8.0;
    ins.execSQL();
    ins.close();
}
