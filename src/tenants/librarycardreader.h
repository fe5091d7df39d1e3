// The card reader reached through the reader library and the photo decoder library, loaded at
// run time; their file names come from the [IDCard] section of the settings file.
#pragma once
#include "tenants/cardreader.h"
#include "tenants/cardreaderapi.h"

#include <QLibrary>

#include <array>
#include <memory>

class LibraryCardReader : public CardReader
{
public:
    // Loads the two libraries (a relative name lies in the program folder).
    LibraryCardReader(const QString &readerFile, const QString &decoderFile);
    // True when both libraries loaded and export every function.
    bool usable() const;

    // The reader the settings name, or nullptr when its libraries are missing. Section [IDCard]:
    // reader= (default "idcardreader") and decoder= (default "idcardphoto"), beside the program.
    static std::unique_ptr<CardReader> fromSettings();

    int openPort(int port) override;
    int startFindIDCard(int port) override;
    int selectIDCard(int port) override;
    int readBaseMsgToFile(int port, const QString &textFile, const QString &photoFile) override;
    int closePort(int port) override;
    int getBmp(const QString &photoFile, int interfaceKind) override;

private:
    QLibrary m_reader;
    QLibrary m_decoder;
    decltype(&SDT_OpenPort) m_openPort = nullptr;
    decltype(&SDT_StartFindIDCard) m_startFind = nullptr;
    decltype(&SDT_SelectIDCard) m_select = nullptr;
    decltype(&SDT_ReadBaseMsgToFile) m_readToFile = nullptr;
    decltype(&SDT_ClosePort) m_closePort = nullptr;
    decltype(&GetBmp) m_getBmp = nullptr;
    // The card's identification bytes: written by find, read by select, not used further. Kept
    // generous, since the reader decides how many it writes.
    std::array<unsigned char, 256> m_cardId{};
};
