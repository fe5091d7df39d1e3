/*
 * Offers an open statement's result as report rows. The count is taken once, and each cell is read
 * on demand by column name and converted to a QVariant.
 */
#include "reports/statementrows.h"
#include "db/statement.h"

namespace {
QVariant valueOf(const Field &f)
{
    switch (f.type()) {
    case Field::Type::Integer: return QVariant::fromValue(f.asInteger());
    case Field::Type::Real: return f.asFloat();
    case Field::Type::Text: return f.asString();
    case Field::Type::Null: break;
    }
    return QVariant();
}
} // namespace

ReportRows statementRows(const Statement &q)
{
    const Statement *source = &q;
    // A closed statement gives no rows, and an unknown field name gives a null value, which sums
    // count as 0.
    return ReportRows(q.isOpen() ? q.recordCount() : 0, [source](int row, const QString &field) -> QVariant {
        const int column = source->rows().columnIndex(field);
        return column < 0 ? QVariant() : valueOf(source->rows().field(row, column));
    });
}
