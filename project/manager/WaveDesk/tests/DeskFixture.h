// Test fixture: a separate spectrum engine on a clock the test moves, the
// spectrometer settings back at their defaults, and captures saved into a
// temporary folder.
#pragma once

#include "FileSaveManager.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

#include "../../../other/WaveCalc/tests/FrameBlock.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class DeskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = SpectrumUIManager::GetInstance();
        settings->SetDefault();
        desk.SetClock([this] { return now; });
        files = FileSaveManager::GetInstance();
        files->SetSavePath(dir.path());
        files->SetFileNamePrefix("shot");
        files->nameList.clear();
    }

    // Moves the clock on by `ms`.
    void Advance(qint64 ms) { now += ms; }

    // Copies the newest published curve row `row` of `set` the way a view
    // does: front and spare exchanged under the mutex, then the spare read.
    static std::vector<int> TakeCurve(SPECTRUM_CURVE_BUFFERS& set, int row, int length)
    {
        QMutexLocker lock(&set.mutex);
        std::swap(set.front, set.spare);
        if (!set.spare)
            return {};
        const int* begin = set.spare + size_t(row) * size_t(set.width);
        return std::vector<int>(begin, begin + length);
    }

    // Runs a Python script (Debian's, with tifffile and imageio) with the
    // arguments; its standard output, or "FAILED: " and its errors.
    static QString Python(const QString& script, const QStringList& arguments = {})
    {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir dir;
    qint64 now = 0;
    WaveDesk desk;
    SpectrumUIManager* settings = nullptr;
    FileSaveManager* files = nullptr;
};
