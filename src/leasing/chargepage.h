// A page of the charging window: it keeps the room the window works on and refreshes itself when
// the person turns to it.
#pragma once
#include "leasing/chargeroom.h"

#include <QWidget>

class ChargePage : public QWidget
{
    Q_OBJECT
public:
    explicit ChargePage(QWidget *parent = nullptr) : QWidget(parent) {}

    void setRoom(const ChargeRoom &room) { m_room = room; }
    const ChargeRoom &room() const { return m_room; }

    // The person turned to this page.
    virtual void entered() {}

private:
    ChargeRoom m_room;
};
