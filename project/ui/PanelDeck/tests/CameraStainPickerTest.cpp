// The live pseudo-colour pane on a simulated 8-bit camera: the chosen
// palette colours the live frames (compared with the .pal file applied by
// numpy), Apply off still hands the palette on, and the pane follows the
// save thread.
#include "PaneFixture.h"

#include "camera/CameraStainPicker.h"
#include "camera/HVCamStainPicker.h"
#include "DyeManager.h"
#include "DyeParameterManager.h"
#include "FrameSaveManager.h"
#include "IntensityManager.h"
#include "PanelDeck.h"
#include "USBDeviceCore.h"
#include "../../../manager/LiveView/tests/FrameBlock.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <vector>

namespace {

// Clicks in the pane's inner picker change the dye record held by DyeManager, and IntensityManager
// then colours frames with the palette that the record names. The tests set the record directly
// where they need a starting state, call UpdatePanelDeck so that the pane takes it over, and then
// click. Record and managers are singletons that outlive the pane, which is why TearDown has to
// undo the Apply state.
class CameraStainPickerTest : public ShownPaneFixture<Probe<USBDeviceCore>, CameraStainPicker>
{
protected:
    CameraStainPickerTest() : ShownPaneFixture("orvek880:64x48", &PanelDeck::GetCameraStainPicker) {}

    void TearDown() override
    {
        // Apply left on would carry over into the next test through the shared record.
        Record()->SetDyeChecked(false);
        ShownPaneFixture::TearDown();
    }
    static DyeConfigManager* Record() { return DyeManager::GetInstance()->GetDyeConfigManager(); }
    template <typename T>
    T* FindInPicker(const char* name) const
    {
        // Searches below the inner picker, not below the pane itself.
        return Child<T>(pane->Picker(), name);
    }
    // A 64 x 48 8-bit raw frame through the live pseudo colour; its bytes
    // before and after go to the two files.
    bool ColourFrame(const QString& rawPath, const QString& shownPath)
    {
        // The coloured frame is read back from this same memory, so it needs room for 64 * 48 * 3
        // = 9216 bytes.
        FrameBlock block(64, 48, 1, 1, 3);
        // 7 and 256 share no factor, so 256 pixels in a row take each grey value once; pixel 37
        // gets 259 % 256 = 3. The 3072 pixels run through the whole palette 12 times.
        for (int i = 0; i < 64 * 48; ++i)
            block.Pixels()[i] = uint8_t((i * 7) % 256);
        QFile raw(rawPath);
        if (!raw.open(QIODevice::WriteOnly) || raw.write(reinterpret_cast<char*>(block.Pixels()), 64 * 48) != 64 * 48)
            return false;
        raw.close();
        // Colours the block in place, so the raw bytes must be on disk before this call.
        IntensityManager::GetInstance()->DoImagePseudo(block.frame, block.Size());
        QFile shown(shownPath);
        // The channel count comes first: a frame left with one channel returns false before
        // anything is written.
        return block.frame.channels == 3 && shown.open(QIODevice::WriteOnly) &&
               shown.write(reinterpret_cast<char*>(block.Pixels()), 64 * 48 * 3) == 64 * 48 * 3;
    }
};

} // namespace

TEST_F(CameraStainPickerTest, TheChosenPaletteColoursTheLiveFrame)
{
    // Stops at the first index that gives 8 bits; if none does, the assertion below ends the test.
    for (int index = 0; index < camera->GetBitOfDepthCount() && camera->GetBitOfDepth() != 8; ++index)
        camera->SetBitOfDepth(index);
    ASSERT_EQ(8, camera->GetBitOfDepth());
    pane->UpdatePanelDeck();
    EXPECT_EQ(Record(), pane->Picker()->Record()) << "bound to the live record";
    Record()->SetDyeMode(DyeConfigManager::PseudoMode);
    pane->UpdatePanelDeck();
    FindInPicker<QCheckBox>("checkBoxApply")->click();
    FindInPicker<QPushButton>("pushButtonPseudoRed")->click();
    ASSERT_TRUE(DyeManager::GetInstance()->IsPseudoChecked());

    QTemporaryDir folder;
    ASSERT_TRUE(ColourFrame(folder.filePath("raw"), folder.filePath("shown")));
    const QString checked = RunPython(R"PY(
import sys, numpy as np
palette = np.array([[int(v) for v in line.split()] for line in open(sys.argv[1]) if line.strip()], dtype=np.uint8)
raw = np.fromfile(sys.argv[2], dtype=np.uint8)
shown = np.fromfile(sys.argv[3], dtype=np.uint8).reshape(-1, 3)
expected = palette[raw][:, ::-1]
assert np.array_equal(shown, expected), np.argwhere(shown != expected)[:5]
print('ok')
)PY",
                                      {QStringLiteral(VISTRAND_SOURCE_DIR "/project/other/SettingsHub/pal/red.pal"),
                                       folder.filePath("raw"), folder.filePath("shown")});
    EXPECT_EQ("ok", checked);
}

TEST_F(CameraStainPickerTest, ApplyOffStillHandsThePaletteToTheLiveTable)
{
    Record()->SetDyeMode(DyeConfigManager::PseudoMode);
    Record()->SetDyeChecked(true);
    Record()->SetPseudoIndex(3);
    pane->UpdatePanelDeck();
    // Created after the setup, so the one expected signal comes from the click alone.
    QSignalSpy handed(IntensityManager::GetInstance(), &IntensityManager::SignalPseudoColorsUpdate);
    FindInPicker<QCheckBox>("checkBoxApply")->click(); // off
    EXPECT_FALSE(Record()->IsApply());
    ASSERT_EQ(1, handed.count());
    EXPECT_EQ(DyeManager::GetInstance()->GetPseudoColor(), handed.last().at(0).value<QVector<QColor>>())
        << "the palette the live record names now";
}

TEST_F(CameraStainPickerTest, DisabledWhileTheSaveThreadRuns)
{
    pane->UpdatePanelDeck();
    EXPECT_TRUE(pane->isEnabled());
    // Emitting the signal stands in for a running save thread. The pane reacts once events are
    // processed, so it is still enabled on the next line.
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(true);
    EXPECT_TRUE(pane->isEnabled()) << "queued";
    QApplication::processEvents();
    EXPECT_FALSE(pane->isEnabled());
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(false);
    QApplication::processEvents();
    EXPECT_TRUE(pane->isEnabled());
}
