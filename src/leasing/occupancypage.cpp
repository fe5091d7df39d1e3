/*
 * Shows the selected room's current lease as a page of boxes and a disabled by-the-month checkbox,
 * laid out in a grid on construction. entered() fills them from the room's stored row, then fills
 * the deposit from zf_ydb. Both steps go through the shared qmj statement and close it after
 * reading. The deposit box is filled but kept hidden.
 */
#include "leasing/occupancypage.h"

#include "common/roomrecord.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "leasing/chargewidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

OccupancyPage::OccupancyPage(QWidget *parent) : ChargePage(parent)
{
    auto *grid = new QGridLayout(this);
    // Every box is made through namedBox with the same third argument, so all share its settings
    // and can be found by these object names.
    auto field = [this](const QString &name) { return namedBox(this, name, true); };
    occRoom = field(QStringLiteral("occRoomBox"));
    occName = field(QStringLiteral("occNameBox"));
    occPrice = field(QStringLiteral("occPriceBox"));
    occTenant = field(QStringLiteral("occTenantBox"));
    occPeople = field(QStringLiteral("occPeopleBox"));
    occStart = field(QStringLiteral("occStartBox"));
    occEnd = field(QStringLiteral("occEndBox"));
    occDays = field(QStringLiteral("occDaysBox"));
    occPower = field(QStringLiteral("occPowerBox"));
    occWater = field(QStringLiteral("occWaterBox"));
    occNote = field(QStringLiteral("occNoteBox"));
    occDeposit = field(QStringLiteral("occDepositBox"));
    occDeposit->hide();
    occMonthly = new QCheckBox(QStringLiteral("按月租"), this);
    occMonthly->setObjectName(QStringLiteral("occMonthlyBox"));
    occMonthly->setEnabled(false);
    addCaptionRow(grid, 0, 0, QStringLiteral("房间编号"), occRoom);
    addCaptionRow(grid, 0, 2, QStringLiteral("房间名称"), occName);
    grid->addWidget(occMonthly, 1, 0);
    addCaptionRow(grid, 1, 2, QStringLiteral("租价"), occPrice);
    addCaptionRow(grid, 2, 0, QStringLiteral("房客姓名"), occTenant);
    addCaptionRow(grid, 2, 2, QStringLiteral("住户人数"), occPeople);
    addCaptionRow(grid, 3, 0, QStringLiteral("合同起始"), occStart);
    addCaptionRow(grid, 3, 2, QStringLiteral("结束日期"), occEnd);
    addCaptionRow(grid, 4, 0, QStringLiteral("租期天数"), occDays);
    addCaptionRow(grid, 5, 0, QStringLiteral("开租时电表度数"), occPower);
    addCaptionRow(grid, 5, 2, QStringLiteral("开租时水表度数"), occWater);
    addCaptionRow(grid, 6, 0, QStringLiteral("备注"), occNote);
    grid->addWidget(occDeposit, 7, 0);
    // The stretch row and column past the last used ones keep the boxes packed into the top-left
    // corner.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(4, 1);
}

void OccupancyPage::entered()
{
    auto &q = dbhouse().qmj;
    RoomRecord::open(room().fjbh, q);
    const RoomRecord r = RoomRecord::fromCurrent(q);
    // The numbers show as stored: those a lease never wrote stay empty rather than 0.
    auto stored = [&q](const char *c) { return q.field(QString::fromLatin1(c)).asString(); };
    occRoom->setText(r.fjbh);
    occName->setText(r.fjmc);
    occMonthly->setChecked(r.letByMonth());
    // The price column follows the letting mode: yzjg when let by the month, rzjg otherwise.
    occPrice->setText(stored(r.letByMonth() ? "yzjg" : "rzjg"));
    occTenant->setText(r.fkxm);
    occPeople->setText(stored("rs"));
    occStart->setText(dateText(r.ksrq));
    occEnd->setText(dateText(r.dqrq));
    occDays->setText(stored("zqts"));
    occPower->setText(stored("dbds"));
    occWater->setText(stored("sbds"));
    occNote->setText(r.bzsm);
    // The statement is closed only after every stored() read, since those read its open current
    // row. It is closed before showDeposit reuses the same qmj.
    q.close();
    showDeposit();
}

void OccupancyPage::showDeposit()
{
    auto &q = dbhouse().qmj;
    q.reset(QStringLiteral("select * from zf_ydb where fjbh= :fjbh   "));
    q.param(QStringLiteral("fjbh")) = room().fjbh;
    q.open();
    // The deposit comes from whichever row the statement stands on after opening, since the query
    // sets no order.
    occDeposit->setText(q.field(QStringLiteral("yj")).asString());
    q.close();
}
