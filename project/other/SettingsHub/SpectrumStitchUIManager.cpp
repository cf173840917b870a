/*
 * Keeps a list of SPE files with their overlap settings and joins their spectra into one output
 * row. Add copies the candidate path, width and ratio into the list. StartSpectrumStitch then
 * passes neighbouring entries to Stitch, which grows one shared result from left to right, and
 * writes that result out only after the last pair has fitted. The width and ratio setters save at
 * once, while the list and the candidate path live in memory only.
 */
#include "SpectrumStitchUIManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"
#include "SpeSource.h"
#include "TruncToInt.h"

#include <CommonKit.h>
#include <PrismDoc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

using settingshub::TruncToInt;

SpectrumStitchUIManager* SpectrumStitchUIManager::GetInstance()
{
    static SpectrumStitchUIManager* instance = new SpectrumStitchUIManager();
    return instance;
}

// configPath is filled in the initializer list because LoadConfig() in the body reads from it.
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

// The entry copies the width and ratio of this moment, so later setter calls do not change it. The
// suffix test is case-sensitive, so "a.SPE" is not added. Duplicates are accepted.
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
    // With at most one file listed the minimum starts afresh from this candidate; from two on it
    // can only shrink. For example, 1024 followed by a candidate of 2048 stays 1024.
    smallestWidth = stitchList.size() > 1 ? std::min(smallestWidth, width) : width;
}

bool SpectrumStitchUIManager::StartSpectrumStitch(QString outputPath)
{
    if (stitchList.size() < 2)
        return false;
    QVector<int> result;
    // For files A, B and C this runs A with B, then B with C, and the second call blends C into
    // the end of the A and B result. A failure in any pair drops the whole result before a file is
    // created.
    for (int i = 0; i + 1 < stitchList.size(); ++i) {
        if (!Stitch(stitchList[i], stitchList[i + 1], result))
            return false;
    }
    if (result.isEmpty())
        return false; // nothing to write: every listed spectrum was empty
    // An SPE frame holds at most 65535 values per row: a wider result is
    // refused before any file is touched.
    if (result.size() > kMaxStitchedValues) {
        qCWarning(lcSettings, "stitched spectrum of %d values is wider than an SPE frame holds",
                  int(result.size()));
        return false;
    }
    // Written beside the output under a temporary name, then renamed over it:
    // a failed write leaves an existing file as it was.
    const QString finalPath = outputPath + ".spe";
    // The process id keeps two running copies of the program from writing to the same temporary
    // file.
    const QString partBase = outputPath + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    const QString partPath = partBase + ".spe";
    PrismDoc doc;
    bool written = doc.CreatePrismDoc(partBase) && doc.SetMetadata(result.size(), 1) && doc.AddFrame(result.constData());
    // ClosePrismDoc stands first in the expression so that it also runs after a failed step; the
    // other way round, short-circuiting would skip it and leave the document open before the
    // rename or removal.
    written = doc.ClosePrismDoc() && written;
    written = written && std::rename(QFile::encodeName(partPath).constData(),
                                     QFile::encodeName(finalPath).constData()) == 0;
    if (!written) {
        QFile::remove(partPath);
        qCWarning(lcSettings, "stitched spectrum of %d values not written to %s", int(result.size()),
                  qUtf8Printable(finalPath));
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
    // The overlap of the second file is checked here as well, because the next pair will take that
    // many values from its end.
    if (w < 0 || w > lenB || second.overlapWidth > lenB)
        return false;
    if (result.isEmpty() && w > lenA)
        return false;
    // The overlap of a later pair lies in the result built so far; it must
    // not reach in front of it.
    if (!result.isEmpty() && w > result.size())
        return false;

    // A ratio of 25 gives r = 0.25, so 200 from the first file and 100 from the second blend to
    // 200 * 0.25 + 100 * 0.75 = 125.
    const double r = double(float(first.overlapDataRatio) / 100.0f);
    // An empty result marks the first pair. With 1000 values in both files and an overlap of 100,
    // it takes 900 values from a, 100 blended ones and then 900 from b, 1900 in all.
    if (result.isEmpty()) {
        result.reserve(int(lenA - w + lenB - w));
        for (qint64 i = 0; i < lenA - w; ++i)
            result.append(a[size_t(i)]);
        for (int j = 0; j < w; ++j)
            result.append(TruncToInt(a[size_t(lenA - w + j)] * r + b[size_t(j)] * (1.0 - r)));
    } else {
        const int n = result.size();
        for (int j = 0; j < w; ++j) {
            // The left side is read from the result, which already ends with the first file's
            // data. The two shares are added in 64 bits and clamped, since the ratio is not
            // range-checked and an int sum could overflow.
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
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumStitchUIManager");
    // The current value serves as the default, so a missing key leaves the setting unchanged.
    overlapWidth = s.value("overlapWidth", overlapWidth).toInt();
    overlapDataRatio = s.value("overlapDataRatio", overlapDataRatio).toInt();
    s.endGroup();
}

void SpectrumStitchUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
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
    // The standard path is restored before SaveConfig(), so the defaults go to that file and not
    // to one chosen through SetConfigPath.
    configPath = CommonKit::GetConfigurePath("Spectrum");
    stitchList.clear();
    smallestWidth = 9999;
    SaveConfig();
}
