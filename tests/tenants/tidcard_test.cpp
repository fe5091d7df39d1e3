// The card record: fields of "wz.txt" by character position, sex and nation from their codes,
// and the loads that must fail.
#include "simcard.h"
#include "support/roomlettest.h"

#include "tenants/tidcard.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class CardRecord : public ::testing::Test
{
protected:
    // Loads bytes as the record file into card.
    bool load(const QByteArray &bytes)
    {
        const QString path = dir.path() + "/wz.txt";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        return card.load(path);
    }
    QTemporaryDir dir;
    TIDCard card;
};

TEST_F(CardRecord, FieldsAreCutByPositionAndTrimmedOfTheirPadding)
{
    CardFields fields;
    fields.name = "李四";
    fields.sexCode = "2";
    fields.nationCode = "01";
    ASSERT_TRUE(load(cardRecord(fields)));
    EXPECT_EQ(card.name, "李四");
    EXPECT_EQ(card.sexCode, "2");
    EXPECT_EQ(card.sex, "女");
    EXPECT_EQ(card.nationCode, "01");
    EXPECT_EQ(card.nation, "汉族");
    EXPECT_EQ(card.birthday, "19900101");
    EXPECT_EQ(card.address, "云南省昆明市五华区翠湖南路1号");
    EXPECT_EQ(card.idNumber, "530102199001011234");
    EXPECT_EQ(card.authority, "昆明市公安局五华分局");
    EXPECT_EQ(card.validFrom, "20200101");
    EXPECT_EQ(card.validUntil, "20400101");
}

TEST_F(CardRecord, NationComesFromItsCodeAndABadCodeFailsTheLoad)
{
    const struct {
        const char *code;
        const char *nation; // nullptr: the load fails
    } cases[] = {{"01", "汉族"}, {"1", "汉族"}, {"31", "达斡尔族"}, {"56", "基诺族"}, {"58", "外国人入籍"},
                 {"97", nullptr}, {"59", nullptr}, {"00", nullptr}, {"ab", nullptr}, {"", nullptr}};
    for (const auto &c : cases) {
        CardFields fields;
        fields.nationCode = c.code;
        card = TIDCard();
        EXPECT_EQ(load(cardRecord(fields)), c.nation != nullptr) << c.code;
        if (c.nation)
            EXPECT_EQ(card.nation, c.nation) << c.code;
    }
    EXPECT_EQ(TIDCard::nations().size(), 58);
}

TEST_F(CardRecord, AnUnknownSexCodeKeepsTheSexOfThePreviousCard)
{
    CardFields fields;
    fields.sexCode = "1";
    ASSERT_TRUE(load(cardRecord(fields)));
    EXPECT_EQ(card.sex, "男");
    fields.sexCode = "9";
    ASSERT_TRUE(load(cardRecord(fields)));
    EXPECT_EQ(card.sexCode, "9");
    EXPECT_EQ(card.sex, "男");
    card = TIDCard();
    ASSERT_TRUE(load(cardRecord(fields)));
    EXPECT_EQ(card.sex, "");
}

TEST_F(CardRecord, ANameWithACharacterOutsideGbkStaysWhole)
{
    CardFields fields;
    fields.name = QString::fromUtf8("𠮷祥林"); // 𠮷 lies outside GBK (and takes two UTF-16 units)
    ASSERT_TRUE(load(cardRecord(fields)));
    EXPECT_EQ(card.name, QString::fromUtf8("𠮷祥林"));
    EXPECT_EQ(card.sex, "男");
}

TEST_F(CardRecord, TheRecordEndsAtItsFirstNulAndAMissingFileFails)
{
    // Ends inside the address: what follows the NUL is not part of any field.
    QByteArray bytes = cardRecord({});
    const int addressEnd = (26 + 6) * 2;
    bytes.insert(addressEnd, QByteArray(2, '\0'));
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(card.address, "云南省昆明市");
    EXPECT_EQ(card.idNumber, "");
    EXPECT_EQ(card.validUntil, "");

    EXPECT_FALSE(card.load(dir.path() + "/missing.txt"));
}

} // namespace
