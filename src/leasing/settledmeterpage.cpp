/*
 * Looks up this lease's settled electricity or water lines in zf_fjsfmxb by year and month, on
 * qbl, which is bound to the grid. Entering the page fills the boxes with the current year and
 * month but runs no query. The radio buttons switch the meter columns and close qbl. Only "查询"
 * builds and opens the query, from the boxes and the checked radio.
 */
#include "leasing/settledmeterpage.h"

#include "common/keyfilter.h"
#include "common/namedbutton.h"
#include "common/resultgrid.h"
#include "common/storedwords.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "leasing/chargewidgets.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using StoredWords::PowerFee;
using StoredWords::WaterFee;

SettledMeterPage::SettledMeterPage(QWidget *parent) : ChargePage(parent)
{
    settledYearBox = namedBox(this, QStringLiteral("settledYearBox"));
    settledMonthBox = namedBox(this, QStringLiteral("settledMonthBox"));
    for (QLineEdit *box : {settledYearBox, settledMonthBox})
        installDigitFilter(box);
    settledPower = namedRadio(this, PowerFee, QStringLiteral("settledPowerRadio"));
    settledWater = namedRadio(this, WaterFee, QStringLiteral("settledWaterRadio"));
    settledPower->setChecked(true);
    connect(settledPower, &QRadioButton::clicked, this, &SettledMeterPage::radioClick);
    connect(settledWater, &QRadioButton::clicked, this, &SettledMeterPage::radioClick);
    auto *query = namedButton(this, QStringLiteral("查询"), QStringLiteral("settledMeterQueryButton"));
    connect(query, &QPushButton::clicked, this, &SettledMeterPage::queryClick);

    auto *filter = new QGridLayout;
    addCaptionRow(filter, 0, 0, QStringLiteral("年份"), settledYearBox);
    addCaptionRow(filter, 0, 2, QStringLiteral("月份"), settledMonthBox);
    filter->addWidget(settledPower, 0, 4);
    filter->addWidget(settledWater, 0, 5);
    filter->addWidget(query, 0, 6);
    // Column 7 takes the spare width, which keeps the filter controls packed to the left.
    filter->setColumnStretch(7, 1);

    settledMeterGrid = new ResultGrid(this);
    settledMeterGrid->setObjectName(QStringLiteral("settledMeterGrid"));
    settledMeterGrid->bind(dbhouse().qbl, meterLineColumns(QStringLiteral("sfrq")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(settledMeterGrid, 1);
}

void SettledMeterPage::entered()
{
    settledYearBox->setText(thisYearText());
    settledMonthBox->setText(thisMonthText());
}

// Another meter empties the grid until the next "查询".
void SettledMeterPage::radioClick()
{
    // The columns switch to the new meter at once, while the old rows are dropped by closing the
    // statement.
    showMeterReadings(*settledMeterGrid, settledPower->isChecked());
    dbhouse().qbl.close();
}

// An empty year or month does not narrow the lines.
void SettledMeterPage::queryClick()
{
    auto &q = dbhouse().qbl;
    q.reset(QStringLiteral("select * from zf_fjsfmxb where fjbh= :fjbh and sflx= :sflx  "));
    // Each optional clause is added only when its box has text, and its parameter is bound under
    // the same test, so the text and the parameters always match; year only gives "... and nf= :nf
    // and fkiid= :fkiid order by yf".
    const bool year = !settledYearBox->text().isEmpty();
    const bool month = !settledMonthBox->text().isEmpty();
    if (year)
        q.add(QStringLiteral(" and nf= :nf "));
    if (month)
        q.add(QStringLiteral(" and yf= :yf "));
    q.add(QStringLiteral(" and fkiid= :fkiid "));
    // Ordered by month only, so with an empty year box the same month of different years appears
    // side by side.
    q.add(QStringLiteral(" order by  yf "));
    q.param(QStringLiteral("fjbh")) = room().fjbh;
    q.param(QStringLiteral("sflx")) = settledPower->isChecked() ? PowerFee : WaterFee;
    if (year)
        q.param(QStringLiteral("nf")) = toInteger(settledYearBox->text());
    if (month)
        q.param(QStringLiteral("yf")) = toInteger(settledMonthBox->text());
    // fkiid keeps the lines to the room's current lease.
    q.param(QStringLiteral("fkiid")) = room().fkiid;
    q.open();
}
