// The overview's chart: settled income per month as bars, the occupancy of each month as a line
// on its own percent axis.
#pragma once
#include "app/overviewfigures.h"

#include <QtCharts/QChartView>

class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QValueAxis;

class OverviewChart : public QChartView
{
    Q_OBJECT
public:
    explicit OverviewChart(QWidget *parent = nullptr);

    void setFigures(const OverviewFigures &figures);

    // What the bars and the line show, for the person's tooltip and for tests.
    QStringList monthCaptions() const;
    QList<double> incomes() const;
    QList<double> occupancyPercents() const;

private:
    void showMonthTip(bool entered, int index);

    QBarSet *m_income;
    QLineSeries *m_occupancy;
    QBarCategoryAxis *m_months;
    QValueAxis *m_money;
    QValueAxis *m_percent;
};
