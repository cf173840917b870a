// Live display benchmark of the spectral image view: 2048 x 2048 display
// frames of the simulated camera offered at 100 frames per second, as the
// acquisition thread offers them (queued), to the spectral image view
// (display mode Physics, every ruler, curve and the colour bar shown), to
// the image view with CPU drawing and to a bare widget that paints with
// QPainter::drawImage. Modes alternate in rounds; for each the run prints
// the frames drawn per second and the GUI thread's CPU time per drawn frame
// (CLOCK_THREAD_CPUTIME_ID), then the medians and ratios.
//
// Runs on the offscreen platform (no display needed). Arguments: seconds per
// mode and round (default 3), rounds (default 5).
#include "Frames.h"
#include "Measure.h"
#include "Peers.h"

#include "GPUDrawFrame.h"
#include "DrawViewBase.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "spectrum/SpectrumView.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    const QVector<QImage> frames = SimulatedDisplayFrames(6);
    if (frames.size() < 2 || !OpenBenchCamera()) {
        std::fprintf(stderr, "the simulated camera delivered no frames\n");
        return 2;
    }
    UseAreaManager* area = UseAreaManager::GetInstance();
    area->useArea = 1;
    area->colorCameraFlag = false;
    area->axisVisible = area->curveVisible = area->colorCardVisible = true;
    SpectrumUIManager::GetInstance()->SetDisplayModePhysics();
    std::printf("frames: %d x %d grey, offered at 100 fps; windows 1200 x 1000; %d rounds of %d s; cores %ld\n",
                frames[0].width(), frames[0].height(), rounds, seconds, sysconf(_SC_NPROCESSORS_ONLN));
    std::fflush(stdout);

    SpectrumView spectral;
    spectral.resize(1200, 1000);
    PaintCounter spectralCounter(spectral.GetDrawView()->viewport());
    FrameSource spectralSource(frames, spectral.GetDrawView(), "slotPaintPreview");

    GPUDrawFrame cpuFrame;
    cpuFrame.resize(1200, 1000);
    PaintCounter cpuCounter(cpuFrame.GetDrawView()->viewport());
    FrameSource cpuSource(frames, cpuFrame.GetDrawView(), "slotPaintPreview");

    BarePainter painter;
    painter.resize(1200, 1000);
    PaintCounter painterCounter(&painter);
    FrameSource painterSource(frames, &painter, "slotFrame");

    std::map<std::string, std::vector<double>> fps, cpu;
    auto record = [&](const char* name, const Result& m) {
        fps[name].push_back(m.fps);
        cpu[name].push_back(m.cpuPerFrameMs);
        std::printf("  %-22s %6.1f fps  %7.3f ms CPU/frame\n", name, m.fps, m.cpuPerFrameMs);
        std::fflush(stdout);
    };
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d\n", round + 1);
        record("spectral image view", RunWidget(&spectral, spectralSource, spectralCounter, seconds));
        record("view, CPU drawing", RunWidget(&cpuFrame, cpuSource, cpuCounter, seconds));
        record("bare drawImage", RunWidget(&painter, painterSource, painterCounter, seconds));
    }
    std::printf("\nmedians\n");
    for (const auto& entry : fps)
        std::printf("  %-22s %6.1f fps  %7.3f ms CPU/frame\n", entry.first.c_str(), Median(entry.second),
                    Median(cpu[entry.first]));
    std::printf("spectral image view / CPU drawing, CPU per frame: %.2fx\n",
                Median(cpu["spectral image view"]) / Median(cpu["view, CPU drawing"]));
    std::printf("spectral image view / bare drawImage, CPU per frame: %.2fx\n",
                Median(cpu["spectral image view"]) / Median(cpu["bare drawImage"]));
    CloseBenchCamera();
    return 0;
}
