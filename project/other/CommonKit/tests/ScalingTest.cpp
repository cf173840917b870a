/*
 * Tests the arithmetic that scales sizes, fonts and style rules with the screen, where 1920 is the
 * reference width up to which nothing grows. The pure functions get fixed widths; the live ones
 * are compared with them using the primary screen's geometry, so no particular screen is assumed.
 * This needs a running application object, one that supports widgets for the last test. The style
 * sheet tests fix the order in which an existing sheet, the files of a folder and the scaled rules
 * are joined.
 */
#include "CommonKit.h"
#include "ScreenScaling.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace commonkit;

TEST(Scaling, ActualSizeKeepsSizesBelowTheReferenceWidthAndScalesAboveIt)
{
    struct Row
    {
        int size, extent, expected;
    };
    // 2560 / 1920 is 1.333, so 100 becomes 133 and -10 becomes -13; 1366 lies below the reference
    // and leaves 100 as it is.
    const Row rows[] = {{100, 1366, 100}, {100, 1920, 100}, {100, 2560, 133},
                        {100, 3840, 200}, {-10, 2560, -13}, {0, 3840, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(ActualSize(row.size, row.extent), row.expected) << row.size << " at " << row.extent;
}

TEST(Scaling, ZoomRatioDpiTransferAndMeasuringFont)
{
    EXPECT_DOUBLE_EQ(ZoomRatio(1600), 1.0);
    EXPECT_DOUBLE_EQ(ZoomRatio(3840), 2.0);
    // The base is 96 dpi: 144 / 96 is 1.5 and turns 10 into 15, while 120 / 96 is 1.25 and gives
    // 12.5, which must come out as 12, not 13.
    EXPECT_EQ(DpiTransfer(10, 144), 15);
    EXPECT_EQ(DpiTransfer(10, 120), 12);
    EXPECT_EQ(DpiPercent(144), 150);
    EXPECT_EQ(DpiPercent(120), 125);
    EXPECT_EQ(MeasuringFontPointSize(1920, 100), 12);
    EXPECT_EQ(MeasuringFontPointSize(2560, 150), 20);
    EXPECT_EQ(MeasuringFontPointSize(1280, 125), 12) << "never below 12";
    EXPECT_EQ(MeasuringFontPointSize(3840, 130), 28);
}

TEST(Scaling, LiveFunctionsFollowThePrimaryScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    // The extent is the right edge of the available area rather than its width, so a panel on the
    // left side counts as well.
    const int extent = area.x() + area.width();
    EXPECT_EQ(CommonKit::GetActualSize(100), ActualSize(100, extent));
    EXPECT_EQ(CommonKit::GetScreenWidth(0.5), static_cast<int>(extent * 0.5));
    EXPECT_EQ(CommonKit::GetScreenHeight(1.0), area.y() + area.height());
    EXPECT_EQ(CommonKit::GetMaximizedRect().height(), area.height() - 1);
    // Widths in pixels depend on the installed font, so only their order is compared.
    EXPECT_GT(CommonKit::GetStringWidth2("Exposure"), CommonKit::GetStringWidth2("Ex"));
    EXPECT_EQ(CommonKit::GetStringWidth2(""), 0);
}

TEST(StyleSheet, ScaledRulesAtTheReferenceAndTwiceTheReferenceWidth)
{
    const QString at1920 = ScaledStyleRules(1920);
    EXPECT_TRUE(at1920.startsWith("QScrollBar:vertical{width: 12px;}QScrollBar:horizontal{height: 12px;}"
                                  "*{ font-size: 12px; }QGroupBox { padding-top: 30px; } QGroupBox::title "
                                  "{ margin-top: 10px; }"));
    EXPECT_TRUE(at1920.endsWith("QTableWidget::indicator {width: 12px; height: 12px; }"));
    const QString at3840 = ScaledStyleRules(3840);
    EXPECT_TRUE(at3840.contains("*{ font-size: 24px; }"));
    EXPECT_TRUE(at3840.contains("padding-top: 60px; } QGroupBox::title { margin-top: 20px; }"));
    EXPECT_TRUE(at3840.contains("QTreeView::indicator {width: 24px; height: 24px; }"));
    // The factor stays at 1 for 1024, so the text must be identical to that for 1920.
    EXPECT_EQ(ScaledStyleRules(1024), at1920) << "below the reference width nothing scales";
    EXPECT_EQ(ScaledFontRule(2560), "*{ font-size: 16px; }");
}

TEST(StyleSheet, LoadAllStyleSheetAppendsFilesInCaseInsensitiveOrderAndIgnoresFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An ASSERT inside the lambda leaves only the lambda, so a failed open is reported but does
    // not stop the test.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("b.qss", "B{}");
    // The explicit length of 21 (3 + 1 + 17) keeps the NUL and the text behind it in the file; of
    // all this only A{} may reach the style sheet.
    write("A.qss", QByteArray("A{}\0ignored after NUL", 21));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    write("sub/c.qss", "C{}");

    QScreen* screen = QGuiApplication::primaryScreen();
    const int extent = screen->availableGeometry().x() + screen->availableGeometry().width();
    QWidget widget;
    widget.setStyleSheet("Start{}");
    CommonKit::LoadAllStyleSheet(&widget, dir.path());
    // The widget's earlier sheet comes first and the scaled rules last, and sub/c.qss is absent
    // because subfolders are not searched.
    EXPECT_EQ(widget.styleSheet(), "Start{}A{}B{}" + ScaledStyleRules(extent));

    QWidget only;
    CommonKit::LoadAllStyleSheetOnly(&only, dir.path());
    // This variant ends with the font rule alone instead of the full set of scaled rules.
    EXPECT_EQ(only.styleSheet(), "A{}B{}" + ScaledFontRule(extent));

    QWidget missing;
    CommonKit::LoadAllStyleSheetOnly(&missing, dir.filePath("nothing-here"));
    EXPECT_EQ(missing.styleSheet(), ScaledFontRule(extent));
}
