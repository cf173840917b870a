// Image journeys: stills opened from the file view, processed by the panes
// of the image side and saved with "Save As" of the image view, the saved
// files read back by an independent reader (tifffile with numpy).
//
// Adding a journey: see AcquisitionJourneys.cpp.
#include "JourneyFixture.h"

#include "ImageUI.h"
#include "ShellFrame.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

#include <QtTest/QTest>

#include <cstdio>
#include <ios>

#include <sys/stat.h>

namespace {

// Writes NAME_truth.tif (sharp) and NAME.tif (the truth blurred by a
// Gaussian of sigma 1.5 with noise of 0.5 % of full scale) for
// sys.argv[1:] = folder, then NAME:CHANNELS:DTYPE pairs. The scene holds
// discs and fibres on a slope, as a field of cells does.
const char* kMakeScenes = R"(
import sys, numpy as np, tifffile
from scipy.ndimage import gaussian_filter
folder = sys.argv[1]
rng = np.random.default_rng(23)
h, w = 256, 288
y, x = np.mgrid[0:h, 0:w].astype(np.float64)
sharp = 0.15 + 0.15 * (x + y) / (h + w)
for _ in range(80):
    cy, cx, r = rng.uniform(0, h), rng.uniform(0, w), rng.uniform(2, 14)
    sharp[(y - cy) ** 2 + (x - cx) ** 2 <= r * r] = rng.uniform(0.3, 0.95)
for _ in range(5):
    cy, cx, a = rng.uniform(0, h), rng.uniform(0, w), rng.uniform(0, np.pi)
    sharp[np.abs((y - cy) * np.cos(a) - (x - cx) * np.sin(a)) <= rng.uniform(0.5, 1.5)] = rng.uniform(0.05, 0.95)
blurred = gaussian_filter(sharp, 1.5, mode='reflect')
for spec in sys.argv[2:]:
    name, channels, dtype = spec.split(':')
    channels, dtype = int(channels), np.dtype(dtype)
    peak = np.iinfo(dtype).max
    gains = [1.0, 0.9, 0.8][:channels]
    def samples(img, noise):
        planes = [np.clip(img * g + noise * rng.standard_normal(img.shape), 0, 1) for g in gains]
        out = np.stack(planes, axis=-1) if channels > 1 else planes[0]
        return np.round(out * peak).astype(dtype)
    photometric = 'rgb' if channels == 3 else 'minisblack'
    tifffile.imwrite('%s/%s_truth.tif' % (folder, name), samples(sharp, 0.0), photometric=photometric)
    tifffile.imwrite('%s/%s.tif' % (folder, name), samples(blurred, 0.005), photometric=photometric)
)";

// Prints "BEFORE AFTER SHAPE DTYPE": PSNR over the interior (a frame of 16
// pixels left out) of argv[2] and argv[3] against the truth argv[1], and
// what argv[3] holds.
const char* kComparePsnr = R"(
import sys, numpy as np, tifffile
truth, before, after = (tifffile.imread(p) for p in sys.argv[1:4])
peak = float(np.iinfo(truth.dtype).max)
def psnr(a):
    d = (a.astype(np.float64) - truth.astype(np.float64))[16:-16, 16:-16]
    return 10 * np.log10(peak * peak / max(np.mean(d * d), 1e-12))
print('%.2f %.2f %s %s' % (psnr(before), psnr(after), 'x'.join(map(str, after.shape)), after.dtype))
)";

class ImageJourneys : public Journey
{
protected:
    // Opens `path` with a double click on its tile in the file view, whose
    // folder is typed into the view's address field.
    void OpenFromFileView(const QString& path)
    {
        Click(Find<QPushButton>("pushButtonShowFileDirTreeView"));
        TypeInto(Address(), QFileInfo(path).absolutePath());
        QWidget* tile = nullptr;
        ASSERT_SOON((tile = Tile(path)) != nullptr, 20000) << "no tile of " << path;
        ScrollIntoSight(tile);
        QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        QTabWidget* pages = ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget();
        ASSERT_SOON(pages && pages->isVisible(), 20000) << "the image side is not shown";
    }

    // The file view's address field.
    QLineEdit* Address() const
    {
        for (QLineEdit* field : Window()->findChildren<QLineEdit*>("lineEdit"))
            if (field->isVisible() && field->parentWidget() &&
                qstrcmp(field->parentWidget()->metaObject()->className(), "IconRender") == 0)
                return field;
        ADD_FAILURE() << "no address field in the file view";
        return nullptr;
    }

    // The file view's tile of `path` (its tool tip is the path).
    QWidget* Tile(const QString& path) const
    {
        for (QWidget* widget : Window()->findChildren<QWidget*>())
            if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), "IconRenderControl") == 0 &&
                QDir::cleanPath(widget->toolTip()) == QDir::cleanPath(path))
                return widget;
        return nullptr;
    }

    // Brings the page of the image side that holds `pane` to the front.
    void ShowImagePageOf(QWidget* pane)
    {
        ASSERT_TRUE(pane);
        QTabWidget* pages = ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget();
        ASSERT_TRUE(pages);
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(pane)) {
                ClickTab(pages, pages->tabText(i));
                return;
            }
        FAIL() << "the pane is on no page of the image side";
    }

    // "Save As" of the image view's tool bar, into `path`.
    void SaveShownImageAs(const QString& path)
    {
        const auto title = AnswerNextDialog([path](QDialog* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                files->selectFile(path);
                static_cast<QDialog*>(files)->accept(); // as the Save button does
            }
        });
        Click(Find<QPushButton>("pushButtonSaveAs"));
        EXPECT_SOON(QFileInfo::exists(path), 20000) << "the save dialog was " << *title;
    }
};

TEST_F(ImageJourneys, DeconvolutionWithItsDefaultSettingsSharpensBlurredGreyAndColourStills)
{
    StartProgram("none");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/blurred";
    ASSERT_TRUE(QDir().mkpath(folder));
    const ReaderResult made = RunPython(kMakeScenes, {folder, "grey16:1:uint16", "colour8:3:uint8"});
    ASSERT_EQ(0, made.exitCode) << made.err;

    struct Case {
        const char* name;
        const char* stored;  // shape and sample type of the saved result
    } cases[] = {{"grey16", "256x288 uint16"}, {"colour8", "256x288x3 uint8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString blurred = folder + "/" + c.name + ".tif";
        OpenFromFileView(blurred);
        DockShell* pane = Pane("Deconvolution");
        ShowImagePageOf(pane);
        ASSERT_SOON(pane->isEnabled(), 20000) << "the pane waits for an image";
        // The settings a user meets at the first start.
        EXPECT_EQ("3", Find<QLabel>("labelValueNumIters", pane)->text());
        EXPECT_EQ("21", Find<QLabel>("labelValueKernelSize", pane)->text());

        // The progress dialog closes itself when the calculation ends.
        const auto progress = AnswerNextDialog(
            [](QDialog* dialog) {
                QPointer<QDialog> shown(dialog);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 240000))
                    << "the calculation did not end";
            },
            0, 30000);
        Click(Find<QPushButton>("pushButtonCalc", pane));
        ASSERT_SOON(!progress->isEmpty(), 30000) << "no progress dialog";
        ASSERT_SOON(pane->isEnabled(), 240000);
        Click(Find<QPushButton>("pushButtonApply", pane));

        const QString saved = folder + "/" + c.name + "_deconvolved.tif";
        SaveShownImageAs(saved);
        const ReaderResult psnr = RunPython(kComparePsnr, {folder + "/" + c.name + "_truth.tif", blurred, saved});
        ASSERT_EQ(0, psnr.exitCode) << psnr.err;
        const QStringList values = psnr.out.trimmed().split(' ');
        ASSERT_EQ(4, values.size()) << psnr.out;
        EXPECT_EQ(c.stored, values[2] + " " + values[3]);
        const double before = values[0].toDouble(), after = values[1].toDouble();
        std::printf("[ JOURNEY  ] %s: blurred %.2f dB, deconvolved and saved %.2f dB\n", c.name, before, after);
        EXPECT_GE(after, before + 1.0) << "blurred " << before << " dB, saved result " << after << " dB";
    }
}

// "Save As" writes the still as every file the program writes: read and
// write for all, less the user's umask (it came out readable by its owner
// alone, as its temporary file was made).
TEST_F(ImageJourneys, AStillSavedWithSaveAsHasThePermissionsTheUmaskLeaves)
{
    const mode_t before = ::umask(027);
    StartProgram("none");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/stills";
    ASSERT_TRUE(QDir().mkpath(folder));
    const ReaderResult made = RunPython("import sys, numpy as np, tifffile\n"
                                        "tifffile.imwrite(sys.argv[1], (np.arange(40 * 30) % 251).astype(np.uint8)"
                                        ".reshape(30, 40))\n",
                                        {folder + "/grey.tif"});
    ASSERT_EQ(0, made.exitCode) << made.err;
    OpenStill(folder + "/grey.tif", QSize(40, 30));
    const QString saved = folder + "/grey_copy.tif";
    const auto dialog = AnswerNextFileDialog(saved);
    Click(Find<QPushButton>("pushButtonSaveAs"));
    ASSERT_SOON(QFileInfo::exists(saved), 20000) << "the save dialog was " << *dialog;
    struct stat st{};
    ASSERT_EQ(0, ::stat(QFile::encodeName(saved).constData(), &st));
    EXPECT_EQ(0640, int(st.st_mode & 0777)) << std::oct << (st.st_mode & 0777);
    const ReaderResult same = RunPython("import sys, numpy as np, tifffile\n"
                                        "print(np.array_equal(tifffile.imread(sys.argv[1]), tifffile.imread(sys.argv[2])))",
                                        {folder + "/grey.tif", saved});
    EXPECT_EQ("True", same.out.trimmed()) << same.err;
    ::umask(before);
}

} // namespace
