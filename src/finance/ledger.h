// The income and expense ledger (zf_cwb) with the descriptions of each kind (zf_cwsmb): what an
// entry must hold, writing it together with its new description, the listing by kind,
// description and date, and the balance. Income is stored as typed, an expense as a negative
// number or zero, so the balance is the plain sum of the amounts.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class Statement;

inline const QString incomeKind = QStringLiteral("收入");
inline const QString expenseKind = QStringLiteral("支出");

enum class EntryRefusal { None, EmptyAmount, PositiveExpense, EmptyDate, BadDate };

// Checks the entry of the kind and writes it for the logged-in operator; a description not yet in
// its kind's list joins it. A refusal writes nothing; an amount that is no number throws
// ConversionError before anything is written; a database error (DbError) writes nothing.
EntryRefusal saveLedgerEntry(const QString &kind, const QString &description, const QString &amount,
                             const QString &date);

// The descriptions of the kind in the order they were first used.
QStringList ledgerDescriptions(const QString &kind);

enum class LedgerMode { Income, Expense, All };

struct LedgerFilter {
    LedgerMode mode = LedgerMode::All;
    QString description; // the beginning of the description (income and expense modes)
    QDate from, to;      // inclusive; an invalid date sets no bound
};

// Opens q on the entries the filter selects, in the order they were entered.
void openLedger(Statement &q, const LedgerFilter &filter);
// Income plus expenses within the filter's dates.
double ledgerBalance(const LedgerFilter &filter);
// Opens q on every entry.
void openAllEntries(Statement &q);
void deleteLedgerEntry(qint64 iid);
