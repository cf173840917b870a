/*
 * Keeps the calibrations, the current one, the number precision and the scale position, and stores
 * them in the INI file at configPath when they change. One mutex guards this state; methods call
 * each other while holding it, so it must be recursive. Loading a file merges its entries into the
 * list by name, and the first entry serves as the fallback. Notifications are posted only after
 * the lock is released.
 */
#include "CalibrationManager.h"

#include "SettingsNotify.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QFileInfo>
#include <QMutexLocker>

namespace {
const char* const kDefaultName = "default";
}

CalibrationManager* CalibrationManager::GetInstance()
{
    // Thread-safe first creation: the save thread may be the first reader.
    static CalibrationManager* instance = new CalibrationManager();
    return instance;
}

CalibrationManager::CalibrationManager()
{
    qCDebug(lcSettings, "CalibrationManager::CalibrationManager()");
    Init();
}

void CalibrationManager::Init()
{
    configPath = CommonKit::GetConfigurePath("calibration");
    // Set before loading, because a file that lacks these keys leaves them as they are.
    precision = 3;
    scalePosition = QPointF(0, 0);
    LoadCalibrationInfo();
}

SCALE_DRAW_PROPERTY CalibrationManager::DefaultScaleDrawProperty()
{
    SCALE_DRAW_PROPERTY p;
    p.Type = 0;
    p.TextAlign = 1;
    p.Orientation = 0;
    p.Name.clear();
    QFont font("Arial", 28, 50, false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setKerning(false);
    p.TextFont = font;
    p.TextColor = QColor(255, 190, 0);
    p.Length = 100.0;
    p.ScaleWidth = 5;
    p.ScaleColor = QColor(255, 190, 0);
    p.BorderWidth = 1;
    p.BorderColor = QColor(255, 190, 0);
    p.NoBackground = true;
    p.BackgroundColor = QColor(255, 255, 255);
    return p;
}

void CalibrationManager::InitScaleDrawProperty(SCALE_DRAW_PROPERTY& property) const
{
    property = DefaultScaleDrawProperty();
}

CalibrationManager::HVCALIBRATION* CalibrationManager::CreateCalibration(const QString& name, double length,
                                                                         double totalPixel, const QString& unit,
                                                                         double unitPixel, const QString& resolution,
                                                                         const QString& magnification)
{
    auto* c = new HVCALIBRATION;
    c->Name = name;
    c->Length = length;
    c->TotalPixel = totalPixel;
    c->Unit = unit;
    c->UnitPixel = unitPixel;
    c->Resolution = resolution;
    c->Magnification = magnification;
    InitScaleDrawProperty(c->ScaleDrawProperty);
    return c;
}

CalibrationManager::HVCALIBRATION* CalibrationManager::CreateDefaultCalibration() const
{
    auto* c = new HVCALIBRATION;
    c->Name = kDefaultName;
    c->Unit = "pixel";
    c->Length = 1;
    c->TotalPixel = 1;
    c->UnitPixel = 1;
    InitScaleDrawProperty(c->ScaleDrawProperty);
    return c;
}

void CalibrationManager::LoadCalibrationInfo()
{
    QMutexLocker lock(&mutex);
    if (QFileInfo::exists(configPath)) {
        LoadCalibrationList(configPath);
        // The list is loaded before the state, which names the current calibration by its index in
        // the list. A file without entries leaves the list empty, where first() is not allowed.
        if (!calibrationList.isEmpty() && calibrationList.first()->Name == QLatin1String(kDefaultName)) {
            LoadCurrentCalibration(configPath);
            return;
        }
        // The new first entry moves the others up by one: a stored index 2 would now name the
        // entry that used to be at 1. List and state are therefore written anew before the state
        // is read back.
        calibrationList.insert(0, CreateDefaultCalibration());
        SaveCalibrationList(configPath);
        SaveCurrentCalibration(configPath);
        LoadCurrentCalibration(configPath);
        return;
    }
    HVCALIBRATION* def = CreateDefaultCalibration();
    currentCalibration = def;
    calibrationList.append(def);
    SaveCalibrationList(configPath);
    SaveCurrentCalibration(configPath);
}

// Expects an entry of calibrationList, since a pointer not found there is saved as index 0. Call
// it without holding the mutex.
void CalibrationManager::MakeCurrentAndNotify(HVCALIBRATION* calibration)
{
    {
        QMutexLocker lock(&mutex);
        currentCalibration = calibration;
        SaveCurrentCalibration(configPath);
    }
    // Observers may call back into the manager: post outside the lock.
    PostNotification(NotifyId::CurrentCalibrationChanged);
    qCDebug(lcSettings, "CalibrationManager::SetCurrentCalibration");
}

void CalibrationManager::AddCalibration(HVCALIBRATION* calibration)
{
    if (!calibration || calibration->Length == 0 || calibration->TotalPixel == 0)
        return;
    int index;
    {
        QMutexLocker lock(&mutex);
        index = InsertCalibration(calibration);
    }
    // Needs the lock released, as it posts a notification. It stores only the state, so the list
    // is saved afterwards; otherwise the stored index would refer to a list without the new entry.
    SetCurrentCalibration(index);
    QMutexLocker lock(&mutex);
    SaveCalibrationInfo();
}

void CalibrationManager::DeleteCalibration(int index)
{
    QMutexLocker lock(&mutex);
    // Entry 0 is the built-in "default" calibration; removing it would leave
    // the list without its fallback (and, as the last entry, empty with a
    // dangling current pointer).
    if (index > 0 && index < calibrationList.size()) {
        HVCALIBRATION* removed = calibrationList.takeAt(index);
        // The pointer stays right when another entry goes, but its index may not: with entry 3
        // current, removing entry 1 makes it entry 2. That is why the state is saved along with
        // the list.
        if (removed == currentCalibration)
            currentCalibration = calibrationList.first();
        delete removed;
    }
    SaveCalibrationInfo();
}

// Overwrites the entry in place, look included, so that currentCalibration stays valid if it
// points there. An index outside the list changes and saves nothing.
void CalibrationManager::EditCalibration(int index, HVCALIBRATION& calibration)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= calibrationList.size())
        return;
    *calibrationList[index] = calibration;
    SaveCalibrationInfo();
}

void CalibrationManager::EditScaleDrawProperty(const SCALE_DRAW_PROPERTY& property)
{
    QMutexLocker lock(&mutex);
    if (currentCalibration)
        currentCalibration->ScaleDrawProperty = property;
    SaveCalibrationInfo();
}

void CalibrationManager::ApplyToAllScaleDrawProperty()
{
    QMutexLocker lock(&mutex);
    if (currentCalibration) {
        const SCALE_DRAW_PROPERTY look = currentCalibration->ScaleDrawProperty;
        for (HVCALIBRATION* c : calibrationList)
            c->ScaleDrawProperty = look;
    }
    SaveCalibrationInfo();
}

// Hands out the list's own object, not a copy: the pointer holds until DeleteCalibration removes
// that entry. An index outside the list gives null.
CalibrationManager::HVCALIBRATION* CalibrationManager::GetCalibration(int index)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= calibrationList.size())
        return nullptr;
    return calibrationList[index];
}

int CalibrationManager::GetCalibrationCount() const
{
    QMutexLocker lock(&mutex);
    return calibrationList.size();
}

void CalibrationManager::GetCalibrationList(QList<QStringList>& rows) const
{
    QMutexLocker lock(&mutex);
    for (const HVCALIBRATION* c : calibrationList) {
        // Rows are added to those the caller passes in. With precision 3, a UnitPixel of 0.12345
        // shows as 0.123.
        rows.append({c->Name, QString::number(c->Length, 'f', precision),
                     QString::number(c->TotalPixel, 'f', precision), c->Unit,
                     QString::number(c->UnitPixel, 'f', precision), c->Resolution});
    }
}

CalibrationManager::HVCALIBRATION CalibrationManager::GetCurrentCalibration() const
{
    QMutexLocker lock(&mutex);
    return currentCalibration ? *currentCalibration : HVCALIBRATION();
}

int CalibrationManager::GetCurrentCalibrationIndex() const
{
    QMutexLocker lock(&mutex);
    const int index = calibrationList.indexOf(currentCalibration);
    return index < 0 ? 0 : index;
}

void CalibrationManager::SetCurrentCalibration(int index)
{
    HVCALIBRATION* target = nullptr;
    {
        QMutexLocker lock(&mutex);
        if (index < 0 || index >= calibrationList.size())
            return;
        target = calibrationList[index];
    }
    // Called after the block above has ended: with a recursive mutex, a lock still held here would
    // stay held while the notification is posted.
    MakeCurrentAndNotify(target);
}

void CalibrationManager::SetCurrentCalibration(const QString& magnification)
{
    HVCALIBRATION* target = nullptr;
    {
        QMutexLocker lock(&mutex);
        // The current calibration is tried first, so when several entries share a magnification
        // the chosen one stays instead of giving way to the first in the list.
        if (currentCalibration && currentCalibration->Magnification == magnification)
            return;
        for (HVCALIBRATION* c : calibrationList) {
            if (c->Magnification == magnification) {
                target = c;
                break;
            }
        }
    }
    if (target)
        MakeCurrentAndNotify(target);
}

bool CalibrationManager::IsCalibrationNameExist(const QString& name) const
{
    QMutexLocker lock(&mutex);
    for (const HVCALIBRATION* c : calibrationList) {
        if (c->Name == name)
            return true;
    }
    return false;
}

SCALE_DRAW_PROPERTY CalibrationManager::GetScaleDrawProperty() const
{
    QMutexLocker lock(&mutex);
    return currentCalibration ? currentCalibration->ScaleDrawProperty : DefaultScaleDrawProperty();
}

QString CalibrationManager::GetScaleUnit() const
{
    QMutexLocker lock(&mutex);
    return currentCalibration ? currentCalibration->Unit : QStringLiteral("pixel");
}

double CalibrationManager::GetScaleUnitPixel() const
{
    QMutexLocker lock(&mutex);
    return currentCalibration ? currentCalibration->UnitPixel : 1.0;
}

bool CalibrationManager::IsHorizontalScaleGraphics() const
{
    QMutexLocker lock(&mutex);
    return !currentCalibration || currentCalibration->ScaleDrawProperty.Orientation == 0;
}

QPointF CalibrationManager::GetScalePosition() const
{
    QMutexLocker lock(&mutex);
    return scalePosition;
}

void CalibrationManager::SetScalePosition(const QPointF& position)
{
    QMutexLocker lock(&mutex);
    scalePosition = position;
    SaveCurrentCalibration(configPath);
}

int CalibrationManager::GetPrecision() const
{
    QMutexLocker lock(&mutex);
    return precision;
}

// Pass 0 to 6: LoadCurrentCalibration ignores other values, so they would not survive a restart.
// The signal is emitted after the lock's block has ended.
void CalibrationManager::SetPrecision(int value)
{
    {
        QMutexLocker lock(&mutex);
        precision = value;
        SaveCurrentCalibration(configPath);
    }
    emit signalPrecisionChanged();
}

void CalibrationManager::SetDefaultPrecision()
{
    SetPrecision(3);
}

void CalibrationManager::SetDefaultScaleDrawProperty()
{
    // Runs before the lock is taken because it emits signalPrecisionChanged. Below, only the
    // current calibration's look is reset; the other entries keep theirs.
    SetDefaultPrecision();
    QMutexLocker lock(&mutex);
    scalePosition = QPointF(0, 0);
    SaveCurrentCalibration(configPath);
    if (currentCalibration)
        InitScaleDrawProperty(currentCalibration->ScaleDrawProperty);
    SaveCalibrationInfo();
}

void CalibrationManager::SetDefaultCalibration()
{
    HVCALIBRATION* first = nullptr;
    {
        QMutexLocker lock(&mutex);
        // Set directly so that MakeCurrentAndNotify already saves 3; the signal follows from
        // SetDefaultScaleDrawProperty, which must come last because it resets the look of
        // whichever calibration is current.
        precision = 3;
        first = calibrationList.isEmpty() ? nullptr : calibrationList.first();
    }
    if (first)
        MakeCurrentAndNotify(first);
    SetDefaultScaleDrawProperty();
}

void CalibrationManager::SaveCalibrationInfo()
{
    // Held across both calls so that no other thread changes the list between them and leaves the
    // saved index pointing at a different entry.
    QMutexLocker lock(&mutex);
    SaveCalibrationList(configPath);
    SaveCurrentCalibration(configPath);
}

void CalibrationManager::SaveSetting(const QString& path)
{
    QMutexLocker lock(&mutex);
    SaveCalibrationList(path);
    SaveCurrentCalibration(path);
}

bool CalibrationManager::LoadSetting(const QString& path)
{
    {
        QMutexLocker lock(&mutex);
        // Both calls run whatever the first returns, so a file with only a list or only a state
        // still counts. The list goes first because the state's index is checked against it.
        const bool list = LoadCalibrationList(path);
        const bool state = LoadCurrentCalibration(path);
        if (!list && !state)
            return false; // no calibration settings in the file
        // The imported current index refers to the merged list, so the list
        // is stored together with it; storing the index alone would make it
        // point into the older list on the next start.
        SaveCalibrationList(configPath);
        SaveCurrentCalibration(configPath);
    }
    PostNotification(NotifyId::CurrentCalibrationChanged);
    qCDebug(lcSettings, "CalibrationManager::SetCurrentCalibration");
    return true;
}
