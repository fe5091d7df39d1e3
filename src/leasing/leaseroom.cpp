/*
 * Narrows a room's record to its found flag, two prices and alarm days.
 */
#include "leasing/leaseroom.h"
#include "common/roomrecord.h"

LeaseRoom readLeaseRoom(const QString &fjbh, Statement &q)
{
    const RoomRecord r = RoomRecord::read(fjbh, q);
    return LeaseRoom{r.found, r.yzjg, r.rzjg, r.bjts};
}
