/*
 * Turns the card reader's text record into TIDCard fields. load reads the whole file, decodes it
 * as UTF-16 up to the first NUL, cuts nine fields at fixed character positions, then maps the sex
 * code to 男 or 女 and the nation code to a name from the 58-entry table. Each field is trimmed of
 * padding at both ends, and a short record gives shorter or empty fields instead of an error.
 */
#include "tenants/tidcard.h"

#include <QFile>

namespace {
// A field of the record: count characters from the 1-based position first, without the blanks
// and control characters that pad it. A record that ends early gives what is there.
QString field(const QString &record, int first, int count)
{
    // mid past the end gives an empty string, so a missing field is "". Example: a name field of
    // "张三" followed by 13 spaces becomes "张三".
    QString text = record.mid(first - 1, count);
    // Characters up to U+0020, any whitespace and control characters count as padding, but only at
    // the two ends; spaces inside a field stay.
    auto padding = [](QChar c) { return c.unicode() <= 0x20 || c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && padding(text[begin]))
        ++begin;
    while (end > begin && padding(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString recordText(const QByteArray &bytes)
{
    // An odd trailing byte is dropped by the division by two.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}
} // namespace

const QStringList &TIDCard::nations()
{
    static const QStringList table = {
        "汉族", "蒙古族", "回族", "藏族", "维吾尔族", "苗族", "彝族", "壮族", "布依族", "朝鲜族",
        "满族", "侗族", "瑶族", "白族", "土家族", "哈尼族", "哈萨克族", "傣族", "黎族", "傈僳族",
        "佤族", "畲族", "高山族", "拉祜族", "水族", "东乡族", "纳西族", "景颇族", "柯尔克孜族", "土族",
        "达斡尔族", "仫佬族", "羌族", "布朗族", "撒拉族", "毛南族", "仡佬族", "锡伯族", "阿昌族", "普米族",
        "塔吉克族", "怒族", "乌孜别克族", "俄罗斯族", "鄂温克族", "德昂族", "保安族", "裕固族", "京族", "塔塔尔族",
        "独龙族", "鄂伦春族", "赫哲族", "门巴族", "珞巴族", "基诺族", "其它", "外国人入籍"};
    return table;
}

bool TIDCard::load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    cutFields(recordText(f.readAll()));
    takeSex();
    // Only the nation code decides the result: an empty name or an unknown sex still returns true,
    // and the fields are overwritten even when false is returned.
    return takeNation();
}

void TIDCard::cutFields(const QString &record)
{
    // Each start is the previous start plus its count: name 1–15, sex 16, nation 17–18, birthday
    // 19–26, address 27–61, number 62–79, authority 80–94, valid from 95–102, valid until 103–110.
    name = field(record, 1, 15);
    sexCode = field(record, 16, 1);
    nationCode = field(record, 17, 2);
    birthday = field(record, 19, 8);
    address = field(record, 27, 35);
    idNumber = field(record, 62, 18);
    authority = field(record, 80, 15);
    validFrom = field(record, 95, 8);
    validUntil = field(record, 103, 8);
}

// Another code leaves the sex of the previous card.
void TIDCard::takeSex()
{
    if (sexCode == QLatin1String("1"))
        sex = QStringLiteral("男");
    else if (sexCode == QLatin1String("2"))
        sex = QStringLiteral("女");
}

bool TIDCard::takeNation()
{
    bool number = false;
    // Read in base 10, so "05" gives 5 and position 4 of the table; on false the nation of the
    // previous card stays.
    const int code = nationCode.toInt(&number, 10);
    if (!number || code < 1 || code > nations().size())
        return false;
    nation = nations()[code - 1];
    return true;
}
