// How every query window is put together: its result grid and its page from the top down.
#pragma once
#include "common/gridcolumn.h"

#include <QList>

class QLayout;
class QStatusBar;
class QWidget;
class ResultGrid;
class Statement;

// The grid over q with columns, named "grid" and read by accessibleName (the window's title).
ResultGrid *queryGrid(QWidget *parent, const QString &accessibleName, Statement &q, const GridColumns &columns);

// The filter boxes, the buttons, the grids (sharing the room that is left) and the status bar.
void layOutQuery(QWidget *page, QLayout *boxes, QLayout *buttons, const QList<QWidget *> &grids,
                 QStatusBar *status = nullptr);
