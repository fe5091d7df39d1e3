// The room the charging window works on, as its pages and steps read it: number, name, type and
// the id of the tenant whose lease is charged.
#pragma once
#include <QString>

struct ChargeRoom {
    QString fjbh, fjmc, fjlx; // number, name and type, as the lines are written with them
    int fkiid = 0;            // the tenant's id: settled lines of earlier tenants are not this lease's
};
