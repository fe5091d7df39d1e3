// The simulated card reader as the card tests drive it: its folder in the test's program folder,
// named through the environment and the settings file, a card record built byte by byte, a
// photo, forced result codes and the calls the program made.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The texts of one card record, each cut to its field width when the record is built.
struct CardFields {
    QString name = QStringLiteral("张三");
    QString sexCode = QStringLiteral("1");
    QString nationCode = QStringLiteral("01");
    QString birthday = QStringLiteral("19900101");
    QString address = QStringLiteral("云南省昆明市五华区翠湖南路1号");
    QString idNumber = QStringLiteral("530102199001011234");
    QString authority = QStringLiteral("昆明市公安局五华分局");
    QString validFrom = QStringLiteral("20200101");
    QString validUntil = QStringLiteral("20400101");
};

// The record as the reader writes it: UTF-16 little-endian, every field padded with blanks to its
// width, then a NUL and bytes that are not part of the record.
QByteArray cardRecord(const CardFields &fields);

class SimCard
{
public:
    // Makes programFolder/simcard the reader's folder and names the library in the [IDCard]
    // section of settingsFile.
    SimCard(const QString &programFolder, const QString &settingsFile);
    ~SimCard();

    // The port the reader answers on (1001 unless told).
    void answerOn(int port);
    // Forces the result code of "find", "select", "read" or "decode".
    void force(const QString &call, int code);
    // Lays a card on the reader: its record and a photo of 102 by 126 in one colour.
    void lay(const CardFields &fields = {});
    // Takes the card away and forgets forced codes, the port and the calls.
    void reset();
    // The calls made so far, one a line, e.g. "SDT_OpenPort(1001) = 144".
    QStringList calls() const;
    QString folder() const { return m_folder; }

private:
    void writeSettings();
    QString m_folder;
    QStringList m_settings;
};
