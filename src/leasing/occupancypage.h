// The charging window's last page: the room's lease as the register holds it (price, tenant,
// occupants, dates, starting meter readings, note), read-only.
#pragma once
#include "leasing/chargepage.h"

class QCheckBox;
class QLineEdit;

class OccupancyPage : public ChargePage
{
    Q_OBJECT
public:
    explicit OccupancyPage(QWidget *parent = nullptr);

    // Reads the room row and the booking deposit again.
    void entered() override;

private:
    void showDeposit();

    QLineEdit *occRoom, *occName, *occPrice, *occTenant, *occPeople, *occStart, *occEnd, *occDays, *occPower,
        *occWater, *occNote, *occDeposit;
    QCheckBox *occMonthly;
};
