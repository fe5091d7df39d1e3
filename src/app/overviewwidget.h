// The overview "经营概览" shown in the empty client area: rooms, income, arrears and warnings as
// figures that open their windows, over a chart of the last twelve months.
#pragma once
#include "app/overviewfigures.h"

#include <QWidget>

class OverviewChart;
class QLabel;
class QPushButton;

class OverviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OverviewWidget(QWidget *parent = nullptr);

    void setFigures(const OverviewFigures &figures, const QDate &day);
    OverviewChart *chart() const { return m_chart; }

signals:
    // A figure was clicked: the navigation button whose window it opens.
    void figureClicked(const QString &navigationButton);

private:
    // A figure: a flat button with a caption, a large value and a line of detail.
    struct Figure {
        QPushButton *button = nullptr;
        QLabel *caption = nullptr;
        QLabel *value = nullptr;
        QLabel *detail = nullptr;
        void show(const QString &valueText, const QString &detailText);
    };
    Figure addFigure(const QString &name, const QString &caption, const QString &navigationButton);

    QLabel *m_date;
    QWidget *m_figureRow;
    Figure m_rooms, m_income, m_owing, m_warnings;
    OverviewChart *m_chart;
};
