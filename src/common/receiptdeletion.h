// Deleting a whole receipt (a settled one in the charging window, a pending one in the arrears
// query) is the superuser's alone and is asked about first, naming the room and the number.
#pragma once

class Statement;

// For the receipt of q's current row: refused with a message for any other operator, then the
// question. True when the deletion may go on.
bool mayDeleteWholeReceipt(const Statement &q);
