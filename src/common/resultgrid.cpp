/*
 * A read-only table view with single-row selection over a StatementModel, which keeps its current
 * row and the statement's current row in step in both directions. bind replaces any earlier model,
 * applies each column's width and visibility, and makes both connections. followStatement ignores
 * rows out of range and the row already current, which stops the two directions from echoing.
 * Double-click and Enter both emit rowActivated with the row.
 */
#include "common/resultgrid.h"
#include "common/statementmodel.h"
#include "db/statement.h"

#include <QHeaderView>
#include <QKeyEvent>

ResultGrid::ResultGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows, read-only: Tab leaves the grid for the next control instead of walking cells.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { emit rowActivated(i.row()); });
}

void ResultGrid::bind(Statement &statement, const GridColumns &columns)
{
    delete m_model;
    m_model = new StatementModel(statement, columns, this);
    setModel(m_model);
    for (int c = 0; c < columns.size(); ++c) {
        setColumnWidth(c, columns[c].width);
        setColumnHidden(c, !columns[c].visible);
    }
    // A row chosen in the grid becomes the statement's current row.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        // setRecNo is called only when the statement is on another row. The currentChanged it
        // causes reaches followStatement, which finds the grid already on that row and stops.
        if (cur.isValid() && m_model->statement() && m_model->statement()->recNo() != cur.row())
            m_model->statement()->setRecNo(cur.row());
    });
    // And a row the statement moves to (open, locate, last) is selected in the grid.
    connect(&statement, &Statement::currentChanged, this, &ResultGrid::followStatement);
    followStatement(statement.recNo());
}

void ResultGrid::followStatement(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    if (currentIndex().row() == row)
        return;
    // The cursor keeps its column when it changes rows; with no current cell it goes to column 0.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(m_model->index(row, column));
    scrollTo(m_model->index(row, column));
}

Statement *ResultGrid::statement() const
{
    return m_model ? m_model->statement() : nullptr;
}

const GridColumns &ResultGrid::gridColumns() const
{
    // An unbound grid returns an empty column list rather than failing.
    static const GridColumns none;
    return m_model ? m_model->gridColumns() : none;
}

void ResultGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter on a valid current cell is consumed here, so QTableView never sees it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowActivated(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}
