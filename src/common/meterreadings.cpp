#include "common/meterreadings.h"
#include "common/resultgrid.h"

// For the four meter-reading fields of the bound grid, shows the chosen meter's columns, resetting
// them to width 80 on each call, and hides the other meter's.
void showMeterReadings(ResultGrid &grid, bool power)
{
    const GridColumns &columns = grid.gridColumns();
    for (int c = 0; c < columns.size(); ++c) {
        const QString &field = columns[c].field;
        const bool powerMeter = field == QLatin1String("scdbsl") || field == QLatin1String("bcdbsl");
        const bool waterMeter = field == QLatin1String("scsbsl") || field == QLatin1String("bcsbsl");
        if (!powerMeter && !waterMeter)
            continue;
        // Electricity columns are shown when power is true; water columns are shown when it is
        // false.
        const bool shown = powerMeter == power;
        grid.setColumnHidden(c, !shown);
        if (shown)
            grid.setColumnWidth(c, 80);
    }
}
