#include "common/keyfilter.h"
#include "common/watchkeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <QKeyEvent>

bool KeyFilter::accepts(Kind kind, QChar c)
{
    if (c.isDigit() && c.unicode() < 128)
        return true;
    if (c == QChar(8))
        return true;
    if (kind == Kind::Digits)
        return false;
    if (kind == Kind::Amount)
        return c == '.';
    if (c == '-' || c == '.' || c == QChar(8))
        return true;
    return kind == Kind::Password && c == QChar(27);
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Shortcuts with Ctrl (copy, paste, undo) are not typed characters.
        if (!text.isEmpty() && text[0].isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
            for (QChar c : text)
                if (!accepts(m_kind, c))
                    return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {
// Fifteen characters hold any amount or reading a letting needs, and keep a stuck key or a
// pasted block of digits from reaching the conversions (the box cuts an over-long paste).
constexpr int numberMaxLength = 15;

void install(QWidget *box, KeyFilter::Kind kind)
{
    watchKeys(box, new KeyFilter(kind, box));
    if (kind == KeyFilter::Kind::Password)
        return;
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        edit = combo->lineEdit();
    if (edit && edit->maxLength() > numberMaxLength)
        edit->setMaxLength(numberMaxLength);
}
} // namespace

void installNumberFilter(QWidget *box)
{
    install(box, KeyFilter::Kind::Number);
}

void installPasswordFilter(QWidget *box)
{
    install(box, KeyFilter::Kind::Password);
}

void installAmountFilter(QWidget *box)
{
    install(box, KeyFilter::Kind::Amount);
}

void installDigitFilter(QWidget *box)
{
    install(box, KeyFilter::Kind::Digits);
}
