/*
 * Adapts the CardReader calls to function pointers resolved from two libraries loaded with
 * QLibrary. fromSettings() builds both paths from the settings, resolves all six functions and
 * returns the reader only when every one resolved, so the forwarding methods call their pointers
 * without checks.
 */
#include "tenants/librarycardreader.h"
#include "common/programfolder.h"
#include "common/settingssection.h"

#include <QDir>
#include <QFile>

namespace {
// The reader's own section of the settings file. TGlobal keeps sections it does not know when
// it writes the file, so the names set here survive the program's end.
const QString section = QStringLiteral("IDCard");

QString libraryPath(const QString &key, const QString &fallback)
{
    const QString name = SettingsSection(section).value(key, fallback);
    // An absolute setting is used as is; a relative one, such as the default "idcardreader", is
    // joined to the program folder.
    return QDir::isAbsolutePath(name) ? name : programFolder() + name;
}

// A missing library or function leaves the pointer null.
template <class F>
void bind(F &function, QLibrary &library, const char *name)
{
    function = reinterpret_cast<F>(library.resolve(name));
}
} // namespace

LibraryCardReader::LibraryCardReader(const QString &readerFile, const QString &decoderFile)
    : m_reader(readerFile), m_decoder(decoderFile)
{
    bind(m_openPort, m_reader, "SDT_OpenPort");
    bind(m_startFind, m_reader, "SDT_StartFindIDCard");
    bind(m_select, m_reader, "SDT_SelectIDCard");
    bind(m_readToFile, m_reader, "SDT_ReadBaseMsgToFile");
    bind(m_closePort, m_reader, "SDT_ClosePort");
    bind(m_getBmp, m_decoder, "GetBmp");
}

bool LibraryCardReader::usable() const
{
    return m_openPort && m_startFind && m_select && m_readToFile && m_closePort && m_getBmp;
}

std::unique_ptr<CardReader> LibraryCardReader::fromSettings()
{
    auto reader = std::make_unique<LibraryCardReader>(libraryPath("reader", "idcardreader"),
                                                      libraryPath("decoder", "idcardphoto"));
    // Returning nullptr here makes CardReaderConnection report no reader instead of calling a null
    // pointer.
    if (!reader->usable())
        return nullptr;
    return reader;
}

int LibraryCardReader::openPort(int port)
{
    return m_openPort(port);
}

int LibraryCardReader::startFindIDCard(int port)
{
    // Find and select get the same buffer, so select receives the bytes that find wrote into it.
    return m_startFind(port, m_cardId.data(), 1);
}

int LibraryCardReader::selectIDCard(int port)
{
    return m_select(port, m_cardId.data(), 1);
}

int LibraryCardReader::readBaseMsgToFile(int port, const QString &textFile, const QString &photoFile)
{
    // Paths reach the library with native separators in the file-system encoding. The byte arrays
    // live until the call returns, so their data() pointers stay valid during it.
    QByteArray text = QFile::encodeName(QDir::toNativeSeparators(textFile));
    QByteArray photo = QFile::encodeName(QDir::toNativeSeparators(photoFile));
    uint32_t textLength = 0, photoLength = 0;
    return m_readToFile(port, text.data(), &textLength, photo.data(), &photoLength, 1);
}

int LibraryCardReader::closePort(int port)
{
    return m_closePort(port);
}

int LibraryCardReader::getBmp(const QString &photoFile, int interfaceKind)
{
    QByteArray photo = QFile::encodeName(QDir::toNativeSeparators(photoFile));
    return m_getBmp(photo.data(), interfaceKind);
}
