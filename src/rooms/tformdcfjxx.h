// Room picker: a modal list of the rooms the caller looked up; the room under the cursor when it
// closes is the one taken.
#pragma once
#include "common/roomrecord.h"

#include <QDialog>

class ResultGrid;

class TFormdcfjxx : public QDialog
{
    Q_OBJECT
public:
    // Shows the rows of qfjcx, which the caller has opened.
    explicit TFormdcfjxx(QWidget *parent = nullptr);
    ResultGrid *grid() const { return m_grid; }

    // Shows the picker modally over qfjcx; however it is closed, the room under its cursor is the
    // one taken, returned and left the current row.
    static RoomRecord chooseRoom(QWidget *parent);

private:
    ResultGrid *m_grid;
};
