/*
 * Builds the parts every query page shares: a ResultGrid bound to a statement and its columns, and
 * the page's top-down layout.
 */
#include "queries/querylayout.h"

#include "common/resultgrid.h"

#include <QStatusBar>
#include <QVBoxLayout>

ResultGrid *queryGrid(QWidget *parent, const QString &accessibleName, Statement &q, const GridColumns &columns)
{
    auto *grid = new ResultGrid(parent);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setAccessibleName(accessibleName);
    grid->bind(q, columns);
    return grid;
}

void layOutQuery(QWidget *page, QLayout *boxes, QLayout *buttons, const QList<QWidget *> &grids, QStatusBar *status)
{
    // Constructing the layout with page installs it on page, so page must have no layout yet.
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    for (QWidget *grid : grids)
        layout->addWidget(grid, 1);
    if (status)
        layout->addWidget(status);
}
