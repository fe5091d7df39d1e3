#include "leasing/chargeentry.h"

#include "common/serialnumber.h"
#include "common/storedwords.h"
#include "common/values.h"
#include "db/tdbhouse.h"

ChargeEntry::ChargeEntry(const ChargeRoom &room) : m_room(room) {}

PendingLine ChargeEntry::add(const TypedChargeLine &typed) const
{
    PendingLine line = converted(typed);
    line.sflx = feeType(typed.item);
    line.fkxm = tenantName();
    Transaction t(dbhouse().adoacccon);
    // The number is counted from the receipts as they stand when the line is written.
    line.zdlsh = nextSerialSF(m_room.fjbh);
    line.insert(dbhouse().qins);
    t.commit();
    return line;
}

// The texts in the order the person reads the boxes, so the first bad one is the one named.
PendingLine ChargeEntry::converted(const TypedChargeLine &typed) const
{
    PendingLine line;
    if (typed.meter) {
        const double previous = toFloat(typed.previous);
        const double current = toFloat(typed.current);
        const bool power = typed.item == StoredWords::PowerFee;
        (power ? line.scdbsl : line.scsbsl) = previous;
        (power ? line.bcdbsl : line.bcsbsl) = current;
    }
    line.sl = toFloat(typed.quantity);
    line.dj = toFloat(typed.price);
    line.ysfje = toFloat(typed.amount);
    line.ssje = line.ysfje;
    line.nf = toInteger(typed.year);
    line.yf = toInteger(typed.month);
    line.sgdh = typed.sgdh;
    line.fjbh = m_room.fjbh;
    line.fjmc = m_room.fjmc;
    line.fjlx = m_room.fjlx;
    line.fymc = typed.item;
    line.fkiid = m_room.fkiid;
    return line;
}

// An item missing from the catalogue (typed by hand) has no fee type.
QString ChargeEntry::feeType(const QString &item) const
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_sfxmb where sfmc= :sfmc "));
    q.param(QStringLiteral("sfmc")) = item;
    q.open();
    const QString sflx = q.field(QStringLiteral("sflx")).asString();
    q.close();
    return sflx;
}

// The tenant's name as the register of rooms holds it for this tenant.
QString ChargeEntry::tenantName() const
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select fkxm from zf_fjb where fkiid= :fkiid "));
    q.param(QStringLiteral("fkiid")) = m_room.fkiid;
    q.open();
    const QString fkxm = q.field(QStringLiteral("fkxm")).asString();
    q.close();
    return fkxm;
}
