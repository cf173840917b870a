// The live histogram pane on simulated cameras: the hand-over of the
// histogram record (swap, scaling, colour, statistics, bad records), the
// shown bit range with zoom, the level boxes and their guard, automatic
// levels with the ignored percentage, channels, defaults, the pane off while
// live processing runs, and handlers without a camera.
#include "camera/CameraLevelsChart.h"

#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "HistogramCalculateManager.h"
#include "HistogramDrawUI.h"
#include "LevelsChart.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "ShotPipeline.h"
#include "ShotStore.h"
#include "Soon.h"
#include "USBDeviceCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kBins = HistogramCalculateManager::kBins;

// A USB camera whose bit depth a test may replace.
class LevelsCamera : public Probe<USBDeviceCore>
{
public:
    using Probe::Probe;
    // Zero, the initial value, leaves the simulated camera's own depth in force.
    int GetBitOfDepth() override { return bits > 0 ? bits : Probe::GetBitOfDepth(); }
    int bits = 0;
};

// A histogram record as the producer leaves it: `work` just filled.
struct Record {
    // Runs after all members are constructed, so the pointers into the two vectors and to the
    // mutex are valid. They point into this very object, so the vectors must not be resized and
    // the record has to outlive its use by the pane.
    Record()
    {
        info.mutex = &mutex;
        info.display = work.data();
        info.spareDisplay = shown.data();
        info.dataReady = true;
    }
    QMutex mutex;
    std::vector<uint32_t> work = std::vector<uint32_t>(kBins, 0);
    std::vector<uint32_t> shown = std::vector<uint32_t>(kBins, 0);
    HISTOGRAM_INFO info;
};

class LevelsPane : public ShownPaneFixture<LevelsCamera, CameraLevelsChart>
{
protected:
    // The camera is a parameter so that the monochrome fixture can reuse everything else.
    LevelsPane(const char* cameras = "vantor8:128x96") : ShownPaneFixture(cameras, &PanelDeck::GetCameraLevelsChart) {}
    void SetUp() override
    {
        ShownPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        pane->UpdatePanelDeck();
    }
    template <typename T>
    T* Get(const char* name) const
    {
        return Find<T>(name);
    }
    const std::vector<int>& Drawn() const { return pane->Chart()->Plot()->ShownBins(); }
    QString Text(const char* name) const { return Get<QLabel>(name)->text(); }
};

// A delivery exchanges the two buffer pointers, clears dataReady and draws from what is now
// spareDisplay. Bins are scaled so that the largest count becomes 1000: with a largest count of
// 4000, a bin of 4000 draws as 1000 and one of 1000 as 250. The later steps set dataReady again by
// hand, playing the producer.
TEST_F(LevelsPane, DeliverySwapsTheBuffersAndDrawsScaledBins)
{
    EXPECT_EQ(DockShell::PANE_CAMERA_HISTOGRAM, pane->GetPanelDeckType());
    EXPECT_EQ("Histogram(Live)", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(nullptr, pane->GetFrame()); // no title strip or content frame

    Record record;
    // Twelve bits mean levels 0 to 4095, so bin 4096 is the first one outside.
    record.info.bits = 12;
    record.info.channel = 2;
    // The lowest filled bin is 10, not 7, so the label shows that the pane prints the record's
    // figures and does not work them out from the bins.
    record.info.firstLevel = 7;
    record.info.lastLevel = 4000;
    record.info.mean = 123.456;
    record.info.standardDeviation = 7.89012;
    record.info.smallestCount = 0;
    record.info.largestCount = 4000;
    record.work[10] = 4000;
    record.work[20] = 1000;
    record.work[4095] = 3;
    record.work[4096] = 4000; // beyond 12 bits: not drawn
    pane->slotUpdateLevelsChart(&record.info);

    // The filled buffer is now the one being shown, and the producer gets the other to fill next.
    EXPECT_EQ(record.work.data(), record.info.spareDisplay);
    EXPECT_EQ(record.shown.data(), record.info.display);
    EXPECT_FALSE(record.info.dataReady);
    ASSERT_EQ(size_t(kBins), Drawn().size());
    EXPECT_EQ(1000, Drawn()[10]);
    EXPECT_EQ(250, Drawn()[20]);
    EXPECT_EQ(0, Drawn()[4095]); // 3 x 1000 / 4000 truncated
    EXPECT_EQ(0, Drawn()[4096]);
    EXPECT_EQ(QColor(Qt::green), pane->Chart()->Plot()->BarColor());
    EXPECT_EQ("7", Text("minimumValue"));
    EXPECT_EQ("4000", Text("maximumValue"));
    EXPECT_EQ("123.46", Text("meanValue"));
    EXPECT_EQ("7.890", Text("stdDevValue"));
    const QSize frame = ShotStore::GetInstance()->CurrentFrameSize();
    // The count is the pixel number of the current frame, not the sum of the bins, which would be
    // 9003 here.
    EXPECT_EQ(QString::number(frame.width() * frame.height()), Text("countValue"));

    // A delivery whose buffer an earlier one took changes nothing.
    pane->slotUpdateLevelsChart(&record.info);
    // With dataReady already false a second swap would put the other buffer here and show old
    // data.
    EXPECT_EQ(record.work.data(), record.info.spareDisplay);

    // All bins zero: zeros, no division.
    record.info.dataReady = true;
    record.info.largestCount = 0;
    pane->slotUpdateLevelsChart(&record.info);
    EXPECT_EQ(record.shown.data(), record.info.spareDisplay);
    EXPECT_EQ(std::vector<int>(size_t(kBins), 0), Drawn());

    // A bad record reads no bin beyond the 65,536 and picks a valid colour.
    std::fill(record.work.begin(), record.work.end(), 5u);
    // A depth of 40 must be cut to what the buffer holds, and the last bin is still drawn. The
    // largest count is still 0 from the step before, yet a bin of 5 comes out at 1000: no division
    // by zero and nothing above full scale.
    record.info.bits = 40;
    record.info.channel = 9;
    record.info.dataReady = true;
    pane->slotUpdateLevelsChart(&record.info);
    EXPECT_EQ(1000, Drawn()[kBins - 1]);
    EXPECT_EQ(QColor(Qt::blue), pane->Chart()->Plot()->BarColor());
    record.info.bits = -3;
    // Channels outside 0 to 3 go to the nearest end: 9 gives the blue of channel 3, -1 the grey of
    // channel 0.
    record.info.channel = -1;
    record.info.dataReady = true;
    pane->slotUpdateLevelsChart(&record.info);
    EXPECT_EQ(QColor(Qt::gray), pane->Chart()->Plot()->BarColor());

    // No display buffer: ignored.
    record.info.spareDisplay = nullptr;
    record.info.dataReady = true;
    pane->slotUpdateLevelsChart(&record.info);
    // Still true, so the pane returned before taking the record.
    EXPECT_TRUE(record.info.dataReady);
}

TEST_F(LevelsPane, TwelveBitCameraOffersTwelveToFiveBitsAndZoomStopsAtBothEnds)
{
    camera->bits = 12;
    // The shown range lives in the DeviceProfile singleton and may hold a value from an earlier
    // test, so it is set before the refresh reads it.
    DeviceProfile::GetInstance()->SetAxisShowBit(12);
    pane->UpdatePanelDeck();
    QComboBox* range = Get<QComboBox>("comboBoxShowRange");
    QStringList items;
    for (int i = 0; i < range->count(); ++i)
        items << range->itemText(i);
    EXPECT_EQ(QStringList({"12bit", "11bit", "10bit", "9bit", "8bit", "7bit", "6bit", "5bit"}), items);
    EXPECT_EQ("12bit", range->currentText());

    Get<QPushButton>("pushButtonZoomOut")->click();
    EXPECT_EQ("12bit", range->currentText());
    EXPECT_EQ(12, DeviceProfile::GetInstance()->GetAxisShowBit());
    Get<QPushButton>("pushButtonZoomIn")->click();
    EXPECT_EQ("11bit", range->currentText());
    EXPECT_EQ(11, DeviceProfile::GetInstance()->GetAxisShowBit());
    // Six clicks lead from 11 to 5 bits; the other four must change nothing.
    for (int i = 0; i < 10; ++i)
        Get<QPushButton>("pushButtonZoomIn")->click();
    EXPECT_EQ("5bit", range->currentText());
    EXPECT_EQ(5, DeviceProfile::GetInstance()->GetAxisShowBit());

    // A new depth resets the shown range to the whole depth.
    camera->bits = 8;
    // The range stood at 5 bits. With a depth of 8 the list runs from 8 down to 5, four entries,
    // and the selection jumps to 8.
    pane->sltDepth();
    EXPECT_EQ(4, range->count());
    EXPECT_EQ("8bit", range->currentText());
}

// Property 10 is the left level and 11 the right. A box that would meet or cross the other level
// is set one step short of it: 500 against a right level of 400 becomes 399, and 100 against a
// left level of 100 becomes 101. The corrected number goes to the camera and back into the box.
TEST_F(LevelsPane, LevelBoxesKeepTheLevelsApart)
{
    camera->SetPropValue(10, 0, 0);
    camera->SetPropValue(11, 400, 0);
    pane->sltUpdate();
    Get<QSpinBox>("spinBoxMin")->setValue(500);
    EXPECT_EQ(399, SimProp(10, 0));
    EXPECT_EQ(399, Get<QSpinBox>("spinBoxMin")->value());

    camera->SetPropValue(10, 100, 0);
    pane->sltUpdate();
    Get<QSpinBox>("spinBoxMax")->setValue(100);
    EXPECT_EQ(101, SimProp(11, 0));
    EXPECT_EQ(101, Get<QSpinBox>("spinBoxMax")->value());

    // The chart's handles: a left level at or above the right one is refused.
    HLCAM_Sim_ResetCallCounts();
    // The right level is 101 at this point, so 101 is the boundary case. The chart's handle is
    // refused outright, where the box would have been corrected to 100.
    pane->slotSetLeftValue(101);
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    pane->slotSetRightValue(300);
    EXPECT_EQ(300, SimProp(11, 0));
}

// A refresh must not overwrite a number the user is still typing, so the minimum box is skipped
// while it has the focus and catches up with the camera on the next refresh after losing it.
TEST_F(LevelsPane, FocusedLevelBoxIsLeftAloneByTheRefresh)
{
    QSpinBox* minimum = Get<QSpinBox>("spinBoxMin");
    camera->SetPropValue(11, 1000, 0);
    camera->SetPropValue(10, 20, 0);
    pane->sltUpdate();
    ASSERT_EQ(20, minimum->value());
    // Focus events are sent by hand, since a test window may not get the real focus from the
    // desktop.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(minimum, &in);
    camera->SetPropValue(10, 30, 0);
    pane->sltUpdate();
    EXPECT_EQ(20, minimum->value());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(minimum, &out);
    pane->sltUpdate();
    EXPECT_EQ(30, minimum->value());
}

TEST_F(LevelsPane, IgnorePercentageRoundsUpWhenRising)
{
    QDoubleSpinBox* ignore = Get<QDoubleSpinBox>("doubleSpinBoxIgnore");
    ASSERT_FALSE(ignore->isHidden());
    EXPECT_DOUBLE_EQ(0.0, ignore->minimum());
    EXPECT_DOUBLE_EQ(10.0, ignore->maximum());
    EXPECT_EQ("0.10", ignore->text());
    struct Case {
        int current; // hundredths
        double typed;
        int stored;
    } cases[] = {
        {10, 0.20, 22}, // rising: +0.02
        {10, 0.05, 5},  // falling: truncated
        {10, 0.10, 10}, // unchanged
        {50, 0.29, 28}, // 0.29 x 100 is 28.999...
        {0, 0.29, 31},
        {990, 10.0, 1000}, // capped by the camera's range
    };
    for (const Case& c : cases) {
        // The stored value decides between rising and falling, so it is set anew for each case.
        camera->SetPropValue(42, c.current, 0);
        // The slot is called directly because a spin box emits nothing when it is set to the value
        // it already shows.
        pane->on_doubleSpinBoxIgnore_valueChanged(c.typed);
        EXPECT_EQ(c.stored, SimProp(42, 0)) << c.current << " " << c.typed;
        // The box shows what the camera stored, so a typed 0.20 turns into 0.22.
        EXPECT_DOUBLE_EQ(c.stored / 100.0, ignore->value()) << c.typed;
    }

    // Automatic levels write the shown percentage with them.
    camera->SetPropValue(42, 250, 0);
    pane->sltUpdate();
    Get<QCheckBox>("checkBoxAutoMax")->click();
    EXPECT_TRUE(camera->IsAutoRightLevel());
    EXPECT_FALSE(camera->IsAutoLeftLevel());
    // Writing the percentage along with the automatic levels must not add the rising 0.02 again,
    // or 250 would creep upwards.
    EXPECT_EQ(250, SimProp(42, 0));
    // The automatic side takes its box away from the user. One automatic side is enough to enable
    // the percentage, and Default, which turns both off, disables it.
    EXPECT_FALSE(Get<QSpinBox>("spinBoxMax")->isEnabled());
    EXPECT_TRUE(ignore->isEnabled());

    Get<QPushButton>("pushButtonDefault")->click();
    EXPECT_EQ(10, SimProp(42, 0));
    EXPECT_EQ("0.10", ignore->text());
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_LEVELS));
    EXPECT_FALSE(ignore->isEnabled());
}

TEST_F(LevelsPane, ChannelButtonsWriteTheChannelAndColourTheCurve)
{
    EXPECT_EQ("RGB", Get<QPushButton>("pushButtonRGB")->text());
    struct Case {
        const char* button;
        int channel;
        Qt::GlobalColor colour;
    } cases[] = {{"pushButtonGreen", 2, Qt::green}, {"pushButtonRed", 1, Qt::red},
                 {"pushButtonBlue", 3, Qt::blue}, {"pushButtonRGB", 0, Qt::gray}};
    for (const Case& c : cases) {
        Get<QPushButton>(c.button)->click();
        EXPECT_EQ(c.channel, SimCapa(HLCAM_CAPA_CURRENT_CHANNEL)) << c.button;
        // The four buttons act as one group: the clicked one is checked and the other three are
        // not.
        for (const char* other : {"pushButtonRGB", "pushButtonRed", "pushButtonGreen", "pushButtonBlue"})
            EXPECT_EQ(QByteArray(other) == c.button, Get<QPushButton>(other)->isChecked()) << c.button;
        Record record;
        // The curve takes its colour from the channel in the delivered record, so the record has
        // to carry the channel just chosen.
        record.info.channel = c.channel;
        record.work[1] = 1;
        pane->slotUpdateLevelsChart(&record.info);
        EXPECT_EQ(QColor(c.colour), pane->Chart()->Plot()->BarColor()) << c.button;
    }
    Get<QComboBox>("comboBoxDrawType")->setCurrentIndex(1);
    EXPECT_TRUE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    Get<QPushButton>("pushButtonDefault")->click();
    EXPECT_FALSE(HistogramCalculateManager::GetInstance()->IsLogarithmHistogram());
    EXPECT_EQ(0, Get<QComboBox>("comboBoxDrawType")->currentIndex());
}

TEST_F(LevelsPane, LiveProcessingTurnsThePaneAndTheHistogramOff)
{
    HISTOGRAM_INFO* info = HistogramCalculateManager::GetInstance()->GetHistogramInfo();
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_TRUE(info->statisticsOn);
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_HISTOGRAM));

    QTemporaryDir saves;
    FileSaveManager* files = FileSaveManager::GetInstance();
    // Results of the processing go to a temporary folder that is removed with its object, and the
    // save dialog is off because nobody is there to answer it.
    files->SetSavePath(saves.path());
    files->UpdateActualSavePath(1);
    files->SetUseDialogChecked(false);
    ShotPipeline* process = ShotPipeline::GetInstance();
    // Reports 2^40 bytes of free memory, so that the start does not depend on the machine running
    // the test.
    process->SetAvailableMemoryQuery([] { return qint64(1) << 40; });
    // The preview is started first, because the live processing works on its frames.
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_EQ(1, process->StartProcess(ShotPipeline::kEdf));
    // The pane is not told about the processing here; it looks at the state when it refreshes.
    pane->sltUpdate();
    EXPECT_FALSE(pane->isEnabled());
    EXPECT_FALSE(info->statisticsOn);
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_HISTOGRAM));
    process->StopProcess();
    // Waits until the processing has really ended, otherwise the refresh could still find it
    // running.
    process->wait();
    pane->sltUpdate();
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_TRUE(info->statisticsOn);
}

TEST_F(LevelsPane, WithoutACameraNothingRuns)
{
    LevelsCamera::MakeCurrent(nullptr);
    // Reset after the camera is taken away, so that the level and channel calls of the set-up are
    // not counted.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    for (const char* name : {"pushButtonRGB", "pushButtonRed", "pushButtonDefault", "pushButtonZoomIn"})
        Get<QPushButton>(name)->click();
    Get<QCheckBox>("checkBoxAutoMin")->click();
    Get<QSpinBox>("spinBoxMin")->setValue(7);
    Get<QSpinBox>("spinBoxMax")->setValue(9);
    // The slots the chart's handles and the percentage box lead to are called directly, so their
    // own guards against a missing camera are tested too.
    pane->on_doubleSpinBoxIgnore_valueChanged(1.0);
    pane->slotSetLeftValue(3);
    pane->slotSetRightValue(5);
    pane->slotSetGamma(1.5f);
    pane->sltDepth();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

class MonoLevelsPane : public LevelsPane
{
protected:
    MonoLevelsPane() : LevelsPane("orvek880:128x96") {}
};

// On a monochrome camera the RGB button stays as the single channel, relabelled and checked, and
// the record's untouched channel must draw in grey.
TEST_F(MonoLevelsPane, GrayButtonOnlyAndGrayCurve)
{
    EXPECT_EQ("Gray", Get<QPushButton>("pushButtonRGB")->text());
    for (const char* name : {"pushButtonRed", "pushButtonGreen", "pushButtonBlue"})
        EXPECT_TRUE(Get<QPushButton>(name)->isHidden()) << name;
    EXPECT_TRUE(Get<QPushButton>("pushButtonRGB")->isChecked());
    Record record;
    record.work[3] = 9;
    pane->slotUpdateLevelsChart(&record.info);
    EXPECT_EQ(QColor(Qt::gray), pane->Chart()->Plot()->BarColor());
}

} // namespace
