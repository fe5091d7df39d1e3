// A pending charge line (zf_fjsfmxlsb) as letting, renewal, check-out and charging write it, and
// the one insert that writes it.
#pragma once
#include <QString>

#include <optional>

class Statement;

struct PendingLine {
    QString zdlsh, sgdh;     // receipt serial number and the manual number typed with it
    QString fjbh, fjmc, fjlx; // the room as it is named at the time of writing
    QString sflx, fymc;      // fee type and fee name (the same but for a metered fee's own name)
    double scdbsl = 0, bcdbsl = 0; // electricity meter: last and this reading
    double scsbsl = 0, bcsbsl = 0; // water meter: last and this reading
    double sl = 0, dj = 0;         // quantity and unit price
    double ysfje = 0, zkje = 0, ssje = 0; // due, discount, received
    std::optional<int> nf, yf;     // year and month the line is for; lease lines have none
    int fkiid = 0;
    QString fkxm;
    bool checkOut = false; // tzbz "1": settling it frees the room

    // Inserts the line with the logged-in operator and today's date, on q.
    void insert(Statement &q) const;
};
