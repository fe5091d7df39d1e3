// The ID-card reader held by the registration dialog while it is open: finding the reader's
// port, reading a card into the ID-card record and a kept photo file, and releasing the port.
#pragma once
#include "tenants/cardreader.h"
#include "tenants/tidcard.h"

#include <QString>

#include <memory>

class QImage;

class CardReaderConnection
{
public:
    enum class Outcome {
        NoReader,         // no reader was found: nothing happens
        NoCard,           // no card, not selectable, or its files not written: nothing changes
        PhotoUndecodable, // the card's identity and photo are to be emptied
        Read,             // card() and the kept photo hold the card
        Failed,           // a work file or the kept photo could not be handled, or a bad record
    };
    struct Result {
        Outcome outcome = Outcome::NoReader;
        // The photo kept in fkpic/ for the tenant register.
        QString photoPath;
    };

    // Looks for the reader: USB ports 1001-1016, then serial ports 1-10; the first that opens is
    // kept open. A null reader is no reader.
    explicit CardReaderConnection(std::unique_ptr<CardReader> reader);
    // Releases the port when that was not done yet.
    ~CardReaderConnection();

    // "U" (USB), "C" (serial) or empty.
    QString connectionType() const { return m_type; }
    int port() const { return m_port; }
    bool connected() const { return m_connected; }
    // The connection label's text; green when connected, red otherwise.
    QString connectionText() const;

    // Reads the card on the reader. The work files of a good read ("wz.txt", "zp.bmp") are
    // removed and "zp.wlt" is kept; after a failure they all stay for a look.
    Result read();
    // The record of the last read.
    const TIDCard &card() const { return m_card; }
    // Closes the port found.
    void release();

private:
    static QString workFile(const QString &name);
    bool findPort(int first, int last, const QString &type);
    int readToFiles();
    Result keepRead(const QImage &photo);

    std::unique_ptr<CardReader> m_reader;
    QString m_type;
    int m_port = 0;
    bool m_connected = false;
    TIDCard m_card;
};
