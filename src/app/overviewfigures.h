// The figures of the overview: rooms by state, settled income, pending charges, warned leases
// and the last twelve months, read from the database for one day.
#pragma once
#include <QDate>
#include <QList>

class Connection;

struct OverviewFigures {
    // One month of the chart.
    struct Month {
        QDate first;       // the first day of the month
        double income = 0; // settled lines (zf_fjsfmxb) whose settlement date falls in the month
        int roomsLet = 0;  // rooms of the register let on at least one day of the month
    };

    // Rooms as the status board pictures them: let, vacant, and vacant with a booking.
    int rooms = 0;
    int let = 0;
    int vacant = 0;
    int booked = 0;

    double thisMonth = 0;
    double lastMonth = 0;

    double pendingTotal = 0;
    int pendingLines = 0;
    int roomsOwing = 0;

    // Let rooms whose warning date has come: the rooms the alarm list shows after login.
    int warnings = 0;

    // The twelve months up to and including the month of the day, oldest first.
    QList<Month> months;

    // Let rooms over all rooms, 0 without rooms.
    double occupancy() const { return rate(let); }
    double occupancy(const Month &m) const { return rate(m.roomsLet); }
    // A rate as the overview shows it: percent with at most one decimal (33.3, 100, 0).
    static double percent(double rate);

    static OverviewFigures read(Connection &connection, const QDate &day);

private:
    double rate(int count) const { return rooms == 0 ? 0 : double(count) / rooms; }
};
