/*
 * Lists the electricity or water charge lines of zf_fjsfmxb by room, tenant, year and month, and
 * shows the sum of their received amounts in the status bar. The constructor builds the filter
 * boxes, the two radio buttons and the grid bound to dbhouse().qsdcx, and FormShow presets the
 * year and month. The query button fills qsdcx and reads the total through dbhouse().qsum; these
 * are reached through dbhouse(), which the other query windows also use. Switching the fee changes
 * the meter columns and runs the query again, and export works on what qsdcx holds.
 */
#include "queries/tformsdcx.h"
#include "queries/querylayout.h"
#include "queries/filteredquery.h"
#include "queries/queryboxes.h"

#include "common/meterreadings.h"
#include "common/clock.h"
#include "common/gridexport.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFormsdcx::TFormsdcx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormsdcx"), QStringLiteral("水电费查询"), {&dbhouse().qsdcx}, parent)
{
    QueryBoxes boxes(this);
    m_room = boxes.roomBox();
    m_tenant = boxes.tenantBox();
    m_year = boxes.textBox(QStringLiteral("年份"), QStringLiteral("yearBox"), 60);
    m_month = boxes.textBox(QStringLiteral("月份"), QStringLiteral("monthBox"), 40);

    auto *buttons = new QHBoxLayout;
    rb1 = new QRadioButton(QStringLiteral("电费"), this);
    rb1->setObjectName(QStringLiteral("rb1"));
    rb1->setChecked(true);
    rb2 = new QRadioButton(QStringLiteral("水费"), this);
    rb2->setObjectName(QStringLiteral("rb2"));
    // Only rb1 is connected because both buttons share this parent and are auto-exclusive, so
    // every switch toggles rb1 and sends one signal. Connecting rb2 as well would run the query
    // twice per switch.
    connect(rb1, &QRadioButton::toggled, this, &TFormsdcx::radioClick);
    buttons->addWidget(rb1);
    buttons->addWidget(rb2);
    addButton(buttons, QStringLiteral("查询"), QStringLiteral("spSkinButton3"), [this] { spSkinButton3Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton8"), [this] { close(); });
    buttons->addStretch();

    // Columns for both the electricity and the water readings are declared here; showMeterReadings
    // below is told which fee the window starts with.
    m_grid = queryGrid(this, windowTitle(), dbhouse().qsdcx, {GridColumn::rowNumberColumn(),
                                   {QStringLiteral("手工单号"), "sgdh", 80},
                                   {QStringLiteral("年份"), "nf", 50},
                                   {QStringLiteral("月份"), "yf", 50},
                                   {QStringLiteral("房间编号"), "fjbh", 70},
                                   {QStringLiteral("房间名称"), "fjmc", 100},
                                   {QStringLiteral("房间类型"), "fjlx", 70, false},
                                   {QStringLiteral("收费类型"), "sflx", 70, false},
                                   {QStringLiteral("费用名称"), "fymc", 70},
                                   {QStringLiteral("上次电表数"), "scdbsl", 80},
                                   {QStringLiteral("本次电表数"), "bcdbsl", 80},
                                   {QStringLiteral("上次水表数"), "scsbsl", 80},
                                   {QStringLiteral("本次水表数"), "bcsbsl", 80},
                                   {QStringLiteral("数量"), "sl", 60},
                                   {QStringLiteral("单价"), "dj", 60},
                                   {QStringLiteral("应收金额"), "ysfje", 70},
                                   {QStringLiteral("折扣金额"), "zkje", 70},
                                   {QStringLiteral("实收金额"), "ssje", 70},
                                   {QStringLiteral("操作员"), "czy", 60},
                                   {QStringLiteral("登记日期"), "sfrq", 90}});
    // True matches rb1, which starts checked; radioClick passes rb1's state from then on.
    showMeterReadings(*m_grid, true);

    QStatusBar *status = newStatusBar();
    m_total = addStatusPanel(status, QStringLiteral("实收金额合计："), QStringLiteral("totalLabel"));

    layOutQuery(this, boxes.layout(), buttons, {m_grid}, status);
}

void TFormsdcx::FormShow()
{
    // The year takes four digits and the month two, so a query run without editing the boxes
    // covers the current month.
    m_year->setText(today().toString(QStringLiteral("yyyy")));
    m_month->setText(today().toString(QStringLiteral("MM")));
}

// The year and month are bound as the texts typed: the engine compares them with the numeric
// columns as numbers, so the preset "03" matches month 3.
void TFormsdcx::spSkinButton3Click()
{
    // start takes the line query and the sum query, and both open with the same room condition.
    FilteredQuery q(dbhouse().qsdcx, dbhouse().qsum);
    q.start(QStringLiteral("select * from zf_fjsfmxb where (fjbh like :fjbh or fjmc like :fjmc )"),
            QStringLiteral("select sum(ssje) as expr1001  from zf_fjsfmxb where (fjbh like :fjbh or fjmc like :fjmc )"));
    q.bindRoomPrefix(m_room->text());
    // Each filter is added only when its box holds text, so an empty box widens the search instead
    // of matching empty values.
    if (!m_tenant->text().isEmpty())
        q.add(QStringLiteral(" and fkxm= :fkxm "), QStringLiteral("fkxm"), m_tenant->text());
    if (!m_year->text().isEmpty())
        q.add(QStringLiteral(" and nf= :nf "), QStringLiteral("nf"), m_year->text());
    if (!m_month->text().isEmpty())
        q.add(QStringLiteral(" and yf= :yf "), QStringLiteral("yf"), m_month->text());
    // The fee is told by its name, not by its type.
    q.add(QStringLiteral(" and fymc= :fymc "), QStringLiteral("fymc"), rb1->isChecked() ? QStringLiteral("电费") : QStringLiteral("水费"));
    // The order clause comes after every condition, as SQL requires; rows sort by room, then year,
    // then month.
    q.orderBy(QStringLiteral(" order by fjbh,nf,yf "));
    q.openResult();
    // The first value read back is the sum query's expr1001 column.
    m_total->setText(formatNumber(q.readTotals().first()));
}

void TFormsdcx::spSkinButton2Click()
{
    // Export runs only when qsdcx has rows; otherwise the click does nothing.
    if (hasRows(dbhouse().qsdcx))
        exportGrid(*m_grid);
}

void TFormsdcx::radioClick()
{
    // This runs on both checking and unchecking of rb1, so rb1's state names the fee now chosen.
    // The query reruns so that the rows match the meter columns just shown.
    showMeterReadings(*m_grid, rb1->isChecked());
    spSkinButton3Click();
}
