/*
 * Lets the person enter one charge line of the room given by setRoom, in one of two panels under
 * an item box. The ordinary panel makes the amount price times quantity; the meter panel makes
 * usage current minus previous reading, and the amount usage times price. Choosing an item reads
 * its price from the zf_sfxmb catalogue through the shared dbhouse().qcx query and shows the panel
 * that item needs. start() fills the list and offers the deposit; save() turns the shown boxes
 * into a TypedChargeLine for ChargeEntry.
 */
#include "leasing/chargeentrypanel.h"

#include "common/enterchain.h"
#include "common/keyfilter.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/roomrecord.h"
#include "common/storedwords.h"
#include "common/tglobal.h"
#include "common/values.h"
#include "db/dberror.h"
#include "db/tdbhouse.h"
#include "leasing/chargearithmetic.h"
#include "leasing/chargewidgets.h"
#include "leasing/metercarryover.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using StoredWords::PropertyFee;
const QString &Deposit = StoredWords::DepositFee;
const QString &Power = StoredWords::PowerFee;
const QString &Water = StoredWords::WaterFee;

void setQuietly(QLineEdit *box, const QString &text)
{
    // The blocker holds back textChanged until it leaves scope, so the slots connected to the box
    // do not recompute anything from the new text.
    const QSignalBlocker quiet(box);
    box->setText(text);
}

} // namespace

ChargeEntryPanel::ChargeEntryPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("收费项目录入后，再点收费结算收款"), parent)
{
    setObjectName(QStringLiteral("spSkinGroupBox1"));

    itemBox = new QComboBox(this);
    itemBox->setObjectName(QStringLiteral("itemBox"));
    itemBox->setEditable(true);
    // The person may type an item that is not in the list, but NoInsert keeps the typed text out
    // of the list; every change of the edit text, typed or chosen, reaches itemChanged.
    itemBox->setInsertPolicy(QComboBox::NoInsert);
    connect(itemBox, &QComboBox::currentTextChanged, this, &ChargeEntryPanel::itemChanged);
    auto *itemRow = new QGridLayout;
    addCaptionRow(itemRow, 0, 0, QStringLiteral("项目名称"), itemBox);
    itemRow->setColumnStretch(1, 1);

    ordinaryPanel = buildOrdinaryPanel();
    meterPanel = buildMeterPanel();
    // Both panels are built at once and only one is shown; showMeterPanel switches them, and
    // meterShown tells save which one to read.
    meterPanel->hide();

    auto *back = namedButton(this, QStringLiteral("返回"), QStringLiteral("backButton"));
    auto *save = namedButton(this, QStringLiteral("保存>>"), QStringLiteral("saveButton"));
    connect(back, &QPushButton::clicked, this, &ChargeEntryPanel::backRequested);
    connect(save, &QPushButton::clicked, this, &ChargeEntryPanel::saveRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(save);

    auto *column = new QVBoxLayout(this);
    column->addLayout(itemRow);
    column->addWidget(ordinaryPanel);
    column->addWidget(meterPanel);
    column->addStretch();
    column->addLayout(buttons);
    setFixedWidth(320);
}

QWidget *ChargeEntryPanel::buildOrdinaryPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ordinaryPanel"));
    sgdhBox = namedBox(panel, QStringLiteral("sgdhBox"));
    priceBox = namedBox(panel, QStringLiteral("priceBox"));
    quantityBox = namedBox(panel, QStringLiteral("quantityBox"));
    amountBox = namedBox(panel, QStringLiteral("amountBox"));
    yearBox = namedBox(panel, QStringLiteral("yearBox"));
    monthBox = namedBox(panel, QStringLiteral("monthBox"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    addCaptionRow(grid, 0, 0, QStringLiteral("手工单号"), sgdhBox);
    addCaptionRow(grid, 1, 0, QStringLiteral("单价"), priceBox);
    addCaptionRow(grid, 2, 0, QStringLiteral("数量"), quantityBox);
    addCaptionRow(grid, 3, 0, QStringLiteral("金额"), amountBox);
    addCaptionRow(grid, 4, 0, QStringLiteral("费用所属年份"), yearBox, QStringLiteral("(可不填)"));
    addCaptionRow(grid, 5, 0, QStringLiteral("费用所属月份"), monthBox, QStringLiteral("(可不填)"));
    // The month of an ordinary item takes any key.
    for (QLineEdit *number : {priceBox, quantityBox, amountBox, yearBox})
        installNumberFilter(number);
    // The amount box itself has no slot, so an amount typed by hand stays until price or quantity
    // changes again.
    connect(priceBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeAmount);
    connect(quantityBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeAmount);
    new EnterChain({sgdhBox, priceBox, quantityBox, amountBox, yearBox, monthBox}, this);
    return panel;
}

QWidget *ChargeEntryPanel::buildMeterPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("meterPanel"));
    meterYearBox = namedBox(panel, QStringLiteral("meterYearBox"));
    meterMonthBox = namedBox(panel, QStringLiteral("meterMonthBox"));
    meterSgdhBox = namedBox(panel, QStringLiteral("meterSgdhBox"));
    previousBox = namedBox(panel, QStringLiteral("previousBox"));
    currentBox = namedBox(panel, QStringLiteral("currentBox"));
    usageBox = namedBox(panel, QStringLiteral("usageBox"));
    meterPriceBox = namedBox(panel, QStringLiteral("meterPriceBox"));
    meterAmountBox = namedBox(panel, QStringLiteral("meterAmountBox"));
    auto *previousButton = namedButton(panel, QStringLiteral("上月度数"), QStringLiteral("previousReadingButton"));
    connect(previousButton, &QPushButton::clicked, this, &ChargeEntryPanel::previousReadingClick);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    addCaptionRow(grid, 0, 0, QStringLiteral("费用所属年份"), meterYearBox);
    addCaptionRow(grid, 1, 0, QStringLiteral("费用所属月份"), meterMonthBox);
    grid->addWidget(previousButton, 1, 2);
    addCaptionRow(grid, 2, 0, QStringLiteral("手工单号"), meterSgdhBox);
    addCaptionRow(grid, 3, 0, QStringLiteral("上月度数"), previousBox);
    addCaptionRow(grid, 4, 0, QStringLiteral("本月度数"), currentBox);
    addCaptionRow(grid, 5, 0, QStringLiteral("实际用量"), usageBox);
    addCaptionRow(grid, 6, 0, QStringLiteral("单价"), meterPriceBox);
    addCaptionRow(grid, 7, 0, QStringLiteral("金额"), meterAmountBox);
    for (QLineEdit *number : {meterYearBox, meterMonthBox, previousBox, currentBox, usageBox, meterPriceBox, meterAmountBox})
        installNumberFilter(number);
    // Readings feed usage and usage feeds amount: previous 120 and current 150 give usage 30,
    // whose own textChanged then gives amount 18 at a price of 0.6.
    connect(previousBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeUsage);
    connect(currentBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeUsage);
    connect(usageBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeMeterAmount);
    connect(meterPriceBox, &QLineEdit::textChanged, this, &ChargeEntryPanel::recomputeMeterAmount);
    new EnterChain({meterSgdhBox, previousBox, currentBox, usageBox, meterPriceBox, meterAmountBox, meterYearBox,
                    meterMonthBox},
                   this);
    return panel;
}

void ChargeEntryPanel::start()
{
    auto &q = dbhouse().qcx;
    // Every distinct item name of the catalogue, sorted, fills the item list.
    q.reset(QStringLiteral("select distinct sfmc from zf_sfxmb order by sfmc"));
    q.open();
    {
        // Signals are held while the list is refilled, so itemChanged does not query the catalogue
        // for each item added; the edit text is then left empty.
        const QSignalBlocker quiet(itemBox);
        itemBox->clear();
        for (int r = 0; r < q.recordCount(); ++r)
            itemBox->addItem(q.fieldAt(r, QStringLiteral("sfmc")).asString());
        itemBox->setCurrentText(QString());
    }
    q.reset(QStringLiteral("select * from zf_sfxmb  where sfmc= :sfmc  "));
    q.param(QStringLiteral("sfmc")) = Deposit;
    q.open();
    const QString depositPrice = q.field(QStringLiteral("dj")).asString();
    q.close();

    // Year and month are left alone here because they are set to this month below; the manual
    // numbers of both panels are cleared.
    clearNumbers({sgdhBox, meterSgdhBox});
    itemBox->setFocus();
    // The combo's text was left empty, so this change runs itemChanged for the deposit before the
    // price and quantity below are set; with quantity 1, recomputeAmount then makes the amount
    // equal the price, e.g. 500 for a price of 500.
    itemBox->setCurrentText(Deposit);
    priceBox->setText(depositPrice);
    quantityBox->setText(QStringLiteral("1"));
    showMeterPanel(false);

    yearBox->setText(thisYearText());
    meterYearBox->setText(thisYearText());
    monthBox->setText(thisMonthText());
    meterMonthBox->setText(thisMonthText());
}

// Prices, quantities, readings and amounts of both panels, and the boxes named besides.
void ChargeEntryPanel::clearNumbers(const QList<QLineEdit *> &boxes)
{
    // Clearing price or quantity runs recomputeAmount, but productText gives nothing for a blank
    // text, so the amount is cleared only by its own entry in this list.
    for (QLineEdit *box : {priceBox, quantityBox, amountBox, previousBox, currentBox, usageBox, meterPriceBox, meterAmountBox})
        box->clear();
    for (QLineEdit *box : boxes)
        box->clear();
}

bool ChargeEntryPanel::meterShown() const
{
    // isHidden reads the panel's own flag, so the answer holds even while the whole window is not
    // on screen.
    return !meterPanel->isHidden();
}

void ChargeEntryPanel::showMeterPanel(bool meter)
{
    meterPanel->setVisible(meter);
    ordinaryPanel->setVisible(!meter);
}

void ChargeEntryPanel::itemChanged(const QString &item)
{
    // An empty text, as when the person deletes the whole item, changes nothing.
    if (item.isEmpty())
        return;
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_sfxmb  where sfmc= :sfmc  "));
    q.param(QStringLiteral("sfmc")) = item;
    q.open();
    const QString price = q.field(QStringLiteral("dj")).asString();
    // The price is read both as the text put in the box and as the number used for the area
    // amount.
    const double itemPrice = q.field(QStringLiteral("dj")).asFloat();
    q.close();

    // Water and electricity need readings: the meter panel is shown and the ordinary price box is
    // not touched.
    if (item == Water || item == Power) {
        showMeterPanel(true);
        carryOverReading(item);
        return;
    }
    // The property fee is priced by area only when the global strmj setting equals Yes; the
    // quantity is filled before the price box is set.
    if (item == PropertyFee && global().strmj == StoredWords::Yes)
        fillAreaQuantity(itemPrice);
    priceBox->setText(price);
    showMeterPanel(false);
}

// The previous reading of the meter: the last settled reading of the year typed or earlier, with
// its unit price; for a room that never settled this meter, the reading taken when it was let.
void ChargeEntryPanel::carryOverReading(const QString &item)
{
    const Meter meter = item == Power ? Meter::Electricity : Meter::Water;
    const PreviousMeterReading previous = previousMeterReading(m_room.fjbh, meter, toInteger(meterYearBox->text()));
    previousBox->setText(previous.reading);
    // Without a unit price on record, the meter price box keeps what it holds.
    if (previous.unitPrice)
        meterPriceBox->setText(*previous.unitPrice);
}

// The property-management fee by the room's floor area; a room that cannot be read keeps the
// quantity as it is.
void ChargeEntryPanel::fillAreaQuantity(double itemPrice)
{
    try {
        // A DbError from reading the room's record ends the attempt before any box is changed.
        const double area = RoomRecord::read(m_room.fjbh, dbhouse().qmj).fjmj;
        quantityBox->setText(formatNumber(area));
        // Price 2.5 and area 80 set quantity 80 and amount 200; the quantity's own change signal
        // has already run recomputeAmount with the price box as it stood.
        amountBox->setText(formatNumber(cleanAmount(itemPrice * area)));
    } catch (const DbError &) {
    }
}

void ChargeEntryPanel::recomputeAmount()
{
    // Nothing is written when either text is blank or not a number, so the amount box keeps its
    // current text.
    if (const auto amount = productText(priceBox->text(), quantityBox->text()))
        amountBox->setText(*amount);
}

void ChargeEntryPanel::recomputeUsage()
{
    // Current minus previous, in that order: previous 120 and current 150 give 30.
    if (const auto usage = differenceText(currentBox->text(), previousBox->text()))
        usageBox->setText(*usage);
}

void ChargeEntryPanel::recomputeMeterAmount()
{
    if (const auto amount = productText(usageBox->text(), meterPriceBox->text()))
        meterAmountBox->setText(*amount);
}

void ChargeEntryPanel::previousReadingClick()
{
    const QString item = itemBox->currentText();
    // For any item other than water or electricity the button does nothing.
    if (item != Water && item != Power)
        return;
    // Both year and month must be filled before the reading is looked up, although only the year
    // is passed on.
    if (meterYearBox->text().isEmpty()) {
        prompter().notice(QStringLiteral("年份不能为空！"));
        meterYearBox->setFocus();
        return;
    }
    if (meterMonthBox->text().isEmpty()) {
        prompter().notice(QStringLiteral("月份不能为空！"));
        meterMonthBox->setFocus();
        return;
    }
    carryOverReading(item);
}

bool ChargeEntryPanel::save()
{
    const QString item = itemBox->currentText();
    if (item.isEmpty()) {
        prompter().notice(QStringLiteral("项目名称不能为空！"));
        return false;
    }
    const std::optional<TypedChargeLine> typed = meterShown() ? typedMeterLine(item) : typedOrdinaryLine(item);
    if (!typed)
        return false;
    // A ConversionError or DbError from add leaves this method before the boxes are cleared, so
    // the person can correct them and save again.
    ChargeEntry(m_room).add(*typed);
    // The manual numbers, year and month stay for the next line of the same receipt.
    clearNumbers({});
    return true;
}

// The meter panel's texts, or nothing (and the box to fill focused) when one is empty.
std::optional<TypedChargeLine> ChargeEntryPanel::typedMeterLine(const QString &item)
{
    // The boxes are checked in this order, so the first empty one in the list is the one named;
    // the manual number is not required.
    const std::pair<QLineEdit *, const char *> required[] = {
        {previousBox, "上月度数不能为空！"}, {meterYearBox, "年份不能为空！"},   {meterMonthBox, "月份不能为空！"},
        {currentBox, "本月度数不能为空！"},  {usageBox, "实际用量不能为空！"}, {meterPriceBox, "单价不能为空！"},
        {meterAmountBox, "金额不能为空！"}};
    for (const auto &[box, message] : required) {
        if (box->text().isEmpty()) {
            prompter().notice(QString::fromUtf8(message));
            box->setFocus();
            return std::nullopt;
        }
    }
    TypedChargeLine typed;
    typed.item = item;
    typed.sgdh = meterSgdhBox->text();
    // A meter line makes ChargeEntry store the readings in the electricity or the water pair, by
    // item.
    typed.meter = true;
    typed.previous = previousBox->text();
    typed.current = currentBox->text();
    typed.quantity = usageBox->text();
    typed.price = meterPriceBox->text();
    typed.amount = meterAmountBox->text();
    typed.year = meterYearBox->text();
    typed.month = meterMonthBox->text();
    return typed;
}

// The ordinary panel's texts, or nothing when price or amount is empty; an empty year and month
// become 0 and an empty quantity 1, in the boxes too, so the person sees what is saved.
std::optional<TypedChargeLine> ChargeEntryPanel::typedOrdinaryLine(const QString &item)
{
    // The zero defaults are written before price and amount are checked, so even a refused save
    // leaves 0 in empty year and month boxes.
    if (yearBox->text().isEmpty())
        yearBox->setText(QStringLiteral("0"));
    if (monthBox->text().isEmpty())
        monthBox->setText(QStringLiteral("0"));
    if (priceBox->text().isEmpty()) {
        prompter().notice(QStringLiteral("单价不能为空！"));
        priceBox->setFocus();
        return std::nullopt;
    }
    if (amountBox->text().isEmpty()) {
        prompter().notice(QStringLiteral("金额 不能为空！"));
        amountBox->setFocus();
        return std::nullopt;
    }
    // Quietly: the amount typed stays the one saved.
    if (quantityBox->text().isEmpty())
        setQuietly(quantityBox, QStringLiteral("1"));
    TypedChargeLine typed;
    typed.item = item;
    typed.sgdh = sgdhBox->text();
    typed.quantity = quantityBox->text();
    typed.price = priceBox->text();
    typed.amount = amountBox->text();
    typed.year = yearBox->text();
    typed.month = monthBox->text();
    return typed;
}
