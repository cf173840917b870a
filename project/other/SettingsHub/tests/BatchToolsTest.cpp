// The batch file tools: raw sequences to TIFF in their window, images to CSV
// and the resolution rewrite.
#include "TestEnv.h"

#include <BatchExtractHvrThread.h>
#include <BatchProcessingUI.h>
#include <ModifyImageDPI.h>
#include <SettingsHub.h>
#include <StringEditDialog.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A raw sequence of `frames` 8 x 4 mono 8-bit frames (1024-byte records).
void WriteHvr(const QString& path, int frames)
{
    // A failed ASSERT leaves only this helper; the calling test goes on and fails later at its own
    // checks.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int k = 0; k < frames; ++k) {
        QByteArray record(1024, '\0');
        // Multi-byte fields are stored low byte first: 1024 (0x0400) becomes the bytes 00 04.
        auto put16 = [&](int at, quint16 v) {
            record[at] = char(v & 0xff);
            record[at + 1] = char(v >> 8);
        };
        auto put32 = [&](int at, quint32 v) {
            for (int b = 0; b < 4; ++b)
                record[at + b] = char((v >> (8 * b)) & 0xff);
        };
        put16(8, 1024);
        put16(12, 8);
        put16(14, 4);
        put32(16, 8);
        record[20] = 8;
        record[22] = 1;
        record[23] = 1;
        put32(32, 32);
        f.write(record);
        // The pixels follow their record directly, 8 * 4 = 32 bytes. Frame k is filled with k + 1,
        // so the frames of one sequence differ from each other.
        f.write(QByteArray(32, char(k + 1)));
    }
}

// How long a case waits for the worker thread and its messages.
constexpr int kBatchWaitMs = 10000;

// Closes every modal message box as it shows, remembering its texts.
struct BatchBoxCloser
{
    // A modal box blocks the code that opened it in a nested event loop. The timer still fires
    // inside that loop, which is the only chance to close the box. The timer is a member, so the
    // captured this cannot outlive the connection.
    BatchBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // File and text dialogs are answered by the tests themselves.
            if (!d || qobject_cast<StringEditDialog*>(d) || qobject_cast<QFileDialog*>(d))
                return;
            QString text;
            // Each box gives one entry in shown, with every label text followed by a bar.
            for (QLabel* l : d->findChildren<QLabel*>())
                text += l->text() + "|";
            shown << text;
            d->done(0);
        });
        timer.start(10);
    }
    QTimer timer;
    QStringList shown;
};

// Looks up the controls of the window by object name and its worker by type. A lookup that finds
// nothing gives null, so a renamed control shows up as a null pointer. The pointers belong to the
// window and must not be used after it is gone.
struct Form
{
    explicit Form(BatchProcessingUI& ui)
        : directory(ui.findChild<QLineEdit*>("lineEditDirectory")),
          convert(ui.findChild<QPushButton*>("pushButtonConvert")),
          cancel(ui.findChild<QPushButton*>("pushButtonCancel")),
          status(ui.findChild<QLabel*>("labelStatus")), worker(ui.findChild<BatchExtractHvrThread*>())
    {
    }
    QLineEdit* directory;
    QPushButton* convert;
    QPushButton* cancel;
    QLabel* status;
    BatchExtractHvrThread* worker;
};

} // namespace

TEST(BatchProcessingUI, RefusesFoldersWithoutSequences)
{
    BatchProcessingUI ui;
    Form form(ui);
    ASSERT_TRUE(form.directory && form.convert && form.cancel && form.status && form.worker);
    EXPECT_EQ(ui.windowTitle(), QString("Batch Processing"));
    EXPECT_FALSE(form.cancel->isEnabled());
    // An empty path and a folder that does not exist get the same answer, while the existing
    // folder without sequences below gets a different one.
    for (const QString& folder : {QString(), TestEnv::ScratchFolder() + "/nope"}) {
        form.directory->setText(folder);
        form.convert->click();
        EXPECT_EQ(form.status->text(), QString("Please select a valid directory"));
    }
    form.directory->setText(TestEnv::ScratchFolder());
    form.convert->click();
    EXPECT_EQ(form.status->text(), QString("No HVR files found"));
    EXPECT_FALSE(form.worker->isRunning());
}

// Two readable sequences with 2 + 1 frames and one damaged file: the failure is counted and does
// not stop the run.
TEST(BatchProcessingUI, ConvertsEverySequenceAndCountsFailures)
{
    const QString folder = TestEnv::ScratchFolder();
    WriteHvr(folder + "/a.hvr", 2);
    WriteHvr(folder + "/b.hvr", 1);
    QFile bad(folder + "/c.hvr");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a sequence");
    // Closed before the conversion starts, so that the buffered text is on disk when the worker
    // reads the file.
    bad.close();

    BatchProcessingUI ui;
    Form form(ui);
    form.directory->setText(folder);
    QSignalSpy progress(form.worker, &BatchExtractHvrThread::signalProgress);
    form.convert->click();
    EXPECT_FALSE(form.convert->isEnabled());
    EXPECT_TRUE(form.cancel->isEnabled());
    form.convert->click(); // disabled while running
    ASSERT_TRUE(TestEnv::WaitFor([&] { return form.status->text().startsWith("Finished"); }, kBatchWaitMs));
    EXPECT_EQ(form.status->text(), QString("Finished. Success: 2, Failed: 1"));
    EXPECT_TRUE(form.convert->isEnabled());
    EXPECT_FALSE(form.cancel->isEnabled());
    // One progress signal per file, the damaged one included. Its third argument is the file name,
    // and the files come in name order, so the last one is c.hvr.
    ASSERT_EQ(progress.count(), 3);
    EXPECT_EQ(progress[2][2].toString(), QString("c.hvr"));
    // The images are numbered through across the sequences: 1 and 2 come from a.hvr, 3 from b.hvr,
    // and c.hvr leaves none.
    EXPECT_EQ(QDir(folder + "/TIF").entryList({"*.tif"}, QDir::Files, QDir::Name),
              (QStringList{"1.tif", "2.tif", "3.tif"}));
    EXPECT_EQ(SettingsHub::GetInstance()->GetSavePath(), folder);
}

TEST(BatchProcessingUI, CancelLetsTheCurrentFileFinish)
{
    const QString folder = TestEnv::ScratchFolder();
    for (int i = 1; i <= 5; ++i)
        WriteHvr(folder + QString("/s%1.hvr").arg(i), 1);
    BatchProcessingUI ui;
    Form form(ui);
    // The direct connection runs the lambda inside the emit, before the worker goes on. A queued
    // one would run later on the GUI thread, when the worker could already be several files
    // further, and the count of 3 would no longer be certain.
    form.directory->setText(folder);
    // Cancel as the third file starts, on the worker's own thread.
    QObject::connect(
        form.worker, &BatchExtractHvrThread::signalProgress, form.worker,
        [&](int current, int, QString) {
            if (current == 3)
                form.worker->requestInterruption();
        },
        Qt::DirectConnection);
    form.convert->click();
    ASSERT_TRUE(TestEnv::WaitFor([&] { return form.status->text().startsWith("Cancelled"); }, kBatchWaitMs));
    // File 3 was already announced when the interruption was requested and is still converted;
    // files 4 and 5 are not started. With one frame per file this leaves exactly three images.
    EXPECT_EQ(form.status->text(), QString("Cancelled. Success: 3, Failed: 0"));
    EXPECT_EQ(QDir(folder + "/TIF").entryList({"*.tif"}, QDir::Files).size(), 3);
}

TEST(BatchProcessingUI, HubOpensOneWindowAtItsSaveFolder)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const QString folder = TestEnv::ScratchFolder();
    hub->SetSavePath(folder);
    QWidget parent;
    hub->SetParentWidget(&parent);
    hub->slotBatchProcessing();
    auto* ui = parent.findChild<BatchProcessingUI*>();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->isVisible());
    // A widget with a parent is drawn inside it unless it carries the window flag.
    EXPECT_TRUE(ui->windowFlags() & Qt::Window);
    EXPECT_EQ(ui->findChild<QLineEdit*>("lineEditDirectory")->text(), folder);
    ui->close();
    EXPECT_FALSE(ui->isVisible());
    // The closed window is shown again instead of a second one being created, hence a single child
    // of the parent.
    hub->slotBatchProcessing();
    EXPECT_EQ(parent.findChildren<BatchProcessingUI*>().size(), 1);
    EXPECT_TRUE(ui->isVisible());
    // The hub is a singleton and outlives the local parent widget, so the pointer is taken back
    // before the widget is destroyed.
    hub->SetParentWidget(nullptr);
}

TEST(ModifyImageDPI, TargetValuesAndNames)
{
    struct Case
    {
        const char* text;
        int dpi;
    };
    // Values from 1 to 600 are accepted, both ends included; anything else, text and the empty
    // string too, falls back to 300.
    for (const Case& c : {Case{"0", 300}, Case{"601", 300}, Case{"word", 300}, Case{"", 300},
                          Case{"600", 600}, Case{"1", 1}, Case{"72", 72}}) {
        EXPECT_EQ(SettingsHub::ParseTargetDPI(c.text), c.dpi) << c.text;
    }
    // An inch is 0.0254 m and the result is cut, not rounded: 72 / 0.0254 = 2834.6 gives 2834, and
    // 96 / 0.0254 = 3779.5 gives 3779.
    EXPECT_EQ(ModifyImageDPI::DotsPerMeter(300), 11811);
    EXPECT_EQ(ModifyImageDPI::DotsPerMeter(72), 2834);
    EXPECT_EQ(ModifyImageDPI::DotsPerMeter(96), 3779);
    // The suffix goes before the last dot of the file name only; earlier dots in the name or in a
    // folder stay untouched.
    EXPECT_EQ(ModifyImageDPI::TargetName("/data/a.b.tif", 300), QString("/data/a.b_DPI300.tif"));
    EXPECT_EQ(ModifyImageDPI::TargetName("/my.folder/c.png", 72), QString("/my.folder/c_DPI72.png"));
}

TEST(ModifyImageDPI, HubRewritesTheChosenImage)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const QString folder = TestEnv::ScratchFolder();
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.setDotsPerMeterX(2834);
    image.setDotsPerMeterY(2834);
    ASSERT_TRUE(image.save(folder + "/cell.png"));

    BatchBoxCloser boxes;
    QSignalSpy messages(hub, &SettingsHub::signalMessageBox);
    TestEnv::AnswerNextFileDialog(false, folder + "/cell.png");
    // Then the DPI dialog: type 96 and accept.
    QTimer typer;
    QObject::connect(&typer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<StringEditDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(d->GetString(), QString("300"));
            d->findChild<QLineEdit*>()->setText("96");
            d->accept();
            // Stops the polling once answered, so that the same dialog is not filled in and
            // accepted a second time.
            typer.stop();
        }
    });
    typer.start(20);
    hub->slotModifyDPI();
    ASSERT_TRUE(TestEnv::WaitFor([&] { return messages.count() == 1; }, kBatchWaitMs));
    EXPECT_EQ(messages[0][0].toString(), QString("Modify DPI"));
    EXPECT_EQ(messages[0][1].toString(), QString("Finished"));
    EXPECT_EQ(hub->GetTargetDPI(), 96);
    EXPECT_EQ(hub->GetModifyDPIPath(), folder);

    const QImage copy(folder + "/cell_DPI96.png");
    ASSERT_FALSE(copy.isNull());
    EXPECT_NEAR(copy.dotsPerMeterX(), 3779, 1);                    // PNG stores whole dots per metre
    EXPECT_EQ(QImage(folder + "/cell.png").dotsPerMeterX(), 2834); // the source stays
    // Waits until the closer has dealt with the final message box, so none is left open when the
    // test ends.
    ASSERT_TRUE(TestEnv::WaitFor([&] { return boxes.shown.size() == 1; }, kBatchWaitMs));
}

TEST(ConvertToCSVThread, HubConvertsTheChosenFilesAndSaysFinished)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const QString folder = TestEnv::ScratchFolder();
    QImage grey(3, 1, QImage::Format_Grayscale8);
    grey.scanLine(0)[0] = 5;
    grey.scanLine(0)[1] = 6;
    grey.scanLine(0)[2] = 7;
    ASSERT_TRUE(grey.save(folder + "/g.png"));

    BatchBoxCloser boxes;
    QSignalSpy messages(hub, &SettingsHub::signalMessageBox);
    TestEnv::AnswerNextFileDialog(false, folder + "/g.png");
    hub->slotConvertToCSV();
    ASSERT_TRUE(TestEnv::WaitFor([&] { return messages.count() == 1; }, kBatchWaitMs));
    EXPECT_EQ(messages[0][0].toString(), QString("Convert to CSV"));
    EXPECT_EQ(hub->GetSavePath(), folder);
    QFile csv(folder + "/g.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // One line per image row, with commas only between the values and a plain line feed at the
    // end.
    EXPECT_EQ(csv.readAll(), QByteArray("5,6,7\n"));

    // A cancelled dialog starts nothing.
    TestEnv::AnswerNextFileDialog(true);
    hub->slotConvertToCSV();
    // Delivers anything the cancelled call might have queued before the count is checked; it stays
    // at the 1 from the first conversion.
    QApplication::processEvents();
    EXPECT_EQ(messages.count(), 1);
}
