/*
 * Builds, runs and closes the ledger's SQL through the shared statement objects of dbhouse(). Each
 * helper resets a statement, sets named parameters and then either opens it to read fields or
 * executes it. saveLedgerEntry checks the typed text in a fixed order, and only then writes the
 * entry and, if new, its description inside one Transaction; the commit runs only after both
 * writes have returned. Listing and balance share addDateBounds, so both cover the same days.
 */
#include "finance/ledger.h"

#include "common/loggedinoperator.h"
#include "common/values.h"
#include "db/tdbhouse.h"

namespace {
// The date bounds every ledger statement shares, so the balance covers the listed days.
void addDateBounds(Statement &q, const LedgerFilter &f)
{
    if (f.from.isValid()) {
        // Each base text already ends in a where clause, so a bound joins with and; with both
        // dates valid the text ends in ' and rq>= :rq0 ' and ' and rq<= :rq1 ' on lines of their
        // own, since pieces join with newlines.
        q.add(" and rq>= :rq0 ");
        q.param("rq0") = f.from;
    }
    if (f.to.isValid()) {
        q.add(" and rq<= :rq1 ");
        q.param("rq1") = f.to;
    }
}

double sumOfKind(Statement &q, const QString &kind, const LedgerFilter &f)
{
    q.reset("select sum(je) as expr1001 from zf_cwb where   bz= :bz ");
    q.param("bz") = kind;
    addDateBounds(q, f);
    q.open();
    const double sum = q.field("expr1001").asFloat();
    q.close();
    return sum;
}

bool knownDescription(const QString &kind, const QString &description)
{
    auto &q = dbhouse().qcx;
    q.reset("select count(*) as expr1001 from zf_cwsmb where bz= :bz and sm= :sm ");
    q.param("bz") = kind;
    q.param("sm") = description;
    q.open();
    const bool known = q.field("expr1001").asInteger() != 0;
    q.close();
    return known;
}

void insertEntry(const QString &kind, const QString &description, double amount, const QDate &date)
{
    auto &q = dbhouse().qins;
    q.reset("insert into zf_cwb(bz,sm,rq,je,czy) values(:bz,:sm,:rq,:je,:czy)");
    q.param("bz") = kind;
    q.param("sm") = description;
    q.param("rq") = date;
    q.param("je") = amount;
    q.param("czy") = loggedInOperator().code;
    q.execSQL();
}

// An empty description is no word to offer again.
void rememberDescription(const QString &kind, const QString &description)
{
    if (description.isEmpty() || knownDescription(kind, description))
        return;
    auto &q = dbhouse().qins;
    q.reset("insert into zf_cwsmb(bz,sm) values(:bz,:sm )");
    q.param("bz") = kind;
    q.param("sm") = description;
    q.execSQL();
}
} // namespace

EntryRefusal saveLedgerEntry(const QString &kind, const QString &description, const QString &amount,
                             const QString &date)
{
    if (amount.isEmpty())
        return EntryRefusal::EmptyAmount;
    // The checks run in this order, so an expense with amount 5 and an empty date is refused as
    // PositiveExpense; an expense of 0 or -12.5 passes.
    const bool expense = kind == expenseKind;
    double value = 0;
    if (expense) {
        value = toFloat(amount);
        if (value > 0)
            return EntryRefusal::PositiveExpense;
    }
    if (date.isEmpty())
        return EntryRefusal::EmptyDate;
    QDate day;
    try {
        day = toDate(date);
    } catch (const ConversionError &) {
        return EntryRefusal::BadDate;
    }
    // An income amount is converted only after the date passes, so income 'abc' with a bad date
    // gives BadDate, while the same expense throws ConversionError at the sign check.
    if (!expense)
        value = toFloat(amount);
    Transaction step(dbhouse().adoacccon);
    insertEntry(kind, description, value, day);
    rememberDescription(kind, description);
    step.commit();
    return EntryRefusal::None;
}

QStringList ledgerDescriptions(const QString &kind)
{
    auto &q = dbhouse().qcx;
    q.reset("select * from zf_cwsmb where bz= :bz  order by iid ");
    q.param("bz") = kind;
    q.open();
    QStringList words;
    for (int r = 0; r < q.recordCount(); ++r)
        words << q.fieldAt(r, "sm").asString();
    q.close();
    return words;
}

void openLedger(Statement &q, const LedgerFilter &filter)
{
    q.close();
    q.clear();
    // The All mode ignores the description; 1<>0 gives a where clause for the date bounds to
    // extend.
    if (filter.mode == LedgerMode::All) {
        q.add("select * from zf_cwb where 1<>0    ");
    } else {
        q.add("select * from zf_cwb where sm like :sm and bz= :bz  ");
        // A prefix match: description 'Tax' selects both 'Tax' and 'Taxi fare'.
        q.param("sm") = filter.description + '%';
        q.param("bz") = filter.mode == LedgerMode::Income ? incomeKind : expenseKind;
    }
    addDateBounds(q, filter);
    q.add(" order by iid ");
    q.open();
}

double ledgerBalance(const LedgerFilter &filter)
{
    auto &db = dbhouse();
    // Expenses are stored as zero or negative, so income 500 and expenses -120 give 380.
    return cleanAmount(sumOfKind(db.qsum, incomeKind, filter) + sumOfKind(db.qsum2, expenseKind, filter));
}

void openAllEntries(Statement &q)
{
    q.reset("select * from zf_cwb order by iid   ");
    q.open();
}

void deleteLedgerEntry(qint64 iid)
{
    auto &q = dbhouse().qup;
    q.reset("delete from zf_cwb where iid= :iid ");
    q.param("iid") = iid;
    q.execSQL();
}
