/*
 * Lists rooms from zf_fjb by a room number or name prefix, either by their letting state or, for
 * any other state text, as booked rooms, with a record count, export and a printed report. Two
 * grids are bound to the one shared qczqk statement, and the state box decides which grid is
 * visible. Changing the state closes the result, so the query must be run again.
 */
#include "queries/tformczqkcx.h"
#include "common/storedwords.h"
#include "queries/querylayout.h"
#include "queries/queryboxes.h"

#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"
#include "reports/reportpreview.h"
#include "reports/statementrows.h"
#include "reports/tformczqkbb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
using StoredWords::Booked;
using StoredWords::Let;
using StoredWords::Vacant;

// The columns both grids share; the letting grid shows the room state and ends with the tenant,
// the booking grid shows the booking state and the tenant after the lease dates.
GridColumns roomColumns(bool booking)
{
    // Letting gives 22 columns: the row number, fjbh, fjmc, ksrq, dqrq, the 15 common ones with
    // fjzt, then fkxm and czlx again. Booking gives 21, with fkxm right after dqrq and fjydzt as
    // the state.
    GridColumns c{GridColumn::rowNumberColumn(),
                  {QStringLiteral("房间编号"), "fjbh", 70},
                  {QStringLiteral("房间名称"), "fjmc", 100},
                  {QStringLiteral("合同开始日期"), "ksrq", 90},
                  {QStringLiteral("合同到期日期"), "dqrq", 90}};
    if (booking)
        c << GridColumn{QStringLiteral("房客姓名"), "fkxm", 80};
    c << GridColumn{QStringLiteral("房间类型"), "fjlx", 70}
      << GridColumn{QStringLiteral("房间状态"), booking ? "fjydzt" : "fjzt", 60}
      << GridColumn{QStringLiteral("房间面积"), "fjmj", 60} << GridColumn{QStringLiteral("装修情况"), "fjzxqk", 80}
      << GridColumn{QStringLiteral("房间设施"), "fjsb", 80} << GridColumn{QStringLiteral("房间用途"), "fjyt", 80}
      << GridColumn{QStringLiteral("报警天数"), "bjts", 60} << GridColumn{QStringLiteral("日租价格"), "rzjg", 60}
      << GridColumn{QStringLiteral("月租价格"), "yzjg", 60} << GridColumn{QStringLiteral("电表度数"), "dbds", 60}
      << GridColumn{QStringLiteral("水表度数"), "sbds", 60} << GridColumn{QStringLiteral("出租类型"), "czlx", 60, false}
      << GridColumn{QStringLiteral("备注说明"), "bzsm", 100} << GridColumn{QStringLiteral("月份数量"), "yfsl", 60, false}
      << GridColumn{QStringLiteral("租期天数"), "zqts", 60, false};
    if (!booking)
        c << GridColumn{QStringLiteral("房客姓名"), "fkxm", 80} << GridColumn{QStringLiteral("是否月租"), "czlx", 60};
    return c;
}
} // namespace

TFormczqkcx::TFormczqkcx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormczqkcx"), QStringLiteral("房间出租情况查询"), {&dbhouse().qczqk}, parent)
{
    QueryBoxes boxes(this);
    m_room = boxes.roomBox(QStringLiteral("房间编号/房间名称"));
    m_state = boxes.comboBox(QStringLiteral("房间状态"), QStringLiteral("stateBox"), {Vacant, Let, Booked});
    boxes.hint(QStringLiteral("提示:不输入条件则查询所有记录"));

    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("查询"), QStringLiteral("spSkinButton3"), [this] { spSkinButton3Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton1"), [this] { spSkinButton1Click(); });
    // The print button is kept so it can be hidden in booking mode.
    m_print = addButton(buttons, QStringLiteral("打印报表"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton4"), [this] { close(); });
    buttons->addStretch();

    // Two grids on the one result; exactly one is shown.
    m_letting = new ResultGrid(this);
    m_letting->setObjectName(QStringLiteral("lettingGrid"));
    m_letting->setAccessibleName(windowTitle());
    // Both grids bind the same statement, so whatever qczqk holds appears in each.
    m_letting->bind(dbhouse().qczqk, roomColumns(false));
    m_booking = new ResultGrid(this);
    m_booking->setObjectName(QStringLiteral("bookingGrid"));
    m_booking->setAccessibleName(QStringLiteral("预定房间"));
    m_booking->bind(dbhouse().qczqk, roomColumns(true));
    // The letting grid is visible first, matching the vacant state that FormShow selects.
    m_booking->hide();
    // Every change of the state text switches the grids through stateChange.
    connect(m_state, &QComboBox::currentTextChanged, this, &TFormczqkcx::stateChange);

    QStatusBar *status = newStatusBar();
    // m_count shows the record count after each query.
    m_count = addStatusPanel(status, QStringLiteral("总记录数："), QStringLiteral("countLabel"));

    layOutQuery(this, boxes.layout(), buttons, {m_letting, m_booking}, status);
}

bool TFormczqkcx::isBookingMode(const QString &state)
{
    // Empty text also counts as booking mode, though the query button refuses it first.
    return state != Vacant && state != Let;
}

void TFormczqkcx::FormShow()
{
    m_state->setCurrentText(Vacant);
    // setCurrentText signals only when the text changes, so stateChange is called directly to set
    // the grids and close the result even when the box already reads vacant.
    stateChange(Vacant);
}

void TFormczqkcx::stateChange(const QString &state)
{
    const bool booking = isBookingMode(state);
    m_letting->setVisible(!booking);
    m_print->setVisible(!booking);
    m_booking->setVisible(booking);
    // Closing empties both grids, so no old result shows under the other grid's columns.
    dbhouse().qczqk.close();
}

void TFormczqkcx::spSkinButton3Click()
{
    const QString state = m_state->currentText();
    // An empty state text stops here, before the statement is touched.
    if (state.isEmpty()) {
        prompter().notice(QStringLiteral("房间状态不能为空！"));
        return;
    }
    auto &q = dbhouse().qczqk;
    q.reset(QStringLiteral("select * from zf_fjb where (fjbh like :fjbh or fjmc like :fjmc )"));
    // One prefix binds both number and name: '3' becomes '3%', matching room number '301' or a
    // name beginning with '3'.
    q.param(QStringLiteral("fjbh")) = m_room->text() + '%';
    q.param(QStringLiteral("fjmc")) = m_room->text() + '%';
    if (isBookingMode(state)) {
        q.add(QStringLiteral(" and fjydzt= :fjydzt "));
        // In booking mode the bound value is always the booked word, whatever the box says, and
        // fjydzt is tested instead of fjzt.
        q.param(QStringLiteral("fjydzt")) = Booked;
    } else {
        q.add(QStringLiteral(" and fjzt= :fjzt "));
        q.param(QStringLiteral("fjzt")) = state;
    }
    q.add(QStringLiteral(" order by iid "));
    q.open();
    if (q.isEmpty())
        prompter().notice(QStringLiteral("没有查询到您需要的数据！"));
    // The count is set even for an empty result, where it shows 0.
    m_count->setText(QString::number(q.recordCount()));
}

// Also a booking result goes out with the letting grid's columns.
void TFormczqkcx::spSkinButton1Click()
{
    if (hasRows(dbhouse().qczqk))
        exportGrid(*m_letting);
}

void TFormczqkcx::spSkinButton2Click()
{
    const auto &rooms = dbhouse().qczqk;
    // Print is visible only in letting mode, and it acts only on an open result with rows.
    if (hasRows(rooms))
        ReportPreview::preview(TFormczqkbb::report(), statementRows(rooms), this);
}
