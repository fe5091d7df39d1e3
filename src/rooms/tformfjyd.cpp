/*
 * Keeps the booking register for rooms. The operator looks a room up by number, fills in the
 * dates, deposit, phone and remarks, and saves a booking, which then shows in the grid bound to
 * the shared statement qfjyd. The look-up runs on the shared statement qfjcx and passes its row,
 * or the row picked among several, to the entry boxes through takeRoom. Saving checks the boxes in
 * order and stops at the first failure with a message through refuse. It also refuses a room for
 * which roomHasBooking is true. Delete and export act on the grid's current booking and do nothing
 * while qfjyd is closed or has no rows.
 */
#include "rooms/tformfjyd.h"
#include "rooms/bookingentry.h"
#include "rooms/bookingremoval.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "rooms/tformdcfjxx.h"

#include "common/clock.h"
#include "common/datebox.h"
#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormfjyd::TFormfjyd(QWidget *parent) : QWidget(parent)
{
    runOnFirstShow(this, [this] { FormShow(); });
    // Closing deletes the form, after closeEvent has released qfjyd.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormfjyd");
    setWindowTitle(QStringLiteral("房间预定管理"));

    // The slot is a generic parameter, so the same helper connects both the form's own slots and
    // QWidget::close. Each button is created as a child of the form and appended to the given row.
    auto button = [this](QLayout *layout, const QString &caption, const char *name, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        layout->addWidget(b);
    };

    auto *find = new QGroupBox(QStringLiteral("查询条件"), this);
    auto *findRow = new QHBoxLayout(find);
    m_search = new QLineEdit(find);
    m_search->setObjectName("searchBox");
    m_search->setMaximumWidth(200);
    // Pressing Enter in the search box runs the same prefix look-up as the search button.
    connect(m_search, &QLineEdit::returnPressed, this, &TFormfjyd::searchClick);
    findRow->addWidget(buddyLabel(QStringLiteral("房间编号"), m_search, find, Qt::AlignRight | Qt::AlignVCenter));
    findRow->addWidget(m_search);
    button(findRow, QStringLiteral("查询"), "searchButton", &TFormfjyd::searchClick);
    button(findRow, QStringLiteral("全部浏览"), "browseAllButton", &TFormfjyd::browseAllClick);
    findRow->addStretch();

    auto *form = new QGridLayout;
    buildEntry(form);

    auto *actions = new QHBoxLayout;
    button(actions, QStringLiteral("保存"), "saveButton", &TFormfjyd::saveClick);
    button(actions, QStringLiteral("删除"), "deleteButton", &TFormfjyd::deleteClick);
    button(actions, QStringLiteral("导出Excel"), "exportButton", &TFormfjyd::exportClick);
    button(actions, QStringLiteral("返回"), "returnButton", &QWidget::close);
    actions->addStretch();

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    m_grid->setAccessibleName(QStringLiteral("房间预定"));
    // The list starts with the row number like every list, so the export keeps the room number.
    m_grid->bind(dbhouse().qfjyd, {GridColumn::rowNumberColumn(),
                                   {QStringLiteral("房间编号"), "fjbh", 80},
                                   {QStringLiteral("房间名称"), "fjmc", 110},
                                   {QStringLiteral("租期开始日期"), "ksrq", 95},
                                   {QStringLiteral("结束日期"), "jsrq", 95},
                                   {QStringLiteral("押金"), "yj", 70},
                                   {QStringLiteral("联系电话"), "tell", 110},
                                   {QStringLiteral("备注"), "bz", 150},
                                   {QStringLiteral("登记日期"), "djrq", 95},
                                   {QStringLiteral("操作员"), "czy", 70}});

    auto *main = new QVBoxLayout(this);
    main->addWidget(find);
    main->addLayout(form);
    main->addLayout(actions);
    main->addWidget(m_grid);
}

// Builds the entry boxes and lays them out as label and box pairs on a four-column grid. Edit2 is
// read-only, so the room name can only come from the look-up in takeRoom.
void TFormfjyd::buildEntry(QGridLayout *form)
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit2->setReadOnly(true);
    Edit3 = new DateBox("Edit3", this);
    Edit4 = new DateBox("Edit4", this);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName("Edit5");
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName("Edit7");
    Edit8 = new QLineEdit(this);
    Edit8->setObjectName("Edit8");
    // Focus moves from the start date to the end date's inner line edit, then on to the deposit
    // box.
    Edit3->setNextFocus(Edit4->lineEdit());
    Edit4->setNextFocus(Edit5);
    // A number typed by hand is a different room: the name of the room looked up before no
    // longer belongs to it.
    connect(Edit1, &QLineEdit::textEdited, Edit2, &QLineEdit::clear);

    // The label's buddy is passed apart from the box. A DateBox is labelled through its inner line
    // edit, while the grid holds the whole DateBox.
    auto row = [&](int r, int c, const QString &caption, QWidget *box, QWidget *named) {
        form->addWidget(buddyLabel(caption, named, this, Qt::AlignRight | Qt::AlignVCenter), r, c);
        form->addWidget(box, r, c + 1);
    };
    row(0, 0, QStringLiteral("房间编号"), Edit1, Edit1);
    row(0, 2, QStringLiteral("房间名称"), Edit2, Edit2);
    row(1, 0, QStringLiteral("租期开始日期"), Edit3, Edit3->lineEdit());
    row(1, 2, QStringLiteral("租期结束日期"), Edit4, Edit4->lineEdit());
    row(2, 0, QStringLiteral("押金"), Edit5, Edit5);
    row(2, 2, QStringLiteral("联系电话"), Edit7, Edit7);
    row(3, 0, QStringLiteral("备注"), Edit8, Edit8);
    // Column 4 lies past the last box, so its stretch takes the spare width and keeps the pairs at
    // their natural size on the left.
    form->setColumnStretch(4, 1);
}


// Releases the shared bookings statement before the form goes away.
void TFormfjyd::closeEvent(QCloseEvent *event)
{
    dbhouse().qfjyd.close();
    QWidget::closeEvent(event);
}

// Reopens qfjyd, the statement the grid is bound to, with every booking ordered by iid.
void TFormfjyd::openBookings()
{
    auto &q = dbhouse().qfjyd;
    q.reset("select * from zf_ydb order by iid");
    q.open();
}

void TFormfjyd::FormShow()
{
    openBookings();
    for (QLineEdit *box : {m_search, Edit1, Edit2, Edit5, Edit7, Edit8})
        box->clear();
    // The end date starts empty and the start date starts at today's date, in the text form that
    // dateText produces.
    Edit4->setText(QString());
    Edit3->setText(dateText(today()));
}

void TFormfjyd::searchClick()
{
    auto &q = dbhouse().qfjcx;
    q.reset("select * from zf_fjb where fjbh like :fjbh  order by iid ");
    // The typed text is a prefix: "A1" becomes "A1%" and matches A1, A10, A1-2 and so on, while an
    // empty box matches every room.
    q.param("fjbh") = m_search->text() + '%';
    q.open();
    takeRoom();
}

void TFormfjyd::browseAllClick()
{
    auto &q = dbhouse().qfjcx;
    q.reset("select * from zf_fjb  order by iid ");
    q.open();
    takeRoom();
}

void TFormfjyd::takeRoom()
{
    // After the number and name are copied, qfjcx is closed, so the look-up statement holds no
    // rows between searches.
    auto &q = dbhouse().qfjcx;
    if (q.isEmpty()) {
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
        m_search->setFocus();
        return;
    }
    // With exactly one row, the room is taken straight from the current record. With two or more
    // rows, TFormdcfjxx::chooseRoom decides.
    const RoomRecord room = q.recordCount() > 1 ? TFormdcfjxx::chooseRoom(this) : RoomRecord::fromCurrent(q);
    Edit1->setText(room.fjbh);
    Edit2->setText(room.fjmc);
    q.close();
}

// Shows the message and moves focus to the box, when one is given. It returns false, and each
// caller here returns on its own after calling it.
bool TFormfjyd::refuse(QWidget *box, const QString &message)
{
    prompter().notice(message);
    if (box)
        box->setFocus();
    return false;
}

void TFormfjyd::saveClick()
{
    if (Edit1->text().isEmpty()) {
        refuse(Edit1, QStringLiteral("房间编号不能为空！"));
        return;
    }
    if (Edit3->text().isEmpty()) {
        refuse(Edit3->lineEdit(), QStringLiteral("租期开始日期不能为空！"));
        return;
    }
    if (Edit4->text().isEmpty()) {
        refuse(Edit4->lineEdit(), QStringLiteral("租期结束日期不能为空！"));
        return;
    }
    // Both dates are parsed before the later checks. A ConversionError from either date is
    // reported without focusing a box, since the message does not say which date is wrong.
    QDate ksrq, jsrq;
    try {
        ksrq = toDate(Edit3->text());
        jsrq = toDate(Edit4->text());
    } catch (const ConversionError &) {
        refuse(nullptr, QStringLiteral("日期格式不对！"));
        return;
    }
    if (Edit7->text().isEmpty()) {
        refuse(Edit7, QStringLiteral("联系电话不能为空！"));
        return;
    }
    // An empty deposit is written back as 0, so yj is 0.0 for a booking without a deposit.
    if (Edit5->text().isEmpty())
        Edit5->setText(QStringLiteral("0"));
    const double yj = toFloat(Edit5->text());

    // The booking check comes after every box check, so a room that already has a booking is
    // refused only once the entry is otherwise complete.
    if (roomHasBooking(Edit1->text())) {
        prompter().notice(QStringLiteral("此房间存在预定记录,不能保存！"));
        return;
    }
    // Edit2 goes in as it stands. It is empty when the number was typed by hand after a look-up.
    addBooking({Edit1->text(), Edit2->text(), ksrq, jsrq, yj, Edit7->text(), Edit8->text()});

    // The list is reopened before the boxes are cleared, so the grid includes the booking just
    // added.
    openBookings();
    // The start date stays for the next booking.
    for (QLineEdit *box : {Edit1, Edit2, Edit5, Edit7, Edit8})
        box->clear();
    Edit4->setText(QString());
    m_search->setFocus();
}

void TFormfjyd::deleteClick()
{
    auto &q = dbhouse().qfjyd;
    // With the bookings closed or empty there is no current row to take fjbh from, so nothing
    // happens and no message is shown.
    if (!q.isOpen() || q.isEmpty())
        return;
    if (!prompter().ask(QStringLiteral("您确定要删除您选择的这条记录吗？"), QStringLiteral("询问")))
        return;
    // The booking is removed by the room number of the grid's current row. qfjyd is then reopened
    // so the list no longer holds it.
    BookingRemoval(q.field("fjbh").asString()).remove();
    q.reopen();
}

void TFormfjyd::exportClick()
{
    auto &q = dbhouse().qfjyd;
    // Export is skipped in the same closed or empty case as delete.
    if (q.isOpen() && !q.isEmpty())
        exportGrid(*m_grid);
}
