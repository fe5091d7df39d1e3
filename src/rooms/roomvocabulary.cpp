/*
 * Keeps the word lists for the room form's boxes in zf_fjfzszb, one row per category (fzbz) and
 * word (fznr). categories fixes their order, words reads one list, fill loads it into a box, and
 * learn adds a word that is not yet stored.
 */
#include "rooms/roomvocabulary.h"
#include "db/tdbhouse.h"

#include <QComboBox>

const QStringList &RoomVocabulary::categories()
{
    static const QStringList list = {QStringLiteral("房间类型"), QStringLiteral("装修状况"), QStringLiteral("房间设施"),
                                     QStringLiteral("房间用途"), QStringLiteral("房间备注"), QStringLiteral("房间名称")};
    // RoomDialog::vocabularyBoxes pairs its boxes with this list by index, so the two orders must
    // stay the same.
    return list;
}

QStringList RoomVocabulary::words(const QString &category)
{
    auto &q = dbhouse().qcx;
    q.reset("select * from zf_fjfzszb where fzbz= :fzbz ");
    q.param("fzbz") = category;
    q.open();
    QStringList out;
    // The words come back in the query's row order; the select has no ordering of its own.
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.fieldAt(r, "fznr").asString();
    return out;
}

void RoomVocabulary::fill(QComboBox *box, const QString &category)
{
    const QStringList list = words(category);
    // Refilling a list must not put its first word into the box.
    const QString text = box->currentText();
    box->clear();
    box->addItems(list);
    box->setCurrentIndex(-1);
    // Index -1 and then the saved text put back exactly what was in the box before the refill.
    box->setEditText(text);
}

void RoomVocabulary::learn(const QString &category, const QString &word)
{
    auto &q = dbhouse().qcx;
    q.reset("select count(*) as expr1001 from zf_fjfzszb where fzbz= :fzbz and fznr= :fznr ");
    q.param("fzbz") = category;
    q.param("fznr") = word;
    q.open();
    // A category and word pair that is already stored is not inserted a second time.
    if (q.field("expr1001").asInteger() != 0)
        return;
    auto &ins = dbhouse().qins;
    ins.reset("insert into zf_fjfzszb(fzbz,fznr) values(:fzbz,:fznr)");
    ins.param("fzbz") = category;
    ins.param("fznr") = word;
    ins.execSQL();
}
