/*
 * Turns sizes laid out for a screen 1920 pixels wide into sizes for another screen, and builds the
 * style sheet rules that carry them. The arithmetic gets extent and DPI as arguments; only the
 * last two functions ask Qt for the live screen. The style rules take their pixel sizes from
 * ActualSize, so they never shrink below the reference design. Fractions are cut off, not rounded.
 */
#include "ScreenScaling.h"

#include <QGuiApplication>
#include <QScreen>

namespace commonkit {

int ActualSize(int size, int extent)
{
    if (extent < kReferenceWidth)
        return size;
    // Widened to 64 bits first, so a large size times the extent cannot overflow an int. Size 12
    // at extent 2560 gives 30720 / 1920 = 16.
    const qint64 scaled = static_cast<qint64>(size) * extent;
    return static_cast<int>(scaled / static_cast<double>(kReferenceWidth));
}

double ZoomRatio(int extent)
{
    return extent >= kReferenceWidth ? extent / static_cast<double>(kReferenceWidth) : 1.0;
}

int DpiTransfer(int size, double logicalDpi)
{
    return static_cast<int>(size * (logicalDpi / 96.0));
}

int DpiPercent(double logicalDpi)
{
    return static_cast<int>(logicalDpi / 96.0 * 100.0);
}

int MeasuringFontPointSize(int extent, int dpiPercent)
{
    int base = 12;
    if (dpiPercent >= 150)
        base = 15;
    else if (dpiPercent >= 121)
        base = 14;
    // Extent 3840 at 150 percent gives 2 * 15 = 30; extent 960 at 100 percent gives 6, which the
    // floor of 12 lifts.
    const int scaled = static_cast<int>(extent / static_cast<double>(kReferenceWidth) * base);
    return qMax(12, scaled);
}

namespace {
int ScaledPixels(int extent, int pixels)
{
    return ActualSize(pixels, extent);
}
} // namespace

QString ScaledFontRule(int extent)
{
    return QStringLiteral("*{ font-size: %1px; }").arg(ScaledPixels(extent, 12));
}

QString ScaledStyleRules(int extent)
{
    // At extent 3840 s is 24 and t is 20, so a group box gets 60px of top padding.
    const int s = ScaledPixels(extent, 12);
    const int t = ScaledPixels(extent, 10);
    QString rules;
    rules +=
        QStringLiteral("QScrollBar:vertical{width: %1px;}QScrollBar:horizontal{height: %2px;}").arg(s).arg(s);
    rules += ScaledFontRule(extent);
    rules += QStringLiteral("QGroupBox { padding-top: %1px; } QGroupBox::title { margin-top: %2px; }")
                 .arg(3 * t)
                 .arg(t);
    rules += QStringLiteral("QCheckBox { spacing: 5px; } QCheckBox::indicator { width: %1px; height: %2px; "
                            "background-color:#FF0000; border:3px solid:#000000;}")
                 .arg(s)
                 .arg(s);
    rules += QStringLiteral("QRadioButton::indicator { width: %1px; height: %2px; background-color:white ; "
                            "border:3px solid:#000000;}")
                 .arg(s)
                 .arg(s);
    rules += QStringLiteral("QTreeView::indicator {width: %1px; height: %2px; }").arg(s).arg(s);
    rules += QStringLiteral("QTableWidget::indicator {width: %1px; height: %2px; }").arg(s).arg(s);
    return rules;
}

int PrimaryScreenExtent()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QRect area = screen->availableGeometry();
    // The right edge, not the width: an area starting at x = 60 and 1860 wide still gives 1920.
    return area.x() + area.width();
}

double PrimaryScreenLogicalDpi()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace commonkit
