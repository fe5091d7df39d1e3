#include "rooms/lettingcancellation.h"
#include "common/clock.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"

#include <QDate>

namespace {
Statement &begin(const QString &sql)
{
    auto &q = dbhouse().qup;
    q.reset(sql);
    return q;
}
} // namespace

LettingCancellation::LettingCancellation(const QString &fjbh, int fkiid) : m_fjbh(fjbh), m_fkiid(fkiid) {}

void LettingCancellation::cancel() const
{
    Transaction t(dbhouse().adoacccon);
    deletePendingLines();
    deleteLeaseRows(QStringLiteral("zf_fjsfmxb"));
    deleteLeaseRows(QStringLiteral("zf_fjczbakb"));
    releaseTenant();
    releaseRoom();
    t.commit();
}

void LettingCancellation::deletePendingLines() const
{
    auto &q = begin(QStringLiteral("delete from zf_fjsfmxlsb where fjbh= :fjbh "));
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.execSQL();
}

// Earlier tenants of the room keep their settled lines and history.
void LettingCancellation::deleteLeaseRows(const QString &table) const
{
    auto &q = begin(QStringLiteral("delete from %1 where fjbh= :fjbh and fkiid= :fkiid  ").arg(table));
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.param(QStringLiteral("fkiid")) = m_fkiid;
    q.execSQL();
}

// The room's tenant by id: another tenant of the same name keeps his room.
void LettingCancellation::releaseTenant() const
{
    auto &q = begin(QStringLiteral("update zf_fkxxb set sfrz= :sfrz where iid= :iid "));
    q.param(QStringLiteral("sfrz")) = StoredWords::No;
    q.param(QStringLiteral("iid")) = m_fkiid;
    q.execSQL();
}

// The alarm date moves far out, so a vacant room never raises an expiry alarm.
void LettingCancellation::releaseRoom() const
{
    auto &q = begin(QStringLiteral("update zf_fjb set fjzt= :fjzt,yjrq= :yjrq,fkxm= :fkxm where fjbh= :fjbh "));
    q.param(QStringLiteral("fjzt")) = StoredWords::Vacant;
    q.param(QStringLiteral("yjrq")) = today().addDays(900);
    q.param(QStringLiteral("fkxm")) = QString();
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.execSQL();
}
