/*
 * Turns a lease window's gathered record into the database writes of its save. writeLetting reads
 * the room's prices and alarm days outside the transaction, then updates the room row, adds the
 * rent line and a history row, and marks the tenant resident. writeCheckOut rewrites only the
 * room's dates, adds its optional rent and refund lines, and marks the tenant not resident. Every
 * step reuses the shared qup and qins statements and resets their text before binding. The commit
 * comes last, so an exception from any earlier step skips it.
 */
#include "leasing/leasewrites.h"

#include "common/storedwords.h"
#include "db/dberror.h"
#include "db/tdbhouse.h"
#include "leasing/leaseroom.h"
#include "leasing/leaseterms.h"
#include "leasing/pendingline.h"

namespace {

// A pending line of the lease's room, tenant and receipt numbers.
PendingLine leaseLine(const LeaseRecord &lease, const QString &feeName)
{
    PendingLine line;
    line.zdlsh = lease.zdlsh;
    line.sgdh = lease.sgdh;
    line.fjbh = lease.fjbh;
    line.fjmc = lease.fjmc;
    line.fjlx = lease.fjlx;
    // The fee name fills both the fee type and the fee name columns; prices and amounts are left
    // for the caller to set.
    line.sflx = feeName;
    line.fymc = feeName;
    line.fkiid = lease.values.tenantId;
    line.fkxm = lease.fkxm;
    return line;
}

void setTenantResident(int fkiid, bool resident)
{
    auto &up = dbhouse().qup;
    up.reset("update zf_fkxxb set sfrz= :sfrz where iid= :iid ");
    up.param("sfrz") = resident ? StoredWords::Yes : StoredWords::No;
    up.param("iid") = fkiid;
    // The lease stands even when the tenant's flag cannot be written.
    try {
        up.execSQL();
    } catch (const DbError &) {
    }
}

void updateLetRoom(const LeaseRecord &lease, const LeaseRoom &room)
{
    const LeaseValues &v = lease.values;
    auto &up = dbhouse().qup;
    up.reset("update zf_fjb set fkxm= :fkxm,ksrq= :ksrq,dqrq= :dqrq,yjrq= :yjrq,dbds= :dbds,sbds= :sbds,bzsm= :bzsm,yfsl= :yfsl,zqts= :zqts,fjzt= :fjzt,rs= :rs,fkiid= :fkiid ");
    up.add(" where fjbh= :fjbh ");
    up.param("fkxm") = lease.fkxm;
    up.param("ksrq") = v.startDate;
    up.param("dqrq") = v.endDate;
    up.param("yjrq") = warningDate(v.endDate, room.alarmDays);
    up.param("dbds") = v.electricity;
    up.param("sbds") = v.water;
    up.param("bzsm") = lease.bzsm;
    up.param("yfsl") = v.count;
    up.param("zqts") = v.leaseDays;
    up.param("fjzt") = StoredWords::Let;
    up.param("rs") = v.occupants;
    up.param("fkiid") = v.tenantId;
    up.param("fjbh") = lease.fjbh;
    up.execSQL();
}

void insertHistory(const LeaseRecord &lease)
{
    const LeaseValues &v = lease.values;
    auto &ins = dbhouse().qins;
    ins.reset("insert into zf_fjczbakb(fjbh,Fjmc,Fjlx,Ksrq,dqrq,dbds,sbds,fkxm,fkiid,rs )");
    ins.add(" values(:fjbh,:fjmc,:fjlx,:ksrq,:dqrq,:dbds,:sbds,:fkxm,:fkiid,:rs )");
    ins.param("fjbh") = lease.fjbh;
    ins.param("fjmc") = lease.fjmc;
    ins.param("fjlx") = lease.fjlx;
    ins.param("ksrq") = v.startDate;
    ins.param("dqrq") = v.endDate;
    ins.param("dbds") = v.electricity;
    ins.param("sbds") = v.water;
    ins.param("fkxm") = lease.fkxm;
    ins.param("fkiid") = v.tenantId;
    ins.param("rs") = v.occupants;
    ins.execSQL();
}

} // namespace

void writeLetting(const LeaseRecord &lease)
{
    const LeaseValues &v = lease.values;
    // The room row is read before the transaction opens, to get the unit price and the alarm days.
    const LeaseRoom room = readLeaseRoom(lease.fjbh);
    Transaction t(dbhouse().adoacccon);
    updateLetRoom(lease, room);

    PendingLine rent = leaseLine(lease, StoredWords::RentFee);
    // The unit price comes from the room row, not from the price box.
    rent.dj = lease.byMonth ? room.monthlyPrice : room.dailyPrice;
    // The quantity matches the unit. For example, let by the month with a count of 3, the line
    // holds the room's monthly price and quantity 3, while its amounts are the window's own rent
    // due, discount and received.
    rent.sl = lease.byMonth ? v.count : v.leaseDays;
    rent.ysfje = v.rentDue;
    rent.zkje = v.discount;
    rent.ssje = v.received;
    rent.insert(dbhouse().qins);

    insertHistory(lease);
    setTenantResident(v.tenantId, true);
    t.commit();
}

void writeCheckOut(const LeaseRecord &lease, double refund)
{
    const LeaseValues &v = lease.values;
    Transaction t(dbhouse().adoacccon);
    auto &up = dbhouse().qup;
    // Check-out writes only the final dates and leaves the room's tenant, readings and status
    // untouched.
    up.reset("update zf_fjb set ksrq= :ksrq,dqrq= :dqrq ");
    up.add(" where fjbh= :fjbh ");
    up.param("ksrq") = v.startDate;
    up.param("dqrq") = v.endDate;
    up.param("fjbh") = lease.fjbh;
    up.execSQL();

    // A rent line is written only when something is received, so a rent due with zero received
    // writes none.
    if (v.received != 0) {
        PendingLine rent = leaseLine(lease, StoredWords::RentFee);
        // The whole rent due becomes the unit price with quantity 1, so price times quantity
        // equals the amount due.
        rent.dj = v.rentDue;
        rent.sl = 1;
        rent.ysfje = v.rentDue;
        rent.zkje = v.discount;
        rent.ssje = v.received;
        rent.checkOut = true;
        rent.insert(dbhouse().qins);
    }
    if (refund != 0) {
        PendingLine back = leaseLine(lease, StoredWords::DepositFee);
        back.dj = refund;
        // A refund of 500 gives unit price 500, quantity −1, and amounts due and received of −500;
        // the discount is not assigned.
        back.sl = -1;
        back.ysfje = -refund;
        back.ssje = -refund;
        back.checkOut = true;
        back.insert(dbhouse().qins);
    }
    setTenantResident(v.tenantId, false);
    t.commit();
}
