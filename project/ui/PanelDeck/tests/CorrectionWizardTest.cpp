// The dark- and flat-field wizards of the pre-processing pane, run from the
// pane against the running preview of a simulated Orvek 880: the progress
// of the dark-frame accumulation and its end, export and import of the
// coefficient file (read back by python3), the two flat-field steps of the
// camera with the vignetting they remove, and a step that never ends.
#include "Soon.h"
#include "camera/DarkFieldCorrectDialog.h"
#include "camera/FlatFieldCorrectDialog.h"
#include "camera/PreProcessUI.h"

#include "DarkFieldCorrectManager.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "HLCamIds.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// `body`, then a reject of the dialog when `body` left it open (a failed
// assertion must not leave a modal dialog waiting).
std::function<void(QWidget*)> ClosingAfter(std::function<void(QWidget*)> body)
{
    // The body is captured by value because the returned function runs later, when the modal is
    // up, after this call has ended. A failed ASSERT inside the body returns from the body alone,
    // so the closing lines still run.
    return [body](QWidget* widget) {
        body(widget);
        // The cast and the visibility test skip a dialog that the body has already closed, so it
        // gets no second reject.
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible())
            dialog->reject();
    };
}

// The tests compare these texts whole with the dialog's label, and the second one is also the sign
// that the first camera step has ended.
const char* const kSecondStepText = "Please change background and click OK button to finish the flat fielding.";
const char* const kFirstStepText = "Please make background area blank, then click next button.";

// The tests work from the outside in: they arm an answer with AnswerNextModal, click the wizard's
// button on the pane, and read the pane, the managers and the simulated camera once the click has
// returned. The dialog runs inside that click, so an answer armed after it would come too late.
class CorrectionWizards : public ShownPaneFixture<Probe<Orvek880DeviceCore>, PreProcessUI>
{
protected:
    // The frame size matters to the tests: the exported file is expected to hold 128 x 128
    // coefficients, and the corner patches are cut from images of this simulated camera.
    CorrectionWizards() : ShownPaneFixture("orvek880:128x128", &PanelDeck::GetPreProcessUI) {}

    // The dark-field manager, the device profile, the save manager and the live view are
    // singletons whose state outlasts a test, so the two corrections are put back to a known start
    // before the preview runs.
    void SetUp() override
    {
        // A fatal failure in the base class returns only from the base class's SetUp, so it has to
        // be asked for here before going on.
        ShownPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        DarkFieldCorrectManager::GetInstance()->SetDefault();
        DeviceProfile::GetInstance()->SetFlatFieldCorrectEnabled(false);
        // The preview thread runs the per-frame analysis (and the dark-field
        // accumulation) and shows the frames.
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
        ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
        pane->UpdatePanelDeck();
    }
    // Runs after a failed SetUp or test body too, hence the test for a camera. The simulator call
    // needs the handle, so it comes before the base class's TearDown.
    void TearDown() override
    {
        // The limit is static: without this line the 300 ms of the time-out test would hold for
        // later tests in the same process.
        FlatFieldCorrectDialog::SetTimeLimitMs(FlatFieldCorrectDialog::kDefaultTimeLimitMs);
        if (camera)
            HLCAM_Sim_SetFlatFieldStalled(Handle(), 0);
        ShownPaneFixture::TearDown();
        DarkFieldCorrectManager::GetInstance()->SetDefault();
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

    // Runs the dark-field wizard for `frames` frames; the progress bar's
    // values go to `progress`, and the milliseconds from 100 % to "OK" to
    // `finishMs`.
    void RunDarkFieldWizard(int frames, QList<int>& progress, qint64& finishMs)
    {
        // The frame count is set before the button is clicked, so the wizard starts with it.
        DarkFieldCorrectManager::GetInstance()->SetTotalFrameNumber(frames);
        // The lambda may hold references to the caller's variables because the dialog opens and
        // closes within the click at the end of this method.
        AnswerNextModal(ClosingAfter([&](QWidget* widget) {
            auto* dialog = qobject_cast<DarkFieldCorrectDialog*>(widget);
            ASSERT_TRUE(dialog);
            auto* bar = dialog->findChild<QProgressBar*>("pgbCorrect");
            auto* next = dialog->findChild<QPushButton*>("pushButtonNext");
            ASSERT_TRUE(bar && next);
            EXPECT_TRUE(bar->isHidden());
            EXPECT_EQ("Next", next->text());
            // The clock is shared between this body and the connection below, which can last as
            // long as the dialog, so neither of them owns it alone.
            auto sinceFull = std::make_shared<QElapsedTimer>();
            // Connected before the click on "Next" so that the first value is caught too. The bar
            // signals changes only, so a value set twice running is listed once.
            QObject::connect(bar, &QProgressBar::valueChanged, dialog, [&progress, sinceFull, next](int value) {
                progress << value;
                if (value == 100) {
                    sinceFull->start();
                    EXPECT_FALSE(next->isEnabled()) << "disabled until the wizard ends";
                }
            });
            next->click();
            WriteScreenshot(dialog, QString("DarkFieldCorrectDialog-%1-frames").arg(frames));
            EXPECT_FALSE(next->isEnabled());
            EXPECT_FALSE(bar->isHidden());
            // The frames come from the running preview, so the end is waited for. The button's
            // text is the sign, as it turns to "OK" only after the bar has reached 100 and the
            // closing delay has passed.
            ASSERT_SOON(next->text() == "OK", 20000);
            finishMs = sinceFull->elapsed();
            EXPECT_TRUE(next->isEnabled());
            EXPECT_TRUE(bar->isHidden());
            next->click(); // "OK" closes
        }));
        // Returns when the dialog has closed; progress and finishMs are filled by then.
        Button("pushButtonDarkfieldCorrect")->click();
    }

    // Mean brightness of the four 12 x 12 corners over that of the centre,
    // over a few fresh preview images.
    double CornerToCentreRatio()
    {
        QList<QImage> images;
        {
            // Images still queued for the receiver go with it.
            QObject receiver;
            // The receiver belongs to the test's thread, so images sent from another thread are
            // queued and appended here, with no lock on the list.
            QObject::connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, &receiver,
                             [&images](QImage image) { images << image; });
            // EXPECT rather than ASSERT, since an ASSERT can only be used in a function returning
            // void. Four images leave at least three to measure after the first is dropped.
            EXPECT_SOON(images.size() >= 4, 10000);
        }
        double corners = 0, centre = 0;
        for (int i = 1; i < images.size(); ++i) { // the first may predate the change
            const QImage& im = images[i];
            // Takes the mean grey value of a square whose top left pixel is (x0, y0); the caller
            // keeps the square inside the image.
            auto mean = [&im](int x0, int y0, int size) {
                double sum = 0;
                for (int y = y0; y < y0 + size; ++y)
                    for (int x = x0; x < x0 + size; ++x)
                        sum += qGray(im.pixel(x, y));
                return sum / (size * size);
            };
            // For a 128 x 128 image the far corners start at 128 - 12 = 116 and the centre patch
            // at 64 - 6 = 58.
            const int w = im.width(), h = im.height(), s = 12;
            corners += (mean(0, 0, s) + mean(w - s, 0, s) + mean(0, h - s, s) + mean(w - s, h - s, s)) / 4;
            centre += mean(w / 2 - s / 2, h / 2 - s / 2, s);
        }
        // Both sums run over the same images, so their quotient needs no division by the count.
        // With no usable image the centre is 0 and the result is 0 instead of a division by zero.
        return centre > 0 ? corners / centre : 0;
    }
};

// Answers the next modal other than `except` (a message over a dialog)
// with done(0); its label texts go to `texts`.
void AnswerMessageOver(QWidget* except, QString* texts, bool* answered)
{
    // A timer looks for the message on each pass of the event loop, because the message opens at a
    // moment the test doesn't control. The caller's texts and answered must live until the timer
    // has found it.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, except, texts, answered] {
        QWidget* modal = QApplication::activeModalWidget();
        // The dialog under test is itself the active modal until the message opens over it;
        // without this test it would be closed in the message's place.
        if (!modal || modal == except)
            return;
        // Stopped first so that one message is answered, and deleted later because the timer is
        // still sending the signal handled here.
        poll->stop();
        poll->deleteLater();
        QStringList shown;
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << label->text();
        *texts = shown.join('\n');
        *answered = true;
        // Comes last, since the labels have to be read while the message still exists.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
    });
    poll->start(0);
}

} // namespace

TEST_F(CorrectionWizards, DarkFieldWizardShowsEveryFrameThenOkHalfASecondLater)
{
    // The values are percentages rounded to the nearest whole number after each frame: of three
    // frames, 1/3 gives 33, 2/3 gives 67 and 3/3 gives 100. A single frame goes from 0 straight to
    // 100.
    const struct
    {
        int frames;
        QList<int> progress;
    } cases[] = {{3, {0, 33, 67, 100}}, {1, {0, 100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        QList<int> progress;
        // Stays -1 when the wizard's body gives up early, which then fails the check of the delay.
        qint64 finishMs = -1;
        RunDarkFieldWizard(c.frames, progress, finishMs);
        EXPECT_EQ(c.progress, progress);
        // The 50 ms of slack let a timer fire slightly early without failing the test.
        EXPECT_GE(finishMs, DarkFieldCorrectDialog::kFinishDelayMs - 50);
        // "OK" closed the dialog; the correction is on.
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_TRUE(DarkFieldCorrectManager::GetInstance()->IsApplyChecked());
        auto* box = Find<QCheckBox>("checkBoxDarkfieldCorrect");
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(Button("pushButtonExport")->isEnabled());
        EXPECT_FALSE(Button("pushButtonExport")->isHidden());
    }
}

TEST_F(CorrectionWizards, ExportedCoefficientsComeBackAndBadFilesChangeNothing)
{
    QList<int> progress;
    qint64 finishMs = 0;
    RunDarkFieldWizard(1, progress, finishMs);
    DarkFieldCorrectManager* manager = DarkFieldCorrectManager::GetInstance();
    ASSERT_TRUE(manager->IsApplyChecked());
    // A copy, so that later imports can't change what they are compared with.
    const std::vector<uint8_t> coefficients = manager->GetCoefficients();

    QTemporaryDir folder;
    const QString path = folder.filePath("dark.bin");
    AnswerNextFileDialog(path);
    Button("pushButtonExport")->click();
    ASSERT_TRUE(QFile::exists(path));
    // The file is read without the program's own reader, so an error shared by its export and
    // import would still show. The layout expected is little-endian: 16-bit width and height at
    // offset 4, a 32-bit data size at offset 8, and data from offset 40.
    const QString parsed = RunPython("import struct,sys\n"
                                     "d=open(sys.argv[1],'rb').read()\n"
                                     "w,h=struct.unpack_from('<HH',d,4)\n"
                                     "n,=struct.unpack_from('<i',d,8)\n"
                                     "print(w,h,n,len(d)-40)",
                                     {path});
    const QStringList fields = parsed.split(' ');
    ASSERT_EQ(4, fields.size()) << parsed.toStdString();
    EXPECT_EQ("128", fields[0]);
    EXPECT_EQ("128", fields[1]);
    EXPECT_EQ(fields[3], fields[2]) << "size = file length - 40";
    // One or two bytes a pixel are accepted, so 16384 or 32768 bytes.
    EXPECT_TRUE(fields[2].toInt() == 128 * 128 || fields[2].toInt() == 2 * 128 * 128) << parsed.toStdString();

    // Switched off, then imported: the correction is on again.
    auto* box = Find<QCheckBox>("checkBoxDarkfieldCorrect");
    box->click();
    ASSERT_FALSE(manager->IsApplyChecked());
    AnswerNextFileDialog(path);
    Button("pushButtonImport")->click();
    EXPECT_TRUE(manager->IsApplyChecked());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(coefficients, manager->GetCoefficients());

    // A truncated file and one of a wider image are refused.
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QByteArray wider = bytes;
    const quint16 width = 129;
    std::memcpy(wider.data() + 4, &width, 2);
    // Width, size field and file length are all changed together, so the wider file agrees with
    // itself and differs only from the camera's width. With one byte a pixel, 16384 / 128 * 129 =
    // 16512, and 128 bytes are appended.
    const qint32 widerSize = qint32(bytes.size() - 40) / 128 * 129;
    std::memcpy(wider.data() + 8, &widerSize, 4);
    wider.append(QByteArray(widerSize - (bytes.size() - 40), '\x40'));
    // The first file lacks the last data byte, the second ends one byte short of the 40-byte
    // header, and the third is complete but 129 pixels wide.
    const struct
    {
        const char* name;
        QByteArray content;
    } bad[] = {{"truncated.bin", bytes.left(bytes.size() - 1)}, {"header.bin", bytes.left(39)}, {"wider.bin", wider}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        // Each case starts with the correction on and switches it off, so an import that was
        // wrongly accepted would show by switching it on again.
        box->click(); // off
        ASSERT_FALSE(manager->IsApplyChecked());
        QFile file(folder.filePath(b.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b.content);
        // Closed before the import so that the buffered bytes are on disk when the pane reads the
        // file.
        file.close();
        AnswerNextFileDialog(file.fileName());
        Button("pushButtonImport")->click();
        EXPECT_FALSE(manager->IsApplyChecked());
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(coefficients, manager->GetCoefficients());
        box->click(); // on again for the next case
    }
}

TEST_F(CorrectionWizards, FlatFieldWizardRunsBothCameraStepsAndRemovesTheVignetting)
{
    ASSERT_EQ(0, SimCapa(HLCAM_CAPA_FLAT_FIELD));
    auto* box = Find<QCheckBox>("checkBoxFlatFieldCorrect");
    EXPECT_FALSE(box->isEnabled());
    // Measured with the correction still off, as the reference for the ratio at the end.
    const double before = CornerToCentreRatio();

    AnswerNextModal(ClosingAfter([&](QWidget* widget) {
        auto* dialog = qobject_cast<FlatFieldCorrectDialog*>(widget);
        ASSERT_TRUE(dialog);
        auto* label = dialog->findChild<QLabel*>("labelInfo");
        auto* button = dialog->findChild<QPushButton*>("pushButtonNext_OK");
        ASSERT_TRUE(label && button);
        EXPECT_EQ(kFirstStepText, label->text());
        button->click();
        EXPECT_FALSE(button->isEnabled()) << "disabled while the camera captures";
        // The dialog moves to its second step by itself when the camera has finished the first.
        ASSERT_SOON(label->text() == kSecondStepText, 10000);
        EXPECT_EQ("OK", button->text());
        EXPECT_TRUE(button->isEnabled());
        WriteScreenshot(dialog, "FlatFieldCorrectDialog-second-step");
        EXPECT_FALSE(DeviceProfile::GetInstance()->IsFlatFieldCorrectEnabled());
        button->click();
        // The dialog closes itself after the second capture. The body has to wait for that,
        // because ClosingAfter rejects a dialog that is still open and would cut the step short.
        ASSERT_SOON(!dialog->isVisible(), 10000);
    }));
    Button("pushButtonFlatFieldCorrectWizard")->click();

    // The simulated camera reports 0 before the wizard and 3 once both steps are done; the
    // time-out test sees 1 while the first step is still running.
    EXPECT_EQ(3, SimCapa(HLCAM_CAPA_FLAT_FIELD));
    EXPECT_TRUE(DeviceProfile::GetInstance()->IsFlatFieldCorrectEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    const double after = CornerToCentreRatio();
    // Vignetting darkens the corners, so its removal raises the ratio. The 5 percent margin keeps
    // noise between images from passing as a correction.
    EXPECT_GT(after, before * 1.05) << before << " -> " << after;

    // The box switches the camera's correction itself.
    box->click();
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_FLAT_FIELD));
    box->click();
    EXPECT_EQ(3, SimCapa(HLCAM_CAPA_FLAT_FIELD));
}

TEST_F(CorrectionWizards, AFlatFieldStepThatNeverEndsTimesOutOnTheSameStep)
{
    // Stalled only now, with the preview already running, so that the camera step started by the
    // wizard is what hangs.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFlatFieldStalled(Handle(), 1));
    FlatFieldCorrectDialog::SetTimeLimitMs(300);
    QString texts;
    bool warned = false;
    AnswerNextModal(ClosingAfter([&](QWidget* widget) {
        auto* dialog = qobject_cast<FlatFieldCorrectDialog*>(widget);
        ASSERT_TRUE(dialog);
        auto* label = dialog->findChild<QLabel*>("labelInfo");
        auto* button = dialog->findChild<QPushButton*>("pushButtonNext_OK");
        // Armed before the click, as the time-out message opens over this dialog and would
        // otherwise wait for an answer.
        AnswerMessageOver(dialog, &texts, &warned);
        button->click();
        // Both conditions are needed: warned is set just before the message is closed, and the
        // button comes back only after that.
        ASSERT_SOON(warned && button->isEnabled(), 10000);
        EXPECT_TRUE(texts.contains("did not finish")) << texts.toStdString();
        EXPECT_EQ(kFirstStepText, label->text());
        EXPECT_EQ("Next", button->text());
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays on its step";
        dialog->reject();
    }));
    Button("pushButtonFlatFieldCorrectWizard")->click();
    EXPECT_TRUE(warned);
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_FLAT_FIELD)) << "the camera's step still runs";
    EXPECT_FALSE(Find<QCheckBox>("checkBoxFlatFieldCorrect")->isEnabled());
}
