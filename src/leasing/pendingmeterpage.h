// The charging window's second page: the room's pending electricity or water lines with their
// meter readings, one meter at a time.
#pragma once
#include "leasing/chargepage.h"

class QRadioButton;
class ResultGrid;

class PendingMeterPage : public ChargePage
{
    Q_OBJECT
public:
    explicit PendingMeterPage(QWidget *parent = nullptr);

    // Starts again from the electricity meter.
    void entered() override;

public slots:
    void radioClick(); // "电费" / "水费"

private:
    void openLines(int blanks);

    ResultGrid *pendingMeterGrid;
    QRadioButton *pendingPower, *pendingWater;
};
