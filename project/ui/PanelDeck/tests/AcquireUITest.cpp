// The acquisition pane on simulated cameras: its factory, the file-name
// prefix checks, the settings area following the file-saving manager (dialog
// path, totals, delay, wheel), the folder chosen by browsing, captures
// started from the pane (the area locked meanwhile, files in the chosen
// folder under the chosen prefix and name format, RAM saving capped by free
// memory), and the parts hidden for the TDI cameras.
#include "AcquireUIFixture.h"
#include "DockShell.h"
#include "Orvek880DeviceCore.h"
#include "Rundo12KTDIDeviceCore.h"
#include "TitleBar.h"
#include "TriggerManager.h"
#include "../../../other/NoticeBox/tests/SaveDialogDriver.h"

#include "camera/ImageCaptureUI.h"
#include "camera/TimeLapseUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

namespace {

// The pane's tip must match this text exactly, line break included. The nine characters listed in
// it are the ones the prefix test below tries one at a time.
const QString kForbiddenTip = "The file name cannot contain any\nof the following characters:\\/:*?\"<>|";

class AcquirePaneTest : public AcquireUIFixture<Probe<Orvek880DeviceCore>>
{
protected:
    // The simulated frame size comes back in the picture descriptions expected below, such as "png
    // 256x256 uint16", so both must be changed together.
    AcquirePaneTest() : AcquireUIFixture("orvek880:256x256") {}

    QLineEdit* Prefix() const { return Find<QLineEdit>("lineEditFileNamePrefix"); }
    QSpinBox* Box(const char* name) const { return Find<QSpinBox>(name); }
    QWidget* Area() const { return Find<QWidget>("widget"); }
    // The click goes near the top left corner because a radio button takes clicks only on its
    // indicator and label. The default position, the centre, can miss both when the layout
    // stretches the button wider than its text.
    void Click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    // Starts a capture with the capture part's button and waits for its end,
    // checking that the settings area is locked meanwhile.
    void CaptureFromThePane()
    {
        // The ASSERT macros below return from this helper only, not from the test that called it.
        // Each caller therefore checks HasFatalFailure() afterwards before it looks at files.
        auto* button = Child<QPushButton>(pane->findChild<ImageCaptureUI*>(), "pushButtonCaptureImage");
        QTest::mouseClick(button, Qt::LeftButton);
        // Saving must have begun by the time the click returns. The lock of the settings area may
        // follow a little later, which is why it is polled and not checked once.
        ASSERT_TRUE(Saver()->IsSaving());
        EXPECT_SOON(!Area()->isEnabled(), 5000);
        ASSERT_SOON(SaveDone(), 60000);
        EXPECT_SOON(Area()->isEnabled(), 5000);
    }
};

// A plain TEST without the camera fixture: the panes are built and refreshed with no camera set up
// here. Those with a parent belong to it and are deleted with it at the end of the test.
TEST(AcquirePaneFactory, EachCallBuildsANewAcquisitionPaneWithoutTitleStrip)
{
    QWidget parent;
    QWidget* first = PanelDeck::GetAcquireUI(&parent);
    QWidget* second = PanelDeck::GetAcquireUI(&parent);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (QWidget* pane : {first, second}) {
        EXPECT_EQ(&parent, pane->parentWidget());
        auto* shell = qobject_cast<DockShell*>(pane);
        ASSERT_TRUE(shell);
        EXPECT_EQ(DockShell::PANE_ACQUIRE, shell->GetPanelDeckType());
        EXPECT_EQ("Acquisition", shell->GetPanelDeckTitle());
        EXPECT_TRUE(shell->IsSupport());
        EXPECT_FALSE(pane->findChild<TitleBar*>());
        // The four parts, in their order below the settings area.
        ASSERT_TRUE(pane->findChild<ImageCaptureUI*>() && pane->findChild<VideoRecordUI*>() &&
                    pane->findChild<TimeLapseUI*>() && pane->findChild<SaveAsUI*>());
        static_cast<DockShell*>(pane)->UpdatePanelDeck(); // no camera: nothing
    }
    // Without a parent the pane is a window of its own and the caller owns it, so it can be
    // destroyed here to see whether it leaves the pane list.
    std::unique_ptr<QWidget> topLevel(PanelDeck::GetAcquireUI(nullptr));
    EXPECT_TRUE(topLevel->isWindow());
    auto* shell = qobject_cast<DockShell*>(topLevel.get());
    EXPECT_TRUE(DockShell::PaneList().contains(shell));
    topLevel.reset();
    // The pane is gone and `shell` dangles. It serves only as a value to look up in the list and
    // must not be dereferenced here.
    EXPECT_FALSE(DockShell::PaneList().contains(shell));
}

TEST_F(AcquirePaneTest, PartsFollowInTheirOrderAndTheFormShowsTheManager)
{
    auto* layout = Area()->parentWidget()->layout();
    ASSERT_TRUE(layout);
    QStringList order;
    // Layout items that hold no widget, such as spacers or nested layouts, return null from
    // widget() and are passed over, so only the order of the widgets counts.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* widget = layout->itemAt(i)->widget())
            order << widget->metaObject()->className();
    EXPECT_EQ((QStringList{"QWidget", "ImageCaptureUI", "VideoRecordUI", "TimeLapseUI", "SaveAsUI"}), order);
    EXPECT_EQ(FileSaveManager::GetNameFormatList().size(), Find<QComboBox>("comboBoxFileNameFormat")->count());
    // From here on the form is compared with the state that was in place before SetUp refreshed
    // the pane: nothing has been typed or clicked yet.
    EXPECT_EQ(folder.path(), Find<QLineEdit>("lineEditPath")->text());
    EXPECT_EQ("pane", Prefix()->text());
    EXPECT_TRUE(Find<QRadioButton>("radioButtonUseFixedPath")->isChecked());
    EXPECT_TRUE(Find<QLineEdit>("lineEditPath")->isReadOnly());
    EXPECT_EQ(Qt::NoFocus, Find<QLineEdit>("lineEditPath")->focusPolicy());
    EXPECT_EQ(3, Box("spinBoxTotalFrame")->value());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxKeepPreview")->isChecked());
    // isVisibleTo() asks whether the part would show if the pane did, so the answer does not
    // depend on the pane itself being on screen.
    EXPECT_TRUE(Find<QWidget>("SaveAsUI")->isVisibleTo(pane.get()));
    EXPECT_TRUE(Find<QWidget>("TimeLapseUI")->isVisibleTo(pane.get()));
    WriteScreenshot(pane.get(), "acquire_pane"); // VISTRAND_SCREENSHOT_DIR, for a person to look at
}

// The colour that most of the inside of `field` is drawn in, as the pane
// shows it.
QRgb Background(QLineEdit* field)
{
    // The field is rendered as the current style draws it, so the comparison covers what the user
    // sees and not merely the palette's values.
    const QImage drawn = field->grab().toImage();
    QHash<QRgb, int> counts;
    // Three pixels are dropped on each side to keep the frame out of the count. A field of 200 x
    // 20 pixels leaves 194 x 14, or 2716 pixels, among which the background outnumbers text and
    // cursor.
    const QRect inside = drawn.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[drawn.pixel(x, y)];
    // Zero works as a start even if no pixel has that value: counts.value() then gives 0, and the
    // first colour met replaces it.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return most;
}

// The path field takes no typing ("..." sets the folder): it is drawn
// unlike the prefix field beside it, which does take typing, and typing
// into it changes nothing.
TEST_F(AcquirePaneTest, TheCapturePathFieldLooksReadOnly)
{
    auto* path = Find<QLineEdit>("lineEditPath");
    // Both fields must be enabled, or the greyed look of a disabled field could account for the
    // difference in colour.
    ASSERT_TRUE(path->isEnabled() && Prefix()->isEnabled());
    Prefix()->setText(QString());
    // QColor drops the alpha of the pixel value and name() gives "#rrggbb", so a failure prints
    // both colours in readable form.
    EXPECT_NE(QColor(Background(Prefix())).name(), QColor(Background(path)).name())
        << "the read-only path field looks like the editable prefix field";

    QTest::mouseClick(path, Qt::LeftButton);
    // The key events are sent to this widget whether or not it has the focus. It is therefore the
    // read-only state, not the missing focus, that has to turn the typing away.
    QTest::keyClicks(path, "elsewhere");
    EXPECT_EQ(folder.path(), path->text());
    EXPECT_EQ(folder.path(), Files()->GetSavePath());
}

TEST_F(AcquirePaneTest, PrefixIsCutTo64AndRefusedWithAnyForbiddenCharacter)
{
    struct Row {
        QString typed;
        QString stored;
        bool refused;
    };
    const QString seventy(70, QLatin1Char('a'));
    std::vector<Row> rows{{seventy, seventy.left(64), false}, {"Sample_01", "Sample_01", false}};
    // Each forbidden character is tried alone behind "HAL", so one that slips through is named by
    // its own row. The stored prefix has to stay at the "HAL" each row starts from.
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        rows.push_back({QStringLiteral("HAL") + c, "HAL", true});
    for (const Row& row : rows) {
        Files()->SetFileNamePrefix("HAL");
        // The refresh carries the manager's prefix into the field, so that every row starts with
        // field and manager both at "HAL".
        pane->UpdatePanelDeck();
        QToolTip::hideText();
        // setText() emits textChanged but not textEdited, so a check tied to textEdited alone
        // would not run here. The typed case after the loop covers real key presses.
        Prefix()->setText(row.typed);
        EXPECT_EQ(row.stored, Files()->GetFileNamePrefix()) << row.typed.toStdString();
        EXPECT_EQ(row.stored, Prefix()->text()) << row.typed.toStdString();
        if (row.refused) {
            EXPECT_TRUE(QToolTip::isVisible()) << row.typed.toStdString();
            EXPECT_EQ(kForbiddenTip, QToolTip::text());
        } else {
            // A tip being hidden goes after a short delay, so its absence is polled and not tested
            // at once.
            EXPECT_SOON(!QToolTip::isVisible(), 5000) << row.typed.toStdString();
        }
    }

    // Typed: a colon after "HAL" shows the two-line tip and leaves "HAL".
    Files()->SetFileNamePrefix("HAL");
    pane->UpdatePanelDeck();
    Prefix()->setFocus();
    // The cursor goes behind the last letter with nothing selected; a selected "HAL" would be
    // replaced by the key typed next.
    Prefix()->end(false);
    QTest::keyClick(Prefix(), Qt::Key_Colon, Qt::ShiftModifier, 0);
    EXPECT_EQ("HAL", Prefix()->text());
    EXPECT_EQ("HAL", Files()->GetFileNamePrefix());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(kForbiddenTip, QToolTip::text());
    // Typing on without moving the cursor also shows that the refusal left it at the end: from the
    // start of the field the result would be "_2HAL". The accepted text has to take the tip away
    // as well.
    QTest::keyClicks(Prefix(), "_2");
    EXPECT_EQ("HAL_2", Files()->GetFileNamePrefix());
    EXPECT_SOON(!QToolTip::isVisible(), 5000);
}

TEST_F(AcquirePaneTest, DialogPathLocksTheNameAndAmountAndSelectsOneFrame)
{
    // Total time is chosen first so that the dialog path has something to override: it must bring
    // back the frame count and show 1, where the form began with 3 frames.
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    EXPECT_FALSE(Files()->IsTotalFrameChecked());
    // Total time with the fixed path: the frame box stays enabled beside the time fields.
    EXPECT_TRUE(Box("spinBoxTotalFrame")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("widgetTotalTime")->isEnabled());

    Click(Find<QRadioButton>("radioButtonUseDialogPath"));
    EXPECT_TRUE(Files()->IsUseDialog());
    for (const char* name : {"pushButtonBrowse", "lineEditFileNamePrefix", "comboBoxFileNameFormat",
                             "radioButtonTotalFrame", "radioButtonTotalTime", "spinBoxTotalFrame"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QRadioButton>("radioButtonTotalFrame")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("radioButtonUseFixedPath")->isChecked());
    EXPECT_EQ(1, Box("spinBoxTotalFrame")->value());
    EXPECT_FALSE(Find<QWidget>("widgetTotalTime")->isEnabled());

    Click(Find<QRadioButton>("radioButtonUseFixedPath"));
    EXPECT_FALSE(Files()->IsUseDialog());
    EXPECT_TRUE(Find<QWidget>("pushButtonBrowse")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("radioButtonUseDialogPath")->isEnabled());

    // Any trigger mode but the internal one counts frames, whatever is stored.
    Files()->SetTotalFrameChecked(false);
    // Storing the mode and announcing it are separate steps here; the signal is emitted by hand
    // and the pane must answer it. The form then shows the frame count although total time is what
    // has just been stored.
    TriggerManager::GetInstance()->StoreTriggerMode(1);
    emit TriggerManager::GetInstance()->signalTriggerModeChanged();
    EXPECT_TRUE(Find<QRadioButton>("radioButtonTotalFrame")->isChecked());
    // The trigger manager is a singleton that outlives the test, so the mode is put back for
    // whatever runs next in this process.
    TriggerManager::GetInstance()->StoreTriggerMode(0);
}

TEST_F(AcquirePaneTest, TimesAreCorrectedByTheManagerAndTheWheelChangesNothing)
{
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    // With all three boxes at zero the total would be 0 ms. The manager raises it to 1 ms, and the
    // millisecond box has to show that correction.
    for (const char* name : {"spinBoxTotalTimeMinute", "spinBoxTotalTimeSecond", "spinBoxTotalTimeMillisecond"})
        Box(name)->setValue(0);
    EXPECT_EQ(1, Files()->GetTotalTimeInMs());
    EXPECT_EQ(1, Box("spinBoxTotalTimeMillisecond")->value());

    struct Row {
        int minute;
        int second;
        int millisecond;
    };
    // The minutes are set last, when 30 s and 500 ms are already in place. At 119 minutes they
    // stay, 7,170,500 ms in all; at 120 minutes they are cut to zero, because the delay may not
    // pass 7,200,000 ms.
    for (const Row row : {Row{119, 30, 500}, Row{120, 0, 0}}) {
        Box("spinBoxDelayTimeSecond")->setValue(30);
        Box("spinBoxDelayTimeMillisecond")->setValue(500);
        Box("spinBoxDelayTimeMinute")->setValue(row.minute);
        EXPECT_EQ(row.second, Box("spinBoxDelayTimeSecond")->value()) << row.minute;
        EXPECT_EQ(row.millisecond, Box("spinBoxDelayTimeMillisecond")->value()) << row.minute;
        const FileSaveManager::TIME_MIN_S_MS stored = Files()->GetDelayTime();
        EXPECT_EQ(row.minute, stored.minute);
        EXPECT_EQ(row.second, stored.second);
        EXPECT_EQ(row.millisecond, stored.millisecond);
    }

    const FileSaveManager::TIME_MIN_S_MS delay = Files()->GetDelayTime();
    const int format = Files()->GetFileNameFormatIndex();
    for (const char* name : {"spinBoxTotalFrame", "spinBoxTotalTimeMinute", "spinBoxTotalTimeSecond",
                             "spinBoxTotalTimeMillisecond", "spinBoxDelayTimeMinute", "spinBoxDelayTimeSecond",
                             "spinBoxDelayTimeMillisecond", "comboBoxFileNameFormat"}) {
        QWidget* control = Find<QWidget>(name);
        TurnWheel(control, -1);
        TurnWheel(control, 1);
    }
    EXPECT_EQ(delay.minute, Files()->GetDelayTime().minute);
    EXPECT_EQ(1, Files()->GetTotalTimeInMs());
    EXPECT_EQ(3, Files()->GetTotalFrame());
    EXPECT_EQ(format, Files()->GetFileNameFormatIndex());
    EXPECT_EQ(120, Box("spinBoxDelayTimeMinute")->value());
}

TEST_F(AcquirePaneTest, CaptureLandsInTheBrowsedFolderUnderPrefixAndNameFormat)
{
    QTemporaryDir chosen;
    // The answer is arranged before the click because the dialog opens during it. An empty answer
    // stands for a cancelled dialog.
    AnswerNextFileDialog(QString());
    Click(Find<QPushButton>("pushButtonBrowse"));
    EXPECT_EQ(folder.path(), Files()->GetSavePath()) << "a cancelled dialog changes nothing";
    std::shared_ptr<bool> answered = AnswerNextFileDialog(chosen.path());
    Click(Find<QPushButton>("pushButtonBrowse"));
    // The flag tells that a dialog really appeared and was answered; without it, a button that
    // does nothing would show up only as a wrong path.
    ASSERT_TRUE(*answered);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which gives one folder two spellings.
    EXPECT_EQ(QFileInfo(chosen.path()).canonicalFilePath(), QFileInfo(Files()->GetSavePath()).canonicalFilePath());
    EXPECT_EQ(Files()->GetSavePath(), Find<QLineEdit>("lineEditPath")->text());

    Prefix()->setText("cells_");
    Find<QComboBox>("comboBoxFileNameFormat")->setCurrentIndex(4); // "nnnn"
    EXPECT_EQ(4, Files()->GetFileNameFormatIndex());
    Box("spinBoxTotalFrame")->setValue(2);
    CaptureFromThePane();
    if (HasFatalFailure())
        return;
    const QStringList written = FilesBelow(chosen.path(), "*.tif");
    // On failure the message lists every file in the folder, whatever its format, so that files
    // written with another suffix are seen.
    ASSERT_EQ(2, written.size()) << FilesBelow(chosen.path(), "*").join(", ").toStdString();
    // Numbered names: the prefix, "-" and a three-digit running number.
    QStringList names;
    for (const QString& file : written)
        names << QFileInfo(file).fileName();
    EXPECT_EQ((QStringList{"cells_-001.tif", "cells_-002.tif"}), names);
    EXPECT_EQ((QStringList{"tif 256x256 uint16 1", "tif 256x256 uint16 1"}), Read(written));
    EXPECT_TRUE(Written().isEmpty()) << "nothing in the old folder";
}

TEST_F(AcquirePaneTest, RamSavingCapsTheFramesByFreeMemory)
{
    Click(Child<QRadioButton>(SaveAs(), "radioButtonRAM"));
    ASSERT_TRUE(Files()->IsRamSave());
    // 1 MB free: the frame blocks that fit in 0.9 MB.
    freeMemoryMB = 1;
    const qint64 block = ShotStore::GetInstance()->GetSaveFrameSize();
    // The conversion to int drops the part block that no longer fits. For example, a block of 256
    // x 256 pixels at 2 bytes is 131,072 bytes, and 943,718 / 131,072 = 7.2 gives 7 frames.
    const int cap = int(0.9 * 1024 * 1024 / double(block));
    ASSERT_GE(cap, 1);
    // The request has to lie above the cap for the test to mean anything. Manager and box must
    // both come down to the cap as soon as the value is set, before a capture starts.
    Box("spinBoxTotalFrame")->setValue(50);
    EXPECT_EQ(cap, Files()->GetTotalFrame());
    EXPECT_EQ(cap, Box("spinBoxTotalFrame")->value());

    CaptureFromThePane();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(cap, Written("*.tif").size());
}

// The Save As dialog makes its format the only one: the page shows that
// choice at once, and the next capture to the fixed path writes exactly the
// formats the page shows.
TEST_F(AcquirePaneTest, AfterASaveAsCaptureThePageShowsTheFormatThatIsWrittenNext)
{
    Files()->SetSaveFormat(2); // TIF alone
    pane->UpdatePanelDeck();
    auto* capture = pane->findChild<ImageCaptureUI*>();
    const char* const boxes[] = {"checkBoxHVR", "checkBoxTIF", "checkBoxPNG", "checkBoxJPG", "checkBoxDICOM"};
    // The boxes are read anew at each call and named in the order of the array, so the same lambda
    // shows the page before and after each capture.
    const auto ticked = [&] {
        QStringList names;
        for (const char* name : boxes)
            if (Child<QCheckBox>(capture, name)->isChecked())
                names << name;
        return names;
    };
    // The start is checked so that the PNG tick seen later can only come from the dialog's choice.
    ASSERT_EQ(QStringList{"checkBoxTIF"}, ticked());

    QTemporaryDir chosen;
    Click(Find<QRadioButton>("radioButtonUseDialogPath"));
    // Choosing the dialog path opens nothing yet; the dialog comes with the capture, so its answer
    // is arranged in between. The name has no suffix, which leaves the format to the filter.
    std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog(chosen.filePath("still"), false, "PNG(*.png)");
    CaptureFromThePane();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(run->shown);
    // The pattern takes in every file, so a TIF written beside the PNG under the earlier setting
    // would fail here.
    EXPECT_EQ((QStringList{"png 256x256 uint16"}), Read(FilesBelow(chosen.path(), "*")));
    EXPECT_EQ(QStringList{"checkBoxPNG"}, ticked()) << "the page shows the format the dialog chose";

    Click(Find<QRadioButton>("radioButtonUseFixedPath"));
    CaptureFromThePane();
    if (HasFatalFailure())
        return;
    const QStringList written = Written();
    // The loop below would pass without checking anything if the second capture had written no
    // file.
    ASSERT_FALSE(written.isEmpty());
    for (const QString& file : written)
        EXPECT_EQ("png", QFileInfo(file).suffix()) << file.toStdString();
    EXPECT_EQ(QStringList{"checkBoxPNG"}, ticked());
}

// Decimal numbers are common in names: a dot of the name chosen in the Save
// As dialog stays in the name of the file the capture writes, which ends in
// the chosen format's suffix.
TEST_F(AcquirePaneTest, ACaptureToADottedNameChosenInTheSaveAsDialogWritesThatNameWithTheFormatsSuffix)
{
    Files()->SetSaveFormat(2); // TIF alone
    pane->UpdatePanelDeck();
    QTemporaryDir chosen;
    Click(Find<QRadioButton>("radioButtonUseDialogPath"));
    // The dot is the point of this name: QFileInfo takes "5um" for its suffix, so code that
    // replaced the suffix would write "beads_0.png".
    std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog(chosen.filePath("beads_0.5um"), false, "PNG(*.png)");
    CaptureFromThePane();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(run->shown);
    const QStringList written = FilesBelow(chosen.path(), "*");
    EXPECT_EQ(QStringList{chosen.filePath("beads_0.5um.png")}, written);
    EXPECT_EQ((QStringList{"png 256x256 uint16"}), Read(written));
}

class TdiAcquirePaneTest : public AcquireUIFixture<Probe<Rundo12KTDIDeviceCore>>
{
protected:
    TdiAcquirePaneTest() : AcquireUIFixture("rundo12ktdi:512x64") {}
};

// SetUp has already refreshed the pane once, so no further step is needed before looking.
// findChild() finds hidden widgets too: the two parts still exist in the pane and are only kept
// from view.
TEST_F(TdiAcquirePaneTest, TimeLapseAndSaveTargetAreHiddenAfterTheFirstRefresh)
{
    EXPECT_FALSE(pane->findChild<TimeLapseUI*>()->isVisibleTo(pane.get()));
    EXPECT_FALSE(SaveAs()->isVisibleTo(pane.get()));
    EXPECT_TRUE(pane->findChild<ImageCaptureUI*>()->isVisibleTo(pane.get()));
    EXPECT_TRUE(Video()->isVisibleTo(pane.get()));
}

} // namespace
