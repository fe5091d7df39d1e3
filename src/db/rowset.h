// The rows of one open statement, kept compactly column by column: a column stores each distinct
// value once and, per row, a one- or two-byte index of its value; a column with too many
// distinct values (serial numbers, ids) keeps its typed cells directly. Text stays UTF-8 in one
// arena and becomes a QString only when a field is read.
#pragma once
#include "db/field.h"

#include <QHash>
#include <QStringList>

#include <string_view>
#include <vector>

class RowSet
{
public:
    void reset(const QStringList &columns);
    // Cells are appended row by row, column after column.
    void appendNull();
    void appendInteger(qint64 v);
    void appendReal(double v);
    // UTF-8 as the engine hands it over.
    void appendText(const char *utf8, int bytes);
    // Every row is in: the building aids are freed and the storage trimmed to its size.
    void finish();

    int rowCount() const { return m_rows; }
    int columnCount() const { return int(m_columns.size()); }
    const QStringList &columns() const { return m_columns; }
    // Column names match without regard to case; -1 when absent.
    int columnIndex(const QString &name) const { return m_index.value(name.toLower(), -1); }
    Field field(int row, int column) const;
    bool isNull(int row, int column) const;

    // A cell as stored, without making a QString: for writers that walk every cell (the export).
    struct CellView {
        Field::Type type = Field::Type::Null;
        qint64 integer = 0;
        double real = 0;
        std::string_view utf8; // text cells only; valid while the rows are
    };
    CellView cell(int row, int column) const;

private:
    struct Value {
        Field::Type type = Field::Type::Null;
        quint32 length = 0; // text: its bytes
        union {
            qint64 i;
            double d;
            quint64 offset; // text: its place in the arena
        } v{0};
    };
    class Column
    {
    public:
        void append(const Value &value, std::string_view text, std::vector<char> &arena);
        const Value &at(int row) const;
        void finish();

    private:
        quint32 find(const Value &value, std::string_view text, const std::vector<char> &arena) const;
        void insertSlot(quint32 index, size_t hash);
        void widen();
        void goPlain();
        static size_t hashOf(const Value &value, std::string_view text);

        std::vector<Value> m_values;    // the distinct values
        std::vector<quint8> m_codes;    // per row, the index of its value in m_width bytes
        int m_width = 1;
        std::vector<quint32> m_slots;   // hash table of value index + 1, 0 = empty
        std::vector<size_t> m_hashes;   // the hash of each distinct value, for growing the table
        bool m_plain = false;
        std::vector<Value> m_cells;     // plain: the value of each row
        quint32 m_last = 0;             // the value of the previous row, the likeliest next one
        bool m_hasLast = false;
    };
    void append(const Value &value, std::string_view text = {});

    QStringList m_columns;
    QHash<QString, int> m_index;
    std::vector<Column> m_data;
    std::vector<char> m_text;
    int m_rows = 0;
    int m_next = 0; // the column the next appended cell goes to
};
