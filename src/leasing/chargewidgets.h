// The pieces the charging window's entry panel and pages share: named boxes and radios, caption
// rows, the columns of the line and meter grids, and the year and month a new line is for.
#pragma once
#include "common/gridcolumn.h"
#include "common/meterreadings.h"
#include "common/namedbox.h"

#include <QString>

class QGridLayout;
class QLineEdit;
class QRadioButton;
class QWidget;
class ResultGrid;

QRadioButton *namedRadio(QWidget *parent, const QString &caption, const QString &name);

// A caption label in front of a box (its buddy), and a remark after it when there is one.
void addCaptionRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *box,
                   const QString &after = {});

// Lines of the pending and settled pages: room, item, price, quantity, amount, the date in
// dateField, who entered them, manual number, year and month.
GridColumns chargeLineColumns(const QString &dateField);
// Lines of the two meter pages, with the readings of both meters; showMeterReadings shows one pair.
GridColumns meterLineColumns(const QString &dateField);

// Today's year ("2024") and month ("03"), as the year and month boxes start.
QString thisYearText();
QString thisMonthText();
