// The still image stack inside its page bar wrapper, offscreen, on files
// written by imageio, tifffile and a struct writer of the raw sequence
// layout: paging a 25-frame sequence and a multi-page TIFF, a 1:1 grab, the
// toolbar's rotation, crop and save-as checked by imageio and numpy, and the
// read-out's texts and its choice of view manager.
#include "CompareChildFrame.h"
#include "CompareFrame.h"
#include "ImageStackedWidget.h"
#include "MultiImageToolUI.h"
#include "MultiImageWidget.h"

#include "Coordinator.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ImageInfoUI.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "StackLookup.h"
#include "StillFiles.h"
#include "TrimOverlay.h"
#include "ViewToolBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Soon.h"

#include <iostream>
#include <memory>

namespace {

// Runs the still image stack as a user would, from a file on disk to the view, the read-out and a
// saved copy. SetUp builds the page bar wrapper around a fresh stack and takes the main picture
// store from the process-wide coordinator. A test writes a file with the Python helper, opens it
// through the store, waits for the view to report its size, then presses toolbar buttons or moves
// the page bar. Saved results go back to the helper for comparison. The settings and the
// coordinator outlive each test, so changes made to them must be put back.
class StillStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and leaves the pointers null. TearDown still runs, and
        // resetting an empty host does nothing.
        if (!stillfiles::Available())
            GTEST_SKIP() << "no Debian Python";
        ASSERT_TRUE(dir.isValid());
        // The view type lives in a process-wide object and some tests switch it to the compare
        // view, so each test sets it again here.
        SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
        host = std::make_unique<MultiImageWidget>();
        stack = new ImageStackedWidget(host.get());
        host->SetWidget(stack);
        coordinator = Coordinator::GetInstance();
        store = coordinator->GetPictureStoreMain();
        ASSERT_TRUE(store);
        // The tests steer the main store, while paging and the read-out act on the current one, so
        // the two must be the same at the start.
        ASSERT_EQ(coordinator->GetPictureStore(), store);
        // The wrapper learns the frame count through this connection. With the host as receiver,
        // Qt drops the connection when the host is destroyed, although the store lives on.
        QObject::connect(store, &PictureStore::signalCurrentFileFrameNumber, host.get(),
                         &MultiImageWidget::SlotCurrentFileFrameNumber);
        host->resize(900, 700);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        view = stack->GetDrawFrame()->GetDrawView();
        pageBar = host->GetMultiImageToolUI();
    }
    void TearDown() override { host.reset(); }
    QString Write(const QStringList& arguments)
    {
        // Argument 0 is the kind of file, argument 1 its bare name, and the rest are passed on
        // unchanged. The name is replaced by its full path in the temporary directory.
        const QString path = dir.filePath(arguments.at(1));
        QStringList args = arguments;
        args[1] = path;
        std::string output;
        // An ASSERT cannot be used in a function that returns a value, so a failed write is
        // recorded and the path is returned anyway.
        EXPECT_EQ(stillfiles::Run(args, &output), 0) << output;
        return path;
    }
    // imageio's verdict on `other` against the opened file.
    int Check(const QString& opened, const QString& other, const QStringList& relation)
    {
        std::string output;
        // Exit code 0 means that the relation holds. The relation may carry its own numbers, as in
        // crop 8 8 64 32.
        const int code = stillfiles::Run(QStringList{"compare", opened, other} + relation, &output);
        std::cout << relation.join(' ').toStdString() << ": " << output;
        return code;
    }
    void Open(const QString& path, QSize size)
    {
        ASSERT_TRUE(store->SetImage(path, nullptr, nullptr));
        // The reported size is the sign that the new image has reached the view, so consecutive
        // files in one test need different sizes. A failure here leaves only this helper, not the
        // calling test.
        ASSERT_SOON(view->GetImageSize() == size, 5000);
        QApplication::processEvents();
    }
    QPushButton* Button(const char* name) const { return stacklookup::Button(stack, name); }
    QString ReadOut(const char* name) const { return stacklookup::ReadOut(stack, name); }
    QScrollBar* PageScrollBar() const { return pageBar->findChild<QScrollBar*>("horizontalScrollBar"); }
    QString PageLabel() const { return pageBar->findChild<QLabel*>("labelPageInfo")->text(); }
    // Saves through the toolbar's save-as button to `name`.
    QString SaveAs(const QString& name)
    {
        const QString path = dir.filePath(name);
        // Answers with a fixed path in place of asking the user. The path is captured by value
        // because the store may keep the chooser after this function has returned.
        store->SetSavePathChooser([path](const QString&) { return path; });
        Button("pushButtonSaveAs")->click();
        return path;
    }

    QTemporaryDir dir;
    // Destroying the host ends the life of the widgets behind the plain pointers below. The
    // coordinator and the store are not owned by the fixture.
    std::unique_ptr<MultiImageWidget> host;
    ImageStackedWidget* stack = nullptr;
    Coordinator* coordinator = nullptr;
    PictureStore* store = nullptr;
    DrawViewBase* view = nullptr;
    MultiImageToolUI* pageBar = nullptr;
};

} // namespace

TEST_F(StillStack, ThePageBarWalksTheFramesOfARawSequenceAndAMultiPageTiff)
{
    EXPECT_FALSE(pageBar->isVisible());
    const QString sequence = Write({"hvr", "sequence.hvr", "25", "64", "48"});
    Open(sequence, QSize(64, 48));
    EXPECT_TRUE(pageBar->isVisible());
    EXPECT_EQ(PageLabel(), QStringLiteral("1/25"));
    EXPECT_EQ(PageScrollBar()->minimum(), 0);
    // The scroll bar counts from 0 and the label from 1, so 25 frames give positions 0 to 24 and
    // position 10 reads 11/25.
    EXPECT_EQ(PageScrollBar()->maximum(), 24);
    stack->UpdateUI();
    EXPECT_TRUE(Button("pushButtonImageInfo")->isVisibleTo(stack->GetViewToolBar())) << "a raw sequence";

    PageScrollBar()->setValue(10);
    EXPECT_EQ(PageLabel(), QStringLiteral("11/25"));
    // Frame n holds n in its top-left pixel and n * 10 elsewhere.
    store->pos = QPoint(0, 0);
    EXPECT_EQ(store->GetPixelString(), QStringLiteral("10"));
    store->pos = QPoint(20, 30);
    EXPECT_EQ(store->GetPixelString(), QStringLiteral("100"));
    EXPECT_EQ(qGray(store->GetPicture().pixel(20, 30)), 100) << "the view is shown frame 10";
    // The middle of the view lies inside the image, so the grabbed grey is that of the frame and
    // not of the background. The check is repeated until the view has painted.
    ASSERT_SOON(qGray(view->grab().toImage().pixel(view->width() / 2, view->height() / 2)) == 100, 5000);

    const QString pages = Write({"tiffpages", "pages.tif", "3", "40", "30"});
    Open(pages, QSize(40, 30));
    EXPECT_EQ(PageLabel(), QStringLiteral("1/3"));
    EXPECT_EQ(PageScrollBar()->maximum(), 2);
    PageScrollBar()->setValue(2);
    store->pos = QPoint(5, 7);
    // A value above 255 shows that the read-out gives the stored sample and not the 8-bit grey on
    // the screen.
    EXPECT_EQ(store->GetPixelString(), QStringLiteral("2005"));
    stack->UpdateUI();
    // The button's visibility is refreshed by UpdateUI, which is why it is called again after the
    // TIFF has replaced the sequence.
    EXPECT_FALSE(Button("pushButtonImageInfo")->isVisibleTo(stack->GetViewToolBar()));

    Open(Write({"picture", "single.png", "96", "64"}), QSize(96, 64));
    EXPECT_FALSE(pageBar->isVisible()) << "a single picture hides the bar";
}

TEST_F(StillStack, AGrabAtOneToOneIsTheFileAsImageioReadsIt)
{
    // Large enough that 1:1 is a scale of 1 (small images never shrink
    // below 256 screen pixels).
    const QString picture = Write({"picture", "picture.png", "512", "384"});
    Open(picture, QSize(512, 384));
    Button("pushButton1vs1")->click();
    // At another scale the grab would hold resampled pixels and the comparison with the file would
    // mean nothing.
    ASSERT_DOUBLE_EQ(view->GetScale(), 1.0);
    QApplication::processEvents();
    const QImage grab = view->viewport()->grab().toImage();
    ASSERT_EQ(grab.size(), QSize(512, 384));
    const QString grabbed = dir.filePath("grab.png");
    // The conversion leaves three 8-bit channels and no alpha in the saved file.
    ASSERT_TRUE(grab.convertToFormat(QImage::Format_RGB888).save(grabbed));
    EXPECT_EQ(Check(picture, grabbed, {"same"}), 0);
}

TEST_F(StillStack, RotateThenSaveAsGivesTheClockwiseQuarterTurn)
{
    const QString picture = Write({"picture", "picture.png", "96", "64"});
    Open(picture, QSize(96, 64));
    Button("pushButtonRotate90")->click();
    // A quarter turn swaps 96x64 to 64x96, so the new size tells that the turn is done.
    ASSERT_SOON(view->GetImageSize() == QSize(64, 96), 5000);
    EXPECT_EQ(store->rotate, 90);
    ASSERT_SOON(ReadOut("labelRotateValue") == QStringLiteral("90°"), 5000);
    EXPECT_EQ(ReadOut("labelSizeValue"), QStringLiteral("64x96"));

    const QString saved = SaveAs(QStringLiteral("rotated.png"));
    EXPECT_EQ(Check(picture, saved, {"rot90cw"}), 0);
    // A turn the other way also gives 64x96, so the size alone could not tell the two directions
    // apart.
    EXPECT_NE(Check(picture, saved, {"rot90ccw"}), 0) << "the direction is checked";

    // The flips mirror the shown image.
    Button("pushButtonRotate90")->click();
    Button("pushButtonRotate90")->click();
    Button("pushButtonRotate90")->click();
    // The turn before the first save and the three above make 4 x 90 = 360 degrees, so the flip
    // applies to the upright picture and the expected result is a plain mirror of the file.
    Button("pushButtonHorizontalMirror")->click();
    EXPECT_EQ(Check(picture, SaveAs(QStringLiteral("mirrored.tif")), {"fliph"}), 0);
}

TEST_F(StillStack, CropToARectangleThenSaveGivesExactlyThatSlice)
{
    const QString picture = Write({"picture", "picture.png", "96", "64"});
    Open(picture, QSize(96, 64));
    TrimOverlay* overlay = view->GetTrimOverlay();
    ASSERT_FALSE(overlay->isVisible());
    Button("pushButtonCrop")->click();
    EXPECT_TRUE(overlay->isVisible()) << "the crop rectangle is started";
    // Sets the rectangle directly in place of a mouse drag. It covers columns 8 to 71 and rows 8
    // to 39, which lies inside the 96x64 picture.
    overlay->slotSetCropRect(0, 8, 8, 64, 32);
    ASSERT_SOON(view->GetImageSize() == QSize(64, 32), 5000);
    EXPECT_EQ(Check(picture, SaveAs(QStringLiteral("cut.png")), {"crop", "8", "8", "64", "32"}), 0);

    // In the image-compare view the crop button does nothing.
    overlay->hide();
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageCompareView);
    Button("pushButtonCrop")->click();
    // The overlay was hidden first, so a visible one could only come from this last click.
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(StillStack, TheReadOutShowsTheCurrentImageOnlyWhileAnImageManagerIsCurrent)
{
    Open(Write({"picture", "Sample_20240101_120000_long.png", "96", "64"}), QSize(96, 64));
    store->pos = QPoint(10, 5);
    // Writing the position does not refresh the read-out by itself here, so the signal is sent by
    // hand.
    emit SettingsHub::GetInstance()->signalImageInfoChanged();
    EXPECT_EQ(ReadOut("labelSizeValue"), QStringLiteral("96x64"));
    // The three channels differ, so a swap of red and blue would show.
    EXPECT_EQ(ReadOut("labelRGBValue"), QStringLiteral("(10, 5, 15)"));
    EXPECT_EQ(ReadOut("labelPos"), QStringLiteral("(10, 5)"));
    // The first 16 and the last 8 characters are kept, and the 7 between them, 120000_, give way
    // to three dots.
    EXPECT_EQ(ReadOut("labelFileName"), QStringLiteral("Sample_20240101_...long.png"));

    // While the live view's manager is current the read-out stays.
    SheetWriter live(new QGraphicsScene(host.get()));
    coordinator->cameraSheetWriter = &live;
    // The read-out is held back when the current manager is the camera's, so both pointers have to
    // name the same object.
    coordinator->sheetWriter = &live;
    store->pos = QPoint(1, 2);
    emit SettingsHub::GetInstance()->signalImageInfoChanged();
    EXPECT_EQ(ReadOut("labelPos"), QStringLiteral("(10, 5)"));
    EXPECT_EQ(ReadOut("labelRGBValue"), QStringLiteral("(10, 5, 15)"));
    coordinator->sheetWriter = store;
    emit SettingsHub::GetInstance()->signalImageInfoChanged();
    EXPECT_EQ(ReadOut("labelPos"), QStringLiteral("(1, 2)"));
    // The manager is a local object, so the coordinator must not point to it once the test ends.
    // The current manager was already set back to the store.
    coordinator->cameraSheetWriter = nullptr;

    // With no image every field is empty.
    store->CloseImage();
    emit SettingsHub::GetInstance()->signalImageInfoChanged();
    for (const char* name : {"labelFileName", "labelRotateValue", "labelPos", "labelGrayValue",
                             "labelRGBValue", "labelSizeValue"})
        EXPECT_EQ(ReadOut(name), QString()) << name;
}

TEST_F(StillStack, TwoImagesCompareSideBySideInTheImageCompareView)
{
    // As the main window sets the image-compare view up: the compare frame
    // is a page of the still stack and hosts its two drawing frames.
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageCompareView);
    PictureStore* second = coordinator->GetPictureStoreEx();
    ASSERT_TRUE(second);
    auto* compare = new CompareFrame(stack);
    stack->addWidget(compare);
    stack->setCurrentWidget(compare);
    compare->SetFirstFrame(stack->GetDrawFrame(), store, store->GetFileInfo());
    compare->SetSecondFrame(stack->GetCompareDrawFrame(), second, second->GetFileInfo());
    // The click in the right pane further down relies on this connection to change the
    // coordinator's current manager.
    compare->ConnectFramePressed(coordinator);
    stack->RaiseOverlays();
    stack->UpdateUI();
    EXPECT_TRUE(Button("pushButtonCloseCompare")->isVisibleTo(stack->GetViewToolBar()));

    Open(Write({"picture", "gradient.png", "512", "384"}), QSize(512, 384));
    DrawViewBase* secondView = stack->GetCompareDrawFrame()->GetDrawView();
    // The Open helper serves only the main store and the first view, so the second file is opened
    // and awaited by hand.
    ASSERT_TRUE(second->SetImage(Write({"hvr", "grey.hvr", "25", "320", "240"}), nullptr, nullptr));
    ASSERT_SOON(secondView->GetImageSize() == QSize(320, 240), 5000);
    EXPECT_EQ(compare->GetLeftPane()->GetNameCheckBox()->text(), QStringLiteral("gradient.png 512x384"));
    EXPECT_EQ(compare->GetRightPane()->GetNameCheckBox()->text(), QStringLiteral("grey.hvr 320x240"));

    // Each pane shows its own image.
    QApplication::processEvents();
    const QImage left = view->grab().toImage();
    const QImage right = secondView->grab().toImage();
    EXPECT_EQ(qGray(right.pixel(right.width() / 2, right.height() / 2)), 0) << "frame 0 of the sequence";
    EXPECT_NE(left.pixel(left.width() * 3 / 4, left.height() / 2),
              right.pixel(right.width() / 2, right.height() / 2));

    // A press in the right pane makes the second image manager current.
    QTest::mouseClick(secondView->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(coordinator->GetPictureStore(), second);
    EXPECT_TRUE(compare->GetRightPane()->GetNameCheckBox()->isChecked());
    EXPECT_FALSE(compare->GetLeftPane()->GetNameCheckBox()->isChecked());
    // Paging now pages the second image.
    host->SlotScrollValueChanged(12);
    // Position 12 is the frame numbered 12, which holds 12 x 10 = 120 away from its top-left
    // pixel.
    second->pos = QPoint(100, 100);
    EXPECT_EQ(second->GetPixelString(), QStringLiteral("120"));
    // Crop does nothing here.
    Button("pushButtonCrop")->click();
    // Both overlays are checked, because either image could have been taken as the one to crop.
    EXPECT_FALSE(secondView->GetTrimOverlay()->isVisible());
    EXPECT_FALSE(view->GetTrimOverlay()->isVisible());

    // Under a real display the whole screen is kept for a look.
    const QByteArray shot = qgetenv("VISTRAND_SCREENSHOT");
    // The rest runs only when the variable names a file and Qt uses the xcb platform, so offscreen
    // runs skip it.
    if (!shot.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        host->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        ASSERT_SOON(view->GetScale() > 1.0, 5000); // refitted to the larger pane
        QApplication::processEvents();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(screen.save(QString::fromLocal8Bit(shot)));
    }
    // The two drawing frames were borrowed from the stack, so the compare frame gives them up
    // before TearDown destroys the host.
    compare->ReleaseFrames();
}

TEST_F(StillStack, TheImageInfoButtonShowsTheFrameHeadersOfARawSequence)
{
    Open(Write({"hvr", "headers.hvr", "3", "32", "24"}), QSize(32, 24));
    stack->UpdateUI();
    QPushButton* info = Button("pushButtonImageInfo");
    ASSERT_TRUE(info->isVisibleTo(stack->GetViewToolBar()));
    QString shown;
    // The timer is set before the click because a modal dialog keeps click() from returning. It
    // fires inside the dialog's own event loop, notes the class name and closes the dialog, which
    // lets the test go on.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        }
    });
    info->click();
    // The text stays empty if no modal dialog came up, so this also fails when the click opens
    // nothing.
    EXPECT_EQ(shown, QStringLiteral("MetaViewer"));
}

TEST_F(StillStack, AFileOpenedByTheCoordinatorShowsItsPagesAndItsName)
{
    // The camera update thread opens the file; the page bar, the read-out
    // and the view hear of it on the GUI thread.
    QObject thumbnail;
    coordinator->OpenImage(Write({"hvr", "opened.hvr", "25", "64", "48"}), &thumbnail);
    // OpenImage returns before the file is read, so the label is awaited, with a longer limit than
    // for the direct opens.
    ASSERT_SOON(PageLabel() == QStringLiteral("1/25"), 10000);
    EXPECT_TRUE(pageBar->isVisible());
    ASSERT_SOON(view->GetImageSize() == QSize(64, 48), 5000);
    EXPECT_EQ(ReadOut("labelFileName"), QStringLiteral("opened.hvr"));
    PageScrollBar()->setValue(24);
    store->pos = QPoint(0, 0);
    EXPECT_EQ(store->GetPixelString(), QStringLiteral("24"));
    EXPECT_EQ(PageLabel(), QStringLiteral("25/25"));
}
