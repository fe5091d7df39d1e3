/*
 * Builds the date box from a line edit and a picker button side by side. The button appears only
 * while one of the two has the focus, and a picked date is written into the edit.
 */
#include "common/datebox.h"
#include "common/focusbutton.h"
#include "common/tbrdateform.h"
#include "common/values.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

DateBox::DateBox(const QString &editName, QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setMaxLength(10); // yyyy-mm-dd
    m_edit->setObjectName(editName);
    m_button = new QToolButton(this);
    m_button->setObjectName(editName + "Button");
    m_button->setText(">>>");
    m_button->setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    // Focus given to the box goes to the edit, which is the widget the focus helper watches.
    setFocusProxy(m_edit);
    showWhileFocused(m_button, m_edit);
    connect(m_button, &QToolButton::clicked, this, &DateBox::pick);
}

QString DateBox::text() const
{
    return m_edit->text();
}

void DateBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void DateBox::pick()
{
    QDate d;
    // On cancel the picker returns false, and the text, the focus and the signal are all left
    // alone.
    if (!TBrDateForm::pickDate(&d, window()))
        return;
    m_edit->setText(dateText(d));
    // With no next widget set, the focus stays where it is.
    if (m_next)
        m_next->setFocus();
    // Emitted after the focus has moved, so listeners already see the next box focused.
    emit datePicked();
}


