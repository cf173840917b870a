// Test frame of the counting panes: the coordinator's image views with the
// generated disc picture opened in the main image document (1024 x 1024,
// 8-bit; its discs and scikit-image's answer come with it), the counting
// console built by its factory and refreshed as the pane host does, and the
// wizard driven through its pages by their buttons up to a given step.
//
// The result panes use it for a picture with a known count: GoToStep(4)
// counts it ("OK" pressed) with the chosen cutting mode.
#pragma once

#include "AnalysisPaneFixture.h"

#include "AutoCutManager.h"
#include "Coordinator.h"
#include "ObjectTally.h"
#include "PanelDeck.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "image/AutoCountUI.h"
#include "image/ObjectDataTypeSettingUI.h"
#include "image/ObjectDetectUI.h"
#include "image/RegionSelectionUI.h"

#include "Soon.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The disc picture, written once for every process of the test program (its
// cases run each in a process of their own), and what it holds. It is kept
// in the temporary folder under the hash of the script that makes it.
struct CountPicture
{
    QString path;    // the TIFF file
    QJsonObject key; // "separate", "pairs", "border": [x, y, radius]; "otsu"; "regions"
    QString error;   // why there is no picture

    static const CountPicture& Get()
    {
        static const CountPicture picture = Load();
        return picture;
    }

private:
    static CountPicture Load()
    {
        QFile script(VISTRAND_TEST_DATA_DIR "/count_discs.py");
        if (!script.open(QIODevice::ReadOnly))
            return Failed(QStringLiteral("the picture's script cannot be read"));
        const QString hash =
            QString::fromLatin1(QCryptographicHash::hash(script.readAll(), QCryptographicHash::Sha1).toHex());
        const QString kept = QDir::temp().filePath(QStringLiteral("vistrand-count-discs-") + hash);
        CountPicture picture = Read(kept);
        if (!picture.path.isEmpty())
            return picture;
        // Made in a folder of its own and moved in whole, so that a process
        // beside this one never reads half a picture.
        QTemporaryDir fresh(kept + QStringLiteral("-XXXXXX"));
        QProcess python;
        python.start("/usr/bin/python3", {script.fileName(), fresh.filePath(QStringLiteral("discs.tif"))});
        if (!python.waitForFinished(120000) || python.exitCode() != 0)
            return Failed(QString::fromUtf8(python.readAllStandardError()));
        QFile key(fresh.filePath(QStringLiteral("key.json")));
        if (!key.open(QIODevice::WriteOnly) || key.write(python.readAllStandardOutput()) < 0 || !key.flush())
            return Failed(QStringLiteral("the picture's key cannot be written"));
        key.close();
        if (QDir().rename(fresh.path(), kept))
            fresh.setAutoRemove(false);
        // Otherwise a process beside this one moved its picture in first.
        picture = Read(kept);
        if (picture.path.isEmpty())
            return Failed(QStringLiteral("the kept picture cannot be read from ") + kept);
        return picture;
    }

    // The picture kept in `folder`; no path when there is none.
    static CountPicture Read(const QString& folder)
    {
        CountPicture picture;
        QFile key(QDir(folder).filePath(QStringLiteral("key.json")));
        const QString path = QDir(folder).filePath(QStringLiteral("discs.tif"));
        if (!QFileInfo::exists(path) || !key.open(QIODevice::ReadOnly))
            return picture;
        picture.key = QJsonDocument::fromJson(key.readAll()).object();
        if (!picture.key.isEmpty())
            picture.path = path;
        return picture;
    }

    static CountPicture Failed(const QString& error)
    {
        CountPicture picture;
        picture.error = error;
        return picture;
    }
};

// How the wizard is driven through its pages.
struct CountOptions
{
    const char* segment = "radioButtonAutoBright"; // the segmentation mode clicked
    const char* cut = "radioButtonNoCut";          // the cutting mode clicked
    bool includeBoundary = false;                  // "Include Boundary" checked
};

// The counting view hands its mouse to counting first, as the program's
// compare view does; what counting does not take goes on to the view.
class CountingMouse : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ObjectTally* tally = ObjectTally::GetInstance();
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return tally->mousePressEvent(mouse);
        case QEvent::MouseMove:
            return tally->mouseMoveEvent(mouse);
        case QEvent::MouseButtonRelease:
            return tally->mouseReleaseEvent(mouse);
        case QEvent::MouseButtonDblClick:
            return tally->mouseDoubleClickEvent(mouse);
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

class AutoCountFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const CountPicture& picture = CountPicture::Get();
        ASSERT_FALSE(picture.path.isEmpty()) << picture.error.toStdString();
        views = std::make_unique<CoordinatorViews>(QSize(1024, 1024));
        coordinator = Coordinator::GetInstance();
        ASSERT_TRUE(coordinator->mainPictureStore->SetImage(picture.path, nullptr, nullptr));
        SettingsHub::GetInstance()->SetImageView();
        tally = ObjectTally::GetInstance();
        pane.reset(static_cast<AutoCountUI*>(PanelDeck::GetAutoCountUI(nullptr)));
        pane->show();
        pane->UpdatePanelDeck(); // as the pane host does: the pages get the document
        views->compare.viewport()->installEventFilter(&countingMouse);
        views->compare.viewport()->setMouseTracking(true);
    }

    void TearDown() override
    {
        AutoCutManager::GetInstance()->wait(60000);
        QCoreApplication::processEvents(); // the end of a cut reaches the console
        if (tally) {
            tally->SetAutoCountStep(0); // the items leave the scenes before they go
            tally->SetGraphicsScene(nullptr);
            tally->SetOriginGraphicsScene(nullptr);
            tally->SetPixelModel(nullptr);
        }
        pane.reset();
    }

    // A control of the page now shown (the object names are the contract).
    template <typename T = QAbstractButton>
    T* Control(const char* name) const
    {
        return Child<T>(pane->CurrentPage(), name);
    }
    // Clicks a button of the page now shown; false when it is missing or disabled.
    bool Click(const char* name) const
    {
        QAbstractButton* button = Control(name);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
    int Step() const { return tally->GetAutoCountStep(); }

    // Drives the wizard from the start page to `step` (1 region, 2
    // segmentation, 3 detection, 4 data types with "OK" pressed).
    void GoToStep(int step, const CountOptions& options = {})
    {
        ASSERT_EQ(pane->StartPage(), pane->CurrentPage());
        ASSERT_TRUE(Click("pushButtonStartCounting"));
        ASSERT_EQ(1, Step());
        if (step == 1)
            return;
        ASSERT_TRUE(Click("radioButtonAll"));
        ASSERT_TRUE(Click("pushButtonNext"));
        ASSERT_EQ(2, Step());
        ASSERT_TRUE(Click(options.segment));
        if (step == 2)
            return;
        ASSERT_TRUE(Click("pushButtonNext"));
        ASSERT_EQ(3, Step());
        QAbstractButton* bound = Control("checkBoxBoundProcess");
        ASSERT_TRUE(bound);
        if (bound->isChecked() != options.includeBoundary)
            bound->click();
        ASSERT_TRUE(Click(options.cut));
        WaitForCut();
        if (step == 3)
            return;
        ASSERT_TRUE(Click("pushButtonNext"));
        ASSERT_EQ(4, Step());
        ASSERT_TRUE(Click("pushButtonOK"));
    }

    // Waits for an automatic cut to end and reach the console.
    void WaitForCut()
    {
        ASSERT_SOON(!AutoCutManager::GetInstance()->isRunning() && Control("pushButtonNext")->isEnabled(), 60000);
    }

    // The rows of the object table (header first), as the table pane reads them.
    QList<QStringList> ObjectRows() const
    {
        QList<QStringList> rows;
        tally->GetObjectData(rows);
        return rows;
    }
    int ObjectCount() const { return ObjectRows().size() - 1; }

    // The notice of the objects' page while it is shown, else an empty text.
    QString ResultNotice() const
    {
        auto* notice = Control<QLabel>("labelResultNotice");
        return notice && !notice->isHidden() ? notice->text() : QString();
    }

    // The mouse on the counting view: a press at the first scene point, moves
    // (with the button held when `drag`) through the others, and a release
    // at the last one.
    void PathOnCountingView(const QList<QPointF>& points, bool drag)
    {
        QWidget* port = views->compare.viewport();
        const auto at = [this](QPointF p) { return views->compare.mapFromScene(p); };
        const auto send = [port](QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, where, port->mapToGlobal(where), button, held, Qt::NoModifier);
            QApplication::sendEvent(port, &event);
        };
        send(QEvent::MouseButtonPress, at(points.front()), Qt::LeftButton, Qt::LeftButton);
        if (!drag)
            send(QEvent::MouseButtonRelease, at(points.front()), Qt::LeftButton, Qt::NoButton);
        for (int i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, at(points[i]), Qt::NoButton, drag ? Qt::LeftButton : Qt::NoButton);
        if (drag)
            send(QEvent::MouseButtonRelease, at(points.back()), Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<CoordinatorViews> views;
    Coordinator* coordinator = nullptr;
    ObjectTally* tally = nullptr;
    std::unique_ptr<AutoCountUI> pane;
    CountingMouse countingMouse;
};
