/*
 * Finds lease history rows from zf_fjczbakb by a room number prefix and, optionally, a tenant
 * name, and shows them in one grid bound to the shared qczls statement. The query button rebuilds
 * and reopens qczls. Export and print act only while it is open with rows, and the window closes
 * it when the window closes.
 */
#include "queries/tformczlscx.h"
#include "queries/querylayout.h"
#include "queries/queryboxes.h"

#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"
#include "reports/reportpreview.h"
#include "reports/statementrows.h"
#include "reports/tformczlsbb.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFormczlscx::TFormczlscx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormczlscx"), QStringLiteral("房间出租历史查询"), {&dbhouse().qczls}, parent)
{
    QueryBoxes boxes(this);
    m_room = boxes.roomBox(QStringLiteral("房间编号/房间名称"));
    m_tenant = boxes.tenantBox();
    boxes.hint(QStringLiteral("提示:不输入条件则查询所有记录"));

    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("查询"), QStringLiteral("spSkinButton3"), [this] { spSkinButton3Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton1"), [this] { spSkinButton1Click(); });
    addButton(buttons, QStringLiteral("打印报表"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton4"), [this] { close(); });
    buttons->addStretch();

    m_grid = queryGrid(this, windowTitle(), dbhouse().qczls, {GridColumn::rowNumberColumn(),
                                   {QStringLiteral("房间编号"), "fjbh", 70},
                                   {QStringLiteral("房间名称"), "fjmc", 100},
                                   {QStringLiteral("房间类型"), "fjlx", 70},
                                   {QStringLiteral("电表度数"), "dbds", 70},
                                   {QStringLiteral("水表度数"), "sbds", 70},
                                   {QStringLiteral("合同开始日期"), "ksrq", 90},
                                   {QStringLiteral("合同到期日期"), "dqrq", 90},
                                   {QStringLiteral("房客姓名"), "fkxm", 80},
                                   {QStringLiteral("住户人数"), "rs", 60}});

    layOutQuery(this, boxes.layout(), buttons, {m_grid});
}

void TFormczlscx::FormShow()
{
    m_room->clear();
    m_tenant->clear();
}

// Only the room number is matched, not the name.
void TFormczlscx::spSkinButton3Click()
{
    auto &q = dbhouse().qczls;
    q.reset(QStringLiteral("select * from zf_fjczbakb where fjbh like :fjbh "));
    // Empty room text binds just '%', which every room number matches; '1' gives '1%', matching
    // both '101' and '12'.
    q.param(QStringLiteral("fjbh")) = m_room->text() + '%';
    // The tenant condition is added only for a non-empty name, and then the name must match
    // exactly.
    if (!m_tenant->text().isEmpty()) {
        q.add(QStringLiteral(" and fkxm= :fkxm "));
        q.param(QStringLiteral("fkxm")) = m_tenant->text();
    }
    // Sorting by room and then by start date keeps each room's leases together in the order they
    // began.
    q.add(QStringLiteral(" order by fjbh,ksrq "));
    q.open();
    // The empty result stays open; hasRows then keeps export and print from acting on it.
    if (q.isEmpty())
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
}

void TFormczlscx::spSkinButton1Click()
{
    if (hasRows(dbhouse().qczls))
        exportGrid(*m_grid);
}

void TFormczlscx::spSkinButton2Click()
{
    const auto &leases = dbhouse().qczls;
    if (hasRows(leases))
        ReportPreview::preview(TFormczlsbb::report(), statementRows(leases), this);
}
