// Registration of new tenants: the tenant's boxes, a photo frame, "读卡" to fill them from a
// resident ID card and "保存"; the dialog stays open for the next tenant after each save.
#pragma once
#include "tenants/cardreaderconnection.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class TenantBoxes;

class TFormfkxx : public QDialog
{
    Q_OBJECT
public:
    explicit TFormfkxx(QWidget *parent = nullptr);

    // Creates the dialog, empties its boxes and shows it modally (the list's and the picker's
    // "新增房客").
    static void registerTenants(QWidget *parent);

    TenantBoxes *boxes() const { return m_boxes; }
    // Empties every box; whoever opens the dialog does so first.
    void clearBoxes();

    // The wait between "读卡" and the read, which gives the reader time to take the card.
    QTimer *readTimer() const { return m_readTimer; }

public slots:
    void saveClick();
    void readCardClick();
    // Releases the card reader with the dialog.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void insertTenant();
    QLabel *newConnectionLabel();
    void readCard();
    void fillFromCard(const CardReaderConnection::Result &read);
    void emptyIdentity();

    TenantBoxes *m_boxes;
    QLabel *Image1;
    QLabel *m_error;
    std::unique_ptr<CardReaderConnection> m_reader;
    QTimer *m_readTimer;
};
