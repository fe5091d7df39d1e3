// The rooms the alarm list shows, each list on its statement: leases whose warning date has come
// (the list after login), and for the menu entry the rooms whose end date or warning date has come.
#pragma once

class QDate;
class Statement;

namespace ExpiryAlarms {
// qyj: let rooms whose warning date is today or earlier. True when there is one.
bool openWarnedLets();
// How many let rooms have a warning date of day or earlier: the length of that list (on q).
int warnedLetCount(Statement &q, const QDate &day);
// qydq: rooms whose lease end is today or earlier. True when there is one.
bool openDue();
// qyj: rooms whose warning date is today or earlier, vacant ones too (their last lease's warning
// date has passed). True when there is one.
bool openWarned();
} // namespace ExpiryAlarms
