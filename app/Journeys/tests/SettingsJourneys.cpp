// Settings journeys: the camera's parameter groups ("User Parameters
// Group" on the Camera page) saved, loaded and reset while the live image
// runs, checked by the frame size the live view shows and by frames still
// arriving; the camera setting panes locked while a capture, live stitching,
// trigger mode or free binning forbid them, also after the user switched
// views or loaded a group; the exposure and the gain mode kept through a
// close with the title bar's X and with each use area; the wheel turned
// over the docks' pages scrolls them and changes no value on the way.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys stop and
// restart the preview thread and are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include "CameraUI.h"
#include "DeviceCore.h"
#include "ImageUI.h"
#include "ShellFrame.h"
#include "UserWheel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// What the Exposure Control pane shows: the exposure time in milliseconds
// (its three boxes) and the gain mode, or the gain slider's value where the
// camera has no gain modes.
struct ExposureShown
{
    double milliseconds = -1;
    QString gain;
};

class SettingsJourneys : public Journey
{
protected:
    DockShell* ExposurePane()
    {
        ShowCameraPage("Camera");
        return Pane("Exposure Control");
    }

    ExposureShown Shown()
    {
        ExposureShown shown;
        DockShell* pane = ExposurePane();
        if (!pane)
            return shown;
        auto* seconds = Find<QSpinBox>("spinBoxSecond", pane);
        auto* milliseconds = Find<QSpinBox>("spinBoxMillisecond", pane);
        auto* microseconds = Find<QSpinBox>("spinBoxMicrosecond", pane);
        if (seconds && milliseconds && microseconds)
            shown.milliseconds = seconds->value() * 1000.0 + milliseconds->value() + microseconds->value() / 1000.0;
        auto* modes = pane->findChild<QComboBox*>("comboBoxGainMode");
        if (modes && modes->isVisible())
            shown.gain = modes->currentText();
        else if (auto* slider = Find<QSlider>("horizontalSliderGain", pane))
            shown.gain = QString::number(slider->value());
        return shown;
    }

    // Manual exposure of `milliseconds` and the gain mode `gainMode` (or,
    // without gain modes, the gain slider moved up with the keyboard), as
    // the user sets them on the Camera page.
    ExposureShown SetExposureAndGain(int milliseconds, const QString& gainMode)
    {
        DockShell* pane = ExposurePane();
        if (!pane)
            return {};
        auto* mode = Find<QComboBox>("comboBoxExposureMode", pane);
        if (mode && mode->currentIndex() != 0)
            Choose(mode, mode->itemText(0));
        auto* modes = pane->findChild<QComboBox*>("comboBoxGainMode");
        if (modes && modes->isVisible()) {
            Choose(modes, gainMode);
        } else if (auto* slider = Find<QSlider>("horizontalSliderGain", pane)) {
            slider->setFocus();
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(slider, Qt::Key_PageUp);
        }
        TypeInto(Find<QSpinBox>("spinBoxSecond", pane), "0");
        TypeInto(Find<QSpinBox>("spinBoxMillisecond", pane), QString::number(milliseconds));
        TypeInto(Find<QSpinBox>("spinBoxMicrosecond", pane), "0");
        WaitForLiveImages(3);
        return Shown();
    }

    // The use area chosen in "Config", then the camera's live image again
    // (the cameras are opened again in the area chosen).
    void ChooseUseAreaAndWait(const char* button)
    {
        ChooseUseArea(button);
        WaitForLiveImages(3);
    }

    // The title bar's X, and Yes to its question.
    void CloseWithTheTitleBar()
    {
        auto asked = AnswerNextDialog([](QDialog*) {}, 1);
        Click(Find<QAbstractButton>("app_close"));
        ASSERT_SOON(!asked->isEmpty(), 10000) << "the close button asked nothing";
        EXPECT_SOON(!Window()->isVisible(), 10000) << "Yes did not close the window";
        EndProgram();
    }

    // The program closed with the title bar's X and started again on
    // `cameras`: the Exposure Control pane shows `expected`, and the camera
    // runs with it.
    void CloseAndExpectAtTheNextStart(const QByteArray& cameras, const ExposureShown& expected)
    {
        CloseWithTheTitleBar();
        const ReaderResult next =
            NextStart(QStringLiteral("SettingsJourneys.NextStartShowsTheExposureAndGainSetBefore"),
                      {"VISTRAND_JOURNEY_CAMERAS=" + QString::fromUtf8(cameras),
                       "VISTRAND_JOURNEY_EXPOSURE_MS=" + QString::number(expected.milliseconds),
                       "VISTRAND_JOURNEY_GAIN=" + expected.gain});
        EXPECT_EQ(0, next.exitCode) << next.err;
        EXPECT_TRUE(next.out.contains("[       OK ] SettingsJourneys.NextStartShowsTheExposureAndGainSetBefore"))
            << "the next start showed the exposure " << expected.milliseconds << " ms and the gain "
            << expected.gain;
    }

    // The panes of `names` that are shown and enabled.
    QStringList EnabledPanes(const QStringList& names) const
    {
        QStringList enabled;
        for (const QString& name : names)
            if (DockShell* pane = Pane(name); pane && pane->isEnabled())
                enabled << name;
        return enabled;
    }

    // To the file view and back, with the buttons of the "File Preview" tab.
    void SwitchToTheFileViewAndBack()
    {
        ShowBottomTab("File Preview");
        Click(Find<QPushButton>("pushButtonShowFileDirTreeView"));
        Click(Find<QPushButton>("pushButtonReturn"));
        EXPECT_SOON(LiveView() && LiveView()->isVisible(), 10000) << "back in the camera view";
    }

    // What a combo box or spin box shows.
    static QString ValueOf(QWidget* control)
    {
        if (auto* box = qobject_cast<QComboBox*>(control))
            return QString::number(box->currentIndex()) + " " + box->currentText();
        return static_cast<QAbstractSpinBox*>(control)->text();
    }

    // The wheel turned one notch down over `control` on the page `page`, no
    // control having the focus (the user only scrolls): what went wrong.
    QStringList WheelOver(QScrollArea* page, QWidget* control, const QString& where)
    {
        QStringList faults;
        page->ensureWidgetVisible(control, 0, page->viewport()->height() / 2);
        QCoreApplication::processEvents();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        // The scroll areas the wheel may move: the page and those inside it
        // around the control (a property table).
        QList<QScrollBar*> bars;
        for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up))
                bars << area->verticalScrollBar();
            if (up == page)
                break;
        }
        QList<int> positions;
        bool canScroll = false;
        for (QScrollBar* bar : bars) {
            positions << bar->value();
            canScroll = canScroll || bar->value() < bar->maximum();
        }
        const QString before = ValueOf(control);
        const QString name = where + " " + control->metaObject()->className() + " " + control->objectName();
        if (!TurnWheelOver(control, -1)) {
            faults << name + ": not on the screen";
            return faults;
        }
        QTest::qWait(20);
        if (ValueOf(control) != before)
            faults << QString("%1: the wheel changed '%2' to '%3'").arg(name, before, ValueOf(control));
        if (control->hasFocus())
            faults << name + ": the wheel gave it the focus";
        bool scrolled = false;
        for (int i = 0; i < bars.size(); ++i)
            scrolled = scrolled || bars[i]->value() != positions[i];
        if (canScroll && !scrolled)
            faults << name + ": the page did not scroll";
        return faults;
    }

    // WheelOver for every combo box and spin box shown and enabled on each
    // page of `tabs`.
    QStringList WheelOverPages(QTabWidget* tabs, const QString& dock, int& controls)
    {
        QStringList faults;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            ClickTab(tabs, tabs->tabText(i));
            QTest::qWait(100);
            auto* page = qobject_cast<QScrollArea*>(tabs->currentWidget());
            if (!page)
                continue;
            const QString where = dock + "/" + tabs->tabText(i);
            for (QWidget* control : page->findChildren<QWidget*>()) {
                if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QAbstractSpinBox*>(control))
                    continue;
                if (!control->isVisible() || !control->isEnabled())
                    continue;
                ++controls;
                faults << WheelOver(page, control, where);
            }
            page->verticalScrollBar()->setValue(0);
        }
        return faults;
    }
};

const QStringList kSettingPanes = {"Exposure Control", "ROI", "Binning", "User Parameters Group"};

} // namespace

TEST_F(SettingsJourneys, ParameterGroupsChangeTheGeometryUnderARunningPreview)
{
    StartProgram("orvek880:640x480");
    ShowCameraPage("Camera");
    DockShell* groups = Pane("User Parameters Group");
    ASSERT_TRUE(groups);

    // A group with 2 x 2 binning and a smaller region.
    Click(Find<QRadioButton>("radioButtonBin2", Pane("Binning")));
    ExpectLive({320, 240});
    auto* preset = Find<QComboBox>("comboBoxPresetSize", Pane("ROI"));
    ASSERT_TRUE(preset);
    ASSERT_GE(preset->count(), 2);
    Choose(preset, preset->itemText(preset->count() - 1));
    WaitForLiveImages(3);
    const QSize small = LiveImageSize();
    ASSERT_LT(small.width(), 320) << preset->currentText();
    TypeInto(Find<QLineEdit>("lineEditGroupName", groups), "small");
    Click(Find<QPushButton>("pushButtonSave", groups));
    auto* list = Find<QComboBox>("comboBoxGroup", groups);
    ASSERT_SOON(list->findText("small") >= 0, 5000);

    // Reset All goes back to the full frame, loading the group to the
    // small one, and again: the live image follows every time.
    Click(Find<QPushButton>("pushButtonResetAll", groups));
    ExpectLive({640, 480});
    Choose(list, "small");
    Click(Find<QPushButton>("pushButtonLoad", groups));
    ExpectLive(small);
    Click(Find<QPushButton>("pushButtonResetAll", groups));
    ExpectLive({640, 480});
    EXPECT_TRUE(Find<QRadioButton>("radioButtonBin1", Pane("Binning"))->isChecked());
}

TEST_F(SettingsJourneys, CameraPanesStayLockedWhileACaptureOrLiveStitchingRuns)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "1000");
    TypeInto(Find<QSpinBox>("spinBoxIntervalTimeSecond"), "1");
    auto* timeLapse = Find<QPushButton>("pushButtonCaptureAsFrames");
    ShowCameraPage("Camera");
    ASSERT_EQ(kSettingPanes, EnabledPanes(kSettingPanes));

    // A long time-lapse, a frame a second: locked, also after a trip to the
    // file view.
    ShowCameraPage("Acquisition");
    Click(timeLapse);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes).isEmpty(), 10000) << EnabledPanes(kSettingPanes);
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(EnabledPanes(kSettingPanes).isEmpty(), 1500) << "while the capture runs: " << EnabledPanes(kSettingPanes);
    ShowCameraPage("Acquisition");
    Click(timeLapse);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes) == kSettingPanes, 30000) << "the capture ended";

    // Live stitching: the same.
    ShowCameraPage("Adjustment");
    auto* stitch = Find<QPushButton>("pushButtonStitch", Pane("Post Processing"));
    Click(stitch);
    ASSERT_SOON(stitch->text() == "Stop", 10000);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes).isEmpty(), 10000) << EnabledPanes(kSettingPanes);
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(EnabledPanes(kSettingPanes).isEmpty(), 1500) << "while live stitching runs: " << EnabledPanes(kSettingPanes);
    ShowCameraPage("Adjustment");
    Click(stitch);
    EXPECT_SOON(stitch->text() == "Start", 20000);
    EXPECT_SOON(EnabledPanes(kSettingPanes) == kSettingPanes, 30000) << "live stitching ended";
}

TEST_F(SettingsJourneys, TheRegionPaneStaysLockedInTriggerModeAndWithFreeBinning)
{
    StartProgram("orvek880:320x240");
    // Trigger mode: the region cannot change, also after loading a group
    // saved in trigger mode.
    ShowCameraPage("Hardware");
    auto* kind = Find<QComboBox>("comboBoxKind", Pane("Trigger In"));
    ASSERT_TRUE(kind);
    ASSERT_GE(kind->count(), 2);
    const QString free = kind->itemText(0);
    const QString triggered = kind->itemText(1);
    Choose(kind, triggered);
    ShowCameraPage("Camera");
    EXPECT_FALSE(Pane("ROI")->isEnabled()) << "in trigger mode " << triggered;
    DockShell* groups = Pane("User Parameters Group");
    TypeInto(Find<QLineEdit>("lineEditGroupName", groups), "triggered");
    Click(Find<QPushButton>("pushButtonSave", groups));
    Choose(Find<QComboBox>("comboBoxGroup", groups), "triggered");
    Click(Find<QPushButton>("pushButtonLoad", groups));
    EXPECT_SOON(Find<QPushButton>("pushButtonLoad", groups)->isEnabled(), 10000) << "the group is loaded";
    EXPECT_EQ(triggered, kind->currentText());
    EXPECT_STAYS(!Pane("ROI")->isEnabled(), 1500) << "still in trigger mode";
    ShowCameraPage("Hardware");
    Choose(kind, free);
    ShowCameraPage("Camera");
    EXPECT_SOON(Pane("ROI")->isEnabled(), 10000) << "free running again";

    // Free binning: the same.
    DockShell* binning = Pane("Binning");
    auto* horizontal = Find<QSpinBox>("spinBoxHorizontal", binning);
    ASSERT_TRUE(horizontal);
    TypeInto(horizontal, "3");
    EXPECT_SOON(!Pane("ROI")->isEnabled(), 10000) << "with free binning";
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(!Pane("ROI")->isEnabled(), 1500) << "still with free binning";
}

// The exposure time and the gain mode set on the Camera page are kept
// through a close with the title bar's X: the next start shows and uses
// them, on a monochrome and on a colour camera.
TEST_F(SettingsJourneys, TheExposureAndGainModeSetBeforeAreBackAtTheNextStart)
{
    StartProgram("orvek880:320x240");
    const ExposureShown set = SetExposureAndGain(25, "High Gain");
    ASSERT_NEAR(25.0, set.milliseconds, 1e-6);
    ASSERT_EQ("High Gain", set.gain);
    CloseAndExpectAtTheNextStart("orvek880:320x240", set);
}

TEST_F(SettingsJourneys, TheExposureAndGainOfTheColourCameraAreBackAtTheNextStart)
{
    StartProgram("vantor8:320x240");
    const ExposureShown set = SetExposureAndGain(25, QString());
    ASSERT_NEAR(25.0, set.milliseconds, 1e-6);
    ASSERT_FALSE(set.gain.isEmpty());
    CloseAndExpectAtTheNextStart("vantor8:320x240", set);
}

// Each use area keeps the camera settings made in it: the area chosen in
// "Config" brings its own, the area left gets back what was set there when
// it is chosen again, and the next start (in the area chosen last) shows
// what was set last. (The exposure and the gain of the camera used to be
// kept with the area in which the program had started while its other
// settings followed the area chosen, and the next start in that area found
// the camera's defaults, 10 ms and "High Dynamic".)
TEST_F(SettingsJourneys, EachUseAreaKeepsItsExposureAndGainModeAlsoThroughARestart)
{
    StartProgram("orvek880:320x240");
    const ExposureShown general = SetExposureAndGain(25, "High Gain");
    ASSERT_NEAR(25.0, general.milliseconds, 1e-6);

    ChooseUseAreaAndWait("radioButtonPhysics");
    EXPECT_SOON(Shown().milliseconds != general.milliseconds, 10000) << "the physics area's own exposure";
    const ExposureShown physics = SetExposureAndGain(40, "Low Gain");
    ASSERT_NEAR(40.0, physics.milliseconds, 1e-6);
    ASSERT_EQ("Low Gain", physics.gain);

    ChooseUseAreaAndWait("radioButtonGeneral");
    EXPECT_SOON(Shown().milliseconds == general.milliseconds, 10000) << Shown().milliseconds;
    EXPECT_EQ(general.gain, Shown().gain);
    ChooseUseAreaAndWait("radioButtonPhysics");
    EXPECT_SOON(Shown().milliseconds == physics.milliseconds, 10000) << Shown().milliseconds;
    EXPECT_EQ(physics.gain, Shown().gain);
    CloseAndExpectAtTheNextStart("orvek880:320x240", physics);
}

// The physics area chosen while a time-lapse runs: the capture goes on
// with the camera as it is (the cameras are not opened again under it),
// and once it has ended the camera has the physics area's settings.
TEST_F(SettingsJourneys, AUseAreaChosenDuringACaptureTakesEffectOnceTheCaptureHasEnded)
{
    StartProgram("orvek880:320x240");
    const ExposureShown general = SetExposureAndGain(25, "High Gain");
    ASSERT_NEAR(25.0, general.milliseconds, 1e-6);
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "1000");
    TypeInto(Find<QSpinBox>("spinBoxIntervalTimeSecond"), "1");
    auto* timeLapse = Find<QPushButton>("pushButtonCaptureAsFrames");
    ASSERT_TRUE(timeLapse);
    const QString idleText = timeLapse->text();
    Click(timeLapse);
    ASSERT_SOON(timeLapse->text() != idleText, 10000) << "the time-lapse started";

    ChooseUseArea("radioButtonPhysics");
    EXPECT_STAYS(timeLapse->text() != idleText && Shown().milliseconds == general.milliseconds, 3000)
        << "the capture and the camera go on as they were";
    WaitForLiveImages(2);
    ShowCameraPage("Acquisition");
    Click(timeLapse);
    ASSERT_SOON(timeLapse->text() == idleText, 30000) << "the time-lapse ended";
    EXPECT_SOON(Shown().milliseconds != general.milliseconds, 30000) << "the physics area's own exposure";
    WaitForLiveImages(3);
}

// The start after one of the journeys above: run on its own it has nothing
// to continue.
TEST_F(SettingsJourneys, NextStartShowsTheExposureAndGainSetBefore)
{
    const QByteArray cameras = qgetenv("VISTRAND_JOURNEY_CAMERAS");
    if (cameras.isEmpty())
        GTEST_SKIP() << "run by the exposure journeys as their next start";
    StartProgramAgain(cameras);
    const ExposureShown shown = Shown();
    EXPECT_NEAR(qEnvironmentVariable("VISTRAND_JOURNEY_EXPOSURE_MS").toDouble(), shown.milliseconds, 1e-6);
    EXPECT_EQ(qEnvironmentVariable("VISTRAND_JOURNEY_GAIN"), shown.gain);
    EXPECT_NEAR(qEnvironmentVariable("VISTRAND_JOURNEY_EXPOSURE_MS").toDouble(),
                DeviceCore::GetInstance()->GetExposureTime(), 1e-3)
        << "the camera's exposure";
}

// The wheel turned over the side docks' pages of a laptop screen, as a user
// scrolls them to find a setting: over each combo box and spin box on the
// way (the camera pages, the right dock's pages of the physics area with
// the spectrometer's panes and the Spectrum page's property table, and the
// pages of an opened still) the page scrolls and the value stays; "Line
// Style" of the property table keeps "Solid Line".
TEST_F(SettingsJourneys, TheWheelOverTheDocksScrollsTheirPagesAndChangesNoValueOnTheWay)
{
    StartProgram("spectra2048:1024x256");
    ChooseUseArea("radioButtonPhysics");
    ShowAtScreenSize(QSize(1366, 768));
    ShellFrame* shell = ShellFrame::GetInstance();
    QTabWidget* right = shell->GetRightTabWidget();
    ASSERT_SOON(right->count() == 4, 10000) << "the physics area brought no Spectrum tab";
    if (!right->isVisible())
        Click(Find<QAbstractButton>("analysisPushButton"));

    // The property table's Line Style, as the user met it.
    ClickTab(right, "Spectrum");
    auto* page = qobject_cast<QScrollArea*>(right->currentWidget());
    ASSERT_TRUE(page);
    QWidget* lineStyle = nullptr;
    for (QTreeWidget* table : page->findChildren<QTreeWidget*>())
        for (QTreeWidgetItem* row : table->findItems("Line Style", Qt::MatchExactly | Qt::MatchRecursive))
            lineStyle = table->itemWidget(row, 1);
    ASSERT_TRUE(qobject_cast<QComboBox*>(lineStyle)) << "no Line Style editor in the Spectrum page's property table";
    ASSERT_EQ("Solid Line", static_cast<QComboBox*>(lineStyle)->currentText());
    QStringList faults = WheelOver(page, lineStyle, "right/Spectrum");
    EXPECT_EQ("Solid Line", static_cast<QComboBox*>(lineStyle)->currentText());

    int controls = 0;
    faults << WheelOverPages(right, "right", controls);
    faults << WheelOverPages(shell->GetCameraUI()->GetCameraTabWidget(), "camera", controls);
    // The still's pages of the same dock, with a still opened.
    const QString still = QDir::homePath() + "/still.png";
    QImage picture(320, 240, QImage::Format_Grayscale8);
    picture.fill(90);
    ASSERT_TRUE(picture.save(still));
    ClickTab(shell->GetBottomTabWidget(), shell->GetBottomTabWidget()->tabText(0));
    // In the physics area the still opens in the spectral view.
    OpenFromFileView(still);
    ASSERT_SOON(shell->GetImageUI()->GetImageTabWidget()->isVisible(), 30000) << "no still pages shown";
    faults << WheelOverPages(shell->GetImageUI()->GetImageTabWidget(), "image", controls);
    EXPECT_GT(controls, 20) << "few controls were passed";
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " fault(s):\n" << faults.join("\n");
}
