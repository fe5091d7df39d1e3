// The writes of a lease window's save, as steps of their own: letting (renting out and renewal)
// and check-out. Each takes the typed record the window gathered and writes all of it in one
// transaction, or, on a database error (DbError), nothing.
#pragma once
#include "leasing/leasevalues.h"

#include <QString>

struct LeaseRecord {
    QString fjbh, fjmc, fjlx; // the room
    QString fkxm;             // the tenant's name as shown
    QString zdlsh, sgdh;      // the lines' serial number and manual number
    QString bzsm;             // the note
    bool byMonth = true;      // let by the month (rent = months at the monthly price) or by the day
    LeaseValues values;
};

// The room let to the tenant for the terms (its warning date the end date less its alarm days),
// the pending rent line at the room's own price, a history row, and the tenant resident.
void writeLetting(const LeaseRecord &lease);

// The lease's final dates, the last rent as a check-out line when any is received, the deposit
// refund as a negative check-out line when there is one, and the tenant no longer resident.
void writeCheckOut(const LeaseRecord &lease, double refund);
