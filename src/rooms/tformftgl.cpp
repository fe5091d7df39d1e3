/*
 * Runs the room status board. A list of room thumbnails is filled from the shared statement qcx4,
 * filtered by the usage chosen in the toolbar, and rebuilt by a timer that restores the scroll
 * position. Selecting a thumbnail pops up a notice built from the room row and the sum of its
 * charge lines. Double-clicking a thumbnail opens the charging window. Each lease button takes the
 * selected room's number from its caption, reads the room row with readRoom, checks the room's
 * status and then opens the matching window. Rent, renew, check-out and cancel create a
 * RebuildAtEnd guard, so the board is rebuilt and the timer restarted on their return paths.
 */
#include "rooms/tformftgl.h"
#include "rooms/boardleasewindows.h"
#include "rooms/bookingremoval.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "rooms/lettingcancellation.h"
#include "rooms/roomnotice.h"
#include "rooms/roomnoticetext.h"
#include "rooms/roomthumbnails.h"

#include "common/clock.h"
#include "common/namedbutton.h"
#include "common/programfolder.h"
#include "common/prompter.h"
#include "common/storedwords.h"
#include "db/dberror.h"
#include "db/tdbhouse.h"
#include "leasing/tformfjsf.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The interval of Timer1. Timer1Timer and the guard restart it after each rebuild.
constexpr int refreshIntervalMs = 8000;

} // namespace

// Whatever way a lease action ends, the board shows the rooms as they are now and refreshes again.
class TFormftgl::RebuildAtEnd
{
public:
    explicit RebuildAtEnd(TFormftgl &board) : m_board(board) {}
    // The destructor runs on every return from the action that created the guard, so early
    // refusals also rebuild the board. Calling start() on a running QTimer restarts its interval.
    ~RebuildAtEnd()
    {
        m_board.rebuild();
        m_board.Timer1->start();
    }
    // Copying is removed, so each action has exactly one guard doing the rebuild and restart.
    RebuildAtEnd(const RebuildAtEnd &) = delete;
    RebuildAtEnd &operator=(const RebuildAtEnd &) = delete;

private:
    TFormftgl &m_board;
};

TFormftgl::TFormftgl(QWidget *parent) : QWidget(parent)
{
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormftgl");
    setWindowTitle(QStringLiteral("房间出租续租退租管理"));

    // The timer is created here but started only by FormShow, so no refresh runs before the usage
    // filter has been filled.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(refreshIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TFormftgl::Timer1Timer);

    // The layout is installed on the form here. buildToolbar and buildList reach it through
    // layout(), so the toolbar, built first, sits above the list.
    new QVBoxLayout(this);
    buildToolbar();
    buildList();
}

TFormftgl::~TFormftgl() = default;

void TFormftgl::buildToolbar()
{
    auto *bar = new QHBoxLayout;
    // A caption written as two adjacent labels, read as one.
    auto twoLabels = [&](const QString &first, const QString &second, QComboBox *box) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(new QLabel(first, this));
        pair->addWidget(buddyLabel(second, box, this, Qt::AlignRight | Qt::AlignVCenter));
        // The accessible name joins both halves and drops the fullwidth colon: "按房间用" and "途分类："
        // give "按房间用途分类".
        box->setAccessibleName(first + QString(second).remove(QChar(0xFF1A)));
        bar->addLayout(pair);
        bar->addWidget(box);
    };
    // Each button is connected to its slot with the form as context and added to the toolbar in
    // call order.
    auto button = [&](const QString &caption, const char *name, void (TFormftgl::*slot)()) {
        auto *b = namedButton(this, caption, name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
    };

    usageFilter = new QComboBox(this);
    usageFilter->setObjectName("usageFilter");
    usageFilter->setMinimumContentsLength(6);
    twoLabels(QStringLiteral("按房间用"), QStringLiteral("途分类："), usageFilter);
    button(QStringLiteral("分类查询"), "classifyButton", &TFormftgl::classifyClick);

    roomNumberBox = new QComboBox(this);
    roomNumberBox->setObjectName("roomNumberBox");
    // The number box is editable with NoInsert, so a typed number can be searched without being
    // added to the list.
    roomNumberBox->setEditable(true);
    roomNumberBox->setInsertPolicy(QComboBox::NoInsert);
    roomNumberBox->setMinimumContentsLength(8);
    twoLabels(QStringLiteral("输入房"), QStringLiteral("间号"), roomNumberBox);

    button(QStringLiteral("快速查询"), "quickSearchButton", &TFormftgl::quickSearchClick);
    button(QStringLiteral("房间出租"), "rentButton", &TFormftgl::rentClick);
    button(QStringLiteral("房间收费"), "chargeButton", &TFormftgl::chargeClick);
    button(QStringLiteral("房间续租"), "renewButton", &TFormftgl::renewClick);
    button(QStringLiteral("退租管理"), "checkOutButton", &TFormftgl::checkOutClick);
    button(QStringLiteral("出租取消"), "cancelLeaseButton", &TFormftgl::cancelLeaseClick);
    button(QStringLiteral("刷新房间"), "refreshButton", &TFormftgl::refreshClick);
    auto *back = namedButton(this, QStringLiteral("返回"), "returnButton");
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(back);
    bar->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(bar);
}

void TFormftgl::buildList()
{
    m_thumbnails = new RoomThumbnails(this);
    connect(m_thumbnails, &RoomThumbnails::roomChosen, this, &TFormftgl::showNotice);
    // A double-click charges the room with the wording that tells the operator to rent the room
    // out first.
    connect(m_thumbnails, &QListWidget::itemDoubleClicked, this, [this] { chargeSelected(true); });
    // Stretch factor 1 gives the thumbnails all the height the toolbar leaves.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_thumbnails, 1);
}

void TFormftgl::closeEvent(QCloseEvent *event)
{
    // The timer stops first, so no refresh starts on statements that are being closed. Any open
    // notice closes with the form.
    Timer1->stop();
    closeNotice();
    for (Statement *q : {&dbhouse().qcx4, &dbhouse().qls, &dbhouse().qtc, &dbhouse().qs})
        q->close();
    QWidget::closeEvent(event);
}

// ---- Opening and rebuilding ----

void TFormftgl::FormShow()
{
    // Forgetting the position first means selectedPosition reads -1 until a room is selected after
    // this opening.
    m_thumbnails->forgetPosition();
    fillUsageFilter();
    fillRoomNumbers();
    // Index 0 is the "所有" entry, so the first build shows every room.
    usageFilter->setCurrentIndex(0);
    rebuild();
    Timer1->start();
}

void TFormftgl::fillUsageFilter()
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_fjfzszb where fzbz= :fzbz order by iid"));
    q.param(QStringLiteral("fzbz")) = QStringLiteral("房间用途");
    q.open();
    // "所有" comes ahead of the usages read from zf_fjfzszb, so box index r+1 holds row r and
    // rebuild treats index 0 as no filter.
    QStringList items = {QStringLiteral("所有")};
    for (int r = 0; r < q.recordCount(); ++r)
        items << q.fieldAt(r, QStringLiteral("fznr")).asString();
    q.close();
    usageFilter->clear();
    usageFilter->addItems(items);
}

void TFormftgl::fillRoomNumbers()
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_fjb  order by iid"));
    q.open();
    QStringList numbers;
    numbers.reserve(q.recordCount());
    for (int r = 0; r < q.recordCount(); ++r)
        numbers << q.fieldAt(r, QStringLiteral("fjbh")).asString();
    q.close();
    roomNumberBox->clear();
    roomNumberBox->addItems(numbers);
    // With no current item and empty text, quick search refuses until a number is typed or picked.
    roomNumberBox->setCurrentIndex(-1);
    roomNumberBox->setEditText(QString());
}

void TFormftgl::rebuild(bool restoreScroll)
{
    const int item = usageFilter->currentIndex();
    // An empty filter box has index -1, and the board is then left as it is.
    if (item < 0)
        return;
    try {
        auto &q = dbhouse().qcx4;
        // Index 0 lists all rooms. Any other index filters on fjyt equal to the shown usage text;
        // for example, index 2 is row 1 of zf_fjfzszb.
        if (item == 0) {
            q.reset(QStringLiteral("select * from zf_fjb order by iid"));
        } else {
            q.reset(QStringLiteral("select * from zf_fjb where fjyt= :fjyt order by iid"));
            q.param(QStringLiteral("fjyt")) = usageFilter->currentText();
        }
        q.open();
        // Every row of the result becomes a thumbnail. restoreScroll is true only when the timer
        // calls.
        m_thumbnails->fill(q, q.recordCount(), restoreScroll);
    } catch (const DbError &) {
        // A refresh that fails leaves the board as it was; the next one tries again.
    }
}

void TFormftgl::Timer1Timer()
{
    // Stopping first makes the next tick come a full interval after this rebuild ends, not after
    // the previous tick.
    Timer1->stop();
    // A filter with no selection falls back to all rooms instead of leaving the board unchanged.
    if (usageFilter->currentIndex() < 0)
        usageFilter->setCurrentIndex(0);
    rebuild(true);
    Timer1->start();
}

void TFormftgl::refreshClick()
{
    // A manual refresh restarts the interval and does not restore the scroll position.
    Timer1->stop();
    rebuild();
    Timer1->start();
}

void TFormftgl::classifyClick()
{
    if (usageFilter->currentIndex() < 0)
        usageFilter->setCurrentIndex(0);
    Timer1->stop();
    rebuild();
    Timer1->start();
}

// The found room alone stays on the board: the refresh stays off until the operator asks for
// the whole board again.
void TFormftgl::quickSearchClick()
{
    const QString fjbh = roomNumberBox->currentText();
    if (fjbh.isEmpty()) {
        prompter().notice(QStringLiteral("房间号不能为空！"));
        return;
    }
    Timer1->stop();
    try {
        auto &q = dbhouse().qcx4;
        q.reset(QStringLiteral("select * from zf_fjb where fjbh= :fjbh "));
        q.param(QStringLiteral("fjbh")) = fjbh;
        q.open();
        // A number that is not in the register leaves the board empty.
        m_thumbnails->fill(q, std::min(1, q.recordCount()), false);
    } catch (const DbError &) {
        // The board stays as it was, as after a failed refresh.
    }
}

// Reads the room row into qls and sums ssje from zf_fjsfmxb for that room and the row's fkiid. It
// then replaces any open notice with one built from both.
void TFormftgl::showNotice(const QString &fjbh)
{
    auto &q = dbhouse().qls;
    q.reset(QStringLiteral("select * from zf_fjb where fjbh= :fjbh "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.open();
    auto &t = dbhouse().qtc;
    t.reset(QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxb where fjbh= :fjbh and fkiid= :fkiid "));
    t.param(QStringLiteral("fjbh")) = fjbh;
    t.param(QStringLiteral("fkiid")) = q.field(QStringLiteral("fkiid")).asInteger();
    t.open();
    const RoomNoticeText content = roomNoticeText(q, t.field(QStringLiteral("expr1001")).asFloat());
    // The sum statement qtc is closed once its value is read. The room row in qls stays open until
    // closeEvent.
    t.close();
    // Only one notice is up at a time: the previous one is closed before m_notice is replaced.
    closeNotice();
    m_notice = new RoomNotice(content.title, content.text, this);
    m_notice->popUp();
}

RoomNotice *TFormftgl::notice() const
{
    // Because m_notice is a QPointer, it reads null once the notice is deleted. A notice that
    // still exists but is hidden also gives nullptr.
    return m_notice && m_notice->isVisible() ? m_notice.data() : nullptr;
}

void TFormftgl::closeNotice()
{
    if (m_notice)
        m_notice->close();
}

bool TFormftgl::hasSelection() const
{
    return m_thumbnails->hasSelection();
}

QString TFormftgl::selectedCaption() const
{
    return m_thumbnails->selectedCaption();
}

// ---- Reading the room ----

TFormftgl::Room TFormftgl::readRoom(const QString &fjbh) const
{
    // RoomRecord::read works on the shared qcx, the same statement that fillUsageFilter and
    // fillRoomNumbers use.
    Room room = RoomRecord::read(fjbh, dbhouse().qcx);
    // The board's own number, also for a room removed from the register meanwhile.
    room.fjbh = fjbh;
    return room;
}

// ---- Charging ----

void TFormftgl::chargeClick()
{
    chargeSelected(false);
}

void TFormftgl::chargeSelected(bool fromDoubleClick)
{
    // Without a selection, charging does nothing and shows no message, unlike the lease actions.
    if (!hasSelection())
        return;
    chargeRoom(roomNumberOfCaption(selectedCaption()), fromDoubleClick);
}

// The refresh keeps running behind the charging window.
void TFormftgl::chargeRoom(const QString &fjbh, bool fromDoubleClick)
{
    closeNotice();
    // Only a vacant room is refused; a room with any other status goes on to the charging window.
    if (readRoom(fjbh).fjzt == StoredWords::Vacant) {
        prompter().notice(fromDoubleClick ? QStringLiteral("此房间还没有出租，不能收费,请先进行出租操作！")
                                          : QStringLiteral("此房间还没有出租，不能收费！"));
        return;
    }
    TFormfjsf::chargeRoom(fjbh, this);
}

// ---- The lease actions ----

std::optional<QString> TFormftgl::selectedRoom(const QString &noSelection) const
{
    if (!hasSelection()) {
        prompter().notice(noSelection);
        return std::nullopt;
    }
    // The caption is turned into a room number by roomNumberOfCaption. cancelLeaseClick still puts
    // the caption itself in its question.
    return roomNumberOfCaption(selectedCaption());
}

// A room in the middle of a check-out is settled before anything else is done with it.
bool TFormftgl::settleCheckOutFirst(const QString &fjbh)
{
    // For a room not in check-out this returns false, and the caller carries on with its own
    // action.
    if (!roomInCheckOut(fjbh))
        return false;
    prompter().notice(QStringLiteral("此房间已进入退租状态，需先进行退租结算处理"));
    chargeRoom(fjbh, false);
    return true;
}

void TFormftgl::rentClick()
{
    const std::optional<QString> fjbh = selectedRoom(QStringLiteral("请您先选择一个房间！"));
    if (!fjbh)
        return;
    closeNotice();
    // The guard is made before the check-out test, so even a room sent to settlement ends with a
    // rebuilt board and a running timer.
    RebuildAtEnd atEnd(*this);
    if (settleCheckOutFirst(*fjbh))
        return;
    // The timer stays stopped while the lease window is up, and the guard starts it again.
    Timer1->stop();
    const Room room = readRoom(*fjbh);
    if (room.fjzt != StoredWords::Vacant) {
        prompter().notice(QStringLiteral("此房间已租,请进行续租操作！"));
        return;
    }
    // An fjydzt equal to Vacant means the room has no booking. Otherwise the room goes through the
    // booking confirmation.
    if (room.fjydzt == StoredWords::Vacant)
        BoardLeaseWindows::rentOut(this, room);
    else
        rentOutBooked(room);
}

// A booked room is let to the guest who booked it: once the lease is saved the booking is done.
void TFormftgl::rentOutBooked(const Room &room)
{
    const RoomBooking booking = RoomBooking::read(room.fjbh);
    if (!prompter().ask(QStringLiteral("此房间被预订了，请您确定是否是预订的客人来租房,预定客人信息电话：") + booking.tell +
                        QStringLiteral("  ") + booking.bz,
                        QStringLiteral("询问")))
        return;
    // The booking is removed only when rentOut returns true. A "no" to the question leaves both
    // the room and the booking as they were.
    if (BoardLeaseWindows::rentOut(this, room, &booking))
        BookingRemoval(room.fjbh).remove();
}

// ---- Renewal and check-out ----

void TFormftgl::renewClick()
{
    const std::optional<QString> fjbh = selectedRoom(QStringLiteral("请您先选择一个房间！"));
    // Here the check-out test runs before the notice is closed and before a guard exists, so this
    // action does not rebuild after sending a room to settlement.
    if (!fjbh || settleCheckOutFirst(*fjbh))
        return;
    closeNotice();
    Timer1->stop();
    RebuildAtEnd atEnd(*this);
    const Room room = readRoom(*fjbh);
    // Renewal needs a let room. A vacant one is refused, and the guard still rebuilds the board.
    if (room.fjzt == StoredWords::Vacant) {
        prompter().notice(QStringLiteral("此房间还没有出租，不能续租！"));
        return;
    }
    BoardLeaseWindows::renew(this, room);
}

void TFormftgl::checkOutClick()
{
    const std::optional<QString> fjbh = selectedRoom(QStringLiteral("请您先选择一个房间！"));
    if (!fjbh)
        return;
    closeNotice();
    // The check-out lines are written already; they are settled in the charging window.
    if (roomInCheckOut(*fjbh)) {
        chargeRoom(*fjbh, false);
        // This rebuild runs without a guard, so the timer keeps whatever state it had.
        rebuild();
        return;
    }
    RebuildAtEnd atEnd(*this);
    Timer1->stop();
    const Room room = readRoom(*fjbh);
    // Only a room in the Let status can be checked out; every other status is refused.
    if (room.fjzt != StoredWords::Let) {
        prompter().notice(QStringLiteral("此房间不是已租状态，不能退租！"));
        return;
    }
    BoardLeaseWindows::checkOut(this, room);
}

// ---- Cancelling a letting ----

void TFormftgl::cancelLeaseClick()
{
    const std::optional<QString> fjbh = selectedRoom(QStringLiteral("请您先选择一个房间编号！"));
    if (!fjbh)
        return;
    // The trimmed caption is used only in the wording of the question.
    const QString caption = selectedCaption().trimmed();
    RebuildAtEnd atEnd(*this);
    Timer1->stop();
    // The question comes before the room is read, so a "no" ends the action without a database
    // read, though the guard still rebuilds.
    if (!prompter().ask(QStringLiteral("您确定要取消房间号为：") + caption + QStringLiteral("的出租吗"),
                        QStringLiteral("询问")))
        return;
    const Room room = readRoom(*fjbh);
    // A room that is already vacant is reported and left unchanged.
    if (room.fjzt == StoredWords::Vacant) {
        prompter().notice(QStringLiteral("此房间号是空闲状态，不用取消！"));
        return;
    }
    // The letting is undone as if it had not happened; receipts already printed stay.
    LettingCancellation(room.fjbh, room.fkiid).cancel();
}

int TFormftgl::selectedPosition() const
{
    return m_thumbnails->selectedPosition();
}
