/*
 * Builds the overview page: a heading with the "as of" date, a row of four figure buttons, and the
 * chart below them. Each figure is a flat button holding three labels that let the mouse through.
 * A click emits figureClicked with the navigation button name given when the figure was added.
 * setFigures fills the date, all four figures and the chart from one OverviewFigures. The page's
 * style sheet finds the labels by their "role" property.
 */
#include "app/overviewwidget.h"

#include "app/overviewchart.h"
#include "common/values.h"
#include "db/numbertext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The amount as formatNumber writes it, followed by the yuan unit.
QString money(double amount)
{
    return formatNumber(amount) + QStringLiteral(" 元");
}

// Used for every label inside a figure button.
QLabel *passiveLabel(const QString &name)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    // The click belongs to the figure's button underneath.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

// The visible labels and the button's accessible name are set together, so a screen reader
// announces the whole figure in one phrase, "caption：value，detail", rather than only the focused
// button.
void OverviewWidget::Figure::show(const QString &valueText, const QString &detailText)
{
    value->setText(valueText);
    detail->setText(detailText);
    button->setAccessibleName(caption->text() + QStringLiteral("：") + valueText + QStringLiteral("，") + detailText);
}

OverviewWidget::OverviewWidget(QWidget *parent)
    : QWidget(parent), m_date(new QLabel), m_figureRow(new QWidget), m_chart(new OverviewChart)
{
    setObjectName("overview");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(14);

    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("经营概览"));
    title->setObjectName("overviewTitle");
    m_date->setObjectName("overviewDate");
    heading->addWidget(title);
    heading->addStretch();
    heading->addWidget(m_date);
    column->addLayout(heading);

    m_figureRow->setObjectName("overviewFigures");
    // addFigure appends to m_figureRow->layout(), so this layout must be set before the first
    // addFigure call.
    auto *row = new QHBoxLayout(m_figureRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);
    // The figures appear left to right in the order of these calls; each call's last argument is
    // the navigation button name that a click passes on.
    m_rooms = addFigure("roomsFigure", QStringLiteral("房间出租"), "spSkinButton1");
    m_income = addFigure("incomeFigure", QStringLiteral("本月实收"), "spSkinButton12");
    m_owing = addFigure("owingFigure", QStringLiteral("未结欠费"), "spSkinButton8");
    m_warnings = addFigure("warningFigure", QStringLiteral("到期预警"), "spSkinButton11");
    column->addWidget(m_figureRow);
    // Stretch factor 1 gives the chart all the height the heading and figures leave over.
    column->addWidget(m_chart, 1);

    // Set on the overview itself, so it reaches every descendant. The [role=...] rules match the
    // property that addFigure sets on each label.
    setStyleSheet("#overviewTitle { font-size: 20pt; font-weight: bold; color: #1f3b57; }"
                  "#overviewDate { font-size: 11pt; color: #4a6480; }"
                  "#overviewFigures QPushButton { background: rgba(255,255,255,235); border: 1px solid #a9bfd6;"
                  " border-radius: 8px; text-align: left; }"
                  "#overviewFigures QPushButton:hover { background: #f4f9ff; border-color: #5b8db8; }"
                  "#overviewFigures QPushButton:focus { border: 2px solid #2f6fa8; }"
                  "#overviewFigures QPushButton:pressed { background: #dce7f2; }"
                  "QLabel[role=\"caption\"] { font-size: 11pt; color: #4a6480; }"
                  "QLabel[role=\"value\"] { font-size: 22pt; font-weight: bold; color: #1f3b57; }"
                  "QLabel[role=\"detail\"] { font-size: 10pt; color: #4a6480; }");
}

OverviewWidget::Figure OverviewWidget::addFigure(const QString &name, const QString &caption,
                                                 const QString &navigationButton)
{
    Figure f;
    f.button = new QPushButton;
    f.button->setObjectName(name);
    f.button->setFlat(true);
    f.button->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and pressed with Space or Enter; Enter needs autoDefault outside a dialog.
    f.button->setFocusPolicy(Qt::StrongFocus);
    // Outside a dialog, autoDefault is what lets Enter press a focused push button.
    f.button->setAutoDefault(true);
    f.button->setToolTip(QStringLiteral("单击打开"));
    f.caption = passiveLabel(name + "Caption");
    f.caption->setText(caption);
    f.value = passiveLabel(name + "Value");
    f.detail = passiveLabel(name + "Detail");
    f.caption->setProperty("role", "caption");
    f.value->setProperty("role", "value");
    f.detail->setProperty("role", "detail");
    auto *inside = new QVBoxLayout(f.button);
    // A button's own size hint knows nothing of the labels laid into it; the layout makes the
    // button at least as large as they need.
    inside->setSizeConstraint(QLayout::SetMinimumSize);
    inside->setContentsMargins(16, 10, 16, 12);
    inside->setSpacing(2);
    inside->addWidget(f.caption);
    inside->addWidget(f.value);
    inside->addWidget(f.detail);
    // navigationButton is captured by value, so the name lives as long as the connection.
    connect(f.button, &QPushButton::clicked, this, [this, navigationButton] { emit figureClicked(navigationButton); });
    m_figureRow->layout()->addWidget(f.button);
    return f;
}

void OverviewWidget::setFigures(const OverviewFigures &f, const QDate &day)
{
    m_date->setText(QStringLiteral("截至 ") + dateText(day));
    // With no rooms a word replaces the rate. Otherwise percent rounds to one decimal: for
    // example, 1 let room of 3 gives 0.3333, which becomes 333.3, then 333, then 33.3.
    m_rooms.show(f.rooms == 0 ? QStringLiteral("尚无房间")
                              : QStringLiteral("出租率 %1%").arg(formatNumber(OverviewFigures::percent(f.occupancy()))),
                 QStringLiteral("已租 %1 · 空闲 %2 · 预定 %3（共 %4 间）").arg(f.let).arg(f.vacant).arg(f.booked).arg(f.rooms));
    m_income.show(money(f.thisMonth), QStringLiteral("上月实收 ") + money(f.lastMonth));
    m_owing.show(money(f.pendingTotal),
                 QStringLiteral("%1 间房欠费 · %2 笔未结算").arg(f.roomsOwing).arg(f.pendingLines));
    m_warnings.show(QStringLiteral("%1 间").arg(f.warnings), QStringLiteral("预警日期已到的在租房间"));
    // The chart takes its twelve months from the same figures, so the chart and the figures above
    // it always describe one reading.
    m_chart->setFigures(f);
}
