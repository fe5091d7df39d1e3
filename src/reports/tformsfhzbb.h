// The charge summary report: one line per settled receipt with its amounts, their sums and the
// page number; portrait A4.
#pragma once
#include "reports/bandreport.h"

class TFormsfhzbb
{
public:
    static BandReport report();
};
