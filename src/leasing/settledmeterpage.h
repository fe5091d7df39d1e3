// The charging window's fourth page: this lease's settled electricity or water lines of a year and
// month, with their meter readings.
#pragma once
#include "leasing/chargepage.h"

class QLineEdit;
class QRadioButton;
class ResultGrid;

class SettledMeterPage : public ChargePage
{
    Q_OBJECT
public:
    explicit SettledMeterPage(QWidget *parent = nullptr);

    // This year and month in the boxes; the lines wait for "查询".
    void entered() override;

public slots:
    void radioClick(); // "电费" / "水费"
    void queryClick(); // "查询"

private:
    QLineEdit *settledYearBox, *settledMonthBox;
    QRadioButton *settledPower, *settledWater;
    ResultGrid *settledMeterGrid;
};
