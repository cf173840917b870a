// The objective turret: its frames, the reply parser, and the manager over a
// pseudo-terminal pair standing in for the serial line.
#include "TestEnv.h"

#include <MagnificationManager.h>
#include <MagnificationProtocol.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The turret's end of the line: the master side of a pseudo-terminal whose
// slave the manager opens as its serial port.
class FakeTurret
{
public:
    // If openpty fails, both descriptors stay at -1 and the path stays empty. A constructor cannot
    // use ASSERT, so each case checks Ok() before it goes on.
    FakeTurret()
    {
        char name[256] = {};
        int slave = -1;
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) {
            slavePath = QString::fromLocal8Bit(name);
            // The manager opens the slave by name; this descriptor only keeps
            // the pair alive until then.
            keepSlave = slave;
            // Reads on the master must not block, or a silent manager would hang the test. The
            // flags already set are read first and kept.
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~FakeTurret()
    {
        if (master >= 0)
            ::close(master);
        if (keepSlave >= 0)
            ::close(keepSlave);
    }
    bool Ok() const { return master >= 0; }

    // Bytes the manager wrote, waiting up to timeoutMs for `count` of them.
    QByteArray Read(int count, int timeoutMs = 2000)
    {
        // Returns fewer bytes than asked for when the time runs out, and may return more, since
        // one read takes whatever is waiting up to 64 bytes. Callers therefore compare the whole
        // result and not just its start.
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (got.size() < count && t.elapsed() < timeoutMs) {
            // The manager lives in this same thread and QSerialPort sends its buffered bytes from
            // the event loop, so without this call nothing would ever arrive.
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd p{master, POLLIN, 0};
            // Waits up to 10 ms for data, which keeps the loop from spinning while the line is
            // quiet.
            if (poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[64];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, int(n));
            }
        }
        return got;
    }
    // ASSERT needs a function that returns void, and it leaves only this function: after a failed
    // or short write the calling case carries on with the failure recorded.
    void Send(const QByteArray& bytes)
    {
        ASSERT_EQ(::write(master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

    int master = -1;
    int keepSlave = -1;
    QString slavePath;
};

// How long a case waits for the turret to answer.
constexpr int kMagnificationWaitMs = 2000;

// Closes each modal message box as it shows and keeps its text.
struct MagnificationBoxCloser
{
    // Polls every 10 ms. A modal box runs its own event loop, so the timer still fires while the
    // code that opened the box is waiting inside it.
    MagnificationBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                QString text;
                // The texts are joined without a separator, so the cases look for a phrase with
                // contains and do not compare the whole string.
                for (QLabel* label : d->findChildren<QLabel*>())
                    text += label->text();
                // The text is stored before the box is closed, so the entry is there as soon as
                // the blocked caller resumes.
                shown << text;
                d->done(0);
            }
        });
        timer.start(10);
    }
    QTimer timer;
    QStringList shown; // the label texts of each box
};

} // namespace

TEST(MagnificationProtocol, FramesCarryTheirChecksums)
{
    EXPECT_EQ(MagnificationProtocol::PositionQuery().toHex(' '), QByteArray("5a a5 06 84 10 03 01 00 00 9e"));
    // Last byte of the move frame for holes 1 to 7. In the frames checked here it equals the sum
    // of the bytes after 5a a5: for hole 3, 06 + 83 + 10 + 03 + 01 + 00 + 03 = a0.
    const char* moves[] = {"9e", "9f", "a0", "a1", "a2", "a3", "a4"};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(MagnificationProtocol::MoveFrame(p).toHex(' '),
                  QByteArray("5a a5 06 83 10 03 01 00 0") + QByteArray::number(p) + " " + moves[p - 1]);
    }
    // Holes outside 1 to 7 give an empty frame, so a caller can tell that there is nothing to
    // send.
    EXPECT_TRUE(MagnificationProtocol::MoveFrame(0).isEmpty());
    EXPECT_TRUE(MagnificationProtocol::MoveFrame(8).isEmpty());
}

TEST(MagnificationProtocol, ReplyParserResynchronises)
{
    struct Case
    {
        const char* hex;
        QList<int> holes;
        const char* rest;
    };
    // A complete reply is seven bytes, 5a a5 03 00 00 00 and then the hole. The parser does not
    // limit the hole, so 9 comes out as 9 and the manager has to fit it to its list.
    const Case cases[] = {
        {"00175aa50300000002", {2}, ""},
        {"5aa50300000009", {9}, ""},
        {"5aa503000000", {}, "5aa503000000"}, // waits for the seventh byte
        {"0017", {}, "0017"},                 // too short to judge
        {"5aa50400000003"
         "5aa50300000004",
         {4},
         ""}, // a block of another kind
        {"5aa50300000001"
         "ff"
         "5aa50300000003",
         {1, 3},
         ""},                       // a stray byte between replies
        {"01020304050607", {}, ""}, // no frame start at all
    };
    for (const Case& c : cases) {
        // TakeReplies removes what it has used from the buffer it is given, so each row needs its
        // own copy, and what is left over is checked as well as the holes.
        QByteArray buffer = QByteArray::fromHex(c.hex);
        EXPECT_EQ(MagnificationProtocol::TakeReplies(buffer), c.holes) << c.hex;
        EXPECT_EQ(buffer.toHex(), QByteArray(c.rest)) << c.hex;
    }
}

TEST(MagnificationProtocol, PortChoice)
{
    using MagnificationProtocol::ChooseAutoPort;
    using MagnificationProtocol::PortListOrder;
    struct Case
    {
        QStringList enumerated, list;
        QString chosen;
        bool skipped;
    };
    // The list is the enumeration reversed, and the choice is its first entry other than COM1 or
    // ttyS0. The flag is true only if such a port was passed over on the way: COM3, COM1 gives
    // COM3 and false, while COM1, COM3 gives COM3 and true.
    const Case cases[] = {
        {{"COM1", "COM3"}, {"COM3", "COM1"}, "COM3", false},
        {{"COM3", "COM1"}, {"COM1", "COM3"}, "COM3", true},
        {{"COM1"}, {"COM1"}, "", true},
        {{"COM4"}, {"COM4"}, "COM4", false},
        {{}, {}, "", false},
        // On Linux the first built-in port is ttyS0.
        {{"ttyS0", "ttyUSB0"}, {"ttyUSB0", "ttyS0"}, "ttyUSB0", false},
        {{"ttyUSB0", "ttyS0"}, {"ttyS0", "ttyUSB0"}, "ttyUSB0", true},
        {{"ttyS0"}, {"ttyS0"}, "", true},
        {{"ttyS1"}, {"ttyS1"}, "ttyS1", false},
    };
    for (const Case& c : cases) {
        const QStringList list = PortListOrder(c.enumerated);
        EXPECT_EQ(list, c.list);
        bool skipped = false;
        EXPECT_EQ(ChooseAutoPort(list, &skipped), c.chosen);
        EXPECT_EQ(skipped, c.skipped);
    }
}

TEST(MagnificationProtocol, AutomaticConnectionTriesTheChoiceThenTheOthersButNeverTheFirstSystemPort)
{
    using MagnificationProtocol::AutoPortCandidates;
    struct Case
    {
        QStringList list, candidates;
    };
    // The candidates keep the order of the list, and the first system port is dropped wherever it
    // stands, so a list with nothing else leaves no port to try.
    const Case cases[] = {
        {{"ttyUSB1", "ttyS0", "ttyUSB0"}, {"ttyUSB1", "ttyUSB0"}},
        {{"ttyS0", "ttyACM0", "ttyUSB0"}, {"ttyACM0", "ttyUSB0"}},
        {{"COM1", "COM4", "COM3"}, {"COM4", "COM3"}},
        {{"ttyS0"}, {}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoPortCandidates(c.list), c.candidates) << c.list.join(',').toStdString();
}

TEST(MagnificationManager, APortAnotherProgramHoldsIsSkippedForTheNext)
{
    FakeTurret busy, free;
    ASSERT_TRUE(busy.Ok() && free.Ok());
    // Another user of the first listed port holds it, exclusively.
    QSerialPort holder;
    holder.setPortName(busy.slavePath);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    // Enumerated last, listed first.
    MagnificationManager::SetPortLister([&] { return QStringList{free.slavePath, busy.slavePath}; });
    // The manager looks for a port when it is created, so the lister has to be set before this
    // first GetInstance call.
    MagnificationManager* m = MagnificationManager::GetInstance();
    ASSERT_TRUE(m->IsConnected());
    EXPECT_EQ(m->GetCurrentSerialPort(), free.slavePath);
    EXPECT_EQ(free.Read(10).size(), 10); // the position query went to the free port
    // Waits 100 ms for bytes that must not come, since the held port should have been passed over
    // without a write.
    EXPECT_TRUE(busy.Read(1, 100).isEmpty());
}

TEST(MagnificationManager, TalksToTheTurretOverTheSerialLine)
{
    FakeTurret turret;
    ASSERT_TRUE(turret.Ok());
    MagnificationManager::SetPortLister([&] { return QStringList{turret.slavePath}; });
    MagnificationManager* m = MagnificationManager::GetInstance();
    ASSERT_TRUE(m->IsConnected());
    EXPECT_EQ(m->GetCurrentSerialPort(), turret.slavePath);
    // Reading the query also takes it off the line, so the next Read starts cleanly with the move
    // frame.
    EXPECT_EQ(turret.Read(10).toHex(' '), QByteArray("5a a5 06 84 10 03 01 00 00 9e")); // position query
    EXPECT_EQ(m->GetMagnificationList(), (QStringList{"10X", "20X", "30X", "40X", "50X"}));

    // Indexes count from 0 and holes from 1, so index 2 has to go out as hole 3.
    m->SetMagnificationIndex(2);
    EXPECT_EQ(turret.Read(10).toHex(' '), QByteArray("5a a5 06 83 10 03 01 00 03 a0"));
    EXPECT_EQ(m->GetMagnificationIndex(), 0); // not before the reply

    // The spy is attached after the connection is up, so its count starts at zero for the replies
    // sent below.
    QSignalSpy index(m, &MagnificationManager::signalUpdateMagnificationIndex);
    // The reply arrives in three pieces behind two stray bytes, as a serial line may deliver it.
    // The manager must keep the unfinished part between reads and must not report a hole yet.
    turret.Send(QByteArray::fromHex("00175aa50300"));
    turret.Send(QByteArray::fromHex("0000"));
    ASSERT_TRUE(TestEnv::WaitFor([&] { return index.count() == 0 && turret.Read(0, 50).isEmpty(); }, kMagnificationWaitMs));
    // This seventh byte completes the reply: hole 2 becomes index 1, which is 20X in the default
    // list.
    turret.Send(QByteArray::fromHex("02"));
    ASSERT_TRUE(TestEnv::WaitFor([&] { return index.count() == 1; }, kMagnificationWaitMs));
    EXPECT_EQ(index[0][0].toInt(), 1);
    EXPECT_EQ(m->GetMagnification(), QString("20X"));

    turret.Send(QByteArray::fromHex("5aa50300000009"));
    ASSERT_TRUE(TestEnv::WaitFor([&] { return index.count() == 2; }, kMagnificationWaitMs));
    // Hole 9 lies past the five names and is reported as the last one, index 4, so the index can
    // always be used with the list.
    EXPECT_EQ(index[1][0].toInt(), 4);

    m->SetMagnification("20X"); // another hole than the current one
    EXPECT_EQ(turret.Read(10).toHex(' '), QByteArray("5a a5 06 83 10 03 01 00 02 9f"));
    m->SetMagnification("50X"); // the current hole: nothing sent
    // A name that is not in the list is ignored. The single read below covers this call and the
    // one before it.
    m->SetMagnification("99X");
    EXPECT_TRUE(turret.Read(1, 100).isEmpty());
}

TEST(MagnificationManager, HoleCountAndListPersist)
{
    FakeTurret turret;
    ASSERT_TRUE(turret.Ok());
    MagnificationManager::SetPortLister([&] { return QStringList{turret.slavePath}; });
    MagnificationManager* m = MagnificationManager::GetInstance();
    QSignalSpy listChanged(m, &MagnificationManager::signalUpdateMagnificationList);
    // Fewer holes shorten the list that is handed out, not the one that is stored: the file
    // checked below has a hole count of 3 but still 5 names.
    m->SetHoleCount(3);
    EXPECT_EQ(m->GetMagnificationList(), (QStringList{"10X", "20X", "30X"}));
    const QString ini =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/MagnificationManager.ini";
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value("holeCount").toInt(), 3);
        EXPECT_EQ(s.value("count").toInt(), 5);
    }
    m->SetMagnificationList({"4X", "10X", "40X"});
    // One signal came from the new hole count and one from the new list.
    EXPECT_EQ(listChanged.count(), 2);
    m->SetHoleCount(9); // no move frame beyond hole 7
    // A count that is too large is refused and the old one stays; it is not cut down to 7.
    EXPECT_EQ(m->GetHoleCount(), 3);
    m->SetHoleCount(4);
    // The added hole gets a name although the caller gave only three, and the same name may stand
    // twice.
    EXPECT_EQ(m->GetMagnificationList(), (QStringList{"4X", "10X", "40X", "40X"}));
}

TEST(MagnificationManager, ConnectingByHandToggles)
{
    // With no ports to find, the manager starts unconnected, which leaves the first connection to
    // the call by hand below.
    MagnificationManager::SetPortLister([] { return QStringList(); });
    MagnificationManager* m = MagnificationManager::GetInstance();
    EXPECT_FALSE(m->IsConnected());
    EXPECT_TRUE(m->GetMagnificationList().isEmpty());

    FakeTurret turret;
    ASSERT_TRUE(turret.Ok());
    // Has to exist before the first connection by hand, because ConnectSerialPort does not return
    // until its message box is closed.
    MagnificationBoxCloser boxes;
    EXPECT_TRUE(m->ConnectSerialPort(turret.slavePath));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].contains("Connect succeed."));
    EXPECT_TRUE(m->IsConnected());
    EXPECT_EQ(m->GetMagnificationList().size(), 5);
    EXPECT_EQ(turret.Read(10).size(), 10); // the position query

    // Naming the port that is already open closes it. The result is true here as well, so it means
    // the request worked and not that a connection exists.
    EXPECT_TRUE(m->ConnectSerialPort(turret.slavePath)); // disconnects, no message
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_FALSE(m->IsConnected());
    // The list is empty whenever there is no connection, so callers must not index into it without
    // checking.
    EXPECT_TRUE(m->GetMagnificationList().isEmpty());

    EXPECT_FALSE(m->ConnectSerialPort("/dev/no-such-turret"));
    // The count is asserted before the second entry is read, since a missing box would make that
    // index invalid.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[1].contains("Connect failed."));
}
