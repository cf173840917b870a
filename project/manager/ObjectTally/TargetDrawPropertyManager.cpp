/*
 * Keeps the look of counted objects and the number of decimals in memory, backed by a settings
 * file. Construction starts from the defaults, then reads an existing file over them or creates a
 * new one. Later changes replace the whole property and are saved at once, so the file follows the
 * copy in memory whenever it can be opened.
 */
#include "TargetDrawPropertyManager.h"

#include "CommonKit.h"
#include "SettingsFileCheck.h"
#include "StoredColor.h"

#include <QFileInfo>
#include <QSettings>

TargetDrawPropertyManager::TargetDrawPropertyManager()
    : property(DefaultProperty()), path(CommonKit::GetConfigurePath(QStringLiteral("autocount")))
{
    if (QFileInfo::exists(path))
        Load();
    else
        Save();
}

TARGET_DRAW_PROPERTY TargetDrawPropertyManager::DefaultProperty()
{
    TARGET_DRAW_PROPERTY value;
    value.font = QFont();
    value.font.setFamily(QStringLiteral("Arial"));
    value.fontColor = QColor(0, 255, 0, 255);
    value.targetColor = QColor(0, 0, 255, 255);
    value.contourWidth = 1;
    value.precision = 3;
    return value;
}

void TargetDrawPropertyManager::SetProperty(const TARGET_DRAW_PROPERTY& value)
{
    property = value;
    Save();
}

void TargetDrawPropertyManager::SetDefault()
{
    property = DefaultProperty();
    Save();
}

// If the file cannot be opened, the property keeps its current values, which during construction
// are the defaults.
void TargetDrawPropertyManager::Load()
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    const QVariant font = settings.value(QStringLiteral("Target/Font"));
    // The stored type is checked first; a missing or different one gives a plain QFont, and for
    // the colours below an invalid QColor.
    property.font = font.userType() == QMetaType::QFont ? font.value<QFont>() : QFont();
    const QVariant fontColor = settings.value(QStringLiteral("Target/FontColor"));
    property.fontColor = fontColor.userType() == QMetaType::QColor ? CommonKitColor::StoredColor(fontColor) : QColor();
    const QVariant targetColor = settings.value(QStringLiteral("Target/TargetColor"));
    property.targetColor = targetColor.userType() == QMetaType::QColor ? CommonKitColor::StoredColor(targetColor) : QColor();
    // A missing key reads as 0 here, not as the 1 and 3 of DefaultProperty.
    property.contourWidth = settings.value(QStringLiteral("Target/ContourWidth"), 0).toInt();
    property.precision = settings.value(QStringLiteral("Target/Precision"), 0).toInt();
}

void TargetDrawPropertyManager::Save() const
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.setValue(QStringLiteral("Target/Font"), property.font);
    settings.setValue(QStringLiteral("Target/FontColor"), property.fontColor);
    settings.setValue(QStringLiteral("Target/TargetColor"), property.targetColor);
    settings.setValue(QStringLiteral("Target/ContourWidth"), property.contourWidth);
    settings.setValue(QStringLiteral("Target/Precision"), property.precision);
    // Writes the pending values out now instead of leaving the moment to QSettings.
    settings.sync();
}
