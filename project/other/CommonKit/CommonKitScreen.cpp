// Screen scaling, text width and style sheets.
#include "CommonKit.h"
#include "CommonKitLog.h"
#include "ScreenScaling.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace commonkit;

int CommonKit::GetActualSize(int size)
{
    return ActualSize(size, PrimaryScreenExtent());
}

double CommonKit::GetScreenZoomRatio()
{
    return ZoomRatio(PrimaryScreenExtent());
}

int CommonKit::GetDpiTransfer(const int& size)
{
    return DpiTransfer(size, PrimaryScreenLogicalDpi());
}

int CommonKit::GetScreenWidth(double factor)
{
    return static_cast<int>(PrimaryScreenExtent() * factor);
}

int CommonKit::GetScreenHeight(double factor)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QRect area = screen->availableGeometry();
    // Measures down to the lower edge of the usable area, not its height alone: with y 25, height
    // 1055 and factor 0.5 the result is 1080 * 0.5 = 540.
    return static_cast<int>((area.y() + area.height()) * factor);
}

QRect CommonKit::GetMaximizedRect()
{
    // screenAt returns null when the cursor lies on no screen, hence the fallback to the primary
    // one; with no screen at all the caller gets a null rectangle.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    QRect area = screen->availableGeometry();
    area.setHeight(area.height() - 1);
    return area;
}

int CommonKit::GetStringWidth2(const QString& text)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(MeasuringFontPointSize(PrimaryScreenExtent(), DpiPercent(PrimaryScreenLogicalDpi())));
    return QFontMetrics(font).horizontalAdvance(text);
}

int CommonKit::GetStringWidth(const QString& text)
{
    const int percent = DpiPercent(PrimaryScreenLogicalDpi());
    // Guards the division below; the unscaled width is returned instead.
    if (percent <= 0)
        return GetStringWidth2(text);
    // Takes the DPI scaling back out of the measured width: 300 pixels at 150 percent give 200.
    return static_cast<int>(GetStringWidth2(text) * 100.0 / percent);
}

QString CommonKit::ReadFileAllContent(const QString& path)
{
    QFileInfo info(path);
    if (!info.isFile())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // Content ends at the first zero byte. The rest is decoded as Latin-1, one character per byte,
    // so a multi-byte UTF-8 character comes out as several characters.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QString CommonKit::ReadCustomStyleSheet(const QString& folder)
{
    return ReadFileAllContent(folder + "/custom/" + GetCustomFileBaseName() + ".qss");
}

namespace {

// The reader comes in as a pointer because ReadFileAllContent is private: the members can pass it
// on, but this free function could not name it. Files are joined in name order with nothing
// between them, so file names decide which of two equally specific rules comes last and wins.
QString ConcatenateStyleFiles(const QString& folder, QString (*read)(const QString&))
{
    QString sheet;
    QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries)
        sheet += read(dir.filePath(entry)); // sub-folders read as empty
    return sheet;
}

} // namespace

void CommonKit::LoadAllStyleSheet(QWidget* widget, const QString& folder)
{
    if (!widget)
        return;
    // The scaled rules go last so that they win over equally specific ones from the files. The
    // widget's current sheet is kept in front, so repeated calls add the rules again.
    const QString sheet = widget->styleSheet() + ConcatenateStyleFiles(folder, &ReadFileAllContent) +
                          ScaledStyleRules(PrimaryScreenExtent());
    widget->setStyleSheet(sheet);
    qCDebug(lcCommonKit, "setStyleSheet finished");
}

void CommonKit::LoadAllStyleSheetOnly(QWidget* widget, const QString& folder)
{
    if (!widget)
        return;
    // Differs from LoadAllStyleSheet only in ending with ScaledFontRule instead of
    // ScaledStyleRules, and in logging nothing.
    const QString sheet = widget->styleSheet() + ConcatenateStyleFiles(folder, &ReadFileAllContent) +
                          ScaledFontRule(PrimaryScreenExtent());
    widget->setStyleSheet(sheet);
}
