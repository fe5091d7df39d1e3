#include "app/overviewchart.h"

#include "db/numbertext.h"

#include <QCursor>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace {
const QColor incomeColour(91, 141, 184);
const QColor occupancyColour(224, 123, 57);

// The year is written where the row starts and where it turns, so twelve months read as a span.
QString monthCaption(const QDate &first, bool leftmost)
{
    return first.toString(leftmost || first.month() == 1 ? QStringLiteral("yy年M月") : QStringLiteral("M月"));
}
} // namespace

OverviewChart::OverviewChart(QWidget *parent)
    : QChartView(parent),
      m_income(new QBarSet(QStringLiteral("实收金额（元）"))),
      m_occupancy(new QLineSeries),
      m_months(new QBarCategoryAxis),
      m_money(new QValueAxis),
      m_percent(new QValueAxis)
{
    setObjectName("incomeChart");
    // The figures above are the controls; the picture is for looking at.
    setFocusPolicy(Qt::NoFocus);
    setRenderHint(QPainter::Antialiasing);
    // Only the view itself: a tooltip it shows would take the sheet too and draw black.
    setStyleSheet("QChartView { background: transparent; }");

    auto *c = new QChart;
    c->setTitle(QStringLiteral("近十二个月实收金额与出租率"));
    QFont title = font();
    title.setPointSize(title.pointSize() + 2);
    title.setBold(true);
    c->setTitleFont(title);
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundPen(QPen(QColor(169, 191, 214)));
    c->setBackgroundRoundness(8);
    c->legend()->setAlignment(Qt::AlignBottom);

    m_income->setColor(incomeColour);
    m_income->setBorderColor(incomeColour.darker(115));
    auto *bars = new QBarSeries;
    bars->append(m_income);
    bars->setBarWidth(0.6);
    m_occupancy->setName(QStringLiteral("出租率（%）"));
    m_occupancy->setPen(QPen(occupancyColour, 2.5));
    m_occupancy->setPointsVisible(true);
    c->addSeries(bars);
    c->addSeries(m_occupancy);

    m_money->setLabelFormat("%.0f");
    m_money->setTitleText(QStringLiteral("元"));
    m_percent->setRange(0, 100);
    m_percent->setTickCount(6);
    m_percent->setLabelFormat("%.0f%%");
    // One set of grid lines across the plot: the money axis draws them.
    m_percent->setGridLineVisible(false);
    c->addAxis(m_months, Qt::AlignBottom);
    c->addAxis(m_money, Qt::AlignLeft);
    c->addAxis(m_percent, Qt::AlignRight);
    bars->attachAxis(m_months);
    bars->attachAxis(m_money);
    m_occupancy->attachAxis(m_months);
    m_occupancy->attachAxis(m_percent);
    setChart(c);

    connect(bars, &QBarSeries::hovered, this, [this](bool entered, int index) { showMonthTip(entered, index); });
}

void OverviewChart::setFigures(const OverviewFigures &figures)
{
    QStringList captions;
    QList<qreal> income;
    QList<QPointF> occupancy;
    for (const OverviewFigures::Month &m : figures.months) {
        captions << monthCaption(m.first, captions.isEmpty());
        income << m.income;
        occupancy << QPointF(occupancy.size(), OverviewFigures::percent(figures.occupancy(m)));
    }
    m_income->remove(0, m_income->count());
    m_income->append(income);
    m_months->setCategories(captions);
    m_occupancy->replace(occupancy);
    const double top = income.isEmpty() ? 0 : *std::max_element(income.begin(), income.end());
    m_money->setRange(0, top > 0 ? top * 1.1 : 100);
    // The nice numbers change the tick count; every refresh starts from the same one, or the axis
    // grows coarser with each.
    m_money->setTickCount(5);
    m_money->applyNiceNumbers();
}

void OverviewChart::showMonthTip(bool entered, int index)
{
    if (!entered || index < 0 || index >= m_income->count()) {
        QToolTip::hideText();
        return;
    }
    const QString tip = QStringLiteral("%1\n实收金额：%2 元\n出租率：%3%")
                            .arg(m_months->at(index), formatNumber(m_income->at(index)),
                                 formatNumber(m_occupancy->at(index).y()));
    QToolTip::showText(QCursor::pos(), tip, this);
}

QStringList OverviewChart::monthCaptions() const
{
    return m_months->categories();
}

QList<double> OverviewChart::incomes() const
{
    QList<double> out;
    for (int i = 0; i < m_income->count(); ++i)
        out << m_income->at(i);
    return out;
}

QList<double> OverviewChart::occupancyPercents() const
{
    QList<double> out;
    for (const QPointF &p : m_occupancy->points())
        out << p.y();
    return out;
}
