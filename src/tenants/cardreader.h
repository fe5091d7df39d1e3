// The card reader as the program uses it: one function per call of the reader library and its
// photo decoder, with the result codes the program acts on. LibraryCardReader binds it to the
// real libraries; tests may stand in a scripted one.
#pragma once
#include <QString>

class CardReader
{
public:
    // Result codes.
    static constexpr int PortOpened = 144;
    static constexpr int CardFound = 159;
    static constexpr int Done = 144; // card selected, files written
    static constexpr int PhotoDecoded = 1;
    // The decoder's interface argument.
    static constexpr int UsbInterface = 2;
    static constexpr int SerialInterface = 1;

    virtual ~CardReader() = default;
    virtual int openPort(int port) = 0;
    // Find and select share the card's identification bytes, which the reader keeps.
    virtual int startFindIDCard(int port) = 0;
    virtual int selectIDCard(int port) = 0;
    // Writes the text record to textFile and the compressed photo to photoFile (full paths).
    virtual int readBaseMsgToFile(int port, const QString &textFile, const QString &photoFile) = 0;
    virtual int closePort(int port) = 0;
    // Decodes photoFile into "zp.bmp" in the same folder.
    virtual int getBmp(const QString &photoFile, int interfaceKind) = 0;
};
