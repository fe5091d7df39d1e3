/*
 * Builds the room form shared by the add and edit dialogs: editable word boxes for the vocabulary
 * fields, plain boxes for numbers, a yes/no letting box, and rows for hints and buttons the
 * callers add. Callers fill the word lists with fillVocabularies, load the boxes with copyRoom or
 * empty them with clearBoxes, and call checkBoxes before bindRoom. checkBoxes writes "0" into
 * blank number boxes, which bindRoom then converts. learnVocabularies records the chosen words; it
 * pairs vocabularyBoxes with RoomVocabulary::categories by index.
 */
#include "rooms/roomdialog.h"
#include "common/storedwords.h"
#include "common/buddylabel.h"
#include "rooms/roomvocabulary.h"

#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/values.h"
#include "db/statement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RoomDialog::RoomDialog(const QString &title, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);

    // Created in the order the focus moves through them.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    ComboBox7 = wordBox("ComboBox7");
    ComboBox1 = wordBox("ComboBox1");
    Edit3 = numberBox("Edit3");
    ComboBox2 = wordBox("ComboBox2");
    ComboBox3 = wordBox("ComboBox3");
    ComboBox6 = wordBox("ComboBox6");
    Edit5 = numberBox("Edit5");
    Edit6 = numberBox("Edit6");
    Edit7 = numberBox("Edit7");
    ComboBox4 = new QComboBox(this);
    ComboBox4->setObjectName("ComboBox4");
    ComboBox4->addItems({StoredWords::Yes, StoredWords::No});
    // Index -1 leaves the letting type unchosen, so checkBoxes refuses to save until the operator
    // picks one of the two words.
    ComboBox4->setCurrentIndex(-1);
    ComboBox5 = wordBox("ComboBox5");
    Edit8 = numberBox("Edit8");
    Edit9 = numberBox("Edit9");

    // The main layout stacks the form, then the hints, then the buttons. Both the hint and button
    // rows stay empty until addHint and addButton are called.
    auto *form = new QGridLayout;
    buildForm(form);
    m_hints = new QVBoxLayout;
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(m_hints);
    main->addLayout(m_buttons);
}

QLineEdit *RoomDialog::numberBox(const char *name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    return box;
}

QComboBox *RoomDialog::wordBox(const char *name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    // The list grows only by saving a room, and what is typed is saved as typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    // With no completer, typing does not jump to a listed word, so the box keeps exactly what was
    // typed.
    box->setCompleter(nullptr);
    box->setMinimumWidth(160);
    return box;
}

void RoomDialog::buildForm(QGridLayout *form)
{
    // Puts the caption at column c and the box at c+1. It returns the label so that buildForm can
    // hide a row's caption together with its box.
    auto row = [&](int r, int c, const QString &caption, QWidget *box) {
        QLabel *label = buddyLabel(caption, box, this, Qt::AlignRight | Qt::AlignVCenter);
        form->addWidget(label, r, c);
        form->addWidget(box, r, c + 1);
        return label;
    };
    row(0, 0, QStringLiteral("房间编号"), Edit1);
    row(1, 0, QStringLiteral("房间名称"), ComboBox7);
    row(2, 0, QStringLiteral("房间类型"), ComboBox1);
    row(3, 0, QStringLiteral("房间面积"), Edit3);
    row(4, 0, QStringLiteral("装修状况"), ComboBox2);
    row(5, 0, QStringLiteral("房间设施"), ComboBox3);
    row(6, 0, QStringLiteral("房间用途"), ComboBox6);
    row(0, 2, QStringLiteral("租期到提前报警天数"), Edit5);
    // This note has no caption of its own. It sits in column 3 of row 1, just under the alarm-days
    // box in row 0.
    form->addWidget(new QLabel(QStringLiteral("(填0房屋到期会报警提示)"), this), 1, 3);
    row(2, 2, QStringLiteral("日租价格"), Edit6);
    row(3, 2, QStringLiteral("月租价格"), Edit7);
    row(4, 2, QStringLiteral("是否按月出租"), ComboBox4);
    row(5, 2, QStringLiteral("房间备注"), ComboBox5);
    // The meter readings travel with a copied room but are not shown.
    for (QWidget *w : {static_cast<QWidget *>(row(6, 2, QStringLiteral("电表度数"), Edit8)),
                       static_cast<QWidget *>(Edit8),
                       static_cast<QWidget *>(row(7, 2, QStringLiteral("水表度数"), Edit9)),
                       static_cast<QWidget *>(Edit9)})
        w->setVisible(false);
}

QPushButton *RoomDialog::addButton(const QString &caption, const char *name)
{
    // Enter in a box must never press a button.
    auto *b = namedButton(this, caption, name);
    // The stretch was added first, so buttons line up at the right edge in the order they are
    // added.
    m_buttons->addWidget(b);
    return b;
}

void RoomDialog::addHint(const QString &text)
{
    auto *label = new QLabel(text, this);
    // Hints stack under the form in the order they are added, in dark red.
    label->setStyleSheet("color: #a00000;");
    m_hints->addWidget(label);
}

QList<QComboBox *> RoomDialog::vocabularyBoxes() const
{
    // This order must match RoomVocabulary::categories(), because fillVocabularies and
    // learnVocabularies pair boxes[i] with categories[i].
    return {ComboBox1, ComboBox2, ComboBox3, ComboBox6, ComboBox5, ComboBox7};
}

QList<QLineEdit *> RoomDialog::numberBoxes() const
{
    // The hidden meter boxes are included, so they are cleared and zero-filled like the visible
    // ones.
    return {Edit3, Edit5, Edit6, Edit7, Edit8, Edit9};
}

void RoomDialog::fillVocabularies()
{
    const QStringList &categories = RoomVocabulary::categories();
    const QList<QComboBox *> boxes = vocabularyBoxes();
    // The loop runs over the categories, so indexing boxes relies on both lists having the same
    // six entries.
    for (int i = 0; i < categories.size(); ++i)
        RoomVocabulary::fill(boxes[i], categories[i]);
}

void RoomDialog::learnVocabularies() const
{
    const QStringList &categories = RoomVocabulary::categories();
    const QList<QComboBox *> boxes = vocabularyBoxes();
    for (int i = 0; i < categories.size(); ++i)
        RoomVocabulary::learn(categories[i], boxes[i]->currentText());
}

void RoomDialog::copyRoom(const Statement &room)
{
    // Every column is copied as text. The word boxes get edit text, so a stored word that is not
    // on the list still shows.
    auto text = [&](const char *column) { return room.field(column).asString(); };
    Edit1->setText(text("fjbh"));
    ComboBox7->setEditText(text("fjmc"));
    ComboBox1->setEditText(text("fjlx"));
    Edit3->setText(text("fjmj"));
    ComboBox2->setEditText(text("fjzxqk"));
    ComboBox3->setEditText(text("fjsb"));
    ComboBox6->setEditText(text("fjyt"));
    Edit5->setText(text("bjts"));
    Edit6->setText(text("rzjg"));
    Edit7->setText(text("yzjg"));
    Edit8->setText(text("dbds"));
    Edit9->setText(text("sbds"));
    // findText gives -1 for a value that is neither listed word, which leaves the letting box
    // unchosen.
    ComboBox4->setCurrentIndex(ComboBox4->findText(text("czlx")));
    ComboBox5->setEditText(text("bzsm"));
}

void RoomDialog::clearBoxes(bool keepLetting)
{
    for (QLineEdit *box : numberBoxes())
        box->clear();
    Edit1->clear();
    for (QComboBox *box : vocabularyBoxes()) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    // With keepLetting, the letting type chosen for the last room stays set for the next one.
    if (!keepLetting)
        ComboBox4->setCurrentIndex(-1);
}

bool RoomDialog::checkBoxes()
{
    // Checks the required fields in form order and stops at the first empty one, showing its
    // message and focusing that box. For example, with both room number and type blank, only the
    // number is reported.
    auto refuse = [](QWidget *box, const QString &message) {
        prompter().notice(message);
        box->setFocus();
        return false;
    };
    // Room number and name are saved trimmed, so a box of blanks counts as empty.
    if (Edit1->text().trimmed().isEmpty())
        return refuse(Edit1, QStringLiteral("房间编号不能为空！"));
    if (ComboBox7->currentText().trimmed().isEmpty())
        return refuse(ComboBox7, QStringLiteral("房间名称不能为空！"));
    // Type and letting type are tested untrimmed, so a type made only of blanks passes.
    if (ComboBox1->currentText().isEmpty())
        return refuse(ComboBox1, QStringLiteral("房间类型不能为空！"));
    if (ComboBox4->currentText().isEmpty())
        return refuse(ComboBox4, QStringLiteral("是否按月出租不能为空！"));
    // Blank number boxes become "0", so bindRoom's conversions always receive a number.
    for (QLineEdit *box : numberBoxes())
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    // The trimmed text is written back into the boxes, so the saved value is the one that was
    // checked.
    Edit1->setText(Edit1->text().trimmed());
    ComboBox7->setEditText(ComboBox7->currentText().trimmed());
    return true;
}

void RoomDialog::bindRoom(Statement &q) const
{
    // Every conversion first, so a bad number stops the save before a parameter is set.
    const double fjmj = toFloat(Edit3->text());
    const int bjts = toInteger(Edit5->text());
    const double rzjg = toFloat(Edit6->text());
    const double yzjg = toFloat(Edit7->text());
    const double dbds = toFloat(Edit8->text());
    const double sbds = toFloat(Edit9->text());
    // Binds fourteen parameters, named like the columns that copyRoom reads. The alarm days are an
    // integer, and the other five numbers are floats.
    q.param("fjbh") = Edit1->text();
    q.param("fjmc") = ComboBox7->currentText();
    q.param("fjlx") = ComboBox1->currentText();
    q.param("fjmj") = fjmj;
    q.param("fjzxqk") = ComboBox2->currentText();
    q.param("fjsb") = ComboBox3->currentText();
    q.param("fjyt") = ComboBox6->currentText();
    q.param("bjts") = bjts;
    q.param("rzjg") = rzjg;
    q.param("yzjg") = yzjg;
    q.param("dbds") = dbds;
    q.param("sbds") = sbds;
    q.param("czlx") = ComboBox4->currentText();
    q.param("bzsm") = ComboBox5->currentText();
}
