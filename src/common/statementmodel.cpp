/*
 * Presents a Statement's rows as a table model with one column per GridColumn. mapFields looks up
 * each column's field position by name and caches it in m_fieldIndex, refreshing it whenever the
 * statement opens or closes. A column whose field is absent maps to -1 and shows empty.
 * aboutToChange starts a model reset and opened or closed ends it, with m_resetting preventing a
 * nested begin or an end without a begin. Row-number columns count from 1 and never read the
 * statement.
 */
#include "common/statementmodel.h"
#include "db/statement.h"

StatementModel::StatementModel(Statement &statement, const GridColumns &columns, QObject *parent)
    : QAbstractTableModel(parent), m_statement(&statement), m_columns(columns)
{
    connect(&statement, &Statement::aboutToChange, this, [this] {
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    auto finish = [this] {
        mapFields();
        if (m_resetting) {
            m_resetting = false;
            endResetModel();
        }
    };
    connect(&statement, &Statement::opened, this, finish);
    connect(&statement, &Statement::closed, this, finish);
    mapFields();
}

void StatementModel::mapFields()
{
    m_fieldIndex.clear();
    for (const GridColumn &c : m_columns)
        m_fieldIndex << (m_statement && !c.rowNumber ? m_statement->rows().columnIndex(c.field) : -1);
}

int StatementModel::rowCount(const QModelIndex &parent) const
{
    // A closed statement reports no rows.
    if (parent.isValid() || !m_statement || !m_statement->isOpen())
        return 0;
    return m_statement->recordCount();
}

int StatementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString StatementModel::cellText(int row, int column) const
{
    if (column < 0 || column >= m_columns.size() || !m_statement)
        return QString();
    if (m_columns[column].rowNumber)
        return QString::number(row + 1);
    const int f = m_fieldIndex[column];
    return f < 0 ? QString() : m_statement->rows().field(row, f).asString();
}

RowSet::CellView StatementModel::cellView(int row, int column) const
{
    if (column < 0 || column >= m_columns.size() || !m_statement)
        return {};
    // Row 0 shows as 1, typed as an integer.
    if (m_columns[column].rowNumber)
        return {Field::Type::Integer, row + 1, 0, {}};
    const int f = m_fieldIndex[column];
    return f < 0 ? RowSet::CellView() : m_statement->rows().cell(row, f);
}

bool StatementModel::isNull(int row, int column) const
{
    if (column < 0 || column >= m_columns.size() || !m_statement || m_columns[column].rowNumber)
        return false;
    const int f = m_fieldIndex[column];
    // A column with no field counts as null; a row-number column never does.
    return f < 0 || m_statement->rows().isNull(row, f);
}

QVariant StatementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // Only the display role is answered; every other role gets an empty QVariant.
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    return {};
}

QVariant StatementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? m_columns[section].caption : QString();
    return {};
}
