// The rows of an open statement as report rows, read in the statement's order without copying.
#pragma once
#include "reports/reportrows.h"

class Statement;

// The statement must stay open, with the same result, while the rows are used.
ReportRows statementRows(const Statement &q);
