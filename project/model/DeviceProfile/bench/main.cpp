// Cost of the program's logging and of the operation log on the live path:
// a Qt message written to the log file, and a property change turned into
// an operation-log entry. Both run for every camera write; they must stay in
// the microseconds, far below a frame interval.
#include "CameraLogManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

void BM_MessageToLogFile(benchmark::State& state)
{
    const QString path = CameraLogManager::GetLogFilePath();
    const qint64 before = QFileInfo(path).size();
    for (auto _ : state)
        qDebug("[bench] frame %d exposure %f", 42, 10.5);
    // A fast wrong result must fail: every message reached the file.
    const qint64 grown = QFileInfo(path).size() - before;
    if (grown < qint64(state.iterations()) * 20)
        state.SkipWithError("messages did not reach the log file");
}
BENCHMARK(BM_MessageToLogFile);

void BM_PropertyChangeToOperationLog(benchmark::State& state)
{
    CameraLogManager* log = CameraLogManager::GetInstance();
    int id = 0;
    for (auto _ : state) {
        // Alternating ids: no merging, every change becomes an entry.
        log->slotAddPropertyLog(25 + (id++ & 1), 30.5, 0);
    }
    if (log->GetLogMessages().isEmpty())
        state.SkipWithError("no entry was added");
}
BENCHMARK(BM_PropertyChangeToOperationLog);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    CameraLogManager::GetInstance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(CameraLogManager::GetLogFilePath());
    return 0;
}
