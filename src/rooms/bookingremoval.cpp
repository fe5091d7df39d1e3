/*
 * Deletes a room's booking and sets its fjydzt back to the vacant word. Both writes go through the
 * one shared update statement, inside a transaction committed after the second.
 */
#include "rooms/bookingremoval.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"

BookingRemoval::BookingRemoval(const QString &fjbh) : m_fjbh(fjbh) {}

void BookingRemoval::remove() const
{
    auto &q = dbhouse().qup;
    Transaction t(dbhouse().adoacccon);
    // The delete matches on fjbh alone, so every booking row of the room goes.
    q.reset(QStringLiteral("delete from zf_ydb where fjbh= :fjbh  "));
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.execSQL();
    q.reset(QStringLiteral("update zf_fjb set fjydzt= :fjydzt where fjbh= :fjbh "));
    q.param(QStringLiteral("fjydzt")) = StoredWords::Vacant;
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.execSQL();
    t.commit();
}
