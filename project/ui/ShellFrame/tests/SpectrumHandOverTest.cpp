// The spectrum hand-over under load: a producer thread publishing about
// 1000 spectra per second (and now and then re-allocating the record, as a
// new frame size does) while the GUI thread takes and draws them through
// the queued signal, as the live spectrum views do.
#include "SpectrumFixture.h"

#include "WaveDesk.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class SpectrumHandOver : public SpectrumFrameTest
{
};

} // namespace

TEST_F(SpectrumHandOver, EveryDrawnCurveCarriesOneSequenceNumber)
{
    settings->SetDisplayMode2D();
    constexpr int kSpectra = 400;
    HandMadeSpectrum record(1024, 1);
    WaveDesk producer; // only its signal is used

    QObject::connect(&producer, &WaveDesk::SignalUpdateFVB, frame.get(), &Spectrum2DDrawFrameBase::SlotUpdateFVB,
                     Qt::QueuedConnection);
    int delivered = 0, torn = 0, backwards = 0, distinct = 0;
    double last = 0.0;
    QObject::connect(
        &producer, &WaveDesk::SignalUpdateFVB, frame.get(),
        [&](void*) {
            ++delivered;
            const std::vector<double> shown = Shown();
            if (shown.empty())
                return;
            if (std::any_of(shown.begin(), shown.end(), [&](double v) { return v != shown.front(); }))
                ++torn;
            if (shown.front() < last)
                ++backwards;
            if (shown.front() != last)
                ++distinct;
            last = shown.front();
        },
        Qt::QueuedConnection);

    std::atomic<int> emitted{0};
    std::thread thread([&] {
        for (int sequence = 1; sequence <= kSpectra; ++sequence) {
            if (sequence % 100 == 0)
                record.Allocate(sequence % 200 == 0 ? 1024 : 900, 1);
            record.Publish(std::vector<int>(1024, sequence));
            emit producer.SignalUpdateFVB(&record.set);
            ++emitted;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The GUI thread keeps drawing while the producer runs.
    const bool done = QTest::qWaitFor([&] { return emitted == kSpectra && delivered == kSpectra; }, 60000);
    thread.join();
    ASSERT_TRUE(done) << delivered << " of " << emitted;
    EXPECT_EQ(0, torn);
    EXPECT_EQ(0, backwards) << "an older result never replaces a newer one";
    EXPECT_GT(distinct, 10);
    EXPECT_EQ(double(kSpectra), last);
    EXPECT_EQ(1024u, Shown().size());
}
