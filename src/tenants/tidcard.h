// The resident ID card as read from the reader's text record "wz.txt": its eleven texts, the
// sex and nation they stand for, and the load of the record.
#pragma once
#include <QString>
#include <QStringList>

class TIDCard
{
public:
    // The 58 nations of the card, nation code n at position n - 1.
    static const QStringList &nations();

    // Reads the record at path: UTF-16 little-endian text up to its first NUL, the fields cut by
    // character position and trimmed. The text is kept as read, so a name with a character
    // outside GBK stays whole. False when the file cannot be read or the nation code is not a
    // number from 1 to 58.
    bool load(const QString &path);

    QString name, sexCode, sex, idNumber, nationCode, nation, birthday, address, authority, validFrom,
        validUntil;

private:
    void cutFields(const QString &record);
    void takeSex();
    bool takeNation();
};
