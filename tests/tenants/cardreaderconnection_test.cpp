// Finding, reading and releasing the card reader, through the simulated reader library loaded
// the way the program loads the real one.
#include "simcard.h"
#include "support/roomlettest.h"

#include "tenants/cardreaderconnection.h"
#include "tenants/librarycardreader.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

using Outcome = CardReaderConnection::Outcome;

class CardReaderTest : public RoomletTest
{
protected:
    // A fresh simulated reader per test, given the test's folder and settings file, so the
    // connection finds it the way the program does.
    void SetUp() override
    {
        RoomletTest::SetUp();
        sim = std::make_unique<SimCard>(folder(), settings->path());
    }
    void TearDown() override
    {
        sim.reset();
        RoomletTest::TearDown();
    }
    std::unique_ptr<CardReaderConnection> connect()
    {
        // Builds the library reader from the settings file; the connection probes ports as it is
        // made, so the sim must be set up before this call.
        return std::make_unique<CardReaderConnection>(LibraryCardReader::fromSettings());
    }
    // The calls after discovery.
    QStringList callsAfterOpening() const
    {
        QStringList calls = sim->calls();
        // Discovery leaves a run of SDT_OpenPort calls at the head of the log; dropping them
        // leaves only the calls of reading and releasing.
        while (!calls.isEmpty() && calls.first().startsWith("SDT_OpenPort"))
            calls.removeFirst();
        return calls;
    }
    bool workFile(const QString &name) const { return QFile::exists(folder() + name); }
    std::unique_ptr<SimCard> sim;
};

TEST_F(CardReaderTest, AReaderOnUsbPort1003IsFoundAfterTheFailingPortsAndUsedForEveryCall)
{
    // Ports 1001 and 1002 answer 128 and port 1003 answers 144, so discovery stops there, and
    // every later call names 1003.
    sim->answerOn(1003);
    sim->lay();
    auto reader = connect();
    EXPECT_EQ(reader->connectionType(), "U");
    EXPECT_EQ(reader->port(), 1003);
    EXPECT_TRUE(reader->connected());
    EXPECT_EQ(reader->connectionText(), "二代证阅读器连接类型：USB口连接");

    EXPECT_EQ(reader->read().outcome, Outcome::Read);
    reader->release();
    EXPECT_EQ(sim->calls(),
              QStringList({"SDT_OpenPort(1001) = 128", "SDT_OpenPort(1002) = 128", "SDT_OpenPort(1003) = 144",
                           "SDT_StartFindIDCard(1003) = 159", "SDT_SelectIDCard(1003) = 144",
                           "SDT_ReadBaseMsgToFile(1003, " + folder() + "wz.txt, " + folder() + "zp.wlt) = 144",
                           "GetBmp(" + folder() + "zp.wlt, 2) = 1", "SDT_ClosePort(1003) = 144"}));
}

TEST_F(CardReaderTest, ASerialReaderOnPort2DecodesThePhotoWithInterface1)
{
    sim->answerOn(2);
    sim->lay();
    auto reader = connect();
    EXPECT_EQ(reader->connectionType(), "C");
    EXPECT_EQ(reader->port(), 2);
    EXPECT_EQ(reader->connectionText(), "二代证阅读器连接类型：串口连接");
    // All sixteen USB ports are tried first.
    EXPECT_EQ(sim->calls().filter("SDT_OpenPort").size(), 16 + 2);

    EXPECT_EQ(reader->read().outcome, Outcome::Read);
    EXPECT_TRUE(sim->calls().contains("GetBmp(" + folder() + "zp.wlt, 1) = 1"));
}

TEST_F(CardReaderTest, WithoutReaderEveryPortIsTriedAndNothingIsRead)
{
    sim->answerOn(99);
    auto reader = connect();
    EXPECT_EQ(reader->connectionType(), "");
    EXPECT_FALSE(reader->connected());
    EXPECT_EQ(reader->connectionText(), "二代证阅读器连接类型：端口错误导致未连接");
    // With no port answering, the log holds one probe for each port tried, 26 in all, and nothing
    // else.
    EXPECT_EQ(sim->calls().size(), 26);
    EXPECT_EQ(reader->read().outcome, Outcome::NoReader);
    reader->release();
    EXPECT_EQ(sim->calls().size(), 26) << "no read and no close without a reader";
}

TEST_F(CardReaderTest, MissingLibrariesMeanNoReader)
{
    QFile ini(settings->path());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[idcard]\nreader=nosuchreader\ndecoder=nosuchdecoder\n");
    ini.close();
    EXPECT_EQ(LibraryCardReader::fromSettings(), nullptr);
    // A connection built on a null reader is allowed and reports no reader.
    CardReaderConnection reader(nullptr);
    EXPECT_FALSE(reader.connected());
    EXPECT_EQ(reader.read().outcome, Outcome::NoReader);
}

TEST_F(CardReaderTest, NoCardOrAFailedStepStopsBeforeThePhotoIsDecoded)
{
    const struct {
        const char *force; // the call whose result is forced, or nullptr for no card on the reader
        int code;
        int calls; // calls of the read
    } cases[] = {{nullptr, 0, 1}, {"find", 128, 1}, {"select", 129, 2}, {"read", 145, 3}};
    for (const auto &c : cases) {
        // Clears the sim so that each case starts from discovery again; without lay there is no
        // card.
        sim->reset();
        if (c.force) {
            sim->lay();
            sim->force(c.force, c.code);
        }
        auto reader = connect();
        EXPECT_EQ(reader->read().outcome, Outcome::NoCard) << c.force;
        EXPECT_EQ(callsAfterOpening().size(), c.calls) << c.force;
        EXPECT_TRUE(callsAfterOpening().filter("GetBmp").isEmpty()) << c.force;
        EXPECT_TRUE(QDir(folder() + "fkpic").isEmpty()) << c.force;
    }
}

TEST_F(CardReaderTest, AGoodReadKeepsThePhotoUnderTheTimeOfTheReadAndRemovesTheWorkFiles)
{
    sim->lay();
    auto reader = connect();
    const auto read = reader->read();
    ASSERT_EQ(read.outcome, Outcome::Read);
    // The photo is kept under fkpic, named by the time of the read to the second.
    EXPECT_EQ(read.photoPath, folder() + "fkpic/20240305100000.bmp");
    EXPECT_EQ(QImage(read.photoPath).size(), QSize(102, 126));
    EXPECT_EQ(reader->card().name, "张三");
    EXPECT_FALSE(workFile("wz.txt"));
    EXPECT_FALSE(workFile("zp.bmp"));
    // After a good read the text file and the decoded bitmap go, and the wlt file stays.
    EXPECT_TRUE(workFile("zp.wlt"));

    // A second read in the same second writes over the same file.
    sim->lay({.name = "李四"});
    // In the same second the name is the same, so the second photo overwrites the first instead of
    // adding a file.
    EXPECT_EQ(reader->read().photoPath, read.photoPath);
    EXPECT_EQ(reader->card().name, "李四");
    EXPECT_EQ(QDir(folder() + "fkpic").entryList(QDir::Files).size(), 1);
}

TEST_F(CardReaderTest, AnUndecodablePhotoOrABadRecordLeavesTheWorkFiles)
{
    sim->lay();
    sim->force("decode", 0);
    auto reader = connect();
    EXPECT_EQ(reader->read().outcome, Outcome::PhotoUndecodable);

    sim->reset();
    // Nation code 97 makes the record bad; all three work files are then kept, and no photo is
    // saved.
    sim->lay({.nationCode = "97"});
    EXPECT_EQ(reader->read().outcome, Outcome::Failed);
    EXPECT_TRUE(workFile("wz.txt"));
    EXPECT_TRUE(workFile("zp.bmp"));
    EXPECT_TRUE(workFile("zp.wlt"));
    EXPECT_TRUE(QDir(folder() + "fkpic").isEmpty());
}

TEST_F(CardReaderTest, ThePortIsClosedOnceOnReleaseAndWithTheConnection)
{
    {
        auto reader = connect();
        reader->release();
        // A second release closes nothing more.
        reader->release();
    }
    EXPECT_EQ(sim->calls().filter("SDT_ClosePort").size(), 1);
    // A connection made and destroyed at once also closes port 1001: the second close there, after
    // the one from the block above.
    connect().reset();
    EXPECT_EQ(sim->calls().filter("SDT_ClosePort(1001)").size(), 2);
}

} // namespace
