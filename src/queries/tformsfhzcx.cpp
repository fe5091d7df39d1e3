/*
 * Searches the settled receipts of zf_fjsfhzb by room, tenant and settlement date (jzrq), and
 * shows them with the sum of their received amounts. The query button fills dbhouse().qhz and gets
 * the total through dbhouse().qsum. The detail, export and report buttons then work on qhz as the
 * last query left it, and each does nothing while qhz has no rows.
 */
#include "queries/tformsfhzcx.h"
#include "queries/querylayout.h"
#include "queries/filteredquery.h"
#include "queries/queryboxes.h"
#include "queries/tformdcmx.h"

#include "common/clock.h"
#include "common/datebox.h"
#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "reports/reportpreview.h"
#include "reports/statementrows.h"
#include "reports/tformsfhzbb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

TFormsfhzcx::TFormsfhzcx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormsfhzcx"), QStringLiteral("收费汇总查询"), {&dbhouse().qhz}, parent)
{
    QueryBoxes boxes(this);
    m_room = boxes.roomBox();
    m_tenant = boxes.tenantBox();
    m_from = boxes.fromDate(QStringLiteral("日期从"));
    m_to = boxes.toDate(QStringLiteral("到"));
    boxes.hint(QStringLiteral("提示:不输入条件则查询所有记录"));

    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("查询"), QStringLiteral("spSkinButton3"), [this] { spSkinButton3Click(); });
    addButton(buttons, QStringLiteral("收费明细"), QStringLiteral("spSkinButton1"), [this] { spSkinButton1Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("打印报表"), QStringLiteral("spSkinButton4"), [this] { spSkinButton4Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton8"), [this] { close(); });
    buttons->addStretch();

    m_grid = queryGrid(this, windowTitle(), dbhouse().qhz, {GridColumn::rowNumberColumn(),
                                 {QStringLiteral("手工单号"), "sgdh", 80},
                                 {QStringLiteral("房间号"), "fjbh", 70},
                                 {QStringLiteral("房间名称"), "fjmc", 100},
                                 {QStringLiteral("房间类型"), "fjlx", 80},
                                 {QStringLiteral("房客姓名"), "fkxm", 80},
                                 {QStringLiteral("应收金额"), "ysfje", 80},
                                 {QStringLiteral("折扣金额"), "zkje", 80},
                                 {QStringLiteral("实收金额"), "ssje", 80},
                                 {QStringLiteral("操作员"), "czy", 70},
                                 {QStringLiteral("收费日期"), "jzrq", 90}});

    QStatusBar *status = newStatusBar();
    m_total = addStatusPanel(status, QStringLiteral("收费总金额："), QStringLiteral("totalLabel"));

    layOutQuery(this, boxes.layout(), buttons, {m_grid}, status);
}

void TFormsfhzcx::FormShow()
{
    // The default range runs from 30 days back to today, so the first search shows the last
    // month's receipts.
    m_from->setText(dateText(today().addDays(-30)));
    m_to->setText(dateText(today()));
}

void TFormsfhzcx::spSkinButton3Click()
{
    auto &result = dbhouse().qhz;
    FilteredQuery q(result, dbhouse().qsum);
    q.start(QStringLiteral("select * from zf_fjsfhzb where (fjbh like :fjbh or fjmc like :fjmc )"),
            QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfhzb where (fjbh like :fjbh or fjmc like :fjmc ) "));
    q.bindRoomPrefix(m_room->text());
    if (!m_tenant->text().isEmpty())
        q.add(QStringLiteral(" and fkxm= :fkxm "), QStringLiteral("fkxm"), m_tenant->text());
    // The date bounds are bound as dates, not text, and each applies on its own, so a range open
    // at one end is allowed.
    if (!m_from->text().isEmpty())
        q.add(QStringLiteral(" and jzrq>= :rq0 "), QStringLiteral("rq0"), toDate(m_from->text()));
    if (!m_to->text().isEmpty())
        q.add(QStringLiteral(" and jzrq<= :rq1 "), QStringLiteral("rq1"), toDate(m_to->text()));
    q.orderBy(QStringLiteral(" order by fjbh,nf,yf "));
    q.openResult();
    // After the notice the code still goes on to set the total, so the label is refreshed for an
    // empty result too.
    if (result.isEmpty())
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
    m_total->setText(formatNumber(q.readTotals().first()));
}

void TFormsfhzcx::spSkinButton1Click()
{
    const auto &receipts = dbhouse().qhz;
    if (!hasRows(receipts))
        return;
    // This reads zdlsh, the serial every line of a receipt carries, and fjbh from the record qhz
    // is on. The lines asked for are therefore those of the receipt the result currently points
    // at.
    TFormdcmx::showLines(receipts.field(QStringLiteral("zdlsh")).asString(), receipts.field(QStringLiteral("fjbh")).asString(),
                         this);
}

void TFormsfhzcx::spSkinButton2Click()
{
    if (hasRows(dbhouse().qhz))
        exportGrid(*m_grid);
}

void TFormsfhzcx::spSkinButton4Click()
{
    const auto &receipts = dbhouse().qhz;
    // statementRows gives the rows of qhz to the TFormsfhzbb summary layout. The preview opens
    // only when there are rows.
    if (hasRows(receipts))
        ReportPreview::preview(TFormsfhzbb::report(), statementRows(receipts), this);
}
