/*
 * Searches the charge lines of zf_fjsfmxb by room, tenant, charge date, fee year and month, and
 * fee name, and shows the sum of their received amounts. FormShow sets the date range and fills
 * the fee-name box from zf_sfxmb through the scratch query dbhouse().qcx. The query button fills
 * dbhouse().qsfmxcx and gets the total through dbhouse().qsum. Export and the detail report then
 * work on qsfmxcx as the last query left it.
 */
#include "queries/tformsfmxcx.h"
#include "queries/querylayout.h"
#include "queries/filteredquery.h"
#include "queries/queryboxes.h"

#include "common/clock.h"
#include "common/datebox.h"
#include "common/gridexport.h"
#include "common/keyfilter.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "reports/reportpreview.h"
#include "reports/statementrows.h"
#include "reports/tformsfmxbb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

TFormsfmxcx::TFormsfmxcx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormsfmxcx"), QStringLiteral("收费明细查询"), {&dbhouse().qsfmxcx}, parent)
{
    QueryBoxes boxes(this);
    m_room = boxes.roomBox();
    m_tenant = boxes.tenantBox();
    m_from = boxes.fromDate(QStringLiteral("日期从"));
    m_to = boxes.toDate(QStringLiteral("到"));
    // The year, month and fee boxes go on a second row of filters.
    boxes.newRow();
    m_year = boxes.textBox(QStringLiteral("费用所在年份"), QStringLiteral("yearBox"), 60);
    boxes.hint(QStringLiteral("(年份格式：2011，为0表示不属于哪个年份)"));
    m_month = boxes.textBox(QStringLiteral("费用所在月份"), QStringLiteral("monthBox"), 40);
    // The digit filters keep the year and month to figures, which the query then turns into
    // integers. As the hint says, a year of 0 finds lines tied to no year.
    installDigitFilter(m_year);
    installDigitFilter(m_month);
    // The list starts empty; FormShow loads the fee names.
    m_fee = boxes.comboBox(QStringLiteral("费用名称"), QStringLiteral("feeBox"), {});

    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("查询"), QStringLiteral("spSkinButton3"), [this] { spSkinButton3Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("打印报表"), QStringLiteral("spSkinButton1"), [this] { spSkinButton1Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton8"), [this] { close(); });
    buttons->addStretch();

    m_grid = queryGrid(this, windowTitle(), dbhouse().qsfmxcx, {GridColumn::rowNumberColumn(),
                                     {QStringLiteral("费用年份"), "nf", 60},
                                     {QStringLiteral("费用月份"), "yf", 60},
                                     {QStringLiteral("房间编号"), "fjbh", 70},
                                     {QStringLiteral("房间名称"), "fjmc", 100},
                                     {QStringLiteral("房间类型"), "fjlx", 70},
                                     {QStringLiteral("费用名称"), "fymc", 80},
                                     {QStringLiteral("房客姓名"), "fkxm", 80},
                                     {QStringLiteral("单价"), "dj", 60},
                                     {QStringLiteral("数量"), "sl", 60},
                                     {QStringLiteral("金额"), "ssje", 70},
                                     {QStringLiteral("收费日期"), "sfrq", 90},
                                     {QStringLiteral("操作员"), "czy", 60},
                                     {QStringLiteral("手工单号"), "sgdh", 80}});

    QStatusBar *status = newStatusBar();
    m_total = addStatusPanel(status, QStringLiteral("收费总金额："), QStringLiteral("totalLabel"));

    layOutQuery(this, boxes.layout(), buttons, {m_grid}, status);
}

void TFormsfmxcx::FormShow()
{
    m_from->setText(dateText(today().addDays(-30)));
    m_to->setText(dateText(today()));
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_sfxmb order by iid "));
    q.open();
    // Clearing first keeps a repeated FormShow from listing each fee name twice.
    m_fee->clear();
    // The names come in catalogue order (iid) and are read row by row with fieldAt.
    for (int r = 0; r < q.recordCount(); ++r)
        m_fee->addItem(q.fieldAt(r, QStringLiteral("sfmc")).asString());
    // No fee is selected and the edit text is blank, so currentText() is empty. The search is not
    // narrowed by fee until one is chosen.
    m_fee->setCurrentIndex(-1);
    m_fee->clearEditText();
    // qcx is closed once the names have been copied into the box.
    q.close();
}

void TFormsfmxcx::spSkinButton3Click()
{
    auto &result = dbhouse().qsfmxcx;
    FilteredQuery q(result, dbhouse().qsum);
    q.start(QStringLiteral("select * from zf_fjsfmxb where (fjbh like :fjbh or fjmc like :fjmc )"),
            QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxb where (fjbh like :fjbh or fjmc like :fjmc ) "));
    q.bindRoomPrefix(m_room->text());
    if (!m_tenant->text().isEmpty())
        q.add(QStringLiteral(" and fkxm= :fkxm "), QStringLiteral("fkxm"), m_tenant->text());
    if (!m_from->text().isEmpty())
        q.add(QStringLiteral(" and sfrq>= :rq0 "), QStringLiteral("rq0"), toDate(m_from->text()));
    if (!m_to->text().isEmpty())
        q.add(QStringLiteral(" and sfrq<= :rq1 "), QStringLiteral("rq1"), toDate(m_to->text()));
    // Unlike the electricity and water window, the year and month are bound here as integers.
    if (!m_year->text().isEmpty())
        q.add(QStringLiteral(" and nf= :nf "), QStringLiteral("nf"), toInteger(m_year->text()));
    if (!m_month->text().isEmpty())
        q.add(QStringLiteral(" and yf= :yf "), QStringLiteral("yf"), toInteger(m_month->text()));
    // This is an exact match on fymc, so a name that differs from the stored one in any character
    // finds nothing.
    if (!m_fee->currentText().isEmpty())
        q.add(QStringLiteral(" and fymc= :fymc "), QStringLiteral("fymc"), m_fee->currentText());
    q.orderBy(QStringLiteral(" order by fjbh,nf,yf "));
    q.openResult();
    // The notice is the only sign of an empty result; the total is still refreshed after it.
    if (result.isEmpty())
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
    m_total->setText(formatNumber(q.readTotals().first()));
}

void TFormsfmxcx::spSkinButton2Click()
{
    if (hasRows(dbhouse().qsfmxcx))
        exportGrid(*m_grid);
}

void TFormsfmxcx::spSkinButton1Click()
{
    const auto &lines = dbhouse().qsfmxcx;
    // The detail report gets the rows of qsfmxcx through statementRows, and only when there are
    // any.
    if (hasRows(lines))
        ReportPreview::preview(TFormsfmxbb::report(), statementRows(lines), this);
}
