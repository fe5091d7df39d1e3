// One row of the room register (zf_fjb), typed, and the one place that reads it.
#pragma once
#include "common/storedwords.h"

#include <QDate>
#include <QString>

class Statement;

struct RoomRecord {
    bool found = false;
    qint64 iid = 0;
    QString fjbh, fjmc, fjlx;        // number, name, type
    QString fjzxqk, fjsb, fjyt;      // fitting, equipment, usage
    QString czlx;                    // let by the month: 是 / 否
    QString fjzt, fjydzt;            // letting and booking state
    QString bzsm, fkxm, sffj;        // note, tenant's name, whether a suite
    double fjmj = 0;                 // floor area
    double rzjg = 0, yzjg = 0;       // daily and monthly price
    double dbds = 0, sbds = 0;       // electricity and water meter readings
    int bjts = 0;                    // alarm days before the end
    int yfsl = 0, zqts = 0, rs = 0;  // months, days, occupants of the lease
    int fkiid = 0;                   // the tenant's id
    QDate ksrq, dqrq, yjrq;          // start, end and warning date

    bool letByMonth() const { return czlx == StoredWords::Yes; }
    double price() const { return letByMonth() ? yzjg : rzjg; }

    // The current row of an open statement over zf_fjb; found is false on an empty result.
    static RoomRecord fromCurrent(const Statement &q);
    // The room with this number ("select * from zf_fjb where fjbh= :fjbh " on q, closed again
    // afterwards). A room not in the register has found false and every value empty.
    static RoomRecord read(const QString &fjbh, Statement &q);
    // The same statement, left open on the room's row: for a window that shows some columns as
    // stored text beside the record (a number never written shows empty there, not 0).
    static void open(const QString &fjbh, Statement &q);
};
