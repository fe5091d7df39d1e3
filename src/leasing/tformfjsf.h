// The room-charging window: enters the pending charges of a let room and settles them into a receipt.
#pragma once
#include <QDialog>
#include <QString>

class ChargeEntryPanel;
class OccupancyPage;
class PendingLinesPage;
class PendingMeterPage;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class SettledLinesPage;
class SettledMeterPage;

// The window holds the entry panel and five pages and hands them the room it works on; each
// page reads and writes on its own.
class TFormfjsf : public QDialog {
    Q_OBJECT
public:
    explicit TFormfjsf(QWidget *parent = nullptr);
    ~TFormfjsf() override;

    // Opens the window modally for a room, prepared from its room row: hidden number, name, type
    // and tenant id, the caption of the charge-lines frame and the pending total in the status bar.
    static void chargeRoom(const QString &fjbh, QWidget *parent = nullptr);

    // Opens the window modally with the four values a lease window hands over after its save.
    static void chargeLease(const QString &fjbh, const QString &fjmc, const QString &fjlx, int fkiid,
                            QWidget *parent = nullptr);

    // Fills the hidden values, the frame caption and the pending total for a room (without showing).
    void prepareForRoom(const QString &fjbh);
    void prepare(const QString &fjbh, const QString &fjmc, const QString &fjlx, int fkiid);

    // The second panel of the status bar sb1: the total of the room's pending lines.
    QString statusTotal() const;

public slots:
    void FormShow();
    void itemChanged(const QString &item);  // the item combo "项目名称"
    void previousReadingClick();            // "上月度数"
    void saveClick();                       // "保存>>"
    void deleteClick();                     // "删除", double-click on the pending grid
    void settleClick();                     // "收费结算收款"
    void pageChanged(int page);
    void pendingMeterRadioClick();          // "电费" / "水费" of "水电收费明细表"
    void settledQueryClick();               // "查询" of "已结算明细"
    void deleteReceiptClick();              // "删除整张收费单据"
    void settledMeterRadioClick();          // "电费" / "水费" of "已结算水电收费明细表"
    void settledMeterQueryClick();          // "查询" of "已结算水电收费明细表"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void closeStatements();

    // The room shown for whoever looks; the panel and the pages hold it typed and never read these.
    QLineEdit *editfjbh, *editfjmc, *editfjlx, *editfkiid;
    QGroupBox *spSkinGroupBox2;
    QTabWidget *pages;
    PendingLinesPage *pendingPage;
    PendingMeterPage *pendingMeterPage;
    SettledLinesPage *settledPage;
    SettledMeterPage *settledMeterPage;
    OccupancyPage *occupancyPage;
    ChargeEntryPanel *entry;
};
