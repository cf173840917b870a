// The loader thread: listing order and filters, what each file kind gives,
// and cooperative stopping.

#include "BrowserFixture.h"
#include "ThumbnailLoadThread.h"

#include <QImage>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects the loader's signals on the loader's own thread.
struct Collector {
    // Keeps two cases apart: hasImage is false for a null pointer, and imageEmpty is true for an
    // existing QImage that holds no picture.
    struct Entry { QString path; bool hasImage; bool imageEmpty; int type; };
    QMutex mutex; // guards everything below
    int removeAll = 0;
    int finished = 0;
    QList<Entry> entries;

    // The lambdas keep a pointer to this collector, so it must stay alive until the loader has
    // stopped emitting.
    void Attach(ThumbnailLoadThread& loader)
    {
        // Without a receiver object the lambda runs directly in the emitting thread. That is why
        // each handler takes the mutex.
        QObject::connect(&loader, &ThumbnailLoadThread::signalRemoveAllThumbnails, [this] {
            QMutexLocker lock(&mutex);
            ++removeAll;
        });
        QObject::connect(&loader, &ThumbnailLoadThread::signalLoadFinished, [this] {
            QMutexLocker lock(&mutex);
            ++finished;
        });
        QObject::connect(&loader, &ThumbnailLoadThread::signalAddThumbnail, [this](QString p, QImage* image, int type) {
            std::unique_ptr<QImage> owned(image); // the receiver owns the picture
            QMutexLocker lock(&mutex);
            entries.append({QFileInfo(p).fileName(), image != nullptr, image && image->isNull(), type});
        });
    }
};

class LoaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

// Calls the listing on its own, without a thread. A folder that does not exist gives an empty list
// and no error.
TEST_F(LoaderTest, PathListKeepsTheFixedOrderAndLeavesOutHiddenEmptyAndForeignFiles)
{
    const QStringList expected = browserfixture::Populate(QDir(dir.path()));
    QStringList list;
    ThumbnailLoadThread::GetPathList(dir.path(), list);
    EXPECT_EQ(list, expected);
    QStringList none;
    ThumbnailLoadThread::GetPathList(dir.filePath("missing"), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(LoaderTest, RunSendsFoldersFirstThenEachFormatPassAndFinishes)
{
    browserfixture::Populate(QDir(dir.path()));
    ThumbnailLoadThread loader(dir.path(), nullptr);
    Collector c;
    c.Attach(loader);
    loader.start();
    ASSERT_TRUE(loader.wait(20000));
    QStringList names;
    // Read without the mutex: wait() has returned, so the loader thread has ended and no longer
    // writes.
    for (const auto& e : c.entries)
        names << e.path;
    // Undecodable files of the outside decoders (broken.tif, scan.dcm) are
    // skipped; an unreadable png still gets a tile without picture.
    EXPECT_EQ(names, QStringList({"A_sub", "b_sub", "link_sub", "A.jpeg", "a.jpg", "c.png", "d.bmp", "damaged.png",
                                  "B.TIF", "seq.hvr", "spectrum.spe", "clip.avi"}));
    // Stops the test on a wrong count, because the checks below use fixed indices up to 11.
    ASSERT_EQ(c.entries.size(), 12);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.entries[i].type, 0) << i;
    // A folder comes with no image at all, while damaged.png at index 7 comes with an empty one.
    EXPECT_FALSE(c.entries[0].hasImage);
    EXPECT_TRUE(c.entries[7].imageEmpty) << "damaged.png";
    EXPECT_EQ(c.entries[11].type, 2);
    EXPECT_EQ(c.removeAll, 1);
    EXPECT_EQ(c.finished, 1);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_TRUE(loader.IsFinished());
}

// The height follows the aspect ratio: 400 x 100 is reduced by 4 to 100 x 25.
TEST_F(LoaderTest, ThumbnailsAreOneHundredPixelsWide)
{
    browserfixture::WritePicture(dir.filePath("wide.png"), 400, 100);
    ThumbnailLoadThread loader(dir.path(), nullptr);
    QSize size;
    QObject::connect(&loader, &ThumbnailLoadThread::signalAddThumbnail, [&size](QString, QImage* image, int) {
        // Reads the size before the picture is freed; the receiver owns it and has to delete it.
        size = image->size();
        delete image;
    });
    loader.start();
    ASSERT_TRUE(loader.wait(10000));
    EXPECT_EQ(size, QSize(100, 25));
}

// A stopped run must not report itself as finished, and neither IsLoading nor IsFinished is true
// afterwards.
TEST_F(LoaderTest, StopLoadingMidRunEndsWithoutFurtherSignals)
{
    for (int i = 0; i < 20; ++i)
        browserfixture::WritePicture(dir.filePath(QString("img%1.png").arg(i, 2, 10, QChar('0'))), 300, 200);
    ThumbnailLoadThread loader(dir.path(), nullptr);
    Collector c;
    c.Attach(loader);
    // Stop from the receiving side as soon as the third thumbnail arrives.
    QObject::connect(&loader, &ThumbnailLoadThread::signalAddThumbnail, &loader,
                     [&loader, &c](QString, QImage*, int) {
                         QMutexLocker lock(&c.mutex);
                         if (c.entries.size() == 3)
                             loader.StopLoading();
                     }, Qt::DirectConnection);
    loader.start();
    ASSERT_TRUE(loader.wait(10000));
    EXPECT_EQ(c.entries.size(), 3);
    EXPECT_EQ(c.finished, 0);
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FALSE(loader.IsFinished());
}

// The 60 large pictures keep the loader busy long enough to be destroyed in the middle of its run.
TEST_F(LoaderTest, DestroyingARunningLoaderStopsAndJoinsIt)
{
    for (int i = 0; i < 60; ++i)
        browserfixture::WritePicture(dir.filePath(QString("img%1.png").arg(i)), 800, 600);
    auto loader = std::make_unique<ThumbnailLoadThread>(dir.path(), nullptr);
    Collector c;
    c.Attach(*loader);
    loader->start();
    for (int i = 0; i < 2000; ++i) { // until the first thumbnail, at most 10 s
        {
            // The lock is released before the sleep. Holding it there would block the collector
            // and with it the loader.
            QMutexLocker lock(&c.mutex);
            if (!c.entries.isEmpty())
                break;
        }
        QThread::msleep(5);
    }
    loader.reset(); // must return once the current decode is done
    QMutexLocker lock(&c.mutex);
    EXPECT_GE(c.entries.size(), 1);
    // Fewer than 60 entries shows that the destructor cut the run short instead of waiting for all
    // pictures.
    EXPECT_LT(c.entries.size(), 60);
    EXPECT_EQ(c.finished, 0);
}

// A loader that was not started counts as finished, even after StopLoading. An empty folder still
// gives one remove signal and one finish signal.
TEST_F(LoaderTest, EmptyFolderAndUnstartedLoader)
{
    ThumbnailLoadThread idle(dir.path(), nullptr);
    EXPECT_FALSE(idle.IsLoading());
    EXPECT_TRUE(idle.IsFinished());
    idle.StopLoading();
    EXPECT_TRUE(idle.IsFinished());

    ThumbnailLoadThread loader(dir.path(), nullptr);
    Collector c;
    c.Attach(loader);
    loader.start();
    ASSERT_TRUE(loader.wait(5000));
    EXPECT_EQ(c.removeAll, 1);
    EXPECT_EQ(c.finished, 1);
    EXPECT_TRUE(c.entries.isEmpty());
}

} // namespace
