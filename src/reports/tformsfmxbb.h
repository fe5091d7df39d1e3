// The charge detail report: one line per settled charge line, the sum received and the page
// number; portrait A4.
#pragma once
#include "reports/bandreport.h"

class TFormsfmxbb
{
public:
    static BandReport report();
};
