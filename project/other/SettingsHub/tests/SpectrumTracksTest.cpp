// Full vertical binning and multi-track settings.
#include "TestEnv.h"

#include <FVBUIManager.h>
#include <MultiTrackUIManager.h>

#include <QSettings>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

QList<int> Starts(const QList<QRectF>& tracks)
{
    QList<int> rows;
    for (const QRectF& r : tracks)
        rows << int(r.top());
    return rows;
}

// A fresh standard setup on a 2048 x 1000 frame.
MultiTrackUIManager* Standard1000()
{
    MultiTrackUIManager* m = MultiTrackUIManager::GetInstance();
    // Returns the shared manager to start 100, height 200, cycle 300 and 5 tracks, so that a table
    // case does not see the changes of the one before.
    m->SetDefault();
    m->SetFrameSize(2048, 1000);
    return m;
}

} // namespace

TEST(FVBUIManager, BandAndModeSurviveARestart)
{
    FVBUIManager* f = FVBUIManager::GetInstance();
    f->setTop(120);
    f->setBottom(480);
    f->SetFVBModeAuto();
    f->setOnFlag(true); // not a key of the file
    // The setters save, so this zeroes the file as well as the memory. The 120 and 480 expected
    // below can then come only from the reload.
    f->setTop(0);
    f->setBottom(0);
    f->SetFVBModeAll();
    f->LoadConfig(); // the file still says 0/0/0 now
    EXPECT_EQ(f->getTop(), 0);
    {
        QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
        s.setValue("FVBUIManager/top", 120);
        s.setValue("FVBUIManager/bottom", 480);
        s.setValue("FVBUIManager/fvbMode", 1);
    }
    f->LoadConfig();
    EXPECT_EQ(f->getTop(), 120);
    EXPECT_EQ(f->getBottom(), 480);
    EXPECT_TRUE(f->isFVBModeAuto());
    // The reload leaves the switch as it was, because it is kept in memory only.
    EXPECT_TRUE(f->getOnFlag());
    QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_FALSE(s.contains("FVBUIManager/onFlag"));
}

TEST(MultiTrackUIManager, StandardTrackArithmetic)
{
    struct Case
    {
        const char* what;
        void (*change)(MultiTrackUIManager*);
        int start, height, cycle, count;
        QList<int> rows;
    };
    // Tracks follow each other every cycle rows: the 900 rows below row 100 hold 900 / 300 = 3
    // tracks, at 100, 400 and 700. A requested 5 or 10 is cut to that.
    const Case cases[] = {
        {"only three of five fit",
         [](MultiTrackUIManager* m) { m->CalculateMultiTrack(); },
         100,
         200,
         300,
         3,
         {100, 400, 700}},
        {"height bounded by the room per track",
         [](MultiTrackUIManager* m) {
             // First cuts the count from 5 to 3. The 900 rows below the start then leave 900 / 3 =
             // 300 for each track, and the requested 900 is cut to it.
             m->CalculateMultiTrack();
             m->SetStandardTrackHeight(900);
         },
         100,
         300,
         300,
         3,
         {100, 400, 700}},
        {"count beyond the fit",
         [](MultiTrackUIManager* m) { m->SetStandardTrackNumber(10); },
         100,
         200,
         300,
         3,
         {100, 400, 700}},
        {"a count of 1 is kept",
         [](MultiTrackUIManager* m) { m->SetStandardTrackNumber(1); },
         100,
         200,
         300,
         1,
         {100}},
        {"start bounded by the tracks below",
         [](MultiTrackUIManager* m) {
             // Two tracks reach 300 + 200 = 500 rows below the start, so 900 is moved up to 499,
             // where the second track ends at 999.
             m->SetStandardTrackNumber(2);
             m->SetStandardTrackStart(900);
         },
         499,
         200,
         300,
         2,
         {499, 799}},
        {"start out of the frame ignored",
         [](MultiTrackUIManager* m) {
             // Here the value is dropped and the start stays 100, whereas the 900 in the case
             // above was moved to the nearest start that fits.
             m->CalculateMultiTrack();
             m->SetStandardTrackStart(999);
         },
         100,
         200,
         300,
         3,
         {100, 400, 700}},
        {"cycle below the height ignored",
         [](MultiTrackUIManager* m) {
             // A cycle of 150 would make the 200-row tracks overlap, so the previous 300 stays.
             m->CalculateMultiTrack();
             m->SetStandardTrackCycle(150);
         },
         100,
         200,
         300,
         3,
         {100, 400, 700}},
        {"reset when fewer than two fit",
         [](MultiTrackUIManager* m) {
             // The reset yields two tracks of half the frame each, 1000 / 2 = 500 rows, beginning
             // at row 0.
             m->SetStandardTrackNumber(1);
             m->ResetStandardTrack();
         },
         0,
         500,
         500,
         2,
         {0, 500}},
    };
    for (const Case& c : cases) {
        MultiTrackUIManager* m = Standard1000();
        c.change(m);
        EXPECT_EQ(m->GetStandardTrackStart(), c.start) << c.what;
        EXPECT_EQ(m->GetStandardTrackHeight(), c.height) << c.what;
        EXPECT_EQ(m->GetStandardTrackCycle(), c.cycle) << c.what;
        EXPECT_EQ(m->GetStandardTrackNumber(), c.count) << c.what;
        const QList<QRectF> tracks = m->GetMultiTrackList();
        EXPECT_EQ(Starts(tracks), c.rows) << c.what;
        for (const QRectF& r : tracks) {
            EXPECT_EQ(r.width(), 2048) << c.what;
            EXPECT_EQ(r.height(), c.height) << c.what;
        }
    }
}

TEST(MultiTrackUIManager, ZeroCountOrCycleNeverDivideByZero)
{
    MultiTrackUIManager* m = Standard1000();
    m->SetStandardTrackStart(10);
    m->SetStandardTrackHeight(0); // height 0: a cycle of 0 becomes allowed
    m->SetStandardTrackCycle(0);
    EXPECT_EQ(m->GetStandardTrackCycle(), 0);
    // Setting the count works out again how many tracks fit, now with a cycle of 0.
    m->SetStandardTrackNumber(3);
    EXPECT_GE(m->GetMaxTrackNumber(), 2);

    // No track fits a 100-row frame with 200-row tracks: the count drops to 0.
    m->SetDefault();
    m->SetFrameSize(64, 100);
    m->CalculateMultiTrack();
    EXPECT_EQ(m->GetStandardTrackNumber(), 0);
    // With the count at 0 there are no tracks to share the rows, and the largest cycle must still
    // come out as a number of at least 0.
    m->SetStandardTrackHeight(50);
    m->SetStandardTrackCycle(60);
    EXPECT_GE(m->GetMaxTrackCycle(), 0);
    m->ResetStandardTrack(); // holds the lock across both rebuilds without deadlock
    EXPECT_EQ(m->GetMultiTrackList().size(), 2);
}

// No frame size has been given in this process. The list is empty, but the count stays 5 instead
// of dropping to 0 as it does for a frame that is too small.
TEST(MultiTrackUIManager, NoFrameSizeYetKeepsTheCount)
{
    MultiTrackUIManager* m = MultiTrackUIManager::GetInstance();
    m->SetMultiTrackOnFlag(false);
    EXPECT_TRUE(m->GetMultiTrackList().isEmpty());
    EXPECT_EQ(m->GetStandardTrackNumber(), 5);
}

TEST(MultiTrackUIManager, CustomTrackChain)
{
    MultiTrackUIManager* m = Standard1000();
    // An entry reads start, end, height with an inclusive end: 100 + 200 - 1 = 299. Adding it
    // moves the candidate to the next free row, 300, with the same height.
    m->AddCustomTrack(); // candidate 100,299,200
    EXPECT_EQ(m->GetCustomTrackList(), QStringList{"100,299,200"});
    EXPECT_EQ(m->GetCustomTrackStart(), 300);
    EXPECT_EQ(m->GetCustomTrackEnd(), 499);
    EXPECT_EQ(m->GetCustomTrackHeight(), 200);

    m->SetCustomTrackStart(150); // moved below the last track
    EXPECT_EQ(m->GetCustomTrackStart(), 300);
    m->SetCustomTrackHeight(200);
    EXPECT_EQ(m->GetCustomTrackEnd(), 499);
    m->AddCustomTrack();
    EXPECT_EQ(m->GetCustomTrackList(), (QStringList{"100,299,200", "300,499,200"}));
    EXPECT_EQ(m->GetCustomTrackStart(), 500);
    EXPECT_EQ(m->GetCustomTrackEnd(), 699);

    // Changing the end keeps the start and recomputes the height: 549 - 500 + 1 = 50.
    m->SetCustomTrackEnd(549);
    EXPECT_EQ(m->GetCustomTrackHeight(), 50);

    const QList<QRectF> rects = m->GetCustomMultiTrackList();
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[1], QRectF(0, 300, 2048, 200));

    // With two entries, -1 and 2 lie just outside the list and are ignored.
    m->DeleteCustomTrack(-1);
    m->DeleteCustomTrack(2);
    EXPECT_EQ(m->GetCustomTrackList().size(), 2);
    m->DeleteCustomTrack(0);
    EXPECT_EQ(m->GetCustomTrackList(), QStringList{"300,499,200"});
    EXPECT_EQ(m->GetCustomMultiTrackList().size(), 1);
}

TEST(MultiTrackUIManager, TwentyCustomTracksAtMost)
{
    MultiTrackUIManager* m = MultiTrackUIManager::GetInstance();
    m->SetFrameSize(100, 1000);
    // 25 tracks of 10 rows need 250 of the 1000 rows, so the stop at 20 comes from the limit on
    // the list and not from the frame.
    m->SetCustomTrackStart(0);
    m->SetCustomTrackHeight(10);
    for (int i = 0; i < 25; ++i)
        m->AddCustomTrack();
    EXPECT_EQ(m->GetCustomTrackList().size(), 20);
    EXPECT_FALSE(m->AddCustomTrackValidate());
    m->ClearCustomTrack();
    EXPECT_TRUE(m->GetCustomTrackList().isEmpty());
    EXPECT_EQ(m->GetCustomTrackStart(), 100);
}

TEST(MultiTrackUIManager, CustomTracksComeBackAfterARestart)
{
    {
        // Must be written before the first GetInstance, which loads the file. The entries without
        // three numbers are dropped, and the others keep their order.
        QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
        s.setValue("MultiTrackUIManager/customTrackList", QStringList{"10,19,10", "oops", "30,49,20", "1,2"});
        s.setValue("MultiTrackUIManager/multiTrackMode", 1);
    }
    MultiTrackUIManager* m = MultiTrackUIManager::GetInstance();
    m->SetFrameSize(640, 480);
    EXPECT_TRUE(m->IsMultiTrackModeCustom());
    EXPECT_EQ(m->GetCustomTrackList(), (QStringList{"10,19,10", "30,49,20"}));
    EXPECT_EQ(m->GetCustomMultiTrackList(), (QList<QRectF>{QRectF(0, 10, 640, 10), QRectF(0, 30, 640, 20)}));
}

TEST(MultiTrackUIManager, TrackListsReadSafelyWhileTheGuiChangesThem)
{
    MultiTrackUIManager* m = Standard1000();
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!stop) {
            const QList<QRectF> a = m->GetMultiTrackList();
            const QList<QRectF> b = m->GetCustomMultiTrackList();
            for (const QRectF& r : a + b)
                EXPECT_EQ(r.width(), 2048);
            ++reads;
        }
    });
    for (int i = 0; i < 100; ++i) {
        m->SetStandardTrackNumber(2 + i % 3);
        m->ResetStandardTrack();
        m->AddCustomTrack();
        // The regular clear makes the list shrink as well as grow while the reader copies it.
        if (i % 7 == 0)
            m->ClearCustomTrack();
    }
    // The reader loops until stop is set, so joining first would wait forever. It also uses locals
    // of this test by reference and must end before they do.
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
}
