/*
 * Small builders for the charging window: a radio with an object name, a grid row of caption
 * label, box and optional remark, the column lists of the line and meter grids, and today's year
 * and month as text.
 */
#include "leasing/chargewidgets.h"

#include "common/buddylabel.h"
#include "common/clock.h"
#include "common/resultgrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

QRadioButton *namedRadio(QWidget *parent, const QString &caption, const QString &name)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}

void addCaptionRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *box, const QString &after)
{
    // The label is made the box's buddy and, like the remark, takes the box's parent as its own,
    // so both belong to the panel the box is in.
    grid->addWidget(buddyLabel(caption, box, box->parentWidget()), row, column);
    grid->addWidget(box, row, column + 1);
    if (!after.isEmpty())
        grid->addWidget(new QLabel(after, box->parentWidget()), row, column + 2);
}

GridColumns chargeLineColumns(const QString &dateField)
{
    // The row-number column comes first; the amount shown is the received amount ssje, and only
    // the date field differs between pages.
    return {GridColumn::rowNumberColumn(),
            {QStringLiteral("房间编号"), QStringLiteral("fjbh"), 70},
            {QStringLiteral("房间名称"), QStringLiteral("fjmc"), 80},
            {QStringLiteral("房间类型"), QStringLiteral("fjlx"), 70},
            {QStringLiteral("收费名称"), QStringLiteral("fymc"), 80},
            {QStringLiteral("单价"), QStringLiteral("dj"), 60},
            {QStringLiteral("数量"), QStringLiteral("sl"), 60},
            {QStringLiteral("金额"), QStringLiteral("ssje"), 70},
            {QStringLiteral("收费日期"), dateField, 80},
            {QStringLiteral("操作员"), QStringLiteral("czy"), 60},
            {QStringLiteral("手工单号"), QStringLiteral("sgdh"), 70},
            {QStringLiteral("费用年份"), QStringLiteral("nf"), 60},
            {QStringLiteral("费用月份"), QStringLiteral("yf"), 60}};
}

GridColumns meterLineColumns(const QString &dateField)
{
    // The manual number leads here, and both the electricity and the water reading pairs are
    // listed; the water pair carries an extra false flag.
    return {{QStringLiteral("手工单号"), QStringLiteral("sgdh"), 70},
            {QStringLiteral("房间编号"), QStringLiteral("fjbh"), 70},
            {QStringLiteral("房间名称"), QStringLiteral("fjmc"), 80},
            {QStringLiteral("房间类型"), QStringLiteral("fjlx"), 70},
            {QStringLiteral("费用名称"), QStringLiteral("fymc"), 70},
            {QStringLiteral("上次电表数"), QStringLiteral("scdbsl"), 80},
            {QStringLiteral("本次电表数"), QStringLiteral("bcdbsl"), 80},
            {QStringLiteral("上次水表数"), QStringLiteral("scsbsl"), 80, false},
            {QStringLiteral("本次水表数"), QStringLiteral("bcsbsl"), 80, false},
            {QStringLiteral("数量"), QStringLiteral("sl"), 60},
            {QStringLiteral("单价"), QStringLiteral("dj"), 60},
            {QStringLiteral("应收金额"), QStringLiteral("ysfje"), 70},
            {QStringLiteral("折扣金额"), QStringLiteral("zkje"), 70},
            {QStringLiteral("实收金额"), QStringLiteral("ssje"), 70},
            {QStringLiteral("操作员"), QStringLiteral("czy"), 60},
            {QStringLiteral("年份"), QStringLiteral("nf"), 50},
            {QStringLiteral("月份"), QStringLiteral("yf"), 50},
            {QStringLiteral("登记日期"), dateField, 80}};
}

QString thisYearText()
{
    // Both texts are read from today() of the program's clock.
    return today().toString(QStringLiteral("yyyy"));
}

QString thisMonthText()
{
    return today().toString(QStringLiteral("MM"));
}
