// Still-image journeys: stills captured into the file strip, opened in the
// image view and worked on from the image panes; what the user gets is read
// from the strip, the image view's document and the files written.
//
// Adding a journey: see AcquisitionJourneys.cpp. Journeys whose work runs on
// threads of the program's own are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include "Coordinator.h"
#include "FilmStrip.h"
#include "ImageUI.h"
#include "PictureStore.h"
#include "ShellFrame.h"
#include "ThumbnailFrame.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class StillJourneys : public Journey
{
protected:
    // Captures one still with the capture button; its file once it is in
    // the strip.
    QString CaptureStill()
    {
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
        Click(CaptureButton());
        EXPECT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        const QString file = FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
        if (!file.isEmpty())
            EXPECT_SOON(StripFiles().contains(file), 10000) << file << " not in " << StripFiles();
        return file;
    }

    // A click on the strip's tile of `file`, with `modifiers` held.
    void ClickTile(const QString& file, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        FilmStrip* strip = FilmStrip::GetInstance();
        for (ThumbnailFrame* tile : strip->GetTiles())
            if (QDir::cleanPath(tile->GetPath()) == file) {
                ScrollIntoSight(tile);
                QWidget* background = tile->parentWidget();
                QTest::mouseClick(strip->viewport(), Qt::LeftButton, modifiers,
                                  background->mapTo(strip->viewport(), background->rect().center()));
                return;
            }
        ADD_FAILURE() << "no tile of " << file;
    }

    // The image pages of the left panel ("Adjustment", "Process", ...).
    void ShowImagePage(const QString& title)
    {
        ClickTab(ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget(), title);
    }
};

} // namespace

TEST_F(StillJourneys, ThreeStillsFocusStackedFromTheAdvancedProcessPaneOpenAsANewImage)
{
    StartProgram("vantoraf12:640x480");
    QStringList stills;
    for (int i = 0; i < 3; ++i) {
        WaitForLiveImages(2);
        stills << CaptureStill();
    }
    ASSERT_EQ(3, stills.size());

    // The first still opens in the image view; the EDF button explains what
    // to choose.
    ClickTile(stills[0]);
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    ASSERT_SOON(document->GetFileName() == QFileInfo(stills[0]).fileName(), 10000) << document->GetFileName();
    ShowImagePage("Process");
    auto explained = AnswerNextDialog([](QDialog*) {});
    Click(Find<QPushButton>("pushButtonEDF", Pane("Advanced Process")));
    ASSERT_SOON(!explained->isEmpty(), 10000);
    EXPECT_EQ("EDF", *explained);

    // The other two stills join the choice with Ctrl held; the bar over the
    // view counts them.
    ClickTile(stills[1], Qt::ControlModifier);
    ClickTile(stills[2], Qt::ControlModifier);
    auto* count = Find<QLabel>("labelMultiImage");
    ASSERT_TRUE(count);
    EXPECT_SOON(count->text().endsWith(": 3"), 5000) << count->text();
    Screenshot("journey-edf-selection");

    const int tiles = FilmStrip::GetInstance()->GetTiles().size();
    Click(Find<QPushButton>("pushButtonMultiImageRun"));
    // The result opens as a new unsaved image: a tile without a file, shown
    // in the image view at the stills' size.
    ASSERT_SOON(FilmStrip::GetInstance()->GetTiles().size() == tiles + 1, 120000);
    EXPECT_TRUE(FilmStrip::GetInstance()->GetTiles().last()->GetPath().isEmpty());
    EXPECT_SOON(document->GetImageSizeString() == "640x480" && document->GetFileName().isEmpty(), 10000)
        << document->GetImageSizeString() << " " << document->GetFileName();
    EXPECT_FALSE(count->isVisible()) << "the mode ends with the result";
    EXPECT_EQ(0, document->GetAdvancedProcessType());
    EXPECT_EQ(3, StripFiles().filter(".tif").size()) << "no file was written";
    Screenshot("journey-edf-result");
}
