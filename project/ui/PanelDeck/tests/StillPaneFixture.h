// Test frame of the still-image panes: the coordinator's three views with
// the image view current (so its document is the current and the main one,
// as after the program opened an image), one pane of a factory, and two ways
// to open an image: a matrix or a file as the image view does, or one of
// the generated inputs. The inputs are made by numpy and written by tifffile
// and imageio on first use; the document's current matrix can be written
// out for /usr/bin/python3 to compare with its own implementations. No
// camera is open.
#pragma once

#include "AnalysisPaneFixture.h"
#include "Coordinator.h"
#include "PictureStore.h"
#include "PixelModel.h"

#include <QSize>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <memory>

// The generated inputs: a grey image of two populations with noise (so Otsu's
// threshold lies between them), a colour image whose three planes differ,
// and a 16-bit grey image, all 64 x 48. File names: grey8, colour8, grey16,
// each ".tif" and ".png". Colour planes are written in red, green, blue order.
inline const char* kImageInputsScript = R"PY(
import sys, os, numpy as np, tifffile, imageio
folder = sys.argv[1]
h, w = 48, 64
rng = np.random.default_rng(67)
y, x = np.mgrid[0:h, 0:w]
grey8 = (np.where(x < w // 2, 70, 180) + rng.normal(0, 18, (h, w))).clip(0, 255).astype(np.uint8)
colour8 = np.dstack([(x * 4) % 256, (y * 5 + 20) % 256,
                     rng.integers(0, 256, (h, w))]).astype(np.uint8)
grey16 = (grey8.astype(np.uint32) * 250 + rng.integers(0, 250, (h, w))).astype(np.uint16)
for name, image in (('grey8', grey8), ('colour8', colour8), ('grey16', grey16)):
    tifffile.imwrite(os.path.join(folder, name + '.tif'), image,
                     photometric='rgb' if image.ndim == 3 else 'minisblack')
    imageio.imwrite(os.path.join(folder, name + '.png'), image)
print('ok')
)PY";

template <typename Pane>
class StillPaneTest : public ::testing::Test
{
protected:
    explicit StillPaneTest(QWidget* (*factory)(QWidget*)) : factory(factory) {}

    void SetUp() override
    {
        views = std::make_unique<CoordinatorViews>(QSize(256, 192));
        Coordinator::GetInstance()->slotSetGraphicsScene(views->image.scene());
        ASSERT_TRUE(Document());
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        pane->show();
    }
    void TearDown() override { pane.reset(); }

    // The current document (the image view's, which is also the main one).
    static PictureStore* Document() { return Coordinator::GetInstance()->GetPictureStore(); }
    static PictureStore* Store() { return Coordinator::GetInstance()->GetPictureStoreMain(); }
    static PixelModel* Model() { return Store()->pixelModel; }

    // Shows `image` in the main document's current model and refreshes the
    // pane; false when the document did not take it.
    bool Open(const cv::Mat& image)
    {
        cv::Mat copy = image;
        const bool opened = Store()->SetImage(QString(), nullptr, &copy);
        pane->UpdatePanelDeck();
        return opened;
    }
    // Keeps the current image and opens `image` as another one.
    bool OpenAnother(const cv::Mat& image)
    {
        Store()->SavePreviousImage();
        return Open(image);
    }
    bool OpenFile(const QString& path)
    {
        const bool opened = Store()->SetImage(path, nullptr, nullptr);
        pane->UpdatePanelDeck();
        return opened;
    }
    // Opens a generated input ("grey8.png") into the current document and
    // refreshes the pane, as the host does when an image is opened.
    void Open(const QString& name)
    {
        ASSERT_TRUE(Document()->SetImage(Input(name), nullptr, nullptr)) << name.toStdString();
        pane->UpdatePanelDeck();
    }
    // The path of a generated input (or of any file of the test's folder);
    // the inputs are written on the first call.
    QString Input(const QString& name)
    {
        if (!inputsWritten) {
            inputsWritten = true;
            EXPECT_EQ("ok", RunPython(kImageInputsScript, {dir.path()}));
        }
        return dir.filePath(name);
    }

    // Writes the document's current matrix as an uncompressed TIFF (a new
    // file each time); its path.
    QString Shown()
    {
        const QString path = dir.filePath(QStringLiteral("shown%1.tif").arg(++shownCount));
        EXPECT_TRUE(Document()->SaveImageAs(path));
        return path;
    }
    cv::Mat ShownMat() const { return Document()->pixelModel->GetCurMat()->clone(); }
    cv::Mat CommittedMat() const { return Document()->pixelModel->GetBakMat()->clone(); }

    // Runs `check` in one python process: it defines check(args), which
    // answers "ok" or what differs for one group of `groupSize` arguments
    // (files first); `arguments` holds the groups one after another. "ok"
    // when every group passes, else the failing groups' answers.
    static QString Check(const char* check, int groupSize, const QStringList& arguments)
    {
        return RunPython(QString::fromLatin1(R"PY(
import sys, numpy as np, tifffile, imageio
def load(path):
    return tifffile.imread(path) if path.endswith('.tif') else np.asarray(imageio.imread(path))
)PY") + QString::fromLatin1(check) +
                             QString::fromLatin1(R"PY(
n = %1
args = sys.argv[1:]
bad = [(i // n, r) for i in range(0, len(args), n) for r in [check(args[i:i + n])] if r != 'ok']
print('ok' if args and not bad else bad)
)PY")
                                 .arg(groupSize),
                         arguments);
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }

    QWidget* (*factory)(QWidget*);
    std::unique_ptr<CoordinatorViews> views;
    QTemporaryDir dir;
    bool inputsWritten = false;
    int shownCount = 0;
    std::unique_ptr<Pane> pane;
};

// Every pixel of the two matrices is the same.
inline bool SameMat(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}
