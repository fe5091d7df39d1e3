/*
 * Prepares the simulated card reader's folder for a test and exchanges files with it. The
 * constructor creates the folder, names it in ROOMLET_SIMCARD and appends an [IDCard] section
 * taking its reader and decoder from ROOMLET_SIMREADER. answerOn and force add lines to
 * m_settings, and each call rewrites simreader.txt. lay writes the card files, calls reads
 * calls.log and reset deletes all four files.
 */
#include "simcard.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {
void writeFile(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(path);
    // A failed ASSERT inside this void helper returns only from the helper, and the test goes on.
    ASSERT_TRUE(f.open(mode)) << path.toStdString();
    f.write(bytes);
}

QString padded(const QString &text, int width)
{
    // Widths count UTF-16 units: "张三" with width 15 becomes two characters and thirteen blanks.
    return text.left(width).leftJustified(width, ' ');
}
} // namespace

QByteArray cardRecord(const CardFields &f)
{
    const QString record = padded(f.name, 15) + padded(f.sexCode, 1) + padded(f.nationCode, 2) +
                           padded(f.birthday, 8) + padded(f.address, 35) + padded(f.idNumber, 18) +
                           padded(f.authority, 15) + padded(f.validFrom, 8) + padded(f.validUntil, 8);
    // Copies the UTF-16 units as raw bytes in host order, 110 units making 220 bytes.
    QByteArray bytes(reinterpret_cast<const char *>(record.utf16()), record.size() * 2);
    // Two zero bytes form one UTF-16 NUL, which ends the record.
    return bytes + QByteArray(2, '\0') + QByteArray("garbage after the record");
}

SimCard::SimCard(const QString &programFolder, const QString &settingsFile) : m_folder(programFolder + "simcard/")
{
    QDir().mkpath(m_folder);
    qputenv("ROOMLET_SIMCARD", m_folder.toLocal8Bit());
    const QByteArray reader = qgetenv("ROOMLET_SIMREADER");
    writeFile(settingsFile, "[IDCard]\r\nreader=" + reader + "\r\ndecoder=" + reader + "\r\n", QIODevice::Append);
}

SimCard::~SimCard()
{
    qunsetenv("ROOMLET_SIMCARD");
}

void SimCard::answerOn(int port)
{
    m_settings << "port=" + QString::number(port);
    writeSettings();
}

void SimCard::force(const QString &call, int code)
{
    // Lines are only appended, so forcing the same call twice leaves both lines in the file.
    m_settings << call + "=" + QString::number(code);
    writeSettings();
}

void SimCard::reset()
{
    m_settings.clear();
    for (const char *file : {"simreader.txt", "calls.log", "wz.txt", "zp.bmp"})
        QFile::remove(m_folder + file);
}

void SimCard::writeSettings()
{
    writeFile(m_folder + "simreader.txt", m_settings.join('\n').toUtf8() + '\n');
}

void SimCard::lay(const CardFields &fields)
{
    writeFile(m_folder + "wz.txt", cardRecord(fields));
    QImage photo(102, 126, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(m_folder + "zp.bmp", "BMP"));
}

QStringList SimCard::calls() const
{
    QFile f(m_folder + "calls.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}
