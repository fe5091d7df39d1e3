// Starting afresh: emptying the business data, and purging old settled water and electricity
// lines. Each is one transaction: it is done completely or, on a database error, not at all.
#pragma once
#include <QStringList>

// The tables the initialisation empties, in the order it empties them: rooms, rental history,
// receipts, settled and pending charge lines, tenants, readings, goods and bookings. Fee items,
// operators and grants, vocabularies, print and price settings and the ledger stay.
const QStringList &initialisedTables();

// Empties initialisedTables(). Throws DbError with nothing deleted.
void emptyBusinessTables();

// Deletes the settled 电费 and 水费 lines whose year is before year (year 0 included); receipts,
// other fee types and pending lines stay. Returns the number of lines deleted. Throws DbError
// with nothing deleted.
int purgeMeterLines(int year);
