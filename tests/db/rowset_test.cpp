// The compact row store gives back every cell as it was appended, whatever the mix of types,
// the number of distinct values in a column, or repeats of neighbouring values.
#include "db/rowset.h"

#include <gtest/gtest.h>

namespace {

// The value of row r of a column with `distinct` values: every type, runs of repeats.
Field expected(int r, int distinct)
{
    const int k = (r / 3) % distinct; // each value three times in a row, then the next
    switch (k % 4) {
    case 0: return Field::integer(k);
    case 1: return Field::real(k + 0.5);
    case 2: return Field::text(QStringLiteral("值%1").arg(k));
    default: return Field();
    }
}

TEST(RowSetTest, EveryCellReadsBackWithItsTypeAcrossTheStorageKinds)
{
    // Few values (one-byte indexes), several hundred (two bytes), more than two bytes index.
    const int distinct[] = {5, 3000, 200000};
    const int rows = 3 * 200000 + 7;
    RowSet set;
    set.reset({"a", "B", "c"});
    for (int r = 0; r < rows; ++r) {
        for (int d : distinct) {
            const Field f = expected(r, d);
            switch (f.type()) {
            case Field::Type::Integer: set.appendInteger(f.asInteger()); break;
            case Field::Type::Real: set.appendReal(f.asFloat()); break;
            case Field::Type::Null: set.appendNull(); break;
            case Field::Type::Text: {
                const QByteArray u = f.asString().toUtf8();
                set.appendText(u.constData(), int(u.size()));
            }
            }
        }
    }
    set.finish();
    ASSERT_EQ(set.rowCount(), rows);
    EXPECT_EQ(set.columnIndex("b"), 1);
    for (int r = 0; r < rows; r += (r < 1000 ? 1 : 997)) {
        for (int c = 0; c < 3; ++c) {
            const Field want = expected(r, distinct[c]);
            const Field got = set.field(r, c);
            ASSERT_EQ(got.type(), want.type()) << r << "," << c;
            ASSERT_EQ(got.asString(), want.asString()) << r << "," << c;
            ASSERT_EQ(set.isNull(r, c), want.isNull());
        }
    }
    EXPECT_TRUE(set.field(rows, 0).isNull());
}

TEST(RowSetTest, EqualNumbersOfDifferentTypesAndEmptyTextStayApart)
{
    RowSet set;
    set.reset({"v"});
    set.appendInteger(1);
    set.appendReal(1.0);
    set.appendText("", 0);
    set.appendNull();
    set.appendText("1", 1);
    set.appendReal(-0.0);
    set.finish();
    const Field::Type types[] = {Field::Type::Integer, Field::Type::Real, Field::Type::Text, Field::Type::Null,
                                 Field::Type::Text, Field::Type::Real};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(set.field(r, 0).type(), types[r]) << r;
    EXPECT_EQ(set.field(4, 0).asString(), "1");
    EXPECT_FALSE(set.isNull(2, 0));
}

} // namespace
