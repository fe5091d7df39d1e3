/*
 * Lays out the caption-and-box pairs of a query window in rows of a vertical layout.
 */
#include "queries/queryboxes.h"

#include "common/buddylabel.h"
#include "common/datebox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int DateWidth = 130;
}

QueryBoxes::QueryBoxes(QWidget *window) : m_window(window), m_rows(new QVBoxLayout)
{
    newRow();
}

void QueryBoxes::newRow()
{
    // The stretch ends the finished row, so its boxes stay packed to the left.
    if (m_row)
        m_row->addStretch();
    m_row = new QHBoxLayout;
    m_rows->addLayout(m_row);
}

QVBoxLayout *QueryBoxes::layout()
{
    // The last row gets its own stretch here, since no later newRow call will add it.
    m_row->addStretch();
    return m_rows;
}

void QueryBoxes::place(const QString &caption, QWidget *box, QWidget *named)
{
    // The label is the buddy of the widget named; for a date box that is its line edit, so the
    // caption's shortcut reaches the text.
    m_row->addWidget(buddyLabel(caption, named, m_window));
    m_row->addWidget(box);
}

QLineEdit *QueryBoxes::roomBox(const QString &caption)
{
    return textBox(caption, QStringLiteral("roomBox"));
}

QLineEdit *QueryBoxes::textBox(const QString &caption, const QString &objectName, int width)
{
    auto *box = new QLineEdit(m_window);
    box->setObjectName(objectName);
    box->setFixedWidth(width);
    place(caption, box, box);
    return box;
}

DateBox *QueryBoxes::fromDate(const QString &caption, const QString &objectName)
{
    m_from = new DateBox(objectName, m_window);
    m_from->setFixedWidth(DateWidth);
    // Remembered, so the next toDate can pass the focus on from this box.
    place(caption, m_from, m_from->lineEdit());
    return m_from;
}

DateBox *QueryBoxes::toDate(const QString &caption, const QString &objectName)
{
    auto *to = new DateBox(objectName, m_window);
    to->setFixedWidth(DateWidth);
    place(caption, to, to->lineEdit());
    // Without an earlier fromDate the end-date box is not linked to anything.
    if (m_from)
        m_from->setNextFocus(to->lineEdit());
    return to;
}

QComboBox *QueryBoxes::comboBox(const QString &caption, const QString &objectName, const QStringList &items)
{
    auto *box = new QComboBox(m_window);
    box->setObjectName(objectName);
    box->setEditable(true);
    // A typed word filters the results but is never added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // The box starts empty, so no item is chosen until the user picks one.
    box->setCurrentIndex(-1);
    box->setMinimumWidth(100);
    place(caption, box, box);
    return box;
}

void QueryBoxes::hint(const QString &text)
{
    m_row->addWidget(new QLabel(text, m_window));
}
