// The read-out, the view toolbar, the progress panel and the capture bar laid
// over a stand-in view as the stacks place them. The picture is written to
// the folder named by VISTRAND_SHOT_DIR (for a person to look at, under
// Xvfb); the test itself checks that each widget lies inside the view.
#include "AcquireProgressUI.h"
#include "CapturePreviewUI.h"
#include "ImageInfoUI.h"
#include "ViewToolBar.h"

#include <QDir>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OverlayShot, TheOverlaysSitInsideTheView)
{
    auto host = std::make_unique<QWidget>();
    host->resize(900, 640);
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor(60, 70, 80));
    host->setPalette(palette);

    auto* bar = new CapturePreviewUI(host.get());
    bar->setGeometry(0, 0, 400, 78);
    auto* info = new ImageInfoUI(host.get(), true);
    info->slotUpdateFileName("Sample_20240101_120000_long.tif");
    info->slotUpdateRotateDegree(90);
    info->slotUpdateScaleFactor(0.5);
    info->slotUpdatePixelInfo(QPointF(128.4, 96.7), "(12, 34, 56)");
    info->slotUpdateImageSize("256x192");
    info->adjustSize();
    info->move(0, host->height() - info->height());
    auto* toolBar = new ViewToolBar(host.get(), true);
    toolBar->move(host->width() - toolBar->width(), (host->height() - toolBar->height()) / 2);
    auto* progress = new AcquireProgressUI(host.get());
    progress->move(0, 90);
    progress->slotSetTotalSaveNumber(40);
    progress->slotUpdateHvrExtractNumber(12);

    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(info), static_cast<QWidget*>(toolBar),
                       static_cast<QWidget*>(progress)})
        EXPECT_TRUE(host->rect().contains(w->geometry())) << w->metaObject()->className();

    const QByteArray folder = qgetenv("VISTRAND_SHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(host->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("overlays.png")));
    }
}

}  // namespace
