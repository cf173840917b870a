#include "MultiTrackUIManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QMutexLocker>
#include <QSettings>

#include <algorithm>

namespace {

const char* kMultiTrackGroup = "MultiTrackUIManager";

// The text of one custom track: "start,end,height".
QString TrackText(int start, int end, int height)
{
    return QStringLiteral("%1,%2,%3").arg(start).arg(end).arg(height);
}

bool ParseTrackText(const QString& text, MultiTrackUIManager::CUSTOM_TRACK& track)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 3)
        return false;
    bool ok[3];
    track.start = parts[0].trimmed().toInt(&ok[0]);
    track.end = parts[1].trimmed().toInt(&ok[1]);
    track.height = parts[2].trimmed().toInt(&ok[2]);
    return ok[0] && ok[1] && ok[2];
}

} // namespace

MultiTrackUIManager* MultiTrackUIManager::GetInstance()
{
    static MultiTrackUIManager* instance = new MultiTrackUIManager();
    return instance;
}

MultiTrackUIManager::MultiTrackUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

void MultiTrackUIManager::SetMultiTrackMode(int value)
{
    mode = value;
    SaveConfig();
}

void MultiTrackUIManager::SetMultiTrackModeCustom()
{
    SetMultiTrackMode(Custom);
}

void MultiTrackUIManager::SetMultiTrackModeStandard()
{
    SetMultiTrackMode(Standard);
    CalculateMultiTrack();
}

void MultiTrackUIManager::SetMultiTrackOnFlag(bool on)
{
    onFlag = on;
    CalculateMultiTrack();
    SaveConfig();
}

void MultiTrackUIManager::SetFrameSize(int width, int height)
{
    QMutexLocker guard(&lock);
    frameWidth = width;
    frameHeight = height;
}

bool MultiTrackUIManager::CalculateMultiTrack()
{
    QMutexLocker guard(&lock);
    CalculateMultiTrackLocked();
    return false;
}

void MultiTrackUIManager::CalculateMultiTrackLocked()
{
    standardTracks.clear();
    // Before the camera reports a frame size nothing can be placed; the
    // user's count is kept rather than shrunk to nothing.
    if (frameHeight <= 0)
        return;
    int i = 0;
    // 64-bit rows: a large cycle must not wrap around into the frame.
    qint64 y = standardStart;
    // A zero or negative pitch from an edited file stacks tracks on one
    // another; there are never more tracks than rows.
    while (y <= qint64(frameHeight) - standardHeight && i < standardCount && i <= frameHeight) {
        standardTracks.append(QRectF(0, double(y), frameWidth, standardHeight));
        ++i;
        y += standardCycle;
    }
    standardCount = i;
}

void MultiTrackUIManager::ResetStandardTrack()
{
    QMutexLocker guard(&lock);
    CalculateMultiTrackLocked();
    if (standardTracks.size() < 2) {
        standardCount = 2;
        standardStart = 0;
        standardHeight = frameHeight / 2;
        standardCycle = frameHeight / 2;
        SaveConfig();
        CalculateMultiTrackLocked();
    }
}

QList<QRectF> MultiTrackUIManager::GetMultiTrackList()
{
    QMutexLocker guard(&lock);
    return standardTracks;
}

void MultiTrackUIManager::SetMultiTrackList(const QList<QRectF>& list)
{
    QMutexLocker guard(&lock);
    standardTracks = list;
}

// The bounds divide by the count and the cycle; both can reach 0 (no track
// fits, or a zero height allows a zero cycle), so they divide by at least 1.
int MultiTrackUIManager::GetMaxTrackStart() const
{
    const qint64 h = frameHeight;
    const qint64 room = h - qint64(standardCount - 1) * standardCycle - standardHeight - 1;
    return int(std::min(h - 1, std::max<qint64>(0, room)));
}

int MultiTrackUIManager::GetMaxTrackCycle() const
{
    return (frameHeight - standardStart) / std::max(standardCount, 1);
}

int MultiTrackUIManager::GetMaxTrackHeight() const
{
    return GetMaxTrackCycle();
}

int MultiTrackUIManager::FittingTrackCount() const
{
    const int span = frameHeight - standardStart - 1;
    const int cycle = std::max(standardCycle, 1);
    int fit = span / cycle;
    if (span % cycle > standardHeight)
        fit += 1;
    return fit;
}

int MultiTrackUIManager::GetMaxTrackNumber() const
{
    return std::max(2, std::min(standardCount, FittingTrackCount()));
}

void MultiTrackUIManager::SetStandardTrackStart(int value)
{
    if (value < 0 || value >= frameHeight - 1)
        return;
    standardStart = std::min(value, GetMaxTrackStart());
    CalculateMultiTrack();
    SaveConfig();
}

void MultiTrackUIManager::SetStandardTrackHeight(int value)
{
    if (value < 0 || value >= frameHeight - 1)
        return;
    standardHeight = std::min(value, GetMaxTrackHeight());
    standardCycle = std::max(standardCycle, standardHeight);
    CalculateMultiTrack();
    SaveConfig();
}

void MultiTrackUIManager::SetStandardTrackCycle(int value)
{
    if (value < standardHeight)
        return;
    standardCycle = std::min(value, GetMaxTrackCycle());
    CalculateMultiTrack();
    SaveConfig();
}

void MultiTrackUIManager::SetStandardTrackNumber(int value)
{
    standardCount = std::min(value, std::max(2, std::min(value, FittingTrackCount())));
    CalculateMultiTrack();
    SaveConfig();
}

int MultiTrackUIManager::PlaceCandidateStart() const
{
    if (customTracks.isEmpty())
        return customStart;
    return std::min(std::max(customStart, customTracks.last().end + 1), frameHeight - 1);
}

void MultiTrackUIManager::SetCustomTrackStart(int value)
{
    if (!customTracks.isEmpty())
        customStart = std::min(std::max(value, customTracks.last().end + 1), frameHeight - 1);
    else
        customStart = std::min(value, frameHeight.load());
    customEnd = std::min(std::max(customEnd, customStart + 1), frameHeight - 1);
    customHeight = customEnd - customStart + 1;
    SaveConfig();
}

void MultiTrackUIManager::SetCustomTrackEnd(int value)
{
    customEnd = value;
    GetNextCustomTrackHeight();
    SaveConfig();
}

void MultiTrackUIManager::SetCustomTrackHeight(int value)
{
    customHeight = value;
    GetNextCustomTrackEnd();
    SaveConfig();
}

int MultiTrackUIManager::GetNextCustomTrackStart() const
{
    return PlaceCandidateStart();
}

int MultiTrackUIManager::GetNextCustomTrackEnd()
{
    customStart = PlaceCandidateStart();
    customHeight = std::min(std::max(customHeight, 1), frameHeight - customStart);
    customEnd = customStart + customHeight - 1;
    return customEnd;
}

int MultiTrackUIManager::GetNextCustomTrackHeight()
{
    customStart = PlaceCandidateStart();
    customEnd = std::min(std::max(customEnd, customStart + 1), frameHeight - 1);
    customHeight = customEnd - customStart + 1;
    return customHeight;
}

bool MultiTrackUIManager::AddCustomTrackValidate() const
{
    if (customTracks.size() >= kMaxCustomTracks)
        return false;
    if (customStart < 0 || customHeight < 1 || customEnd < customStart || customEnd > frameHeight - 1)
        return false;
    if (customTracks.isEmpty())
        return true;
    return customStart > customTracks.last().end && customStart + customHeight - 1 <= frameHeight - 1;
}

void MultiTrackUIManager::AddCustomTrack()
{
    if (!AddCustomTrackValidate())
        return;
    customTexts.append(TrackText(customStart, customEnd, customHeight));
    {
        QMutexLocker guard(&lock);
        customTracks.append({customStart, customEnd, customHeight});
    }
    GetNextCustomTrackEnd();
}

void MultiTrackUIManager::DeleteCustomTrack(int index)
{
    if (index < 0 || index >= customTracks.size())
        return;
    customTexts.removeAt(index);
    QMutexLocker guard(&lock);
    customTracks.removeAt(index);
}

void MultiTrackUIManager::ClearCustomTrack()
{
    customTexts.clear();
    {
        QMutexLocker guard(&lock);
        customTracks.clear();
    }
    customStart = 100;
    customEnd = 299;
    customHeight = 200;
    SaveConfig();
    ResetStandardTrack();
}

void MultiTrackUIManager::ResetCustomTrackParam()
{
    customStart = 100;
    customEnd = 299;
    customHeight = 200;
    SaveConfig();
}

void MultiTrackUIManager::SetCustomTrackList(const QStringList& list)
{
    customTexts = list;
    RebuildCustomTracks();
}

void MultiTrackUIManager::RebuildCustomTracks()
{
    QVector<CUSTOM_TRACK> records;
    QStringList texts;
    for (const QString& text : qAsConst(customTexts)) {
        CUSTOM_TRACK t;
        if (!ParseTrackText(text, t)) {
            qCWarning(lcSettings, "custom track \"%s\" dropped: not start,end,height", qUtf8Printable(text));
            continue;
        }
        records.append(t);
        texts.append(text);
    }
    customTexts = texts;
    QMutexLocker guard(&lock);
    customTracks = records;
}

QList<QRectF> MultiTrackUIManager::GetCustomMultiTrackList()
{
    QMutexLocker guard(&lock);
    QList<QRectF> list;
    list.reserve(customTracks.size());
    for (const CUSTOM_TRACK& t : qAsConst(customTracks))
        list.append(QRectF(0, t.start, frameWidth, t.height));
    return list;
}

void MultiTrackUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kMultiTrackGroup);
    mode = s.value("multiTrackMode", mode.load()).toInt();
    standardStart = s.value("standardTrackStart", standardStart).toInt();
    standardHeight = s.value("standardTrackHeight", standardHeight).toInt();
    standardCycle = s.value("standardTrackCycle", standardCycle).toInt();
    standardCount = s.value("standardTrackNumber", standardCount).toInt();
    customStart = s.value("customTrackStart", customStart).toInt();
    customEnd = s.value("customTrackEnd", customEnd).toInt();
    customHeight = s.value("customTrackHeight", customHeight).toInt();
    customTexts = s.value("customTrackList", customTexts).toStringList();
    s.endGroup();
    RebuildCustomTracks();
}

void MultiTrackUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kMultiTrackGroup);
    s.setValue("multiTrackMode", mode.load());
    s.setValue("standardTrackStart", standardStart);
    s.setValue("standardTrackHeight", standardHeight);
    s.setValue("standardTrackCycle", standardCycle);
    s.setValue("standardTrackNumber", standardCount);
    s.setValue("customTrackStart", customStart);
    s.setValue("customTrackEnd", customEnd);
    s.setValue("customTrackHeight", customHeight);
    s.setValue("customTrackList", customTexts);
    s.endGroup();
}

void MultiTrackUIManager::SetDefault()
{
    configPath = CommonKit::GetConfigurePath("Spectrum");
    onFlag = false;
    mode = Standard;
    standardStart = 100;
    standardHeight = 200;
    standardCycle = 300;
    standardCount = 5;
    customStart = 100;
    customEnd = 299;
    customHeight = 200;
    customTexts.clear();
    {
        QMutexLocker guard(&lock);
        customTracks.clear();
    }
    SaveConfig();
}
