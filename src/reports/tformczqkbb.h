// The rental status report: one line per room with its state, area, use, prices, meters and lease
// dates, and the page number; landscape A4.
#pragma once
#include "reports/bandreport.h"

class TFormczqkbb
{
public:
    static BandReport report();
};
