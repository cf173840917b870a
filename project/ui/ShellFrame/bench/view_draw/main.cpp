// Drawing benchmark: 2048 x 2048 display frames of the simulated camera
// offered at 100 frames per second to the image view with CPU drawing and
// with GL drawing, to a bare QOpenGLWidget that uploads and draws one quad,
// to a bare widget that paints with QPainter::drawImage, and to GStreamer's
// glimagesink on the same Mesa. Modes alternate in rounds; for each the run
// prints frames drawn per second and the GUI thread's CPU time per drawn
// frame (CLOCK_THREAD_CPUTIME_ID), then the ratios. GL drawing runs once
// more with glFinish() after each draw. Goals: GL drawing at most
// 1.2x the bare quad's CPU per frame, CPU drawing at most 2x bare drawImage,
// both holding the 24 fps display pacing.
//
// Needs a display with GLX: run it under xvfb-run (it re-runs itself there
// when DISPLAY is unset). Arguments: seconds per mode and round (default 3),
// rounds (default 5).
#include "../GLBenchDisplay.h"
#include "Frames.h"
#include "Measure.h"
#include "Peers.h"

#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "HVCamGPURender.h"
#include "HVGPUDrawItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWindow = 1024;

} // namespace

int main(int argc, char** argv)
{
    EnsureBenchDisplay(argc, argv);
    UseBenchGL();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    const QVector<QImage> frames = SimulatedDisplayFrames(6);
    if (frames.size() < 2 || !OpenBenchCamera()) {
        std::fprintf(stderr, "the simulated camera delivered no frames\n");
        return 2;
    }
    std::printf("frames: %d x %d, %s, offered at 100 fps; window %d x %d; %d rounds of %d s; cores %ld\n",
                frames[0].width(), frames[0].height(),
                frames[0].format() == QImage::Format_Grayscale8 ? "grey" : "RGB", kWindow, kWindow, rounds,
                seconds, sysconf(_SC_NPROCESSORS_ONLN));
    std::fflush(stdout);

    // The views under test.
    GPUDrawFrame cpuFrame;
    cpuFrame.resize(kWindow, kWindow);
    PaintCounter cpuCounter(cpuFrame.GetDrawView()->viewport());
    FrameSource cpuSource(frames, cpuFrame.GetDrawView(), "slotPaintPreview");

    GPUDrawFrame glFrame;
    glFrame.resize(kWindow, kWindow);
    glFrame.slotSetCPUDraw(false);
    PaintCounter glCounter(glFrame.GetDrawView()->viewport());
    FrameSource glSource(frames, glFrame.GetDrawView(), "slotPaintPreview");

    // The same with glFinish() after each draw.
    GPUDrawFrame glFinishFrame;
    glFinishFrame.resize(kWindow, kWindow);
    glFinishFrame.slotSetCPUDraw(false);
    glFinishFrame.GetDrawView()->GetGPUDrawItem()->GetRender()->SetFinishEachFrame(true);
    PaintCounter glFinishCounter(glFinishFrame.GetDrawView()->viewport());
    FrameSource glFinishSource(frames, glFinishFrame.GetDrawView(), "slotPaintPreview");

    BareQuad quad;
    quad.resize(kWindow, kWindow);
    PaintCounter quadCounter(&quad);
    FrameSource quadSource(frames, &quad, "slotFrame");

    BarePainter painter;
    painter.resize(kWindow, kWindow);
    PaintCounter painterCounter(&painter);
    FrameSource painterSource(frames, &painter, "slotFrame");

    std::map<std::string, std::vector<double>> fps, cpu;
    auto record = [&](const char* name, const Result& r) {
        fps[name].push_back(r.fps);
        cpu[name].push_back(r.cpuPerFrameMs);
        std::printf("  %-22s %6.1f fps  %7.3f ms CPU/frame\n", name, r.fps, r.cpuPerFrameMs);
        std::fflush(stdout);
    };
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d\n", round + 1);
        record("view, GL drawing", RunWidget(&glFrame, glSource, glCounter, seconds));
        record("bare QOpenGLWidget", RunWidget(&quad, quadSource, quadCounter, seconds));
        record("view, GL + glFinish", RunWidget(&glFinishFrame, glFinishSource, glFinishCounter, seconds));
        record("view, CPU drawing", RunWidget(&cpuFrame, cpuSource, cpuCounter, seconds));
        record("bare drawImage", RunWidget(&painter, painterSource, painterCounter, seconds));
        const GstResult gst = RunGstreamer(frames[0].width(), frames[0].height(), seconds);
        if (gst.ran) {
            fps["gst glimagesink"].push_back(gst.fps);
            cpu["gst glimagesink"].push_back(gst.cpuPerFrameMs);
            std::printf("  %-22s %6.1f fps  %7.3f ms CPU/frame (whole process)\n", "gst glimagesink", gst.fps,
                        gst.cpuPerFrameMs);
        } else {
            std::printf("  gst-launch-1.0 did not run: %s\n", gst.error.c_str());
        }
        std::fflush(stdout);
    }

    std::printf("\nmedians\n");
    for (const auto& entry : fps)
        std::printf("  %-22s %6.1f fps  %7.3f ms CPU/frame\n", entry.first.c_str(), Median(entry.second),
                    Median(cpu[entry.first]));
    const double glRatio = Median(cpu["view, GL drawing"]) / Median(cpu["bare QOpenGLWidget"]);
    const double cpuRatio = Median(cpu["view, CPU drawing"]) / Median(cpu["bare drawImage"]);
    std::printf("GL drawing / bare quad, CPU per frame: %.2fx (goal <= 1.2x)\n", glRatio);
    std::printf("GL drawing with glFinish / bare quad, CPU per frame: %.2fx\n",
                Median(cpu["view, GL + glFinish"]) / Median(cpu["bare QOpenGLWidget"]));
    std::printf("CPU drawing / bare drawImage, CPU per frame: %.2fx (goal <= 2x)\n", cpuRatio);
    if (!cpu["gst glimagesink"].empty())
        std::printf("GL drawing / gst glimagesink, CPU per frame: %.2fx (gst: whole process)\n",
                    Median(cpu["view, GL drawing"]) / Median(cpu["gst glimagesink"]));
    std::printf("24 fps pacing held: GL %s, CPU %s\n", Median(fps["view, GL drawing"]) >= 24 ? "yes" : "no",
                Median(fps["view, CPU drawing"]) >= 24 ? "yes" : "no");
    std::printf("dropped before drawing: GL %d, CPU %d\n", glFrame.GetDrawView()->GetDroppedImageCount(),
                cpuFrame.GetDrawView()->GetDroppedImageCount());
    CloseBenchCamera();
    return 0;
}
