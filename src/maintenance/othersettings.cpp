/*
 * Adds and deletes vocabulary words in zf_fjfzszb through the shared queries. It also saves the
 * two switches: it zeroes the price row and then writes the global settings file.
 */
#include "maintenance/othersettings.h"
#include "common/storedwords.h"

#include "common/tglobal.h"
#include "db/tdbhouse.h"

bool addVocabularyWord(const QString &category, const QString &word)
{
    auto &q = dbhouse().qcx;
    // The count ignores fzbz, so a word already stored under any category counts as present.
    q.reset(QStringLiteral("select count(*) as expr1001 from zf_fjfzszb where fznr= :fznr "));
    q.param(QStringLiteral("fznr")) = word;
    q.open();
    const bool present = q.field(QStringLiteral("expr1001")).asInteger() != 0;
    q.close();
    if (present)
        return false;
    // The check above and this insert are separate statements with no transaction around them.
    auto &ins = dbhouse().qup;
    ins.reset(QStringLiteral("insert into zf_fjfzszb(fzbz,fznr) values(:fzbz,:fznr )"));
    ins.param(QStringLiteral("fzbz")) = category;
    ins.param(QStringLiteral("fznr")) = word;
    ins.execSQL();
    return true;
}

void deleteVocabularyWord(qint64 iid)
{
    auto &q = dbhouse().qup;
    q.reset(QStringLiteral("delete from zf_fjfzszb where iid= :iid  "));
    q.param(QStringLiteral("iid")) = iid;
    q.execSQL();
}

bool saveSwitches(bool areaFee, bool meterReadings)
{
    auto &q = dbhouse().qup;
    // There is no where clause, so every row of zf_sdfdjb gets both prices set to 0.
    q.reset(QStringLiteral("update zf_sdfdjb set dfdj= :dfdj,sfdj= :sfdj "));
    q.param(QStringLiteral("dfdj")) = 0.0;
    q.param(QStringLiteral("sfdj")) = 0.0;
    q.execSQL();
    global().strmj = areaFee ? StoredWords::Yes : StoredWords::No;
    global().strdysd = meterReadings ? QStringLiteral("1") : QStringLiteral("0");
    // The price reset has already run when this is called, so a false result still leaves the
    // prices at 0.
    return global().save();
}
