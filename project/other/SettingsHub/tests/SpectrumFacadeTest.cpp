// The spectrum settings facade: exclusion of the three spectrum modes, the
// order of its signals, defaults, and one file for all eight groups.
#include "SpeTestFiles.h"
#include "TestEnv.h"

#include <DisplayModeUIManager.h>
#include <FVBUIManager.h>
#include <MultiTrackUIManager.h>
#include <PhotonCountingUIManager.h>
#include <SpectrumFocusUIManager.h>
#include <SpectrumPropertyUIManager.h>
#include <SpectrumSaveUIManager.h>
#include <SpectrumStitchUIManager.h>
#include <SpectrumUIManager.h>

#include <QSettings>
#include <QSignalSpy>

#include <atomic>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Records the facade's signals in emission order, with their arguments.
struct SignalLog
{
    // The lambdas keep the address of this log through add, so the log has to stay where it was
    // built. With sender and scope on the same thread they run during the emit, so the entries
    // stand in emission order.
    explicit SignalLog(SpectrumUIManager* m)
    {
        auto add = [this](const QString& s) { names << s; };
        QObject::connect(m, &SpectrumUIManager::signalDisplayModeChange, &scope, [=] { add("displayMode"); });
        QObject::connect(m, &SpectrumUIManager::signalDisplayModePropertyChange, &scope,
                         [=] { add("displayProperty"); });
        QObject::connect(m, &SpectrumUIManager::SignalAssitanceFocusClose, &scope, [=] { add("focusClose"); });
        QObject::connect(m, &SpectrumUIManager::SignalTopBottomChanged, &scope, [=](QPointF t, QPointF b) {
            add(QString("topBottom %1 %2").arg(t.y()).arg(b.y()));
        });
        QObject::connect(m, &SpectrumUIManager::SignalFVBManualFlagChanged, &scope,
                         [=](bool v) { add(QString("manual %1").arg(v)); });
        QObject::connect(m, &SpectrumUIManager::SignalFVBSpeedingFlagChanged, &scope,
                         [=](bool v) { add(QString("speeding %1").arg(v)); });
        QObject::connect(m, &SpectrumUIManager::SignalFVBOnFlagChanged, &scope,
                         [=](bool v) { add(QString("fvbOn %1").arg(v)); });
        QObject::connect(m, &SpectrumUIManager::SignalFVBClose, &scope, [=] { add("fvbClose"); });
        QObject::connect(m, &SpectrumUIManager::SignalFVBModeAll, &scope, [=] { add("fvbAll"); });
        QObject::connect(m, &SpectrumUIManager::SignalFocusCrossLineFlagChanged, &scope,
                         [=](bool v) { add(QString("crossLine %1").arg(v)); });
        QObject::connect(m, &SpectrumUIManager::SignalMultiTrackOnFlagChanged, &scope, [=] { add("tracks"); });
        QObject::connect(m, &SpectrumUIManager::SignalSpectralPropertyChanged, &scope, [=] { add("property"); });
        QObject::connect(m, &SpectrumUIManager::SignalSpectralSaveUpdate, &scope, [=] { add("save"); });
        QObject::connect(m, &SpectrumUIManager::SignalUnitRulesChanged, &scope, [=] { add("unitRules"); });
        QObject::connect(m, &SpectrumUIManager::SignalZoomAutoFlagChange, &scope, [=] { add("zoom"); });
    }
    QStringList Take()
    {
        QStringList out = names;
        names.clear();
        return out;
    }
    // Declared before scope and so destroyed after it: the connections are gone before the list
    // they write to.
    QStringList names;
    QObject scope; // the connections end with the log: the manager outlives it
};

} // namespace

// Switching one mode on through the facade clears the other two and announces them as closed, even
// when they were off already. FVB and multi-track report themselves first when switched on, while
// the focus mode sends no signal of its own for being switched on.
TEST(SpectrumUIManager, SpectrumModesExcludeOneAnother)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    m->SetFrameSize(640, 1000);
    SignalLog log(m);

    m->SetFocusAssitanceFlag(true);
    EXPECT_EQ(log.Take(), (QStringList{"fvbOn 0", "fvbClose", "tracks"}));
    MultiTrackUIManager::GetInstance()->SetMultiTrackOnFlag(true); // the sub-manager alone does not exclude
    ASSERT_TRUE(m->GetFocusAssitanceFlag());

    // Both other modes are on at this point, so this one call has two flags to clear.
    m->SetFVBOnFlag(1);
    EXPECT_EQ(log.Take(), (QStringList{"fvbOn 1", "focusClose", "tracks"}));
    EXPECT_TRUE(m->GetFVBOnFlag());
    EXPECT_FALSE(m->GetMultiTrackOnFlag());
    EXPECT_FALSE(m->GetFocusAssitanceFlag());

    m->SetMultiTrackOnFlag(true);
    EXPECT_EQ(log.Take(), (QStringList{"tracks", "focusClose", "fvbOn 0", "fvbClose"}));
    EXPECT_TRUE(m->GetMultiTrackOnFlag());
    EXPECT_FALSE(m->GetFVBOnFlag());

    m->SetFocusAssitanceFlag(true);
    log.Take();
    EXPECT_TRUE(m->GetFocusAssitanceFlag());
    EXPECT_FALSE(m->GetMultiTrackOnFlag());
    EXPECT_FALSE(m->GetFVBOnFlag());

    // The selection flag belongs to the focus mode and falls with it; no separate signal tells of
    // it.
    m->SetSpeSelectionFlag(true);
    m->SetFocusAssitanceFlag(false);
    EXPECT_EQ(log.Take(), QStringList{"focusClose"});
    EXPECT_FALSE(m->GetSpeSelectionFlag());

    m->SetFVBOnFlag(0);
    EXPECT_EQ(log.Take(), (QStringList{"fvbOn 0", "fvbClose"}));
}

// The rule is top <= bottom. An edge may meet the other one, but a value that would cross it is
// ignored: the old value stays and no signal is sent.
TEST(SpectrumUIManager, FvbBandStaysOrdered)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    ASSERT_EQ(m->GetTop(), 100);
    ASSERT_EQ(m->GetBottom(), 200);
    QSignalSpy spy(m, &SpectrumUIManager::SignalTopBottomChanged);
    m->SetTop(200);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toPointF(), QPointF(0, 200));
    EXPECT_EQ(spy[0][1].toPointF(), QPointF(0, 200));
    // Both edges stand at 200 now, so a top of 201 and a bottom of 199 would each cross the other
    // edge. Both calls are dropped and the signal count stays at 1.
    m->SetTop(201);
    m->SetBottom(199);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(m->GetTop(), 200);
    m->SetBottom(300);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][1].toPointF(), QPointF(0, 300));

    SignalLog log(m);
    m->SetSpeedingUpFlag(true);
    m->SetManualFlag(true);
    // Choosing auto mode adds no entry between manual 1 and fvbAll. The fvbOn 0 ahead of manual 1
    // shows that FVB is reported as off before manual mode is announced.
    m->SetFVBModeAuto();
    m->SetFVBModeAll();
    EXPECT_EQ(log.Take(), (QStringList{"speeding 1", "fvbOn 0", "manual 1", "fvbAll"}));
}

TEST(SpectrumUIManager, DisplaySignals)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    SignalLog log(m);
    m->SetDisplayModePhysics();
    m->SetDisplayModePhysics();
    EXPECT_EQ(log.Take(), QStringList{"displayMode"});
    m->SetDisplayMode3D();
    EXPECT_TRUE(m->IsDisplayMode3D());
    m->SetDirectionVertical();
    EXPECT_FALSE(m->IsDirectionHorinzontal());
    m->SetZoomAutoFlag(false);
    m->SetImageExpansionAreaFlag(true);
    m->AddConversation("3*x");
    m->SetSelectedConversationIndex(1);
    EXPECT_EQ(log.Take(), (QStringList{"displayMode", "displayProperty", "tracks", "zoom", "displayProperty",
                                       "unitRules", "displayProperty", "unitRules"}));
    EXPECT_EQ(m->GetSelectedUnitRules(), QString("3*x"));

    // Changing the axis mode re-applies the formula to the preview ranges.
    QSignalSpy ranges(m->GetDisplayModeManager(), SIGNAL(SignalChangeHShowValueRange(double, double)));
    // Pixel mode is still on, so this first emission carries the plain range 0 to 10. Setting axis
    // mode 1 through the facade sends a second one, where 3*x turns the upper bound 10 into 30.
    m->SlotNewArea(0, 10, 0, 10);
    m->SetXAxisMode(1);
    ASSERT_EQ(ranges.count(), 2);
    EXPECT_DOUBLE_EQ(ranges[1][1].toDouble(), 30.0);
}

TEST(SpectrumUIManager, MultiTrackListFollowsTheMode)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    m->SetFrameSize(2048, 1000);
    SignalLog log(m);
    m->SetMultiTrackModeStandard();
    EXPECT_EQ(m->GetMultiTrackList().size(), 3);
    m->SetMultiTrackModeCustom();
    EXPECT_TRUE(m->GetMultiTrackList().isEmpty());
    // The start and height setters prepare the next custom track and send nothing. The two mode
    // changes, the add, the delete and the clear send one tracks signal each, the clear even
    // though the list is already empty.
    m->SetCustomTrackStart(10);
    m->SetCustomTrackHeight(5);
    m->AddCustomTrack();
    // A track spans the frame width of 2048. Its text form is first row, last row and height, the
    // last row included: 10 + 5 - 1 = 14.
    EXPECT_EQ(m->GetMultiTrackList(), QList<QRectF>{QRectF(0, 10, 2048, 5)});
    EXPECT_EQ(m->GetCustomTrackStringList(), QStringList{"10,14,5"});
    m->DeleteCustomTrack(0);
    m->ClearCustomTrack();
    EXPECT_EQ(log.Take(), (QStringList{"tracks", "tracks", "tracks", "tracks", "tracks"}));
}

// The position in the vector is the power of x: the constant 400 goes to place 0, -0.5 to place 1
// and 3.2 to place 2. The powers that do not occur read 0 here, after a start from zeros.
TEST(SpectrumUIManager, ConversationCoefficientsForTheSpeCalibration)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    struct Case
    {
        const char* formula;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"3.2*x^2-0.5*x^1+400", {400, -0.5, 3.2, 0, 0, 0}},
        {"x", {0, 1, 0, 0, 0, 0}},
        {"2*x^-1", {9, 9, 9, 9, 9, 9}}, // a negative power: nothing taken
    };
    for (const Case& c : cases) {
        m->AddConversation(c.formula);
        // Nines mark untouched places. The case with the negative power keeps them and must still
        // hold them afterwards; the other cases start from zeros.
        std::vector<double> coeff(6, 9.0);
        if (c.expected[0] != 9)
            coeff.assign(6, 0.0);
        // True is returned for the negative power as well, so the return value does not tell
        // whether coefficients were written.
        EXPECT_TRUE(m->GetConversationCoeff(coeff)) << c.formula;
        EXPECT_EQ(coeff, c.expected) << c.formula;
    }
    m->AddConversation("3.2*x^2+400");
    std::vector<double> shortVector(2, 0.0); // power 2 has no place: left out, no throw
    EXPECT_TRUE(m->GetConversationCoeff(shortVector));
    EXPECT_EQ(shortVector, (std::vector<double>{400, 0}));
}

TEST(SpectrumUIManager, SaveAndSubtractionSignals)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    SignalLog log(m);
    m->SetBackgroundPath("/nowhere/bg.spe");
    m->SetReferencePath("/nowhere/ref.spe");
    m->SetSaveNumber(3);
    m->SetSaveTIFFlag(true);
    m->SetLineColor(Qt::blue);
    m->SetSpectralFocusFont(QFont("Arial", 12));
    m->SetPropertyDefault();
    m->SetAssitanceLinesFlag(true);
    EXPECT_EQ(log.Take(), (QStringList{"save", "save", "save", "property", "property", "crossLine 1"}));
    // The flag setters answer with a number, not a bool: for these paths 2 for the background and
    // 4 for the reference, so the two results can be told apart.
    EXPECT_EQ(m->SetBackgroundFlag(true), 2);
    EXPECT_EQ(m->SetReferenceFlag(true), 4);
    EXPECT_EQ(m->GetLineColor(), QColor(233, 131, 0));
}

// Each of the eight groups gets at least one value that differs from its default, so a group
// missed by SetDefault would show up in the file afterwards.
TEST(SpectrumUIManager, DefaultsRestoreEveryGroupButKeepFormulas)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    m->SetFrameSize(640, 1000);
    m->AddConversation("0.5*x+400");
    m->SetXAxisMode(1);
    m->SetPeakNumber(3);
    m->SetTop(50);
    m->SetFVBModeAuto();
    m->SetStandardTrackNumber(2);
    m->SetThresholdValue(80);
    m->SetSaveNumber(9);
    m->SetOverlapWidth(7);
    m->SetLineWidth(3.0);
    m->SetPhotonEnergy(20.0);
    m->SetMultiTrackOnFlag(true);

    SignalLog log(m);
    m->SetDefault();
    EXPECT_EQ(log.Take(), (QStringList{"tracks", "displayMode", "property"}));

    QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_EQ(s.value("DisplayModeUIManager/conversationList").toStringList(), QStringList{"0.5*x+400"});
    // The formula stays in the list but is no longer selected, and index 0 is the identity; so the
    // list in memory still has two entries.
    EXPECT_EQ(s.value("DisplayModeUIManager/selectedConversationIndex").toInt(), 0);
    EXPECT_EQ(s.value("DisplayModeUIManager/xAxisMode").toInt(), 0);
    EXPECT_EQ(s.value("DisplayModeUIManager/peakNumber").toInt(), 10);
    EXPECT_EQ(s.value("FVBUIManager/top").toInt(), 100);
    EXPECT_EQ(s.value("FVBUIManager/fvbMode").toInt(), 0);
    EXPECT_EQ(s.value("MultiTrackUIManager/standardTrackNumber").toInt(), 5);
    EXPECT_EQ(s.value("SpectrumFocusUIManager/thresholdValue").toInt(), 25);
    EXPECT_EQ(s.value("SpectrumSaveUIManager/saveNumber").toInt(), 1);
    EXPECT_EQ(s.value("SpectrumStitchUIManager/overlapWidth").toInt(), 100);
    EXPECT_DOUBLE_EQ(s.value("SpectrumPropertyUIManager/lineWidth").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(s.value("PhotonCountingUIManager/photonEnergy").toDouble(), 3.65);
    EXPECT_FALSE(m->GetMultiTrackOnFlag());
    EXPECT_EQ(m->getConversationList().size(), 2);
}

TEST(SpectrumUIManager, ResetSpectrumModeState)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    m->SetFVBOnFlag(1);
    m->SetSpeSelectionFlag(true);
    SignalLog log(m);
    // FVB is on while multi-track and focus are not, yet all three modes are announced as off. The
    // selection flag is cleared along with them, without a signal of its own.
    m->ResetSpectrumModeState();
    EXPECT_EQ(log.Take(), (QStringList{"fvbOn 0", "fvbClose", "tracks", "focusClose"}));
    EXPECT_FALSE(m->GetFVBOnFlag());
    EXPECT_FALSE(m->GetSpeSelectionFlag());
}

TEST(SpectrumUIManager, OneFileForAllEightGroups)
{
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    m->SetTop(40);
    m->SetThresholdValue(60);
    m->SetSaveNumber(4);
    m->SetOverlapDataRatio(30);
    m->SetPeakColor(Qt::green);
    m->SetTargetFrameCount(8);
    m->AddConversation("2*x");
    const QString other = TestEnv::ScratchFolder() + "/camera.ini";
    // Saving to a given path writes a copy there and does not redirect later writes. Were the path
    // taken over, the setters below would overwrite the copy and the load could not bring 40 back.
    m->SaveConfig(other);
    QSettings s(other, QSettings::IniFormat);
    EXPECT_EQ(s.childGroups().size(), 8);
    EXPECT_EQ(s.value("FVBUIManager/top").toInt(), 40);
    EXPECT_EQ(s.value("PhotonCountingUIManager/targetFrameCount").toInt(), 8);

    // Change everything, then load the copy back.
    m->SetTop(10);
    m->SetThresholdValue(1);
    m->SetSaveNumber(1);
    m->SetOverlapDataRatio(1);
    m->SetPeakColor(Qt::red);
    m->SetTargetFrameCount(2);
    m->LoadConfig(other);
    EXPECT_EQ(m->GetTop(), 40);
    EXPECT_EQ(m->GetThresholdValue(), 60);
    EXPECT_EQ(m->GetSaveNumber(), 4);
    EXPECT_EQ(m->GetOverlapDataRatio(), 30);
    EXPECT_EQ(m->GetPeakColor(), QColor(Qt::green));
    EXPECT_EQ(m->GetTargetFrameCount(), 8);

    // Redirecting: focus, display and FVB load the new file at once.
    {
        // The block ends before the redirect, so that t is destroyed and its two values are on
        // disk when the new path is read.
        QSettings t(other, QSettings::IniFormat);
        t.setValue("FVBUIManager/top", 77);
        t.setValue("SpectrumFocusUIManager/thresholdValue", 66);
    }
    m->SetConfigPath(other);
    EXPECT_EQ(m->GetTop(), 77);
    EXPECT_EQ(m->GetThresholdValue(), 66);
    m->SetBottom(500);
    QSettings t(other, QSettings::IniFormat);
    EXPECT_EQ(t.value("FVBUIManager/bottom").toInt(), 500);
    QSettings home(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_NE(home.value("FVBUIManager/bottom").toInt(), 500);
}

TEST(SpectrumPropertyUIManager, PensBoundsAndRestart)
{
    SpectrumPropertyUIManager* p = SpectrumPropertyUIManager::GetInstance();
    EXPECT_EQ(p->GetLinePen().style(), Qt::SolidLine);
    // The style is an index into the list of style names, not a Qt::PenStyle value: index 2 is the
    // dot line, for which Qt uses 3.
    p->SetLineStyle(2);
    EXPECT_EQ(p->GetLinePen().style(), Qt::DotLine);
    p->SetLineWidth(2.5);
    EXPECT_DOUBLE_EQ(p->GetLinePen().widthF(), 2.5);
    p->SetPeakColor(Qt::cyan);
    EXPECT_EQ(p->GetPeakPen().color(), QColor(Qt::cyan));
    // The ratio is capped at 0.9 from above, while the -1 below passes unchanged. A NaN, for which
    // comparisons are false, is ignored and the 0.9 stays.
    p->SetBlankRatio(1.5);
    EXPECT_DOUBLE_EQ(p->GetBlankRatio(), 0.9);
    p->SetBlankRatio(std::nan(""));
    EXPECT_DOUBLE_EQ(p->GetBlankRatio(), 0.9);
    p->SetBlankRatio(-1);
    EXPECT_DOUBLE_EQ(p->GetBlankRatio(), -1.0);
    p->SetPeakSize(9);
    p->SetBackgroundColor(Qt::black);
    QFont font("Arial", 14);
    p->SetSpectralFocusFont(font);
    EXPECT_EQ(p->GetLineStyleStringList(),
              (QStringList{"Solid Line", "Dash Line", "Dot Line", "DashDot Line", "DashDotDot Line"}));

    // A fresh read of the same file.
    p->SetLineStyle(0);
    p->LoadConfig(TestEnv::ConfigFile("Spectrum"));
    EXPECT_EQ(p->GetLineStyle(), 0);
    EXPECT_DOUBLE_EQ(p->GetLineWidth(), 2.5);
    EXPECT_DOUBLE_EQ(p->GetPeakSize(), 9.0);
    EXPECT_EQ(p->GetBackgroundColor(), QColor(Qt::black));
    EXPECT_EQ(p->GetSpectralFocusFont().pointSize(), 14);
}

TEST(SpectrumFocusUIManager, SettingsPersist)
{
    SpectrumFocusUIManager* f = SpectrumFocusUIManager::GetInstance();
    f->SetAssitanceLinesFlag(true);
    f->SetSpectrumSelectionMode(1);
    f->SetMeasurementPosition(40);
    f->SetFocusAssitanceFlag(true);
    QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_TRUE(s.value("SpectrumFocusUIManager/assitanceLinesFlag").toBool());
    EXPECT_EQ(s.value("SpectrumFocusUIManager/spectrumSelectionMode").toInt(), 1);
    EXPECT_EQ(s.value("SpectrumFocusUIManager/measurementPosition").toInt(), 40);
    // The focus switch is running state and gets no key in the file, unlike the settings next to
    // it.
    EXPECT_FALSE(s.contains("SpectrumFocusUIManager/focusAssitanceFlag"));
    // Memory is set to 1 first, so the 33 written into the file by hand can come from LoadConfig
    // alone. The sync puts it on disk before the manager reads.
    f->SetMeasurementPosition(1);
    s.setValue("SpectrumFocusUIManager/measurementPosition", 33);
    s.sync();
    f->LoadConfig();
    EXPECT_EQ(f->GetMeasurementPosition(), 33);
}

// The live-view thread reads the spectrum switches and the band with every
// frame (binning, multi-track, line detection) while the panes change them.
TEST(SpectrumUIManager, PerFrameSettingsReadOnTheLiveThreadWhileThePanesChangeThem)
{
    // The managers are fetched before the thread starts, so their creation on first use does not
    // fall into the concurrent part.
    SpectrumUIManager* m = SpectrumUIManager::GetInstance();
    FVBUIManager* fvb = FVBUIManager::GetInstance();
    MultiTrackUIManager* tracks = MultiTrackUIManager::GetInstance();
    SpectrumFocusUIManager* focus = SpectrumFocusUIManager::GetInstance();
    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    std::thread live([&] {
        while (!stop.load()) {
            // What one frame of the live view asks.
            int seen = m->GetFVBOnFlag() + m->IsFVBModeAll() + m->IsFVBModeAuto() + m->GetSpeedingUpFlag();
            seen += m->GetMultiTrackOnFlag() + m->GetFocusAssitanceFlag();
            seen += m->GetTop() + m->GetBottom() + m->GetThresholdValue() + m->GetMeasurementPosition();
            seen += m->IsDisplayModeGeneral() + m->IsDirectionHorinzontal();
            EXPECT_GE(seen, 0);
            ++frames;
        }
    });
    for (int i = 0; i < 60 || frames.load() == 0; ++i) {
        const bool on = i % 2 == 0;
        // The sub-managers are called directly, past the facade and its exclusion, so FVB and
        // multi-track go on together in the even rounds and focus in the odd ones.
        fvb->setOnFlag(on);
        fvb->setFvbMode(on ? FVBUIManager::ModeAuto : FVBUIManager::ModeAll);
        fvb->setSpeedingFlag(!on);
        // Top moves before bottom and stays far under it: 10 and 200 in the first round, 69 and
        // 259 in the sixtieth, so the ordering rule rejects neither.
        fvb->setTop(10 + i);
        fvb->setBottom(200 + i);
        tracks->SetMultiTrackOnFlag(on);
        tracks->SetMultiTrackMode(on ? MultiTrackUIManager::Custom : MultiTrackUIManager::Standard);
        focus->SetFocusAssitanceFlag(!on);
        focus->SetThresholdValue(20 + i);
        focus->SetMeasurementPosition(30 + i);
        if (on)
            m->SetDisplayMode2DPeak();
        else
            display->SetDisplayModeGeneral();
        display->SetDirection(i % 2);
    }
    // Stop comes before join, or the join would wait forever. The join must come before the
    // function ends, since the thread refers to locals and the destructor of a joinable
    // std::thread ends the program.
    stop = true;
    live.join();
    EXPECT_EQ(259, m->GetBottom());
    EXPECT_EQ(79, m->GetThresholdValue());
}
