/*
 * Looks up pending charge lines in zf_fjsfmxlsb on two tabs. One tab shows electricity or water
 * lines by room prefix, year and month; the other shows every other fee by room prefix and entry
 * date range. Both tabs bind the one qqfsd statement, their totals come from qsum, and changing
 * the tab or the meter type closes the result. Each query button stores its converted filter in
 * m_rerun, so deleting a pending receipt can run the same search again. FormShow fills the room
 * lists from zf_fjb through qcx and sets the default dates.
 */
#include "queries/tformqfcx.h"
#include "queries/querylayout.h"
#include "queries/filteredquery.h"
#include "queries/pendingreceipt.h"
#include "queries/queryboxes.h"

#include "common/clock.h"
#include "common/datebox.h"
#include "common/gridexport.h"
#include "common/meterreadings.h"
#include "common/prompter.h"
#include "common/receiptdeletion.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// These words are both the radio captions and the sflx values queried, and the other-fee page
// excludes exactly these two, so each must stay equal to the stored type.
const QString Power = QStringLiteral("电费");
const QString Water = QStringLiteral("水费");

// Returns an inclusive list of the numbers as text: numbers(0, 12) gives the 13 items "0" to "12",
// and a from above to gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}
} // namespace

TFormqfcx::TFormqfcx(QWidget *parent)
    : QueryWindow(QStringLiteral("TFormqfcx"), QStringLiteral("欠费查询"), {&dbhouse().qqfsd}, parent)
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(buildMeterPage(), QStringLiteral("水电费欠费查询"));
    m_pages->addTab(buildOtherPage(), QStringLiteral("其它欠费查询"));
    // Both grids show the one result: a new page starts empty.
    connect(m_pages, &QTabWidget::currentChanged, this, [] { dbhouse().qqfsd.close(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
}

QWidget *TFormqfcx::buildMeterPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("meterPage"));
    QueryBoxes boxes(page);
    // The box holds 31 items: "0" for any year, then 2011 to 2040.
    m_year = boxes.comboBox(QStringLiteral("年份"), QStringLiteral("yearBox"), QStringList{QStringLiteral("0")} + numbers(2011, 2040));
    // "0" here means any month, followed by 1 to 12.
    m_month = boxes.comboBox(QStringLiteral("月份"), QStringLiteral("monthBox"), numbers(0, 12));
    // The room list starts empty; FormShow fills it.
    m_meterRoom = boxes.comboBox(QStringLiteral("房间号"), QStringLiteral("meterRoomBox"), {});
    boxes.hint(QStringLiteral("注：不输入查询条件,则查询所有数据！"));

    auto *buttons = new QHBoxLayout;
    rb1 = new QRadioButton(Power, page);
    rb1->setObjectName(QStringLiteral("rb1"));
    // Electricity is checked first. Only rb1's toggled signal is connected; since the two radios
    // share a parent and are exclusive, choosing either one toggles rb1, so radioClick runs once
    // per switch.
    rb1->setChecked(true);
    rb2 = new QRadioButton(Water, page);
    rb2->setObjectName(QStringLiteral("rb2"));
    connect(rb1, &QRadioButton::toggled, this, &TFormqfcx::radioClick);
    buttons->addWidget(rb1);
    buttons->addWidget(rb2);
    addButton(buttons, QStringLiteral("欠费查询"), QStringLiteral("spSkinButton1"), [this] { spSkinButton1Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton2"), [this] { spSkinButton2Click(); });
    addButton(buttons, QStringLiteral("删除"), QStringLiteral("spSkinButton7"), [this] { spSkinButton7Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton3"), [this] { close(); });
    buttons->addStretch();

    m_meterGrid = new ResultGrid(page);
    m_meterGrid->setObjectName(QStringLiteral("meterGrid"));
    m_meterGrid->setAccessibleName(QStringLiteral("水电费欠费"));
    m_meterGrid->bind(dbhouse().qqfsd, {{QStringLiteral("自动流水号"), "zdlsh", 130},
                                        {QStringLiteral("房间编号"), "fjbh", 70},
                                        {QStringLiteral("房间名称"), "fjmc", 100},
                                        {QStringLiteral("房间类型"), "fjlx", 70},
                                        {QStringLiteral("收费类型"), "sflx", 70, false},
                                        {QStringLiteral("费用名称"), "fymc", 70},
                                        {QStringLiteral("上次电表数"), "scdbsl", 80},
                                        {QStringLiteral("本次电表数"), "bcdbsl", 80},
                                        {QStringLiteral("上次水表数"), "scsbsl", 80, false},
                                        {QStringLiteral("本次水表数"), "bcsbsl", 80, false},
                                        {QStringLiteral("数量"), "sl", 60},
                                        {QStringLiteral("单价"), "dj", 60},
                                        {QStringLiteral("应收金额"), "ysfje", 70},
                                        {QStringLiteral("折扣金额"), "zkje", 70},
                                        {QStringLiteral("实收金额"), "ssje", 70},
                                        {QStringLiteral("操作员"), "czy", 60},
                                        {QStringLiteral("年份"), "nf", 50},
                                        {QStringLiteral("月份"), "yf", 50},
                                        {QStringLiteral("登记日期"), "jzrq", 90},
                                        {QStringLiteral("手工单号"), "sgdh", 80}});

    QStatusBar *status = newStatusBar();
    m_meterDue = addStatusPanel(status, QStringLiteral("合计应收"), QStringLiteral("meterDueLabel"));
    m_meterReceived = addStatusPanel(status, QStringLiteral("合计实收"), QStringLiteral("meterReceivedLabel"));

    layOutQuery(page, boxes.layout(), buttons, {m_meterGrid}, status);
    return page;
}

QWidget *TFormqfcx::buildOtherPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("otherPage"));
    QueryBoxes boxes(page);
    // FormShow fills this box with the same rooms as the meter page.
    m_otherRoom = boxes.comboBox(QStringLiteral("房间号"), QStringLiteral("otherRoomBox"), {});
    m_from = boxes.fromDate(QStringLiteral("登记日期从"));
    m_to = boxes.toDate(QStringLiteral("到"));

    auto *buttons = new QHBoxLayout;
    addButton(buttons, QStringLiteral("欠费查询"), QStringLiteral("spSkinButton4"), [this] { spSkinButton4Click(); });
    addButton(buttons, QStringLiteral("导出Excel"), QStringLiteral("spSkinButton5"), [this] { spSkinButton5Click(); });
    addButton(buttons, QStringLiteral("删除"), QStringLiteral("spSkinButton8"), [this] { spSkinButton8Click(); });
    addButton(buttons, QStringLiteral("返回"), QStringLiteral("spSkinButton6"), [this] { close(); });
    buttons->addStretch();

    m_otherGrid = new ResultGrid(page);
    m_otherGrid->setObjectName(QStringLiteral("otherGrid"));
    m_otherGrid->setAccessibleName(QStringLiteral("其它欠费"));
    m_otherGrid->bind(dbhouse().qqfsd, {{QStringLiteral("自动流水号"), "zdlsh", 130},
                                        {QStringLiteral("房间编号"), "fjbh", 70},
                                        {QStringLiteral("房间名称"), "fjmc", 100},
                                        {QStringLiteral("房间类型"), "fjlx", 70},
                                        {QStringLiteral("收费名称"), "fymc", 80},
                                        {QStringLiteral("单价"), "dj", 60},
                                        {QStringLiteral("数量"), "sl", 60},
                                        {QStringLiteral("金额"), "ssje", 70},
                                        {QStringLiteral("登记日期"), "jzrq", 90},
                                        {QStringLiteral("操作员"), "czy", 60},
                                        {QStringLiteral("手工单号"), "sgdh", 80},
                                        {QStringLiteral("费用年份"), "nf", 60},
                                        {QStringLiteral("费用月份"), "yf", 60}});

    QStatusBar *status = newStatusBar();
    m_otherReceived = addStatusPanel(status, QStringLiteral("合计实收"), QStringLiteral("otherReceivedLabel"));

    layOutQuery(page, boxes.layout(), buttons, {m_otherGrid}, status);
    return page;
}

void TFormqfcx::FormShow()
{
    auto &q = dbhouse().qcx;
    // Room numbers come from zf_fjb in iid order and are read row by row; qcx is closed before the
    // boxes are filled.
    q.reset(QStringLiteral("select * from zf_fjb  order by iid"));
    q.open();
    QStringList rooms;
    for (int r = 0; r < q.recordCount(); ++r)
        rooms << q.fieldAt(r, QStringLiteral("fjbh")).asString();
    q.close();
    for (QComboBox *box : {m_meterRoom, m_otherRoom}) {
        box->clear();
        box->addItems(rooms);
        // With no current item and empty edit text, the room filter starts blank, which matches
        // every room number by prefix.
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    // The entry dates default to the span from 30 days before today through today.
    m_from->setText(dateText(today().addDays(-30)));
    m_to->setText(dateText(today()));
    m_pages->setCurrentIndex(0);
}

// Every box is converted before anything changes: a year, month or date that is no number or
// date is said and leaves the grid and the totals as they were.
void TFormqfcx::spSkinButton1Click()
{
    // An empty year or month becomes "0", the value that drops that condition.
    for (QComboBox *box : {m_year, m_month})
        if (box->currentText().isEmpty())
            box->setCurrentText(QStringLiteral("0"));
    MeterFilter f;
    f.room = m_meterRoom->currentText();
    f.year = toInteger(m_year->currentText());
    f.month = toInteger(m_month->currentText());
    f.sflx = rb1->isChecked() ? Power : Water;
    // The lambda keeps a copy of the converted filter, so a rerun after a deletion repeats this
    // search even if the boxes have changed since.
    m_rerun = [this, f] { runMeter(f); };
    m_rerun();
}

void TFormqfcx::runMeter(const MeterFilter &f)
{
    // qqfsd takes the rows and qsum the sums. Both texts end on the same where clause, so each
    // condition added after start fits both.
    FilteredQuery q(dbhouse().qqfsd, dbhouse().qsum);
    q.start(QStringLiteral("select * from zf_fjsfmxlsb where fjbh like :fjbh "),
            QStringLiteral("select sum(ysfje) as expr1001,sum(ssje) as expr1002 from zf_fjsfmxlsb where fjbh like :fjbh "));
    q.bind(QStringLiteral("fjbh"), f.room + '%');
    // Zero skips the condition: year 2023 with month 0 adds only nf, which lists every month of
    // that year.
    if (f.year != 0)
        q.add(QStringLiteral(" and nf= :nf "), QStringLiteral("nf"), f.year);
    if (f.month != 0)
        q.add(QStringLiteral(" and yf= :yf "), QStringLiteral("yf"), f.month);
    // The meter type is always bound, so the rows are either electricity or water, never both.
    q.add(QStringLiteral(" and sflx= :sflx "), QStringLiteral("sflx"), f.sflx);
    q.openResult();
    // The sums are read by alias in order, expr1001 as due and expr1002 as received, into
    // totals[0] and totals[1].
    const QList<double> totals = q.readTotals({QStringLiteral("expr1001"), QStringLiteral("expr1002")});
    m_meterDue->setText(formatNumber(totals[0]));
    m_meterReceived->setText(formatNumber(totals[1]));
}

void TFormqfcx::spSkinButton4Click()
{
    OtherFilter f;
    f.room = m_otherRoom->currentText();
    if (!m_from->text().isEmpty())
        f.from = toDate(m_from->text());
    if (!m_to->text().isEmpty())
        f.to = toDate(m_to->text());
    m_rerun = [this, f] { runOther(f); };
    m_rerun();
}

void TFormqfcx::runOther(const OtherFilter &f)
{
    FilteredQuery q(dbhouse().qqfsd, dbhouse().qsum);
    // Lines of either meter type are excluded, so this page shows every other fee; it has no year
    // or month filter.
    q.start(QStringLiteral("select * from zf_fjsfmxlsb where fjbh like :fjbh and (sflx<> :sflx1 and sflx<> :sflx2 )"),
            QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxlsb where fjbh like :fjbh and (sflx<> :sflx1 and sflx<> :sflx2 ) "));
    q.bind(QStringLiteral("fjbh"), f.room + '%');
    q.bind(QStringLiteral("sflx1"), Power);
    q.bind(QStringLiteral("sflx2"), Water);
    // An invalid date adds no bound: a from date with an empty to box lists every other-fee line
    // entered on or after it.
    if (f.from.isValid())
        q.add(QStringLiteral(" and  jzrq>= :rq0 "), QStringLiteral("rq0"), f.from);
    if (f.to.isValid())
        q.add(QStringLiteral(" and  jzrq<= :rq1 "), QStringLiteral("rq1"), f.to);
    q.openResult();
    // The other-fee totals text has a single sum, the received amount.
    m_otherReceived->setText(formatNumber(q.readTotals().first()));
}

void TFormqfcx::radioClick()
{
    // The meter columns follow the checked type. The result and both totals are cleared so that
    // none of the old type's figures stay beside the new columns.
    showMeterReadings(*m_meterGrid, rb1->isChecked());
    dbhouse().qqfsd.close();
    m_meterDue->clear();
    m_meterReceived->clear();
}

void TFormqfcx::spSkinButton7Click()
{
    // Both delete buttons act on qqfsd, the result of whichever page is showing.
    deleteReceipt();
}

void TFormqfcx::spSkinButton8Click()
{
    deleteReceipt();
}

// The grid and its totals are worked out again from the same filter, so both show what is left.
void TFormqfcx::deleteReceipt()
{
    const auto &q = dbhouse().qqfsd;
    // Page and meter changes close qqfsd, so an open result with rows here comes from a query run
    // on this page, which has set m_rerun.
    if (!hasRows(q))
        return;
    // If this check refuses, nothing is removed and the result stays as it was.
    if (!mayDeleteWholeReceipt(q))
        return;
    // Both keys are read from the current row before removal, because the rerun replaces the
    // result.
    const QString fjbh = q.field(QStringLiteral("fjbh")).asString();
    const QString zdlsh = q.field(QStringLiteral("zdlsh")).asString();
    PendingReceipt(zdlsh, fjbh).remove();
    m_rerun();
    // The notice comes after the rerun, so the grid already shows what is left.
    prompter().notice(QStringLiteral("整张收费单据已删除成功！"));
}

void TFormqfcx::spSkinButton2Click()
{
    exportPage(*m_meterGrid);
}

void TFormqfcx::spSkinButton5Click()
{
    exportPage(*m_otherGrid);
}

void TFormqfcx::exportPage(ResultGrid &grid)
{
    // The page's grid is exported only while qqfsd is open with rows.
    if (hasRows(dbhouse().qqfsd))
        exportGrid(grid);
}
