/*
 * Lists the room's pending lines of one metered fee type on the shared qsdcx statement.
 * showMeterReadings switches the grid's meter columns between electricity and water. The two radio
 * buttons pick the fee type, and entering the page always goes back to electricity. Each way in
 * runs the same query, and only the blanks before "order by" differ.
 */
#include "leasing/pendingmeterpage.h"

#include "common/resultgrid.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"
#include "leasing/chargewidgets.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using StoredWords::PowerFee;
using StoredWords::WaterFee;

PendingMeterPage::PendingMeterPage(QWidget *parent) : ChargePage(parent)
{
    pendingMeterGrid = new ResultGrid(this);
    pendingMeterGrid->setObjectName(QStringLiteral("pendingMeterGrid"));
    pendingMeterGrid->bind(dbhouse().qsdcx, meterLineColumns(QStringLiteral("jzrq")));
    pendingPower = namedRadio(this, PowerFee, QStringLiteral("pendingPowerRadio"));
    pendingWater = namedRadio(this, WaterFee, QStringLiteral("pendingWaterRadio"));
    pendingPower->setChecked(true);
    connect(pendingPower, &QRadioButton::clicked, this, &PendingMeterPage::radioClick);
    connect(pendingWater, &QRadioButton::clicked, this, &PendingMeterPage::radioClick);
    auto *radios = new QHBoxLayout;
    radios->addWidget(pendingPower);
    radios->addWidget(pendingWater);
    radios->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radios);
    layout->addWidget(pendingMeterGrid, 1);
}

void PendingMeterPage::entered()
{
    // The radio is reset before the query because openLines reads it to choose sflx.
    pendingPower->setChecked(true);
    showMeterReadings(*pendingMeterGrid, true);
    openLines(1);
}

void PendingMeterPage::radioClick()
{
    const bool power = pendingPower->isChecked();
    showMeterReadings(*pendingMeterGrid, power);
    // Two blanks for electricity and three for water, while entered() uses one; for water the text
    // reads "sflx= :sflx   order by iid".
    openLines(power ? 2 : 3);
}

// The blanks before "order by" differ by the way in (the page, 电费, 水费); the rows do not.
void PendingMeterPage::openLines(int blanks)
{
    auto &q = dbhouse().qsdcx;
    q.reset(QStringLiteral("select * from zf_fjsfmxlsb where fjbh= :fjbh and sflx= :sflx") + QString(blanks, ' ')
          + QStringLiteral("order by iid "));
    q.param(QStringLiteral("fjbh")) = room().fjbh;
    // The fee type is chosen by the checked radio button, not by the blank count passed in.
    q.param(QStringLiteral("sflx")) = pendingPower->isChecked() ? PowerFee : WaterFee;
    q.open();
}
