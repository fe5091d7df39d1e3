/*
 * Probes a CardReader for a port and turns a card read into an Outcome. The constructor keeps the
 * first port that opens. read() runs find, select and write-to-files on that port, has the photo
 * decoded, loads the text record into the card and copies the photo into fkpic/. release() closes
 * the port at most once, whether the dialog or the destructor calls it first.
 */
#include "tenants/cardreaderconnection.h"
#include "common/clock.h"
#include "common/programfolder.h"

#include <QDir>
#include <QFile>
#include <QImage>

CardReaderConnection::CardReaderConnection(std::unique_ptr<CardReader> reader) : m_reader(std::move(reader))
{
    // With a null reader nothing is probed, so m_type stays empty and read() reports NoReader.
    if (m_reader && !findPort(1001, 1016, QStringLiteral("U")))
        findPort(1, 10, QStringLiteral("C"));
}

CardReaderConnection::~CardReaderConnection()
{
    release();
}

// A port that does not answer is not closed: nothing was opened on it.
bool CardReaderConnection::findPort(int first, int last, const QString &type)
{
    for (int port = first; port <= last; ++port) {
        if (m_reader->openPort(port) == CardReader::PortOpened) {
            m_type = type;
            m_port = port;
            m_connected = true;
            return true;
        }
    }
    return false;
}

QString CardReaderConnection::connectionText() const
{
    if (m_type == QLatin1String("U"))
        return QStringLiteral("二代证阅读器连接类型：USB口连接");
    if (m_type == QLatin1String("C"))
        return QStringLiteral("二代证阅读器连接类型：串口连接");
    return QStringLiteral("二代证阅读器连接类型：端口错误导致未连接");
}

void CardReaderConnection::release()
{
    // The m_connected guard turns a second call into a no-op, such as the destructor's after the
    // dialog's.
    if (!m_connected)
        return;
    m_reader->closePort(m_port);
    m_connected = false;
}

QString CardReaderConnection::workFile(const QString &name)
{
    return programFolder() + name;
}

CardReaderConnection::Result CardReaderConnection::read()
{
    if (!m_connected)
        return {};
    if (readToFiles() != CardReader::Done)
        return {Outcome::NoCard, {}};
    // The decoder is told how the reader is attached: type "U" gives UsbInterface (2), anything
    // else gives SerialInterface (1).
    const int decoder = m_type == QLatin1String("U") ? CardReader::UsbInterface : CardReader::SerialInterface;
    if (m_reader->getBmp(workFile("zp.wlt"), decoder) != CardReader::PhotoDecoded)
        return {Outcome::PhotoUndecodable, {}};
    QImage photo(workFile("zp.bmp"));
    if (photo.isNull() || !m_card.load(workFile("wz.txt")))
        return {Outcome::Failed, {}};
    return keepRead(photo);
}

int CardReaderConnection::readToFiles()
{
    // Each step runs only after the one before returned its success code, and the first other code
    // is handed back unchanged. read() treats any code but Done as NoCard.
    int r = m_reader->startFindIDCard(m_port);
    if (r == CardReader::CardFound)
        r = m_reader->selectIDCard(m_port);
    if (r == CardReader::Done)
        r = m_reader->readBaseMsgToFile(m_port, workFile("wz.txt"), workFile("zp.wlt"));
    return r;
}

// The photo is kept under the time of the read; two reads in one second share the name, the
// later one winning.
CardReaderConnection::Result CardReaderConnection::keepRead(const QImage &photo)
{
    // yyyyMMddHHmmss gives fourteen digits, from year down to second; mkpath below creates fkpic
    // on the first read.
    const QString kept = programFolder() + "fkpic/" + now().toString("yyyyMMddHHmmss") + ".bmp";
    QDir().mkpath(programFolder() + "fkpic");
    if (!photo.save(kept, "BMP"))
        return {Outcome::Failed, {}};
    QFile::remove(workFile("zp.bmp"));
    QFile::remove(workFile("wz.txt"));
    return {Outcome::Read, kept};
}
