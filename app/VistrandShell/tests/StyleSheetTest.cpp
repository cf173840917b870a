// The built-in style sheets: every picture they name is a resource of the
// program, every object name the window's parts rename or look up has its
// rule with its icon, and the colours the parts are known by are there. A
// renamed button picks up its new icon from the sheets.
#include "CommonKit.h"
#include "ShellResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Joins the sheets into one text for searching, so the cases below do not care which sheet holds a
// rule. A sheet that cannot be opened fails the test but does not stop the loop.
QString AllSheets()
{
    // Called before the folder is listed, since ":/QSSEx" is a path inside the Qt resources and
    // not on disk.
    ShellResources::Init();
    QString text;
    const QDir dir(":/QSSEx");
    // Sorting by name gives the joined text the same order in every run.
    for (const QString& name : dir.entryList({"*.qss"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        text += QString::fromLatin1(file.readAll());
    }
    return text;
}

TEST(StyleSheets, EveryPictureTheyNameIsAResource)
{
    const QString sheets = AllSheets();
    ASSERT_FALSE(sheets.isEmpty());
    // Captures what stands between the brackets as it is: "url(:/icon.png)" gives ":/icon.png".
    // The capture is used directly as a path, so a quoted path in a sheet would fail the checks
    // below.
    const QRegularExpression url("url\\(([^)]*)\\)");
    int count = 0;
    // The count goes up once for each match, so a picture named by two rules counts twice.
    for (auto it = url.globalMatch(sheets); it.hasNext(); ++count) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        // Existing is not enough: a resource that Qt cannot decode as a picture gives a null
        // image.
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
    // Guards the loop itself. If the pattern stopped matching, no path would be checked and the
    // case would pass without having tested anything.
    EXPECT_GT(count, 40);
    for (const char* picture : {":/vistrand.gif", ":/vistrand2x.gif", ":/icon.png", ":/about.png"})
        EXPECT_TRUE(QFile::exists(picture)) << picture;
}

TEST(StyleSheets, EveryNamedButtonHasItsIconAndThePartsTheirColours)
{
    const QString sheets = AllSheets();
    // Each row pairs an object name with the picture its rule has to use, as a path below
    // ":/iconEx/". Names with "Checked" are the second state of a button, shown by renaming it, so
    // both names need a rule.
    const struct
    {
        const char* name;
        const char* icon;
    } buttons[] = {
        {"pushButtonLeft", "titlebar/left.png"},
        {"pushButtonRight", "titlebar/right.png"},
        {"pushButtonBottom", "titlebar/bottom.png"},
        {"pushButtonTop", "titlebar/top.png"},
        {"analysisPushButton", "titlebar/analysis.png"},
        {"pushButtonPreview", "pane/live.png"},
        {"pushButtonPreviewChecked", "pane/liveChecked.png"},
        {"pushButtonCapture", "pane/capture.png"},
        {"pushButtonCaptureChecked", "pane/captureChecked.png"},
        {"pushButtonCamera", "pane/camera.png"},
        {"pushButtonNewImageCopy", "pane/newImageCopy.png"},
        {"pushButtonShow", "displayMenu/show.png"},
        {"pushButtonHide", "displayMenu/hide.png"},
        {"pushButtonZoomIn", "displayMenu/zoomIn.png"},
        {"pushButtonZoomOut", "displayMenu/zoomOut.png"},
        {"pushButton1vs1", "displayMenu/1vs1.png"},
        {"pushButtonFit", "displayMenu/fit.png"},
        {"pushButtonBlackBackground", "displayMenu/blackBackground.png"},
        {"pushButtonFullScreen", "displayMenu/fullScreen.png"},
        {"pushButtonHorizontalMirror", "displayMenu/HorizontalFlip.png"},
        {"pushButtonVerticalMirror", "displayMenu/VerticalFlip.png"},
        {"pushButtonRotate90", "displayMenu/Rotate90.png"},
        {"pushButtonSaveAs", "displayMenu/saveAs.png"},
        {"pushButtonCrop", "displayMenu/crop.png"},
        {"pushButtonImageInfo", "displayMenu/imageInfo.png"},
        {"pushButtonCloseCompare", "displayMenu/closeCompare.png"},
        {"pushButtonRescaleAuto", "displaymode/zoomAuto.png"},
        {"pushButtonAutoRescaleClose", "displaymode/zoomAutoClose.png"},
        {"pushButton2DHZoomIn", "displaymode/horizontalZoomIn.png"},
        {"pushButton2DHZoomOut", "displaymode/horizontalZoomOut.png"},
        {"pushButton2DZoomIn", "displaymode/zoomIn.png"},
        {"pushButton2DZoomOut", "displaymode/zoomOut.png"},
        {"pushButton2DScaleReset", "displaymode/reset.png"},
        {"pushButtonGeneral", "displaymode/viewGeneral.png"},
        {"pushButtonGeneralChecked", "displaymode/viewGeneralChecked.png"},
        {"pushButtonPhysics", "displaymode/viewPhysics.png"},
        {"pushButtonPhysicsChecked", "displaymode/viewPhysicsChecked.png"},
        {"pushButton2DWithPeak", "displaymode/view2DWithPeak.png"},
        {"pushButton2DWithPeakChecked", "displaymode/view2DWithPeakChecked.png"},
        {"pushButton2D", "displaymode/view2D.png"},
        {"pushButton2DChecked", "displaymode/view2DChecked.png"},
        {"pushButton3D", "displaymode/view3D.png"},
        {"pushButton3DChecked", "displaymode/view3DChecked.png"},
        {"app_minimize", "titlebar/minimize.png"},
        {"app_maximize", "titlebar/maximize.png"},
        {"app_restore", "titlebar/restore.png"},
        {"app_close", "titlebar/close.png"},
        {"pushButtonFrozen", "titlebar/frozen.png"},
        {"pushButtonDevice", "titlebar/device.png"},
        {"pushButtonUpdateDevice", "titlebar/updatedevice.png"},
        {"pushButtonConfig", "titlebar/config.png"},
        {"pushButtonInfo", "titlebar/info.png"},
        {"pushButtonExitFullScreen", "other/exitFullScreen.png"},
    };
    for (const auto& button : buttons) {
        // "[^}]*" keeps the search inside one rule, so an icon from a later rule cannot satisfy
        // it. The space and brace right after the name keep "pushButton2D" from matching the rule
        // of "pushButton2DWithPeak". escape() makes the dot in "fit.png" stand for a dot only. A
        // sheet written with other spacing, or with a list of selectors before the brace, would
        // not match.
        const QRegularExpression rule(QString("QPushButton#%1 \\{[^}]*url\\(:/iconEx/%2\\)")
                                          .arg(button.name, QRegularExpression::escape(button.icon)));
        EXPECT_TRUE(rule.match(sheets).hasMatch()) << button.name;
    }
    EXPECT_TRUE(sheets.contains("url(:/icon.png)"));
    // Colours are compared as plain text, so case and spacing count: "#56adb9" or
    // "rgb(44,145,153)" in a sheet would fail here although Qt would draw the same colour.
    for (const char* colour : {"rgb(44, 145, 153)", "#56ADB9", "#1C6772", "rgb(68, 73, 86)", "rgba(240, 240, 240, 100)",
                               "rgba(200, 200, 200, 100)", "rgba(170, 170, 170, 100)", "rgb(220, 220, 220)",
                               "rgb(180, 180, 180)", "#b0b0b0", "#0000ff"})
        EXPECT_TRUE(sheets.contains(colour)) << colour;
}

TEST(StyleSheets, ARenamedButtonTakesTheIconOfItsNewName)
{
    QWidget window;
    // The sheets are set on the window, and the button gets its rules as a child of it.
    CommonKit::LoadAllStyleSheet(&window, ":/QSSEx");
    auto* button = new QPushButton(&window);
    button->setObjectName("pushButtonCapture");
    window.show();
    // Read after show(), because Qt applies the style sheet to a widget when it is polished, at
    // the latest on showing.
    const QImage idle = button->icon().pixmap(32).toImage();
    ASSERT_FALSE(idle.isNull());
    button->setObjectName("pushButtonCaptureChecked");
    // A new object name alone does not make Qt match the rules again. Setting the button's own
    // sheet does, and without this line the old icon would stay.
    button->setStyleSheet(QString());
    const QImage saving = button->icon().pixmap(32).toImage();
    ASSERT_FALSE(saving.isNull());
    // Two valid pictures could still be the same one; the difference shows that the rule of the
    // new name took effect.
    EXPECT_NE(idle, saving);
}

} // namespace
