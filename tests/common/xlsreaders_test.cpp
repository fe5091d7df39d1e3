// Workbooks checked with a second reader where xls2csv cannot read the text.
#include "common/xlswriter.h"
#include "support/xlsreadback.h"

#include <QTemporaryDir>

#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

// Texts such as 一 U+4E00, which xls2csv misreads, are read back with readXlsCells; a cell given as
// std::nullopt reads back as an empty string.
TEST(XlsWriterSecondReader, CharactersThatXls2csvMisreadsAreStoredRight)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.xls";
    XlsWriter w;
    w.addRow({QString("合同开始日期"), QString("一丁"), QString("abc")});
    w.addRow({QString("2024-03-05"), std::nullopt, QString("开")});
    ASSERT_TRUE(w.save(path));
    EXPECT_EQ(readXlsCells(path),
              (QList<QStringList>{{"合同开始日期", "一丁", "abc"}, {"2024-03-05", "", "开"}}));
}

TEST(XlsWriterSecondReader, CharactersBeyondTheBasicPlaneAreNeverSplitAcrossAContinuation)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.xls";
    // 4,102 wide characters fill the shared-string record up to the last unit before "😀".
    const QString split = QString(4102, QChar(0x4E2D)) + QString::fromUtf8("😀x");
    XlsWriter w;
    w.addRow({QString("head"), split});
    ASSERT_TRUE(w.save(path));
    EXPECT_EQ(readXlsCells(path), (QList<QStringList>{{"head", split}}));
}

TEST(XlsWriterSecondReader, RandomTextWithRareCharactersReadsBackEqual)
{
    // Names with characters of Extension B and emoji at every offset against the record ends.
    const QStringList pieces = {QString::fromUtf8("𠀀"), QString::fromUtf8("😀"), QString::fromUtf8("中"),
                                QString::fromUtf8("𪚥"), "a", QString::fromUtf8("王")};
    // A fixed seed makes every run write the same workbook, so a failure can be repeated.
    std::mt19937 random(20261211);
    QList<QStringList> expected;
    XlsWriter w;
    for (int r = 0; r < 300; ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c) {
            QString cell;
            // The third column holds up to 3000 units and the others up to 40, and the +1 keeps
            // every cell non-empty; length counts UTF-16 units, so a two-unit piece can overshoot
            // by one, e.g. 39 units plus 𠀀 gives 41.
            const int length = int(random() % (c == 2 ? 3000 : 40)) + 1;
            while (cell.size() < length)
                cell += pieces[int(random() % pieces.size())];
            row << cell;
        }
        // addRow takes optional cells; none of these is null.
        std::vector<std::optional<QString>> cells(row.begin(), row.end());
        w.addRow(cells);
        expected << row;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(w.save(dir.path() + "/r.xls"));
    EXPECT_EQ(readXlsCells(dir.path() + "/r.xls"), expected);
}
