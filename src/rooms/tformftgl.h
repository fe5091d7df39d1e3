// Room status board: every room as a picture of its state, refreshed every few seconds, and the
// buttons that start each step of a lease on the selected room (rent out, charge, renew, check
// out, cancel a letting).
#pragma once
#include "common/roomrecord.h"
#include "rooms/roomthumbnail.h"
#include "rooms/roomthumbnails.h"

#include <QDate>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;

class QTimer;
class RoomNotice;
class Statement;

class TFormftgl : public QWidget
{
    Q_OBJECT
public:
    explicit TFormftgl(QWidget *parent = nullptr);
    ~TFormftgl() override;

    RoomThumbnails *thumbnails() const { return m_thumbnails; }
    QTimer *timer() const { return Timer1; }
    // The notice of the last room the operator selected, while it is up.
    RoomNotice *notice() const;
    // The position of the thumbnail the operator selected last; -1 when none since opening.
    int selectedPosition() const;

public slots:
    void FormShow();
    // Every 8 seconds: the thumbnails again, the selection and the scroll position kept.
    void Timer1Timer();
    void classifyClick();   // "分类查询"
    void quickSearchClick(); // "快速查询"
    void refreshClick();    // "刷新房间"
    void rentClick();       // "房间出租"
    void chargeClick();     // "房间收费"
    void renewClick();      // "房间续租"
    void checkOutClick();   // "退租管理"
    void cancelLeaseClick(); // "出租取消"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The room row the lease actions prepare their windows from, read before any window opens
    // (the windows reuse the shared statement objects).
    using Room = RoomRecord;
    // Rebuilds the board and restarts the timer when a lease action ends, however it ends.
    class RebuildAtEnd;

    void buildToolbar();
    void buildList();
    void fillUsageFilter();
    void fillRoomNumbers();

    // The thumbnails of the chosen usage; errors leave the list as it was. With restoreScroll
    // the list is scrolled back to where the operator last selected a room.
    void rebuild(bool restoreScroll = false);

    void showNotice(const QString &fjbh);
    void closeNotice();

    bool hasSelection() const;
    QString selectedCaption() const;
    Room readRoom(const QString &fjbh) const;
    // The charging window for a let room; fromDoubleClick chooses the refusal's wording.
    void chargeRoom(const QString &fjbh, bool fromDoubleClick);
    void chargeSelected(bool fromDoubleClick);
    void rentOutBooked(const Room &room);
    // The selected room's number; nothing, with noSelection told, when no room is selected.
    std::optional<QString> selectedRoom(const QString &noSelection) const;
    // True when the room has check-out lines pending: they are told and sent to the charging window.
    bool settleCheckOutFirst(const QString &fjbh);

    QComboBox *usageFilter;
    QComboBox *roomNumberBox;
    RoomThumbnails *m_thumbnails;
    QTimer *Timer1;
    QPointer<RoomNotice> m_notice;
};
