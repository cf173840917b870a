// The still image's background subtraction pane (its switches and paths are
// ImageConfigManager settings; the result is checked with numpy) and the
// launcher of the multi-image modes (its messages are answered by the test
// before the document's mode may change).
#include "StillPaneFixture.h"

#include "CommonKit.h"
#include "ImageConfigManager.h"
#include "PanelDeck.h"
#include "SettingsHub.h"
#include "image/AdvancedProcessUI.h"
#include "image/ImageSubtractBackgroundUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// A background and a reference for grey16 (64 x 48, 16-bit).
const char* kSubtrahends = R"PY(
import sys, os, numpy as np, tifffile
rng = np.random.default_rng(74)
for name, top in (('background16', 30000), ('reference16', 12000)):
    tifffile.imwrite(os.path.join(sys.argv[1], name + '.tif'), rng.integers(0, top, (48, 64), dtype=np.uint16))
print('ok')
)PY";

// The manager is one object for the whole process, so flags and paths set by one test are still
// there in the next one.
ImageConfigManager* Settings()
{
    return ImageConfigManager::GetInstance();
}

// Pairs the still-image frame with the subtraction pane. The tests click the pane's widgets and
// compare three places: the widgets themselves, the ImageConfigManager and the settings file.
class SubtractBackgroundPane : public StillPaneTest<ImageSubtractBackgroundUI>
{
protected:
    SubtractBackgroundPane() : StillPaneTest(&PanelDeck::GetImageSubtractBackgroundUI) {}
    void SetUp() override
    {
        // Both flags are cleared before the base SetUp, because that call builds the pane and a
        // flag left on by an earlier test would show in it. The two paths are not cleared, so a
        // test that depends on them sets them itself.
        Settings()->SetBackgroundImageChecked(false);
        Settings()->SetReferenceImageChecked(false);
        StillPaneTest::SetUp();
        // The files go into the fixture's own folder, so Input("background16.tif") finds them just
        // like the generated images.
        ASSERT_EQ("ok", RunPython(kSubtrahends, {dir.path()}));
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QCheckBox* Box(const char* name) const { return Find<QCheckBox>(name); }
    // The flags as saved in the settings file.
    static QString SavedFlags()
    {
        // Reads the stored keys instead of asking the manager, so a flag that changed in the
        // manager but was not saved is noticed. The background flag comes first, and a key that
        // was never written gives an empty string, not "false".
        QSettings file(CommonKit::GetConfigurePath("ImageConfigManager"), QSettings::IniFormat);
        return file.value("backgroundImageCheckedFlag").toString() + " "
               + file.value("referenceImageCheckedFlag").toString();
    }
};

} // namespace

TEST_F(SubtractBackgroundPane, SubtractIsEnabledWhileASwitchIsOnAndEachClickIsSaved)
{
    auto* subtract = Button("pushButtonSubtractBackground");
    EXPECT_FALSE(subtract->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("lineEditBackgroundImagePath")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>("lineEditReferenceImagePath")->isReadOnly());
    EXPECT_TRUE(Button("pushButtonReset")->isEnabled());
    EXPECT_TRUE(Button("pushButtonApply")->isEnabled());

    Box("checkBoxBackgroundImage")->click();
    EXPECT_TRUE(subtract->isEnabled());
    EXPECT_TRUE(Settings()->IsBackgroundImageChecked());
    EXPECT_EQ("true false", SavedFlags());
    // The reference goes on before the background goes off, so one switch stays on throughout and
    // Subtract must stay enabled. It is disabled again once the second switch is off too.
    Box("checkBoxReferenceImage")->click();
    Box("checkBoxBackgroundImage")->click();
    EXPECT_TRUE(subtract->isEnabled());
    EXPECT_EQ("false true", SavedFlags());
    Box("checkBoxReferenceImage")->click();
    EXPECT_FALSE(subtract->isEnabled());

    // A refresh shows the stored state, whoever changed it.
    Settings()->SetReferenceImageChecked(true);
    Settings()->SetReferenceImagePath(Input("reference16.tif"));
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Box("checkBoxReferenceImage")->isChecked());
    EXPECT_EQ(Input("reference16.tif"), Find<QLineEdit>("lineEditReferenceImagePath")->text());
    EXPECT_TRUE(subtract->isEnabled());
}

TEST_F(SubtractBackgroundPane, BrowsingChoosesThePathAndACancelKeepsIt)
{
    for (const char* which : {"Background", "Reference"}) {
        const QByteArray button = QByteArray("pushButtonBrowse") + which + "ImagePath";
        const QByteArray field = QByteArray("lineEdit") + which + "ImagePath";
        const QString chosen = Input(QString(which).toLower() + "16.tif");
        // The answer has to be in place before the click, since the click is what opens the file
        // dialog.
        AnswerNextFileDialog(chosen);
        Button(button.constData())->click();
        EXPECT_EQ(chosen, Find<QLineEdit>(field.constData())->text()) << which;
        // An empty path stands for a cancelled dialog; the field must still show the file chosen
        // just before.
        AnswerNextFileDialog(QString());
        Button(button.constData())->click();
        EXPECT_EQ(chosen, Find<QLineEdit>(field.constData())->text()) << which;
    }
    // Checked after both rounds, so a Browse button that stored its file under the other image's
    // path would be caught.
    EXPECT_EQ(Input("background16.tif"), Settings()->GetBackgroundImagePath());
    EXPECT_EQ(Input("reference16.tif"), Settings()->GetReferenceImagePath());
}

TEST_F(SubtractBackgroundPane, SubtractMatchesNumpyResetRestoresAndApplyCommits)
{
    Open("grey16.tif");
    // ShownMat clones the matrix, so the subtractions that follow cannot alter this copy.
    const cv::Mat original = ShownMat();
    Settings()->SetBackgroundImagePath(Input("background16.tif"));
    Settings()->SetReferenceImagePath(Input("reference16.tif"));
    // Groups of: the shown image, the input, the background or "-", the
    // reference or "-".
    const char* check = R"PY(
def check(args):
    out, image = load(args[0]).astype(np.int64), load(args[1]).astype(np.int64)
    for path in args[2:]:
        if path != '-':
            image = np.clip(image - load(path).astype(np.int64), 0, 65535)
    return 'ok' if load(args[0]).dtype == np.uint16 and np.array_equal(out, image) else 'differs'
)PY";
    // Four arguments per subtraction, checked together at the end; Shown() writes a new file at
    // each call, so earlier results are not overwritten. The script works in 64-bit integers and
    // clips after each step: 1000 - 4000 gives -3000 and becomes 0, where 16-bit arithmetic would
    // wrap to 62536.
    QStringList groups;
    Box("checkBoxBackgroundImage")->click();
    Button("pushButtonSubtractBackground")->click();
    groups << Shown() << Input("grey16.tif") << Input("background16.tif") << "-";
    Button("pushButtonReset")->click();
    EXPECT_TRUE(SameMat(original, ShownMat()));

    // Reset leaves the switches as they were, so this click turns the background off and the next
    // one turns the reference on. The group below therefore has "-" for the background.
    Box("checkBoxBackgroundImage")->click();
    Box("checkBoxReferenceImage")->click();
    Button("pushButtonSubtractBackground")->click();
    groups << Shown() << Input("grey16.tif") << "-" << Input("reference16.tif");
    Button("pushButtonReset")->click();
    EXPECT_TRUE(SameMat(original, ShownMat()));
    // Subtracting and resetting touch the current matrix; the committed one must still be the
    // opened image until Apply.
    EXPECT_TRUE(SameMat(original, CommittedMat()));

    // The reference is still on from the round before, so both images are now subtracted.
    Box("checkBoxBackgroundImage")->click();
    Button("pushButtonSubtractBackground")->click();
    const cv::Mat both = ShownMat();
    groups << Shown() << Input("grey16.tif") << Input("background16.tif") << Input("reference16.tif");
    EXPECT_EQ("ok", Check(check, 4, groups));

    Button("pushButtonApply")->click();
    EXPECT_TRUE(SameMat(both, CommittedMat()));
    // Reset goes back to the committed matrix, which after Apply is the subtracted one and no
    // longer the opened file.
    Button("pushButtonReset")->click();
    EXPECT_TRUE(SameMat(both, ShownMat())) << "applied: Reset keeps it";
}

TEST_F(SubtractBackgroundPane, ResetAndApplyWithoutAnImageChangeNothing)
{
    // No test image is opened here, yet both buttons are enabled, so their handlers must cope with
    // an empty document.
    ASSERT_TRUE(Document()->IsNonImage());
    Button("pushButtonReset")->click();
    Button("pushButtonApply")->click();
    EXPECT_TRUE(Document()->IsNonImage());
}

namespace {

class AdvancedProcessPane : public StillPaneTest<AdvancedProcessUI>
{
protected:
    AdvancedProcessPane() : StillPaneTest(&PanelDeck::GetAdvancedProcessUI) {}
    void SetUp() override
    {
        // Stored before the base SetUp because the pane reads the quality while it is being built.
        // Index 2 is "Stereo High".
        SettingsHub::GetInstance()->SetEDFQuality(2);
        StillPaneTest::SetUp();
    }
};

} // namespace

TEST_F(AdvancedProcessPane, TheStoredQualityIsShownAndAChoiceIsStored)
{
    auto* quality = Find<QComboBox>("comboBoxEDFQuality");
    ASSERT_EQ(3, quality->count());
    // The order matters as much as the names: the stored number is the index in this list, so
    // moving an entry would change what saved settings mean.
    EXPECT_EQ(QStringList({"High", "Stereo Low", "Stereo High"}),
              QStringList({quality->itemText(0), quality->itemText(1), quality->itemText(2)}));
    EXPECT_EQ("Stereo High", quality->currentText());
    quality->setCurrentIndex(1);
    EXPECT_EQ(1, SettingsHub::GetInstance()->GetEDFQuality());
    // Read once: a later change elsewhere shows in the next pane only.
    SettingsHub::GetInstance()->SetEDFQuality(0);
    pane->UpdatePanelDeck();
    EXPECT_EQ(1, quality->currentIndex());
    std::unique_ptr<QWidget> next(PanelDeck::GetAdvancedProcessUI(nullptr));
    EXPECT_EQ(0, Child<QComboBox>(next.get(), "comboBoxEDFQuality")->currentIndex());
}

TEST_F(AdvancedProcessPane, EachButtonShowsItsMessageAndOnlyThenSetsTheMode)
{
    const struct
    {
        const char* button;
        const char* title;
        const char* text;
        int mode;
    } rows[] = {
        {"pushButtonEDF", "EDF", "different depth of field to focus stacking.", 1},
        {"pushButtonHDR", "HDR", "different exposures to reconstruct a picture with light and dark details.", 2},
        {"pushButtonStitch", "Image Stitching", "overlapping fields of view to produce a segmented panorama", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Back to 0 for each row; otherwise the HDR row would start with the 1 left by EDF and the
        // check made during the message would fail.
        Document()->SetAdvancedProcessType(0);
        QString shown;
        // No row uses -1, so it cannot be mistaken for a mode read while the message was open.
        int modeWhileShown = -1;
        // Set up before the click, as the message blocks inside it. The callback runs during that
        // click, so the locals it captures by reference are still alive.
        auto answered = AnswerNextModal([&](QWidget* message) {
            modeWhileShown = Document()->GetAdvancedProcessType();
            // Gathers the text of all labels, so the checks below do not depend on which label
            // holds the heading and which the explanation.
            for (QLabel* label : message->findChildren<QLabel*>())
                shown += label->text() + "\n";
            static_cast<QDialog*>(message)->accept();
        });
        Find<QPushButton>(row.button)->click();
        ASSERT_TRUE(*answered);
        // The mode must still be 0 while the message is open and take the row's value once it has
        // been accepted.
        EXPECT_EQ(0, modeWhileShown);
        EXPECT_TRUE(shown.contains(row.title)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(row.text)) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Please select multiple images of the same size")) << shown.toStdString();
        EXPECT_EQ(row.mode, Document()->GetAdvancedProcessType());
    }
    EXPECT_FALSE(Find<QPushButton>("pushButtonStitch")->toolTip().isEmpty());
}
