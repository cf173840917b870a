// Test fixture: the coordinator with its three scenes handed over (each in a
// view), as the main window does at start-up.
#pragma once

#include "CoordinatorFixture.h"

#include "PictureStore.h"
#include "PixelModel.h"
#include "SheetWriter.h"

#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

class CoordinatorViewTest : public CoordinatorTest
{
protected:
    void SetUp() override
    {
        CoordinatorTest::SetUp();
        for (auto& view : views) {
            view = std::make_unique<QGraphicsView>();
            view->setScene(new QGraphicsScene(0, 0, 64, 48, view.get()));
            view->resize(64, 48);
        }
        coordinator->SetCameraGraphicsScene(views[0]->scene());
        coordinator->SetImageGraphicsScene(views[1]->scene());
        coordinator->SetImageGraphicsSceneEx(views[2]->scene());
        QObject::connect(hub, &SettingsHub::signalAddToFilmStrip, &recorder,
                         [this](QString path) { recorder.events << "strip:" + path; });
        ASSERT_TRUE(dir.isValid());
    }

    // A picture file of `size` with a colour that tells it apart.
    QString MakePicture(const QString& name, QSize size, QColor colour)
    {
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Opens a file as the strip does and waits for the update thread's run.
    void Open(const QString& path, QObject* thumbnail, int runsAfter)
    {
        coordinator->OpenImage(path, thumbnail);
        WaitForRuns(runsAfter);
    }

    std::unique_ptr<QGraphicsView> views[3];
    QTemporaryDir dir;
    QObject thumbA;
    QObject thumbB;
};
