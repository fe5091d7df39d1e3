// The charging window's entry panel: the item, the boxes of an ordinary line or of a meter line
// (with the reading carried over and the usage and amount worked out), and saving the line.
#pragma once
#include "leasing/chargeentry.h"
#include "leasing/chargeroom.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLineEdit;

class ChargeEntryPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit ChargeEntryPanel(QWidget *parent = nullptr);

    void setRoom(const ChargeRoom &room) { m_room = room; }

    // The catalogue's items in the item box and the deposit offered for this month, the focus in
    // the item box.
    void start();
    // Writes the line the boxes show and clears its numbers for the next one; false (with the
    // box to fill focused) when a box is empty.
    bool save();

signals:
    void saveRequested(); // "保存>>"
    void backRequested(); // "返回"

public slots:
    void itemChanged(const QString &item); // the item combo "项目名称"
    void previousReadingClick();           // "上月度数"

private:
    QWidget *buildOrdinaryPanel();
    QWidget *buildMeterPanel();
    void clearNumbers(const QList<QLineEdit *> &boxes);
    bool meterShown() const;
    void showMeterPanel(bool meter);
    void carryOverReading(const QString &item);
    void fillAreaQuantity(double itemPrice);
    void recomputeAmount();
    void recomputeUsage();
    void recomputeMeterAmount();
    std::optional<TypedChargeLine> typedMeterLine(const QString &item);
    std::optional<TypedChargeLine> typedOrdinaryLine(const QString &item);

    ChargeRoom m_room;
    QComboBox *itemBox;
    QWidget *ordinaryPanel, *meterPanel;
    QLineEdit *sgdhBox, *priceBox, *quantityBox, *amountBox, *yearBox, *monthBox;
    QLineEdit *meterYearBox, *meterMonthBox, *meterSgdhBox, *previousBox, *currentBox, *usageBox, *meterPriceBox,
        *meterAmountBox;
};
