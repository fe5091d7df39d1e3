// The ledger's steps: what an entry must hold (the sign of an expense above all), the entry and
// its new description written together, and the listing and balance by kind, description and
// inclusive dates.
#include "common/conversionerror.h"
#include "common/values.h"
#include "db/dberror.h"
#include "finance/ledger.h"
#include "support/roomlettest.h"

// The helpers read back what the ledger functions wrote, in iid order, so an expected list follows
// the order of the saveLedgerEntry calls.
class Ledger : public RoomletTest
{
protected:
    // Each row comes back as text, so an amount appears exactly as stored, such as "-20.5", and
    // the operator column shows admin.
    QList<QStringList> entries() const { return rows("select bz,sm,je,rq,czy from zf_cwb order by iid"); }
    // Runs the filter through openLedger into the shared qcwcx result set and keeps only each
    // record's sm. Tests compare which entries a filter picks and in what order.
    QStringList listed(LedgerFilter f)
    {
        openLedger(db->qcwcx, f);
        QStringList out;
        for (int r = 0; r < db->qcwcx.recordCount(); ++r)
            out << db->qcwcx.fieldAt(r, "sm").asString();
        return out;
    }
};

// Only a strictly positive expense is refused. A zero or negative expense passes, and income may
// take either sign. The four accepted cases then appear in this order.
TEST_F(Ledger, AnExpenseMustNotBePositive)
{
    struct Case {
        QString kind, amount;
        EntryRefusal refusal;
    };
    const QList<Case> cases = {
        {expenseKind, "50", EntryRefusal::PositiveExpense},
        {expenseKind, "0.01", EntryRefusal::PositiveExpense},
        {expenseKind, "-50", EntryRefusal::None},
        {expenseKind, "0", EntryRefusal::None},
        {incomeKind, "1000", EntryRefusal::None},
        {incomeKind, "-20.5", EntryRefusal::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(saveLedgerEntry(c.kind, "说明", c.amount, "2024-03-05"), c.refusal) << c.amount.toStdString();
    EXPECT_EQ(entries(), (QList<QStringList>{{"支出", "说明", "-50", "2024-03-05", "admin"},
                                              {"支出", "说明", "0", "2024-03-05", "admin"},
                                              {"收入", "说明", "1000", "2024-03-05", "admin"},
                                              {"收入", "说明", "-20.5", "2024-03-05", "admin"}}));
}

// The cases fix the order of the checks. An empty amount is reported before an empty date, and a
// positive expense before an empty date. With 2024-02-30 the bad date is reported even for the
// amount "abc", so the date is judged before the amount is converted.
TEST_F(Ledger, RefusedEntriesWriteNothing)
{
    struct Case {
        QString kind, amount, date;
        EntryRefusal refusal;
    };
    const QList<Case> cases = {
        {incomeKind, "", "", EntryRefusal::EmptyAmount},
        {expenseKind, "", "2024-03-05", EntryRefusal::EmptyAmount},
        {incomeKind, "5", "", EntryRefusal::EmptyDate},
        {expenseKind, "5", "", EntryRefusal::PositiveExpense},
        {expenseKind, "-5", "", EntryRefusal::EmptyDate},
        {incomeKind, "5", "2024-02-30", EntryRefusal::BadDate},
        {incomeKind, "abc", "2024-02-30", EntryRefusal::BadDate},
    };
    for (const Case &c : cases)
        EXPECT_EQ(saveLedgerEntry(c.kind, "房租", c.amount, c.date), c.refusal)
            << c.amount.toStdString() << " " << c.date.toStdString();
    // A text that is not a number gives no refusal value; it throws ConversionError, whichever the
    // kind.
    for (const QString &kind : {incomeKind, expenseKind})
        for (const QString &amount : {"-", ".", "1-"})
            EXPECT_THROW(saveLedgerEntry(kind, "房租", amount, "2024-03-05"), ConversionError);
    // Neither table gains a row from any refused or throwing case.
    EXPECT_EQ(count("zf_cwb"), 0);
    EXPECT_EQ(count("zf_cwsmb"), 0);
}

// Descriptions are kept per kind. The same words get a place under income and under expense, a
// repeat is listed once, an empty description adds nothing, and first-seen order is kept. All five
// entries are still written.
TEST_F(Ledger, ANewDescriptionJoinsItsKindsListOnce)
{
    saveLedgerEntry(incomeKind, "停车费", "10", "2024-03-05");
    saveLedgerEntry(incomeKind, "停车费", "10", "2024-03-06");
    saveLedgerEntry(incomeKind, "", "10", "2024-03-06");
    saveLedgerEntry(expenseKind, "停车费", "-4", "2024-03-06");
    saveLedgerEntry(incomeKind, "广告费", "30", "2024-03-06");
    EXPECT_EQ(ledgerDescriptions(incomeKind), (QStringList{"停车费", "广告费"}));
    EXPECT_EQ(ledgerDescriptions(expenseKind), QStringList{"停车费"});
    EXPECT_EQ(count("zf_cwb"), 5);
}

// The trigger aborts the description insert. Its DbError reaches the caller and zf_cwb stays
// empty, so the entry and its description are written together or not at all.
TEST_F(Ledger, AnEntryIsNotWrittenWithoutItsDescription)
{
    exec("create trigger stop_words before insert on zf_cwsmb begin select raise(abort,'words locked'); end");
    EXPECT_THROW(saveLedgerEntry(incomeKind, "停车费", "10", "2024-03-05"), DbError);
    EXPECT_EQ(count("zf_cwb"), 0);
}

// The balance sums signed amounts: 1000 - 300 + 0.1 + 0.2 = 700.3, and formatNumber shows it
// without a floating-point tail.
TEST_F(Ledger, BalanceIsIncomePlusExpensesOverTheChosenDays)
{
    saveLedgerEntry(incomeKind, "房屋押金", "1000", "2024-02-04");
    saveLedgerEntry(expenseKind, "修理", "-300", "2024-03-05");
    saveLedgerEntry(incomeKind, "广告", "0.1", "2024-03-06");
    saveLedgerEntry(incomeKind, "房租补", "0.2", "2024-03-06");
    LedgerFilter all;
    EXPECT_EQ(formatNumber(ledgerBalance(all)), "700.3");
    EXPECT_EQ(listed(all), (QStringList{"房屋押金", "修理", "广告", "房租补"}));
    // Both bounds belong to the range.
    LedgerFilter days{LedgerMode::All, {}, QDate(2024, 2, 4), QDate(2024, 3, 5)};
    // From 2024-02-04 to 2024-03-05 the balance keeps 1000 and -300, giving 700. The entries of
    // 03-06 fall outside.
    EXPECT_EQ(formatNumber(ledgerBalance(days)), "700");
    EXPECT_EQ(listed(days), (QStringList{"房屋押金", "修理"}));
    // An invalid QDate leaves that end open. From 03-06 onward the balance is 0.1 + 0.2 = 0.3, and
    // a start after every entry gives 0.
    EXPECT_EQ(formatNumber(ledgerBalance({LedgerMode::All, {}, QDate(2024, 3, 6), QDate()})), "0.3");
    EXPECT_EQ(formatNumber(ledgerBalance({LedgerMode::All, {}, QDate(2025, 1, 1), QDate()})), "0");
}

// The text matches only at the start of sm: 房 picks 房屋押金 and 房租 but not 广告房. An empty text picks
// every entry of the kind.
TEST_F(Ledger, KindAndTheBeginningOfTheDescriptionChooseTheEntries)
{
    saveLedgerEntry(incomeKind, "房屋押金", "1000", "2024-02-04");
    saveLedgerEntry(incomeKind, "广告房", "5", "2024-03-05");
    saveLedgerEntry(expenseKind, "房屋修理", "-300", "2024-03-05");
    saveLedgerEntry(incomeKind, "房租", "8", "2024-03-06");
    EXPECT_EQ(listed({LedgerMode::Income, "房", {}, {}}), (QStringList{"房屋押金", "房租"}));
    EXPECT_EQ(listed({LedgerMode::Income, "", {}, {}}), (QStringList{"房屋押金", "广告房", "房租"}));
    EXPECT_EQ(listed({LedgerMode::Expense, "房", {}, {}}), QStringList{"房屋修理"});
    // Kind, text and dates combine. 房屋押金 (02-04) and 房租 (03-06) both lie outside 03-01 to 03-05,
    // so nothing is listed.
    EXPECT_EQ(listed({LedgerMode::Income, "房", QDate(2024, 3, 1), QDate(2024, 3, 5)}), QStringList{});
    // Deleting by iid takes the entry out of later listings.
    deleteLedgerEntry(value("select iid from zf_cwb where sm='房租'").toLongLong());
    EXPECT_EQ(listed({LedgerMode::Income, "房", {}, {}}), QStringList{"房屋押金"});
}
