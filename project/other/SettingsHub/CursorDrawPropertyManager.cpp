#include "CursorDrawPropertyManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QPixmap>
#include <QSettings>

#include <algorithm>

CursorDrawPropertyManager* CursorDrawPropertyManager::GetInstance()
{
    static CursorDrawPropertyManager* instance = new CursorDrawPropertyManager();
    return instance;
}

CursorDrawPropertyManager::CursorDrawPropertyManager() { Init(); }

void CursorDrawPropertyManager::Init()
{
    configPath = CommonKit::GetConfigurePath("cursor");
    InitCursorDrawProperty();
    LoadCursorDrawProperty(configPath);
}

CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY CursorDrawPropertyManager::DefaultCursorDrawProperty()
{
    CURSOR_DRAW_PROPERTY p;
    p.color = QColor(95, 95, 95);
    return p;
}

void CursorDrawPropertyManager::InitCursorDrawProperty() { drawProperty = DefaultCursorDrawProperty(); }

void CursorDrawPropertyManager::SetCursorDrawProperty(CURSOR_DRAW_PROPERTY property)
{
    drawProperty = property;
    SaveCursorDrawProperty(configPath);
}

void CursorDrawPropertyManager::SetDefaultCursorDrawProperty()
{
    InitCursorDrawProperty();
    SaveCursorDrawProperty(configPath);
}

void CursorDrawPropertyManager::SaveCursorDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("drawProperty.width", drawProperty.width);
    s.setValue("drawProperty.crossStyle", drawProperty.crossStyle);
    s.setValue("drawProperty.crossLength", drawProperty.crossLength);
    s.setValue("drawProperty.pickboxLength", drawProperty.pickboxLength);
    // The key's closing parenthesis is part of the stored file format.
    s.setValue("drawProperty.color)", drawProperty.color);
}

bool CursorDrawPropertyManager::LoadCursorDrawProperty(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    QSettings& s = *opened;
    if (!IniValue::ContainsAny(s, {"drawProperty.width", "drawProperty.crossStyle", "drawProperty.crossLength",
                                   "drawProperty.pickboxLength", "drawProperty.color)"}))
        return false;
    drawProperty.width = s.value("drawProperty.width", drawProperty.width).toInt();
    drawProperty.crossStyle = s.value("drawProperty.crossStyle", drawProperty.crossStyle).toInt();
    drawProperty.crossLength = s.value("drawProperty.crossLength", drawProperty.crossLength).toInt();
    drawProperty.pickboxLength = s.value("drawProperty.pickboxLength", drawProperty.pickboxLength).toInt();
    drawProperty.color = IniValue::ReadColor(s, "drawProperty.color)", drawProperty.color);
    // Read from another file (a group loaded or a file imported): from now on
    // the setting, so it is kept in the own file for the next start too.
    if (path != configPath)
        SaveCursorDrawProperty(configPath);
    return true;
}

QImage CursorDrawPropertyManager::DrawCursorImage(const CURSOR_DRAW_PROPERTY& p)
{
    const int side = p.crossLength;
    if (side < 1)
        return QImage();
    QImage image(side, side, QImage::Format_RGBA8888);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);

    const QRgb rgb = p.color.rgba();
    auto put = [&](long long x, long long y) {
        if (x >= 0 && y >= 0 && x < side && y < side)
            image.setPixel(int(x), int(y), rgb);
    };

    const int c = side / 2;
    const int h = p.width / 2;
    // A cross style below 0 would give a step of 0 or less and never end:
    // such a style draws the solid cross.
    const long long step = std::max<long long>(1, (long long)p.crossStyle + 1);
    const long long firstRow = std::max<long long>(0, (long long)c - h);
    const long long lastRow = std::min<long long>(side - 1, (long long)c + h);
    for (long long r = firstRow; r <= lastRow; ++r) {
        for (long long x = 0; x < side; x += step) {
            put(x, r);
            put(r, x);
        }
    }

    const long long half = p.pickboxLength / 2;
    // Frames with k below -half are empty (their start lies past their end).
    for (long long k = std::max<long long>(0, -half); k < p.width; ++k) {
        const long long lo = c - half - k;
        const long long hi = c + half + k;
        // The frame grows outward: once it lies wholly outside the image,
        // every further one does too.
        if (lo < 0 && hi >= side)
            break;
        const long long from = std::max<long long>(lo, 0);
        const long long to = std::min<long long>(hi, side - 1);
        for (long long t = from; t <= to; ++t) {
            put(t, lo);
            put(t, hi);
            put(lo, t);
            put(hi, t);
        }
    }
    return image;
}

QCursor CursorDrawPropertyManager::GetDrawCursor() const
{
    const QImage image = DrawCursorImage(drawProperty);
    if (image.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}
