/*
 * Renting-out window built on LeaseForm in RentingOut mode. It adds a read-only tenant box filled
 * only through a picker button, a hidden booking-deposit hint, input filters, and an Enter-key
 * chain over the lease boxes. FormShow resets the form to today and a one-month term. Saving
 * writes a letting record through writeLetting, sets processFlags().roomLet, and then either hands
 * the tenant over to settlement or closes. m_saved is set only by afterSave and decides whether
 * leaving through back() clears the flag again.
 */
#include "leasing/tformczxzgl.h"
#include "common/clock.h"
#include "common/datebox.h"
#include "common/focusbutton.h"
#include "common/namedbox.h"
#include "common/keyfilter.h"
#include "common/namedbutton.h"
#include "common/processflags.h"
#include "common/prompter.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "tenants/tformdcfkxx.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormczxzgl::TFormczxzgl(QWidget *parent) : LeaseForm(LeaseWindow::RentingOut, QStringLiteral("房间出租管理"), parent)
{
    buildExtras();
    // Edit16 accepts digits only, the three money boxes accept amounts, and the two meter boxes
    // accept numbers.
    installDigitFilter(Edit16);
    for (QLineEdit *amount : {editysje, editzkje, editssje})
        installAmountFilter(amount);
    installNumberFilter(Edit8);
    installNumberFilter(Edit9);
    chainEnterKeys();
}

void TFormczxzgl::buildExtras()
{
    // The tenant is taken from the register only: the name box is read-only, "选择" fills it.
    Edit3->setReadOnly(true);
    // The button starts hidden; showWhileFocused below shows it only while the name box Edit3 has
    // focus.
    m_pick = namedButton(this, QStringLiteral("选择"), "pickButton");
    m_pick->setVisible(false);
    keepPlaceWhenHidden(m_pick);
    auto *tenant = new QWidget(this);
    auto *row = new QHBoxLayout(tenant);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Edit3 is taken out of the base grid and put with the button into one row widget at row 2,
    // column 1; the box stretches (factor 1) and the button keeps its own width.
    grid()->removeWidget(Edit3);
    row->addWidget(Edit3, 1);
    row->addWidget(m_pick);
    grid()->addWidget(tenant, 2, 1);
    showWhileFocused(m_pick, Edit3);
    connect(m_pick, &QPushButton::clicked, this, &TFormczxzgl::pickTenant);
    // Tab from the name box reaches the button it shows.
    QWidget::setTabOrder(Edit3, m_pick);

    // The booking-deposit box and its label sit at row 6, column 2 and stay hidden until
    // showBookingDeposit reveals both.
    Edit17 = new QLineEdit(this);
    Edit17->setObjectName("Edit17");
    Edit17->setReadOnly(true);
    Label17 = addLabel(QStringLiteral("提示：预定时已收押金"), Edit17, 6, 2);
    Label17->setObjectName("Label17");
    Edit17->setVisible(false);
    Label17->setVisible(false);
}

// Enter walks the boxes in the order the lease is typed.
void TFormczxzgl::chainEnterKeys()
{
    // Each listed box reports its key presses to this window so eventFilter can move focus on
    // Enter; for the date boxes Edit6 and Edit7 it is their inner line edit that is filtered.
    for (QWidget *w : {static_cast<QWidget *>(editsgdh), static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit16),
                       static_cast<QWidget *>(Edit6->lineEdit()), static_cast<QWidget *>(ComboBox1),
                       static_cast<QWidget *>(Edit7->lineEdit()), static_cast<QWidget *>(editysje),
                       static_cast<QWidget *>(editzkje), static_cast<QWidget *>(editssje),
                       static_cast<QWidget *>(Edit8), static_cast<QWidget *>(Edit9)})
        w->installEventFilter(this);
}

void TFormczxzgl::showBookingDeposit(double yj)
{
    Edit17->setText(formatNumber(yj));
    Edit17->setVisible(true);
    Label17->setVisible(true);
}

void TFormczxzgl::FormShow()
{
    resetCountToOneMonth();
    makeSerialNumber();
    editsgdh->clear();
    Edit3->clear();
    Edit6->setText(dateText(today()));
    editysje->clear();
    editzkje->clear();
    editssje->clear();
    // The discount starts at 0 rather than empty.
    editzkje->setText(QStringLiteral("0"));
    for (QLineEdit *box : {Edit8, Edit9, Edit10, Edit14})
        box->clear();
    Edit7->setText(QString());
    // Setting the lease days prices the rent, and the amount received follows.
    if (!Edit6->text().isEmpty() && !ComboBox1->currentText().isEmpty())
        showOneTermFrom(today());
    Edit16->clear();
    carryOverMeterReadings();
    editsgdh->setFocus();
}

void TFormczxzgl::leaseDaysChanged()
{
    computeRent();
}

void TFormczxzgl::pickTenant()
{
    // A cancelled pick clears the name box, so no name is left that did not come from the
    // register.
    if (const auto tenant = TFormdcfkxx::chooseTenant(this)) {
        Edit3->setText(tenant->fkxm);
        // The tenant's iid goes into editfkiid as text; the rest of the lease reads the tenant
        // from there.
        editfkiid->setText(QString::number(tenant->iid));
        Edit16->setFocus();
    } else {
        Edit3->clear();
    }
}

void TFormczxzgl::writeLease(const LeaseValues &values)
{
    writeLetting(record(values));
}

void TFormczxzgl::afterSave(const LeaseValues &values)
{
    // Only a committed save counts as a let room: the board then removes the room's booking.
    m_saved = true;
    processFlags().roomLet = true;
    // Yes hands the saved tenant id to settlementHandOff; no closes the window, and the room
    // counts as let either way.
    if (prompter().ask(QStringLiteral("数据录入成功,,您确定要结算和打印单据吗？")))
        settlementHandOff(values.tenantId);
    else
        close();
}

void TFormczxzgl::back()
{
    // After a saved lease the room is let whichever way the window is left.
    if (!m_saved)
        processFlags().roomLet = false;
    LeaseForm::back();
}

bool TFormczxzgl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // A box's position here decides where Enter goes. Example: Enter in editzkje (index 7)
            // focuses editssje (index 8). Edit10 is last, so it has no successor and its Enter
            // falls through to the base filter.
            static const QList<QString> order = {"editsgdh", "Edit3", "Edit16", "Edit6", "ComboBox1", "Edit7",
                                                 "editysje", "editzkje", "editssje", "Edit8", "Edit9", "Edit10"};
            const int at = order.indexOf(watched->objectName());
            if (at >= 0 && at + 1 < order.size()) {
                // The next box is found by object name, so every name in the list must match an
                // existing child.
                findChild<QWidget *>(order[at + 1])->setFocus();
                return true;
            }
        }
    }
    return LeaseForm::eventFilter(watched, event);
}
