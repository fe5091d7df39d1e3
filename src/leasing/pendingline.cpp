/*
 * Writes one PendingLine as a row of zf_fjsfmxlsb on the caller's Statement. insert builds the SQL
 * in two pieces and binds every member. It takes the operator and the entry date from the session
 * and the clock, not from the struct, and then executes. An absent year or month, and the
 * check-out flag when it is off, go in as NULL.
 */
#include "leasing/pendingline.h"

#include "common/clock.h"
#include "common/loggedinoperator.h"
#include "db/statement.h"

namespace {
// A present value is bound as it is, and an absent one becomes NULL, so lease lines store NULL for
// nf and yf rather than 0.
void bindOptional(Statement &q, const char *name, const std::optional<int> &v)
{
    if (v)
        q.param(QString::fromLatin1(name)) = *v;
    else
        q.param(QString::fromLatin1(name)).setNull();
}
} // namespace

void PendingLine::insert(Statement &q) const
{
    q.reset(QStringLiteral("insert into zf_fjsfmxlsb(zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,"
                         "sl,dj,ysfje,zkje,ssje,czy,jzrq,nf,yf,fkiid,fkxm,tzbz)"));
    q.add(QStringLiteral(" values(:zdlsh,:sgdh,:fjbh,:fjmc,:fjlx,:sflx,:fymc,:scdbsl,:bcdbsl,:scsbsl,:bcsbsl,"
                         ":sl,:dj,:ysfje,:zkje,:ssje,:czy,:jzrq,:nf,:yf,:fkiid,:fkxm,:tzbz)"));
    q.param(QStringLiteral("zdlsh")) = zdlsh;
    q.param(QStringLiteral("sgdh")) = sgdh;
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.param(QStringLiteral("fjmc")) = fjmc;
    q.param(QStringLiteral("fjlx")) = fjlx;
    q.param(QStringLiteral("sflx")) = sflx;
    q.param(QStringLiteral("fymc")) = fymc;
    q.param(QStringLiteral("scdbsl")) = scdbsl;
    q.param(QStringLiteral("bcdbsl")) = bcdbsl;
    q.param(QStringLiteral("scsbsl")) = scsbsl;
    q.param(QStringLiteral("bcsbsl")) = bcsbsl;
    q.param(QStringLiteral("sl")) = sl;
    q.param(QStringLiteral("dj")) = dj;
    q.param(QStringLiteral("ysfje")) = ysfje;
    q.param(QStringLiteral("zkje")) = zkje;
    q.param(QStringLiteral("ssje")) = ssje;
    // czy and jzrq are filled at insert time, so a line built earlier still records the operator
    // and the day it was written.
    q.param(QStringLiteral("czy")) = loggedInOperator().code;
    q.param(QStringLiteral("jzrq")) = today();
    bindOptional(q, "nf", nf);
    bindOptional(q, "yf", yf);
    q.param(QStringLiteral("fkiid")) = fkiid;
    q.param(QStringLiteral("fkxm")) = fkxm;
    // Only a check-out line carries "1", and every other line leaves tzbz NULL; settlement frees
    // the room when any of the room's pending lines has "1" here.
    if (checkOut)
        q.param(QStringLiteral("tzbz")) = QStringLiteral("1");
    else
        q.param(QStringLiteral("tzbz")).setNull();
    q.execSQL();
}
