// The rental history report: one line per lease of a room with its meters, dates, tenant and
// occupants, and the page number; portrait A4.
#pragma once
#include "reports/bandreport.h"

class TFormczlsbb
{
public:
    static BandReport report();
};
