// Grids of charge lines carry the readings of both meters; a grid shows those of one meter at a
// time, chosen by the 电费/水费 switch above it.
#pragma once

class ResultGrid;

// power: the electricity readings (scdbsl, bcdbsl) shown at width 80 and the water readings
// (scsbsl, bcsbsl) hidden; otherwise the reverse. Other columns stay as they are.
void showMeterReadings(ResultGrid &grid, bool power);
