/*
 * Builds the compact column store cell by cell and serves its cells back. Each append goes to the
 * column m_next points at. That column first checks the previous row's value, then an
 * open-addressing hash table of its distinct values, and writes a one- or two-byte code per row.
 * It switches to storing cells directly once the distinct values pass MaxDistinct. Text bytes land
 * in one shared arena and Values keep offsets into it, so the arena can grow or be trimmed without
 * breaking them. finish() ends the building by freeing the hash table and stored hashes that
 * appending relies on.
 */
#include "db/rowset.h"

#include <cstring>
#include <functional>

namespace {
// A column with more distinct values than two-byte indexes reach keeps its cells directly.
constexpr size_t MaxDistinct = 65536;
// Starting size of the hash table. It only ever doubles from here, so it stays a power of two and
// masking with size - 1 picks a slot.
constexpr size_t FirstSlots = 64;

// Folds the high bits of the key into the low ones, since the table masks off all but the low
// bits.
size_t mix(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return size_t(x);
}
} // namespace

// Names that are equal once lowered keep the first column: with columns "ID" and "id",
// columnIndex("Id") gives 0. Every earlier row, cell and text byte is dropped.
void RowSet::reset(const QStringList &columns)
{
    m_columns = columns;
    m_index.clear();
    for (int i = 0; i < columns.size(); ++i)
        if (!m_index.contains(columns[i].toLower()))
            m_index.insert(columns[i].toLower(), i);
    m_data.assign(size_t(columns.size()), Column());
    m_text.clear();
    m_rows = 0;
    m_next = 0;
}

void RowSet::append(const Value &value, std::string_view text)
{
    // Cells fill the columns in turn, and a row counts only once its last column is in: with three
    // columns, the sixth append makes rowCount() 2.
    m_data[size_t(m_next)].append(value, text, m_text);
    if (++m_next == columnCount()) {
        m_next = 0;
        ++m_rows;
    }
}

void RowSet::appendNull()
{
    append(Value{});
}

void RowSet::appendInteger(qint64 v)
{
    Value c;
    c.type = Field::Type::Integer;
    c.v.i = v;
    append(c);
}

void RowSet::appendReal(double v)
{
    Value c;
    c.type = Field::Type::Real;
    c.v.d = v;
    append(c);
}

void RowSet::appendText(const char *utf8, int bytes)
{
    Value c;
    c.type = Field::Type::Text;
    // length is the byte count, not the character count; the column copies the bytes into the
    // arena.
    c.length = quint32(bytes);
    append(c, std::string_view(utf8, size_t(bytes)));
}

void RowSet::finish()
{
    for (Column &c : m_data)
        c.finish();
    // Trimming may move the arena, but Values hold offsets rather than pointers, so they stay
    // valid.
    m_text.shrink_to_fit();
}

Field RowSet::field(int row, int column) const
{
    // A row or column out of range reads as a null field instead of failing.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return Field();
    const Value &c = m_data[size_t(column)].at(row);
    switch (c.type) {
    case Field::Type::Null: return Field();
    case Field::Type::Integer: return Field::integer(c.v.i);
    case Field::Type::Real: return Field::real(c.v.d);
    case Field::Type::Text:
        // The QString is made on each read; the arena keeps only UTF-8.
        return Field::text(QString::fromUtf8(m_text.data() + c.v.offset, qsizetype(c.length)));
    }
    return Field();
}

RowSet::CellView RowSet::cell(int row, int column) const
{
    CellView view;
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return view;
    const Value &c = m_data[size_t(column)].at(row);
    view.type = c.type;
    if (c.type == Field::Type::Integer)
        view.integer = c.v.i;
    else if (c.type == Field::Type::Real)
        view.real = c.v.d;
    else if (c.type == Field::Type::Text)
        view.utf8 = std::string_view(m_text.data() + c.v.offset, c.length);
    return view;
}

bool RowSet::isNull(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return true;
    return m_data[size_t(column)].at(row).type == Field::Type::Null;
}

// --- one column ---------------------------------------------------------------------------

size_t RowSet::Column::hashOf(const Value &value, std::string_view text)
{
    // Text hashes by its bytes. Other kinds hash their raw eight bytes with the type folded in, so
    // an integer and a real with the same bits hash apart, and every null hashes alike.
    if (value.type == Field::Type::Text)
        return std::hash<std::string_view>()(text) ^ 0x5bd1e995;
    return mix(quint64(value.v.i) + quint64(value.type) * 0x9e3779b97f4a7c15ULL);
}

void RowSet::Column::append(const Value &value, std::string_view text, std::vector<char> &arena)
{
    // Equality as stored: text by length and bytes, integers and reals by their raw bits, nulls by
    // type alone.
    const auto same = [&](const Value &stored) {
        if (stored.type != value.type)
            return false;
        if (value.type == Field::Type::Text)
            return stored.length == value.length && std::memcmp(arena.data() + stored.v.offset, text.data(), text.size()) == 0;
        return value.type == Field::Type::Null || stored.v.i == value.v.i;
    };
    // Plain columns keep each row's Value itself; a new text value is appended to the arena.
    if (m_plain) {
        // Repeated neighbours share their text.
        if (m_hasLast && same(m_cells.back())) {
            // The copy keeps the previous offset, so no bytes are added to the arena.
            m_cells.push_back(m_cells.back());
            return;
        }
        Value v = value;
        if (v.type == Field::Type::Text) {
            v.v.offset = arena.size();
            arena.insert(arena.end(), text.begin(), text.end());
        }
        m_cells.push_back(v);
        m_hasLast = true;
        return;
    }
    quint32 index;
    // The previous row's value is tried first, which skips hashing for runs of equal cells.
    if (m_hasLast && same(m_values[m_last])) {
        index = m_last;
    } else {
        const size_t hash = hashOf(value, text);
        // An empty table has no slots to probe, so find is skipped and the value counts as new.
        index = m_slots.empty() ? 0 : find(value, text, arena);
        if (index == 0) {
            Value v = value;
            if (v.type == Field::Type::Text) {
                v.v.offset = arena.size();
                arena.insert(arena.end(), text.begin(), text.end());
            }
            m_values.push_back(v);
            m_hashes.push_back(hash);
            // Here index is one-based, as in the slots where 0 marks an empty slot; it drops by
            // one further down.
            index = quint32(m_values.size());
            // The 65537th distinct value turns the column plain: every row so far is written out
            // directly, and this value becomes the new row's cell.
            if (m_values.size() > MaxDistinct) {
                goPlain();
                m_cells.push_back(v);
                m_hasLast = true;
                return;
            }
            // Keeps the table at most half full so probing always meets an empty slot. For
            // example, the 33rd value in 64 slots gives 66 > 64, so the table is rebuilt at 128
            // slots from the saved hashes.
            if (m_values.size() * 2 > m_slots.size()) {
                m_slots.assign(std::max(FirstSlots, m_slots.size() * 2), 0);
                for (quint32 i = 0; i < m_values.size(); ++i)
                    insertSlot(i + 1, m_hashes[i]);
            } else {
                insertSlot(index, hash);
            }
            // The 257th distinct value has index 256, which no longer fits in a byte, so every
            // code so far is widened before this one is written.
            if (m_values.size() > 256 && m_width == 1)
                widen();
        }
        index -= 1;
    }
    m_last = index;
    m_hasLast = true;
    // Two-byte codes are stored low byte first, the order at() reads them back in.
    if (m_width == 1) {
        m_codes.push_back(quint8(index));
    } else {
        m_codes.push_back(quint8(index));
        m_codes.push_back(quint8(index >> 8));
    }
}

// The index + 1 of a stored value equal to value, or 0.
quint32 RowSet::Column::find(const Value &value, std::string_view text, const std::vector<char> &arena) const
{
    // Linear probing from the hash's slot. The loop ends only at a match or an empty slot, and the
    // half-full rule keeps one available.
    const size_t mask = m_slots.size() - 1;
    for (size_t s = hashOf(value, text) & mask;; s = (s + 1) & mask) {
        const quint32 slot = m_slots[s];
        if (slot == 0)
            return 0;
        const Value &stored = m_values[slot - 1];
        if (stored.type != value.type)
            continue;
        if (value.type == Field::Type::Text) {
            if (stored.length == value.length && std::memcmp(arena.data() + stored.v.offset, text.data(), text.size()) == 0)
                return slot;
        } else if (value.type == Field::Type::Null || stored.v.i == value.v.i) {
            return slot;
        }
    }
}

void RowSet::Column::insertSlot(quint32 index, size_t hash)
{
    // Uses the same probe order as find, so a value inserted here is found there.
    const size_t mask = m_slots.size() - 1;
    size_t s = hash & mask;
    while (m_slots[s] != 0)
        s = (s + 1) & mask;
    m_slots[s] = index;
}

void RowSet::Column::widen()
{
    std::vector<quint8> wide;
    wide.reserve(m_codes.size() * 2 + 16);
    // Each one-byte code becomes the same index with a zero high byte.
    for (quint8 c : m_codes) {
        wide.push_back(c);
        wide.push_back(0);
    }
    m_codes.swap(wide);
    m_width = 2;
}

// The rows so far get their values directly; the newest value (the last of m_values) is the
// caller's to append.
void RowSet::Column::goPlain()
{
    // The row count comes from the codes. Rows are copied through at() before the codes and values
    // it reads are released.
    const size_t rows = m_codes.size() / size_t(m_width);
    m_cells.reserve(rows * 2);
    for (size_t r = 0; r < rows; ++r)
        m_cells.push_back(at(int(r)));
    m_plain = true;
    // Swapping with empty vectors releases their memory, which clear() would keep.
    std::vector<quint8>().swap(m_codes);
    std::vector<Value>().swap(m_values);
    std::vector<quint32>().swap(m_slots);
    std::vector<size_t>().swap(m_hashes);
}

const RowSet::Value &RowSet::Column::at(int row) const
{
    if (m_plain)
        return m_cells[size_t(row)];
    if (m_width == 1)
        return m_values[m_codes[size_t(row)]];
    const size_t at = size_t(row) * 2;
    return m_values[size_t(m_codes[at]) | size_t(m_codes[at + 1]) << 8];
}

void RowSet::Column::finish()
{
    // After this the column holds only what reads need; append must not follow, because it depends
    // on the slots and hashes freed here.
    std::vector<quint32>().swap(m_slots);
    std::vector<size_t>().swap(m_hashes);
    m_codes.shrink_to_fit();
    m_values.shrink_to_fit();
    m_cells.shrink_to_fit();
}
