// What the still image view asks of the image manager: frames of a raw
// sequence, rotation and flips, crop, save-as, the read-out texts and the
// signals that tell the views what is shown.
#include "PictureStore.h"
#include "PictureStoreTestImages.h"

#include "../../../../platform/FormatBridge/tests/HvrFixture.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MediaCodecs.h"

namespace {

// A picture without symmetry: red = x, green = y, blue = 7.
QString Asymmetric(const QTemporaryDir& dir, const QString& name, int w = 6, int h = 4)
{
    QImage picture(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixelColor(x, y, QColor(x * 10, y * 10, 7));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

// A view stand-in that counts what it is shown.
class PaintTarget : public QObject
{
    Q_OBJECT
public:
    int painted = 0;
    int staticPainted = 0;
    QImage last;
public slots:
    void slotPaintPreview(QImage image)
    {
        ++painted;
        last = image;
    }
    void slotPaintStaticPreview(QImage image)
    {
        ++staticPainted;
        last = image;
    }
};

} // namespace

TEST(PictureStoreStill, FramesOfARawSequenceAreShownOneByOne)
{
    QTemporaryDir dir;
    QList<QByteArray> records;
    for (quint32 i = 0; i < 5; ++i)
        records << hvrfixture::MakeRecord(8, 6, 1, 1, i);
    const QString path = dir.filePath("five.hvr");
    ASSERT_TRUE(hvrfixture::WriteFile(path, records));

    QGraphicsScene scene;
    PictureStore store(&scene);
    QSignalSpy frames(&store, &PictureStore::signalCurrentFileFrameNumber);
    QSignalSpy names(&store, &PictureStore::signalUpdateFileName);
    QSignalSpy titles(&store, &PictureStore::signalUpdateFileNameAndSize);
    ASSERT_TRUE(store.SetImage(path, nullptr, nullptr));
    ASSERT_EQ(frames.count(), 1);
    EXPECT_EQ(frames.last().at(0).toInt(), 5);
    EXPECT_EQ(names.last().at(0).toString(), QStringLiteral("five.hvr"));
    EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("five.hvr 8x6"));
    EXPECT_TRUE(store.IsHvrImage());
    EXPECT_EQ(store.GetFrameCount(), 5);
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("8x6"));

    // The fixture's pixel at byte i of frame n is (i * 7 + n * 13) & 0xFF.
    // Each page shown is a picture of its own for the panes that describe
    // the shown image: they are asked to read it.
    QSignalSpy panes(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck);
    store.pos = QPoint(3, 1);
    const int byte = 1 * 8 + 3;
    for (int n : {3, 0, 4}) {
        ASSERT_TRUE(store.SetImage(n));
        EXPECT_EQ(store.GetPixelString(), QString::number((byte * 7 + n * 13) & 0xFF)) << n;
    }
    EXPECT_EQ(3, panes.size());
    EXPECT_FALSE(store.SetImage(5));
    EXPECT_FALSE(store.SetImage(-1));
    EXPECT_EQ(3, panes.size()) << "no page, no news";

    // A single picture is one frame and no raw sequence; closing leaves none.
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "one.png"), nullptr, nullptr));
    EXPECT_EQ(frames.last().at(0).toInt(), 1);
    EXPECT_FALSE(store.IsHvrImage());
    EXPECT_FALSE(store.SetImage(1));
    store.CloseImage();
    EXPECT_EQ(frames.last().at(0).toInt(), 0);
    EXPECT_EQ(store.GetImageSizeString(), QString());
    EXPECT_EQ(store.GetPixelString(), QString());
    EXPECT_EQ(store.GetFileInfo(), QString());
}

TEST(PictureStoreStill, RotationTurnsClockwiseAndFlipsMirror)
{
    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store(&scene);
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png"), nullptr, nullptr));
    const cv::Mat opened = store.GetCurrentPixelModel()->GetCurMat()->clone();

    store.slotRotateImage(0);
    EXPECT_EQ(store.rotate, 90);
    cv::Mat turned = *store.GetCurrentPixelModel()->GetCurMat();
    ASSERT_EQ(turned.cols, opened.rows);
    ASSERT_EQ(turned.rows, opened.cols);
    // Clockwise: the left column, read bottom to top, becomes the top row.
    for (int x = 0; x < turned.cols; ++x)
        EXPECT_EQ(turned.at<cv::Vec3b>(0, x), opened.at<cv::Vec3b>(opened.rows - 1 - x, 0)) << x;
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("4x6"));

    for (int i = 0; i < 3; ++i)
        store.slotRotateImage(0);
    EXPECT_EQ(store.rotate, 0);
    EXPECT_EQ(cv::norm(*store.GetCurrentPixelModel()->GetCurMat(), opened, cv::NORM_INF), 0.0);

    store.slotRotateImage(1);
    EXPECT_EQ(store.GetCurrentPixelModel()->GetCurMat()->at<cv::Vec3b>(0, 0), opened.at<cv::Vec3b>(0, 5));
    store.slotRotateImage(2);
    EXPECT_EQ(store.GetCurrentPixelModel()->GetCurMat()->at<cv::Vec3b>(0, 0), opened.at<cv::Vec3b>(3, 5));
    EXPECT_EQ(store.rotate, 0) << "flips are no rotation";
    store.slotRotateImage(7); // unknown: nothing
    EXPECT_EQ(store.GetCurrentPixelModel()->GetCurMat()->at<cv::Vec3b>(0, 0), opened.at<cv::Vec3b>(3, 5));

    // Each model keeps its rotation.
    store.slotRotateImage(0);
    PixelModel* first = store.GetCurrentPixelModel();
    store.SavePreviousImage();
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "b.png"), nullptr, nullptr));
    EXPECT_EQ(store.rotate, 0);
    QObject thumbnail;
    first->SetThumbnail(&thumbnail);
    store.NewPixelModel(first->GetImageFilePath(), &thumbnail);
    EXPECT_EQ(store.rotate, 90);
}

TEST(PictureStoreStill, CropCutsTheShownImageOnlyWhenItTakesEffect)
{
    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store(&scene);
    QSignalSpy cropState(&store, &PictureStore::signalSetCropState);
    store.slotImageCrop();
    EXPECT_EQ(cropState.count(), 0) << "no image, no crop";

    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png", 40, 30), nullptr, nullptr));
    const cv::Mat opened = store.GetCurrentPixelModel()->GetCurMat()->clone();
    store.slotImageCrop();
    ASSERT_EQ(cropState.count(), 1);
    EXPECT_EQ(cropState.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(cropState.at(0).at(1).toBool());

    store.slotCrop(4, 4, 8, 8, false); // cancelled
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("40x30"));
    store.slotCrop(8, 4, 16, 12, true);
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("16x12"));
    const cv::Mat cut = *store.GetCurrentPixelModel()->GetCurMat();
    EXPECT_EQ(cv::norm(cut, opened(cv::Rect(8, 4, 16, 12)), cv::NORM_INF), 0.0);
    // A later rotation starts from the cut.
    store.slotRotateImage(0);
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("12x16"));
    // A rectangle outside the image changes nothing.
    store.slotCrop(100, 100, 8, 8, true);
    EXPECT_EQ(store.GetImageSizeString(), QStringLiteral("12x16"));
}

TEST(PictureStoreStill, SaveAsWritesTheShownImageAndNeverSpoilsAFile)
{
    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store(&scene);
    const QString target = dir.filePath("out.png");
    EXPECT_FALSE(store.SaveImageAs(target)) << "no image";

    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png"), nullptr, nullptr));
    store.slotRotateImage(0);
    ASSERT_TRUE(store.SaveImageAs(target));
    cv::Mat back = Read(target);
    EXPECT_EQ(cv::norm(back, *store.GetCurrentPixelModel()->GetCurMat(), cv::NORM_INF), 0.0);

    // An unknown suffix or an unwritable folder: false, the old file stays.
    const QByteArray before = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(store.SaveImageAs(dir.filePath("out.xyz")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.xyz")));
    EXPECT_FALSE(store.SaveImageAs(dir.filePath("missing/out.png")));
    QFile again(target);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".saving").size(), 0);

    // 16-bit pictures keep their depth in TIFF and are scaled into JPEG.
    cv::Mat deep(4, 4, CV_16UC1, cv::Scalar(65535));
    deep.at<quint16>(0, 0) = 0;
    store.SavePreviousImage();
    ASSERT_TRUE(store.SetImage(QString(), nullptr, &deep));
    ASSERT_TRUE(store.SaveImageAs(dir.filePath("deep.tif")));
    EXPECT_EQ(Read(dir.filePath("deep.tif")).at<quint16>(1, 1), 65535);
    ASSERT_TRUE(store.SaveImageAs(dir.filePath("deep.jpg")));
    const cv::Mat eight = Read(dir.filePath("deep.jpg"));
    EXPECT_EQ(eight.depth(), CV_8U);
    EXPECT_GT(eight.at<uchar>(2, 2), 240);

    // The save-as slot asks for the path; an empty answer writes nothing.
    QString suggested;
    store.SetSavePathChooser([&](const QString& s) {
        suggested = s;
        return QString();
    });
    store.slotSaveImageAs();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral(".tif")));
    store.SetSavePathChooser([&](const QString&) { return dir.filePath("chosen.png"); });
    store.slotSaveImageAs();
    EXPECT_TRUE(QFile::exists(dir.filePath("chosen.png")));
}

// A saved picture gets the permissions of any new file the program writes
// (a capture's, say): read and write for all, less the umask; one that
// replaces a file keeps that file's.
TEST(PictureStoreStill, SaveAsGivesNewFilesTheModeTheUmaskLeaves)
{
    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store(&scene);
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png"), nullptr, nullptr));
    auto mode = [](const QString& path) {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    const mode_t before = ::umask(0);
    const struct
    {
        mode_t umask;
        const char* file;
        int expected;
    } cases[] = {{022, "new.tif", 0644}, {027, "new.png", 0640}, {077, "new.jpg", 0600}, {0, "new.bmp", 0666}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ::umask(c.umask);
        EXPECT_TRUE(store.SaveImageAs(dir.filePath(c.file)));
        EXPECT_EQ(mode(dir.filePath(c.file)), c.expected);
    }
    ::umask(022);
    const QString kept = dir.filePath("kept.tif");
    ASSERT_TRUE(store.SaveImageAs(kept));
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0604), 0);
    EXPECT_TRUE(store.SaveImageAs(kept));
    EXPECT_EQ(mode(kept), 0604) << "a replaced file keeps its permissions";
    ::umask(before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".saving").size(), 0);
}

// A file its owner may only read (0444, 0400, 0440) is replaced by Save As
// once the owner confirmed it: the picture is written whole, and the file
// keeps its permissions. Root may write any file, so the save runs in a
// child process as "nobody" when the test runs as root.
TEST(PictureStoreStill, SaveAsReplacesAFileItsOwnerMayOnlyRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        const struct passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            GTEST_SKIP() << "running as root without a user \"nobody\" to drop to: the permissions cannot be checked";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // The folder is the user's own, and reachable for it.
        ASSERT_EQ(0, ::chmod(QFile::encodeName(dir.path()).constData(), 0755));
        ASSERT_EQ(0, ::chown(QFile::encodeName(dir.path()).constData(), uid, gid));
    }
    QGraphicsScene scene;
    PictureStore store(&scene);
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png"), nullptr, nullptr));
    store.slotRotateImage(0);
    for (const mode_t mode : {0444, 0400, 0440}) {
        SCOPED_TRACE(mode);
        const QString target = dir.filePath(QString("kept-%1.tif").arg(mode, 0, 8));
        const QByteArray name = QFile::encodeName(target);
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older file");
        }
        ASSERT_EQ(0, ::chown(name.constData(), uid, gid));
        ASSERT_EQ(0, ::chmod(name.constData(), mode));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::geteuid() != uid && (::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(2);
            ::_exit(store.SaveImageAs(target) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(2, WEXITSTATUS(status)) << "the user could not be changed";
        EXPECT_EQ(0, WEXITSTATUS(status)) << "the save failed";
        struct stat st{};
        ASSERT_EQ(0, ::stat(name.constData(), &st));
        EXPECT_EQ(mode, st.st_mode & 0777) << "the file keeps its permissions";
        EXPECT_EQ(uid, st.st_uid);
        const cv::Mat back = Read(target);
        ASSERT_FALSE(back.empty()) << "the file holds the picture";
        EXPECT_EQ(cv::norm(back, *store.GetCurrentPixelModel()->GetCurMat(), cv::NORM_INF), 0.0);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".saving").size(), 0);
}

TEST(PictureStoreStill, AConnectedViewIsShownEveryPictureOnce)
{
    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store(&scene);
    ASSERT_TRUE(store.SetImage(Asymmetric(dir, "a.png"), nullptr, nullptr));
    PaintTarget view;
    PaintTarget spectral;
    store.ConnectWidthDrawView(&view, false);
    store.ConnectWidthDrawView(&view, false);
    store.ConnectWidthDrawView(&spectral, true);
    EXPECT_EQ(view.painted, 1) << "the shown picture is handed over at once";
    EXPECT_EQ(view.last.size(), QSize(6, 4));
    EXPECT_EQ(spectral.staticPainted, 1);
    EXPECT_EQ(spectral.painted, 0);
    store.slotRotateImage(0);
    EXPECT_EQ(view.painted, 2) << "connected once";
    EXPECT_EQ(view.last.size(), QSize(4, 6));
    EXPECT_EQ(spectral.staticPainted, 2);
}

#include "PictureStoreStillTest.moc"
