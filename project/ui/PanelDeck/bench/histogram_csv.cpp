// The histogram pane's pixel export of a 20 MP 16-bit image (about 100 MB of
// text): our writer against a plain C fprintf("%lld,") loop over the same
// values, alternating in one run. Prints both times, MB/s and the ratio
// (target: ours at most 0.5 x the fprintf time). Both files are compared
// byte for byte, so a fast wrong writer fails.
#include "image/HistogramCsvWriter.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// 5472 x 3648 gives 19,961,856 pixels, so the values held as double take about 160 MB of memory.
constexpr int kWidth = 5472;
constexpr int kHeight = 3648;

// Built on the first call and kept, so the benchmark must fetch it before the timing starts. The
// fixed seed gives the same pixels in each run.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::vector<double> v(size_t(kWidth) * kHeight);
        std::mt19937 random(5);
        // Uniform 16-bit values average about 4.8 digits; with the comma that makes some 5.8 bytes
        // per pixel, or about 116 MB per file.
        std::uniform_int_distribution<int> sample(0, 65535);
        for (double& x : v)
            x = sample(random);
        return v;
    }();
    return values;
}

bool WriteWithFprintf(const QString& path, const std::vector<double>& values)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    if (!file)
        return false;
    // These three lines must match the rows passed in WriteWithOurs, including the comma after the
    // last cell, or the comparison fails.
    std::fputs("Counts,Minimum,Maximum,Mean,StdDev,\n1,2,3,4,5,\nPixel Value,\n", file);
    const double* value = values.data();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            std::fprintf(file, "%lld,", static_cast<long long>(*value++));
        std::fputc('\n', file);
    }
    // Closing flushes the last buffered text, so a full disk may show up only here.
    return std::fclose(file) == 0;
}

bool WriteWithOurs(const QString& path, const std::vector<double>& values)
{
    return HistogramCsvWriter::Write(path,
                                     {{"Counts", "Minimum", "Maximum", "Mean", "StdDev"},
                                      {"1", "2", "3", "4", "5"},
                                      {"Pixel Value"}},
                                     values.data(), qint64(values.size()), kWidth, kHeight);
}

// Uses the steady clock, which adjustments of the system time do not move.
template <typename Write>
double Seconds(Write write)
{
    const auto start = std::chrono::steady_clock::now();
    write();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HistogramCsvExport(benchmark::State& state)
{
    const std::vector<double>& values = Values();
    QTemporaryDir folder;
    const QString ours = folder.filePath("ours.csv");
    const QString plain = folder.filePath("fprintf.csv");
    double oursTotal = 0, plainTotal = 0;
    int rounds = 0;
    for (auto _ : state) {
        bool ok = true;
        // The write stands to the left of &&, so it runs even after an earlier failure and ok
        // still stays false once it was false.
        oursTotal += Seconds([&] { ok = WriteWithOurs(ours, values) && ok; });
        plainTotal += Seconds([&] { ok = WriteWithFprintf(plain, values) && ok; });
        ++rounds;
        if (!ok) {
            state.SkipWithError("a write failed");
            return;
        }
    }
    // Compares the files of the last round, outside the summed times. They are opened without text
    // translation, so different line ends count as a difference.
    QFile a(ours), b(plain);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) {
        state.SkipWithError("the two files differ");
        return;
    }
    const double megabytes = double(QFile(ours).size()) / 1e6;
    const double oursMean = oursTotal / rounds;
    const double plainMean = plainTotal / rounds;
    state.counters["MB"] = megabytes;
    state.counters["ours_s"] = oursMean;
    state.counters["fprintf_s"] = plainMean;
    state.counters["ours_MBps"] = megabytes / oursMean;
    state.counters["fprintf_MBps"] = megabytes / plainMean;
    state.counters["ratio"] = oursMean / plainMean;
    std::printf("histogram_csv: %.1f MB, ours %.3f s (%.0f MB/s), fprintf %.3f s (%.0f MB/s), ratio %.3f\n",
                megabytes, oursMean, megabytes / oursMean, plainMean, megabytes / plainMean, oursMean / plainMean);
}

} // namespace

// The time the library reports per iteration covers both writers together; the comparison is in
// the counters. The fixed count also keeps the library from repeating the function to find one.
BENCHMARK(HistogramCsvExport)->Iterations(3)->Unit(benchmark::kSecond);
