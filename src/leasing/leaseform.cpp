/*
 * A modal dialog for entering a lease of one room. The caller fills room, tenant, price, dates and
 * count through the setters, and the operator's changes to mode, count, dates and amounts keep the
 * end date, lease days, rent due and received amount in step. Saving takes every box into
 * LeaseFormTexts and runs checkLeaseForm for the window kind given at construction. It then shows
 * the filled defaults and, only on a pass, converts the form's own values, writes the lease and
 * runs afterSave with the same checked values.
 */
#include "leasing/leaseform.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/clock.h"
#include "common/datebox.h"
#include "common/loggedinoperator.h"
#include "common/namedbox.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/serialnumber.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "leasing/leaseroom.h"
#include "leasing/metercarryover.h"
#include "leasing/rent.h"
#include "leasing/settlement.h"
#include "leasing/tformfjsf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The form's boxes share one width.
QLineEdit *lineEdit(QWidget *parent, const QString &name, bool readOnly = false)
{
    QLineEdit *e = namedBox(parent, name, readOnly);
    e->setMinimumWidth(150);
    return e;
}

LeaseUnit unitOf(const QRadioButton *month)
{
    // Neither radio checked counts as days, which is the state setLetByMonth(false) leaves.
    return month->isChecked() ? LeaseUnit::Months : LeaseUnit::Days;
}
} // namespace

LeaseForm::LeaseForm(LeaseWindow window, const QString &title, QWidget *parent) : QDialog(parent), m_window(window)
{
    // FormShow is put off until the dialog is first shown, so it runs after whatever the caller
    // sets between construction and showing.
    runOnFirstShow(this, [this] { FormShow(); });
    setWindowTitle(title);
    setModal(true);
    // Boxes the operator cannot type into look it.
    setStyleSheet(QStringLiteral("QLineEdit[readOnly=\"true\"] { background: #eeeeee; }"));
    buildForm();
    buildButtons();
}

void LeaseForm::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(6);
    outer->addLayout(m_grid);

    // Room number, name and price are filled by the caller and cannot be typed.
    Edit1 = lineEdit(this, "Edit1", true);
    Edit2 = lineEdit(this, "Edit2", true);
    Edit18 = lineEdit(this, "Edit18", true);
    editsgdh = lineEdit(this, "editsgdh");
    Edit3 = lineEdit(this, "Edit3");
    Edit16 = lineEdit(this, "Edit16");
    Edit6 = new DateBox("Edit6", this);
    Edit7 = new DateBox("Edit7", this);
    // The end date has no caption of its own in the term row, so its box is given an accessible
    // name.
    Edit7->lineEdit()->setAccessibleName(QStringLiteral("合同到期"));
    Edit14 = lineEdit(this, "Edit14", true);
    editysje = lineEdit(this, "editysje");
    editzkje = lineEdit(this, "editzkje");
    editssje = lineEdit(this, "editssje");
    Edit8 = lineEdit(this, "Edit8");
    Edit9 = lineEdit(this, "Edit9");
    Edit10 = lineEdit(this, "Edit10");
    // Room type, tenant id and serial number travel in hidden boxes, so texts(), record() and
    // serialNumber() read them like any other box.
    Edit15 = hiddenBox(this, "Edit15", QStringLiteral("房间类型"));
    editfkiid = hiddenBox(this, "editfkiid", QStringLiteral("房客编号"));
    editzdlsh = hiddenBox(this, "editzdlsh", QStringLiteral("自动流水号"));

    rb1 = new QRadioButton(QStringLiteral("按月"), this);
    rb1->setObjectName("rb1");
    rb2 = new QRadioButton(QStringLiteral("按天"), this);
    rb2->setObjectName("rb2");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setAccessibleName(QStringLiteral("月份数量"));
    ComboBox1->setMinimumWidth(70);
    unitLabel = new QLabel(QStringLiteral("月"), this);
    unitLabel->setObjectName("unitLabel");
    cb1 = new QCheckBox(QStringLiteral("按月租"), this);
    cb1->setObjectName("cb1");

    addLabel(QStringLiteral("房间编号"), Edit1, 0, 0);
    addLabel(QStringLiteral("房间名称"), Edit2, 0, 2);
    addLabel(QStringLiteral("租价"), Edit18, 1, 0);
    addLabel(QStringLiteral("手工单号"), editsgdh, 1, 2);
    addLabel(QStringLiteral("房客姓名"), Edit3, 2, 0);
    addLabel(QStringLiteral("房客人数"), Edit16, 2, 2);
    // The caption's buddy is the date's line edit, while the whole DateBox takes the grid cell.
    addLabel(QStringLiteral("合同起始"), Edit6->lineEdit(), 3, 0, Edit6);
    auto *term = new QHBoxLayout;
    term->addWidget(rb1);
    term->addWidget(rb2);
    term->addWidget(ComboBox1);
    term->addWidget(unitLabel);
    term->addSpacing(6);
    term->addWidget(Edit7, 1);
    m_grid->addLayout(term, 3, 2, 1, 2);
    addLabel(QStringLiteral("租期天数"), Edit14, 4, 0);
    m_grid->addWidget(cb1, 4, 3);
    addLabel(QStringLiteral("应收租金"), editysje, 5, 0);
    addLabel(QStringLiteral("折扣金额"), editzkje, 5, 2);
    receivedLabel = addLabel(QStringLiteral("实收金额"), editssje, 6, 0);
    electricityLabel = addLabel(QStringLiteral("开租时电表度数"), Edit8, 7, 0);
    waterLabel = addLabel(QStringLiteral("开租时水表度数"), Edit9, 7, 2);
    // The note spans three columns, the full width after its caption.
    addLabel(QStringLiteral("单据备注"), Edit10, 8, 0, nullptr, 3);

    // The ">>>" buttons come and go with the focus; the form keeps their room so it does not jump.
    for (DateBox *date : {Edit6, Edit7})
        keepPlaceWhenHidden(date->pickerButton());
    Edit6->setNextFocus(ComboBox1);
    Edit7->setNextFocus(editysje);
    // The filter on both date line edits is what runs Edit6Exit and Edit7Exit when focus leaves
    // them.
    Edit6->lineEdit()->installEventFilter(this);
    Edit7->lineEdit()->installEventFilter(this);
    connect(Edit6, &DateBox::datePicked, this, [this] { datePicked(); });
    connect(Edit7, &DateBox::datePicked, this, [this] { datePicked(); });
    // Only the operator's clicks switch the mode; the caller sets the radios without it.
    connect(rb1, &QRadioButton::clicked, this, &LeaseForm::rb1Click);
    connect(rb2, &QRadioButton::clicked, this, &LeaseForm::rb2Click);
    // The count changes when the operator types or chooses it, not when the form fills the list.
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &LeaseForm::ComboBox1Change);
    connect(ComboBox1, &QComboBox::textActivated, this, &LeaseForm::ComboBox1Change);
    // Only a non-empty lease-day text reaches leaseDaysChanged, so clearing the box runs nothing.
    connect(Edit14, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.isEmpty())
            leaseDaysChanged();
    });
    connect(editysje, &QLineEdit::textChanged, this, [this] { rentDueChanged(); });
    connect(editzkje, &QLineEdit::textChanged, this, [this] { discountChanged(); });
}

void LeaseForm::buildButtons()
{
    computeButton = namedButton(this, QStringLiteral("计算租金"), "computeButton");
    saveButton = namedButton(this, QStringLiteral("保存"), "saveButton");
    backButton = namedButton(this, QStringLiteral("返回"), "backButton");
    connect(computeButton, &QPushButton::clicked, this, &LeaseForm::computeRent);
    connect(saveButton, &QPushButton::clicked, this, &LeaseForm::save);
    connect(backButton, &QPushButton::clicked, this, &LeaseForm::back);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(computeButton);
    row->addWidget(saveButton);
    row->addWidget(backButton);
    // layout() is the QVBoxLayout that buildForm creates, so buildForm must run first, as the
    // constructor does.
    static_cast<QVBoxLayout *>(layout())->addSpacing(8);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

QLabel *LeaseForm::addLabel(const QString &caption, QWidget *buddy, int row, int column, QWidget *placed, int span)
{
    auto *label = buddyLabel(caption, buddy, this);
    m_grid->addWidget(label, row, column);
    // placed lets a widget other than the buddy, such as a whole DateBox, fill the cell.
    m_grid->addWidget(placed ? placed : buddy, row, column + 1, 1, span);
    return label;
}

int LeaseForm::nextRow() const
{
    // With rows 0 to 8 used by buildForm this returns 9, the first free row.
    return m_grid->rowCount();
}

// ---- What the caller fills in ----

void LeaseForm::setRoom(const QString &fjbh, const QString &fjmc, const QString &fjlx)
{
    Edit1->setText(fjbh);
    Edit2->setText(fjmc);
    Edit15->setText(fjlx);
}

void LeaseForm::setLetByMonth(bool byMonth)
{
    cb1->setChecked(byMonth);
    // Clearing a radio of a group needs the group's exclusivity lifted for a moment.
    rb1->setAutoExclusive(false);
    rb2->setAutoExclusive(false);
    // With byMonth false neither radio ends checked; with true only rb1 does.
    rb1->setChecked(byMonth);
    rb2->setChecked(false);
    rb1->setAutoExclusive(true);
    rb2->setAutoExclusive(true);
}

void LeaseForm::setPrice(double price)
{
    Edit18->setText(formatNumber(price));
}

void LeaseForm::setTenant(const QString &fkxm, int fkiid)
{
    Edit3->setText(fkxm);
    editfkiid->setText(QString::number(fkiid));
}

void LeaseForm::setOccupants(int rs)
{
    Edit16->setText(QString::number(rs));
}

void LeaseForm::setStartDate(const QDate &date)
{
    Edit6->setText(dateText(date));
}

void LeaseForm::setEndDate(const QDate &date)
{
    Edit7->setText(dateText(date));
}

void LeaseForm::setCount(int count)
{
    // Setting the text from code raises neither textEdited nor textActivated, so ComboBox1Change
    // does not run.
    ComboBox1->setCurrentText(QString::number(count));
}

void LeaseForm::setLeaseDays(int days)
{
    // A non-empty text here runs leaseDaysChanged through the textChanged connection.
    Edit14->setText(QString::number(days));
}

void LeaseForm::setNote(const QString &note)
{
    Edit10->setText(note);
}

LeaseFormTexts LeaseForm::texts() const
{
    LeaseFormTexts f;
    f.roomNumber = Edit1->text();
    f.tenantName = Edit3->text();
    f.tenantId = editfkiid->text();
    f.occupants = Edit16->text();
    f.startDate = Edit6->text();
    // The count is the combo's edit text, which may have been typed rather than chosen.
    f.count = ComboBox1->currentText();
    f.endDate = Edit7->text();
    f.price = Edit18->text();
    f.leaseDays = Edit14->text();
    f.rentDue = editysje->text();
    f.discount = editzkje->text();
    f.received = editssje->text();
    f.electricity = Edit8->text();
    f.water = Edit9->text();
    f.monthlyRent = cb1->isChecked();
    f.monthTerm = rb1->isChecked();
    return f;
}

QString LeaseForm::serialNumber() const
{
    return editzdlsh->text();
}

void LeaseForm::setIfDifferent(QLineEdit *box, const QString &text)
{
    // Only a differing text is written, so an equal one causes no change handling.
    if (box->text() != text)
        box->setText(text);
}

// The defaults the checks filled in are shown in their boxes.
// No arithmetic runs on them: the amounts stay the ones the checks took.
void LeaseForm::writeBack(const LeaseFormTexts &f)
{
    // For example, a blank discount that the checks filled with "0" shows 0 without
    // discountChanged running.
    for (auto [box, text] : {std::pair{Edit16, f.occupants}, std::pair{Edit18, f.price},
                             std::pair{Edit14, f.leaseDays}, std::pair{editzkje, f.discount}}) {
        const QSignalBlocker quiet(box);
        setIfDifferent(box, text);
    }
}

// ---- Arithmetic ----

void LeaseForm::modeClicked(LeaseUnit unit)
{
    unitLabel->setText(leaseUnitLabel(unit));
    // The count list is rebuilt for the unit and set to its default; the by-month box follows the
    // unit.
    ComboBox1->clear();
    ComboBox1->addItems(leaseCountItems(unit));
    ComboBox1->setCurrentText(defaultLeaseCount(unit));
    cb1->setChecked(unit == LeaseUnit::Months);
    // A blank start date becomes today, so the term can be counted from it.
    if (Edit6->text().isEmpty())
        Edit6->setText(dateText(today()));
    // End date and lease days change only for a term that exists and is ok; otherwise they stay as
    // they are, with no message.
    if (auto term = leaseTermFromCount(Edit6->text(), ComboBox1->currentText(), unit); term && term->ok()) {
        Edit7->setText(term->endDate);
        Edit14->setText(term->leaseDays);
    }
    const LeaseRoom room = readLeaseRoom(Edit1->text());
    // The room's monthly or daily price, by unit, replaces the price box.
    setPrice(unit == LeaseUnit::Months ? room.monthlyPrice : room.dailyPrice);
}

bool LeaseForm::followCount()
{
    const auto term = leaseTermFromCount(Edit6->text(), ComboBox1->currentText(), unitOf(rb1));
    // When no term comes back, this fails silently; a term that is not ok shows its message.
    if (!term)
        return false;
    if (!term->ok()) {
        prompter().notice(term->message);
        return false;
    }
    Edit7->setText(term->endDate);
    Edit14->setText(term->leaseDays);
    return true;
}

void LeaseForm::ComboBox1Change()
{
    // Rent is recomputed only when the end date followed the count and countChangePricesRent
    // agrees.
    if (followCount() && countChangePricesRent())
        computeRent();
}

void LeaseForm::followDates()
{
    // Nothing is written when no day count comes from the two date texts.
    if (auto days = leaseDaysText(Edit6->text(), Edit7->text()))
        Edit14->setText(*days);
}

void LeaseForm::computeRent()
{
    LeaseFormTexts f = texts();
    // computeRentDue fills rentDue in the snapshot and may change its lease days, which then go
    // back to Edit14; setting editysje runs rentDueChanged.
    computeRentDue(f, readLeaseRoom(Edit1->text()));
    setIfDifferent(Edit14, f.leaseDays);
    editysje->setText(f.rentDue);
}

void LeaseForm::followReceived()
{
    // The received box changes only when receivedText yields a value from the due and discount
    // texts.
    if (auto received = receivedText(editysje->text(), editzkje->text()))
        editssje->setText(*received);
}

// ---- Opening ----


void LeaseForm::resetCountToOneMonth()
{
    // The same month list and default as modeClicked, without touching radios, dates or price.
    unitLabel->setText(leaseUnitLabel(LeaseUnit::Months));
    ComboBox1->clear();
    ComboBox1->addItems(leaseCountItems(LeaseUnit::Months));
    ComboBox1->setCurrentText(defaultLeaseCount(LeaseUnit::Months));
}

void LeaseForm::makeSerialNumber()
{
    // The number is kept in the hidden box that serialNumber() and record() read.
    editzdlsh->setText(nextSerialXZ());
}

// The term shown on opening is counted in months whatever the mode: the list holds months then.
void LeaseForm::showOneTermFrom(const QDate &start)
{
    // A count that isLeaseCount refuses becomes 1, so the end falls one month after the start and
    // the days are counted between them.
    if (!isLeaseCount(ComboBox1->currentText()))
        ComboBox1->setCurrentText(QStringLiteral("1"));
    const QDate end = monthTermEnd(start, toInteger(ComboBox1->currentText()));
    Edit7->setText(dateText(end));
    Edit14->setText(QString::number(leaseDays(start, end)));
}

void LeaseForm::carryOverMeterReadings()
{
    // Both starting readings are looked up by the room number in Edit1.
    Edit8->setText(leaseStartReading(Edit1->text(), Meter::Electricity));
    Edit9->setText(leaseStartReading(Edit1->text(), Meter::Water));
}

// ---- Saving ----

void LeaseForm::setFocusTo(LeaseBox box)
{
    QWidget *w = nullptr;
    switch (box) {
    case LeaseBox::TenantName: w = Edit3; break;
    case LeaseBox::Count: w = ComboBox1; break;
    case LeaseBox::StartDate: w = Edit6->lineEdit(); break;
    case LeaseBox::EndDate: w = Edit7->lineEdit(); break;
    case LeaseBox::Electricity: w = Edit8; break;
    case LeaseBox::Water: w = Edit9; break;
    case LeaseBox::RentDue: w = editysje; break;
    case LeaseBox::Received: w = editssje; break;
    case LeaseBox::None: break;
    }
    if (w)
        w->setFocus();
}

void LeaseForm::save()
{
    LeaseFormTexts f = texts();
    LeaseCheck check;
    try {
        // checkLeaseForm fills defaults into f and may throw ConversionError when a text does not
        // convert.
        check = checkLeaseForm(f, m_window);
    } catch (const ConversionError &) {
        // The defaults are shown before the error is rethrown, so the operator sees what was
        // filled in.
        writeBack(f);
        throw;
    }
    writeBack(f);
    if (!check.passed()) {
        prompter().notice(check.message);
        // Only an empty room number sets closeWindow; any other failure focuses the box named.
        if (check.closeWindow)
            close();
        else
            setFocusTo(check.focus);
        return;
    }
    // The form's own values are converted only after the checks pass, and before anything is
    // written.
    convertOwnValues();
    // The window's step writes every row of the save or, on a failure half-way, none.
    writeLease(check.values);
    afterSave(check.values);
}

LeaseRecord LeaseForm::record(const LeaseValues &values) const
{
    LeaseRecord r;
    r.fjbh = Edit1->text();
    r.fjmc = Edit2->text();
    r.fjlx = Edit15->text();
    r.fkxm = Edit3->text();
    r.zdlsh = editzdlsh->text();
    r.sgdh = editsgdh->text();
    r.bzsm = Edit10->text();
    r.byMonth = cb1->isChecked();
    r.values = values;
    return r;
}

void LeaseForm::settlementHandOff(int fkiid)
{
    // With no pending lines for the room there is nothing to settle, and the boxes stay as they
    // are.
    if (pendingLineCount(Edit1->text()) == 0) {
        prompter().notice(QStringLiteral("没有收费记录要结算！"));
        return;
    }
    // The room's number, name and type, with the tenant id, go to the settlement window, parented
    // to this form.
    TFormfjsf::chargeLease(Edit1->text(), Edit2->text(), Edit15->text(), fkiid, this);
    // The lease is settled: a second save would let the room again, so it is refused by the checks.
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    editsgdh->clear();
}

// ---- Keys and focus ----

void LeaseForm::keyPressEvent(QKeyEvent *event)
{
    // Esc does not throw away a lease being typed; the form closes by "返回" or its close box.
    if (event->key() == Qt::Key_Escape) {
        // Accepting Esc here keeps QDialog from rejecting the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool LeaseForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving a date box for another box of the form, not for another window.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Tab, a click or any other focus change inside the form runs the exit handlers; switching
        // windows or opening a popup does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == Edit6->lineEdit())
                Edit6Exit();
            else if (watched == Edit7->lineEdit())
                Edit7Exit();
        }
    }
    return QDialog::eventFilter(watched, event);
}
