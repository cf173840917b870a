#include "SpectrumStitchUIManager.h"

#include "SettingsHubLog.h"
#include "SpeSource.h"
#include "TruncToInt.h"

#include <CommonKit.h>
#include <PrismDoc.h>

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>

using settingshub::TruncToInt;

SpectrumStitchUIManager* SpectrumStitchUIManager::GetInstance()
{
    static SpectrumStitchUIManager* instance = new SpectrumStitchUIManager();
    return instance;
}

SpectrumStitchUIManager::SpectrumStitchUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

void SpectrumStitchUIManager::SetOverlapWidth(int width)
{
    overlapWidth = width;
    SaveConfig();
}

void SpectrumStitchUIManager::SetOverlapDataRatio(int ratio)
{
    overlapDataRatio = ratio;
    SaveConfig();
}

void SpectrumStitchUIManager::Add()
{
    if (stitchFilePath.isEmpty() || stitchList.size() >= kMaxFiles || !stitchFilePath.endsWith(".spe"))
        return;
    stitchList.append({stitchFilePath, overlapWidth, overlapDataRatio});
}

void SpectrumStitchUIManager::Delete(int index)
{
    if (index >= 0 && index < stitchList.size())
        stitchList.removeAt(index);
}

QVector<QStringList> SpectrumStitchUIManager::GetStitchParamVector() const
{
    QVector<QStringList> rows;
    rows.reserve(stitchList.size());
    for (const STITCH_PARAM& p : stitchList)
        rows.append({p.filePath, QString::number(p.overlapWidth), QString::number(p.overlapDataRatio)});
    return rows;
}

void SpectrumStitchUIManager::GetPrismDocWidth()
{
    const int width = SpeSource::ReadImageWidth(stitchFilePath);
    if (width < 0)
        return;
    smallestWidth = stitchList.size() > 1 ? std::min(smallestWidth, width) : width;
}

bool SpectrumStitchUIManager::StartSpectrumStitch(QString outputPath)
{
    if (stitchList.size() < 2)
        return false;
    QVector<int> result;
    for (int i = 0; i + 1 < stitchList.size(); ++i) {
        if (!Stitch(stitchList[i], stitchList[i + 1], result))
            return false;
    }
    if (result.isEmpty())
        return false; // nothing to write: every listed spectrum was empty
    PrismDoc doc;
    const bool written = doc.CreatePrismDoc(outputPath) && doc.SetMetadata(result.size(), 1) &&
                         doc.AddFrame(result.constData()) && doc.ClosePrismDoc();
    if (!written) {
        qCWarning(lcSettings, "stitched spectrum of %d values not written to %s", int(result.size()),
                  qUtf8Printable(outputPath));
        return false;
    }
    emit SlotStitchFinished(outputPath + ".spe");
    return true;
}

bool SpectrumStitchUIManager::Stitch(STITCH_PARAM first, STITCH_PARAM second, QVector<int>& result)
{
    if (!QFileInfo::exists(first.filePath) || !QFileInfo::exists(second.filePath))
        return false;
    const std::vector<int32_t> a = SpeSource::ReadSpectrum(first.filePath);
    const std::vector<int32_t> b = SpeSource::ReadSpectrum(second.filePath);
    const qint64 lenA = qint64(a.size());
    const qint64 lenB = qint64(b.size());
    const int w = first.overlapWidth;
    if (w < 0 || w > lenB || second.overlapWidth > lenB)
        return false;
    if (result.isEmpty() && w > lenA)
        return false;
    // The overlap of a later pair lies in the result built so far; it must
    // not reach in front of it.
    if (!result.isEmpty() && w > result.size())
        return false;

    const double r = double(float(first.overlapDataRatio) / 100.0f);
    if (result.isEmpty()) {
        result.reserve(int(lenA - w + lenB - w));
        for (qint64 i = 0; i < lenA - w; ++i)
            result.append(a[size_t(i)]);
        for (int j = 0; j < w; ++j)
            result.append(TruncToInt(a[size_t(lenA - w + j)] * r + b[size_t(j)] * (1.0 - r)));
    } else {
        const int n = result.size();
        for (int j = 0; j < w; ++j) {
            const qint64 sum =
                qint64(TruncToInt(result[n - w + j] * r)) + TruncToInt(b[size_t(j)] * (1.0 - r));
            result[n - w + j] = int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
        }
    }
    for (qint64 i = w; i < lenB; ++i)
        result.append(b[size_t(i)]);
    return true;
}

void SpectrumStitchUIManager::LoadConfig(const QString& path)
{
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup("SpectrumStitchUIManager");
    overlapWidth = s.value("overlapWidth", overlapWidth).toInt();
    overlapDataRatio = s.value("overlapDataRatio", overlapDataRatio).toInt();
    s.endGroup();
}

void SpectrumStitchUIManager::SaveConfig(const QString& path)
{
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup("SpectrumStitchUIManager");
    s.setValue("overlapWidth", overlapWidth);
    s.setValue("overlapDataRatio", overlapDataRatio);
    s.endGroup();
}

void SpectrumStitchUIManager::SetDefault()
{
    overlapWidth = 100;
    overlapDataRatio = 50;
    stitchFilePath.clear();
    configPath = CommonKit::GetConfigurePath("Spectrum");
    stitchList.clear();
    smallestWidth = 9999;
    SaveConfig();
}
