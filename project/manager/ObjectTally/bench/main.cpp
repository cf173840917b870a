// The first count of an opened picture, as a user meets it, against ImageJ's
// "Analyze Particles" on the same file.
//
// Each count runs in a fresh process on both sides, the two sides take turns
// and both are pinned to the same cores (taskset). Ours is this program
// started again with --count: it builds a counting view, does what the
// counting pane does when it is created (and waits until its working memory,
// prepared in the background, is ready, as it is long before a count in the
// program, which creates the pane at its start), opens the picture into an image
// model and then makes the calls of the counting wizard (region "All",
// automatic bright threshold, "No Cut" or "Auto Cut", objects on the border
// kept, area at least 20 pixels, OK, the object table and the statistics),
// letting the view draw between the clicks. It reports two times from the
// start of counting: "analysis" when the objects are detected and measured
// (step 4), and "drawn" when the filtered objects are on the counting scene,
// the tables are built and the view has painted them; "drawing" is the time
// between the two (the user's "OK" to the painted result). A count whose
// items, numbers or paint are not what a user would see counts as failed.
// ImageJ's time is taken
// inside its macro from after open() to the end of "Analyze Particles" with
// the same measurements (the results table filled, not printed).
//
// Two pictures (2048 x 2048, 8-bit, noisy): separate discs, and pairs of
// touching discs that both sides cut (our automatic cut, ImageJ's binary
// "Watershed"). The counts must agree within 1%.
//
//   ObjectTally_bench [rounds [cores]]     default 5 rounds on cores 0-3
//   ObjectTally_bench --pictures DIR       writes the two pictures (for a profiler)
//   ObjectTally_bench --count PICTURE cut|nocut [repeat]   one count, ours
//   ObjectTally_bench --count generated nocut  the separate discs made in memory, no
//                                         image codec loaded (for valgrind's callgrind,
//                                         which stops at an instruction of a codec library)
//
// ImageJ comes from the bench set of scripts/install-deps ("imagej", run
// under xvfb-run); without it our side is timed alone.
#include "AutoCutManager.h"
#include "ObjectTally.h"

#include "PixelModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "MediaCodecs.h"
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

// --- The pictures ------------------------------------------------------------------------------

void AddNoise(cv::Mat& picture, unsigned seed)
{
    cv::Mat noise(picture.size(), CV_8UC1);
    cv::theRNG().state = seed;
    cv::randu(noise, cv::Scalar(0), cv::Scalar(25));
    picture += noise;
    picture.setTo(cv::Scalar(20), picture < 15); // the background stays dark and noisy
}

cv::Mat SeparateDiscs(int& discs)
{
    cv::Mat picture = cv::Mat::zeros(2048, 2048, CV_8UC1);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-4, 4), radius(4, 9);
    discs = 0;
    for (int y = 30; y < 2048 - 30; y += 36) {
        for (int x = 30; x < 2048 - 30; x += 36) {
            cv::circle(picture, {x + jitter(random), y + jitter(random)}, radius(random), cv::Scalar(190),
                       cv::FILLED);
            ++discs;
        }
    }
    AddNoise(picture, 7);
    return picture;
}

// Pairs of discs overlapping by a fifth of their diameter: each pair is one
// object until it is cut.
cv::Mat TouchingPairs(int& discs)
{
    cv::Mat picture = cv::Mat::zeros(2048, 2048, CV_8UC1);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> jitter(-3, 3), radius(9, 13);
    discs = 0;
    for (int y = 40; y < 2048 - 40; y += 60) {
        for (int x = 30; x < 2048 - 70; x += 80) {
            const int r = radius(random);
            const cv::Point c(x + jitter(random), y + jitter(random));
            cv::circle(picture, c, r, cv::Scalar(190), cv::FILLED);
            cv::circle(picture, c + cv::Point(r * 8 / 5, 0), r, cv::Scalar(190), cv::FILLED);
            discs += 2;
        }
    }
    AddNoise(picture, 11);
    return picture;
}

// --- Our side: one count in this process ----------------------------------------------------------

// The counting view as the image-compare view shows it: the picture as the
// scene's background, the whole scene fitted into the viewport.
class CountingView : public QGraphicsView
{
public:
    int paints = 0; // paint events of the viewport

    CountingView()
    {
        setScene(new QGraphicsScene(this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(1200, 1000);
    }

    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QGraphicsView::viewportEvent(event);
    }

    void ShowPicture(const QImage& image)
    {
        scene()->setBackgroundBrush(QBrush(QPixmap::fromImage(image, Qt::NoFormatConversion)));
        const QRectF rect(0, 0, image.width(), image.height());
        if (scene()->sceneRect() != rect) {
            scene()->setSceneRect(rect);
            setSceneRect(rect);
            fitInView(rect, Qt::KeepAspectRatio);
        }
    }
};

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Lets the view take the newest picture and paint, as it does between two
// clicks of the wizard.
void Settle(CountingView&)
{
    // The picture and the scene's changes reach the viewport through a few
    // queued hops.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();

}

struct Timings
{
    double start = 0.0;    // "Start Counting": the working image
    double analysis = 0.0; // segmentation to the measured objects (step 4)
    double drawn = 0.0;    // the same, then the objects filtered, drawn, tabled and painted
    int count = 0;
    QString steps; // each click: milliseconds / pages of fresh memory touched
};

// The calls of the counting wizard on the opened picture, letting the view
// draw between the clicks.
Timings Count(CountingView& view, QGraphicsScene& origin, PixelModel& model, bool cut)
{
    ObjectTally* tally = ObjectTally::GetInstance();
    Timings timings;
    QElapsedTimer timer;
    // Each click's time and the pages of fresh memory it touched (on some
    // virtual machines a first touch costs more than the work on the page).
    qint64 last = 0;
    long lastFaults = MinorFaults();
    auto mark = [&](const char* name) {
        const qint64 now = timer.nsecsElapsed();
        const long faults = MinorFaults();
        timings.steps += QStringLiteral(" %1 %2/%3")
                             .arg(QLatin1String(name))
                             .arg((now - last) / 1e6, 0, 'f', 1)
                             .arg(faults - lastFaults);
        last = now;
        lastFaults = faults;
    };

    timer.start();
    tally->SetGraphicsScene(view.scene());
    tally->SetOriginGraphicsScene(&origin);
    tally->SetPixelModel(&model);
    tally->SetAutoCountStep(1); // "Start Counting"
    tally->SetRegionType(0);    // "All"
    Settle(view);
    timings.start = timer.nsecsElapsed() / 1e6;

    timer.restart();
    last = 0;
    lastFaults = MinorFaults();
    tally->SetAutoCountStep(2); // "Next": segmentation, with the histogram
    static int histogram[65536];
    int unused = 0, peak = 0, depth = 0, low = 0, high = 0;
    tally->GetHistogramData(0, histogram, unused, peak, depth);
    tally->GetThreshold(low, high);
    mark("segment");
    Settle(view);
    mark("shown");
    tally->SetSegmentMode(0); // automatic, bright objects
    tally->GetThreshold(low, high);
    mark("bright");
    Settle(view);
    mark("shown");
    tally->SetAutoCountStep(3); // "Next": cutting
    if (cut) {
        tally->SetObjectCutMode(0); // "Auto Cut"
        AutoCutManager::GetInstance()->wait();
        QCoreApplication::processEvents(); // its end is announced
        tally->AutoCutFinished();
    } else {
        tally->SetObjectCutMode(2); // "No Cut"
    }
    tally->SetBoundProcessState(0); // "Include Boundary"
    mark("cut");
    Settle(view);
    mark("shown");
    tally->SetAutoCountStep(4); // "Next": objects detected and measured
    mark("detect");
    timings.analysis = timer.nsecsElapsed() / 1e6;

    const int paintsBefore = view.paints;
    QStringList features;
    tally->GetAllDataTypeName(features);
    tally->ModifyDataMinValue(features.value(ObjectTally::OBJECT_AREA), 20.0);
    tally->TargetDataFilterAndDisplay(); // "OK"
    mark("filter+items");
    QList<QStringList> table, statistics;
    tally->GetObjectData(table);
    tally->GetStatisticsData(statistics);
    mark("tables");
    Settle(view);
    mark("shown");
    timings.drawn = timer.nsecsElapsed() / 1e6;
    timings.count = int(tally->GetShowParResultList().size());
    // What a user would have seen: an outline and a number on the counting
    // scene for every row of the table, numbered in order, and painted.
    bool seen = int(table.size()) - 1 == timings.count &&
                tally->GetTargetItemList().size() == timings.count &&
                tally->GetTargetTextList().size() == timings.count && view.paints > paintsBefore;
    for (int i = 0; seen && i < timings.count; ++i)
        seen = tally->GetTargetItemList()[i]->scene() == view.scene() &&
               tally->GetTargetTextList()[i]->scene() == view.scene() &&
               tally->GetTargetTextList()[i]->toPlainText() == QString::number(i + 1);
    if (!seen)
        timings.count = -1;
    tally->SetAutoCountStep(0);
    return timings;
}

int CountOnce(const QString& path, bool cut, bool repeat)
{
    QElapsedTimer timer;
    timer.start();
    CountingView view;
    QGraphicsScene origin;
    view.show();
    QCoreApplication::processEvents();
    // What the counting pane does when it is created. The program creates
    // it at its start, long before a picture can be counted: its working
    // memory (in the background) and its number items (while the event loop
    // is idle) are ready before the picture is opened.
    ObjectTally::GetInstance()->Prepare();
    while (!ObjectTally::GetInstance()->IsPrepared()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    const double paneMs = timer.nsecsElapsed() / 1e6;

    timer.restart();
    PixelModel model;
    QObject::connect(&model, &PixelModel::signalPaintQImage, &view, [&view](const QImage& image) {
        QMetaObject::invokeMethod(
            &view, [&view, image] { view.ShowPicture(image); }, Qt::QueuedConnection);
    });
    cv::Mat generated;
    if (path == QLatin1String("generated")) {
        int discs = 0;
        generated = SeparateDiscs(discs);
        model.SetImage(QString(), QImage(), &generated);
    } else {
        model.SetImage(path, QImage(), nullptr);
    }
    model.PaintCurrentImage();
    Settle(view);
    const double openMs = timer.nsecsElapsed() / 1e6;

    for (int round = 0; round < (repeat ? 2 : 1); ++round) {
        const Timings t = Count(view, origin, model, cut);
        std::printf("OURS%s pane %.1f open %.1f start %.1f analysis %.1f drawn %.1f drawing %.1f count %d\n",
                    round ? " REPEATED" : "", paneMs, openMs, t.start, t.analysis, t.drawn,
                    t.drawn - t.analysis, t.count);
        std::printf("  steps (ms/pages):%s\n", qPrintable(t.steps));
    }
    std::fflush(stdout);
    return 0;
}

// --- The two sides in fresh processes ----------------------------------------------------------------

struct Run
{
    double pane = -1.0;
    double start = -1.0;
    double analysis = -1.0;
    double drawn = -1.0;
    double drawing = -1.0;
    int count = -1;
};

QStringList Pinned(const QString& cores, const QString& program, const QStringList& arguments)
{
    return QStringList{QStringLiteral("-c"), cores, program} + arguments;
}

QString RunProcess(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("taskset"), arguments);
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromLocal8Bit(process.readAll());
}

Run RunOurs(const QString& cores, const QString& image, bool cut)
{
    const QString out =
        RunProcess(Pinned(cores, QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--count"), image, cut ? QStringLiteral("cut") : QStringLiteral("nocut")}));
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral(
                "OURS pane (\\S+) open \\S+ start (\\S+) analysis (\\S+) drawn (\\S+) drawing (\\S+) "
                "count (-?\\d+)"))
            .match(out);
    Run run;
    if (!m.hasMatch()) {
        std::fprintf(stderr, "our count said:\n%s\n", qPrintable(out.right(2000)));
        return run;
    }
    run.pane = m.captured(1).toDouble();
    run.start = m.captured(2).toDouble();
    run.analysis = m.captured(3).toDouble();
    run.drawn = m.captured(4).toDouble();
    run.drawing = m.captured(5).toDouble();
    run.count = m.captured(6).toInt();
    return run;
}

Run RunImageJ(const QString& cores, const QString& image, const QString& macro)
{
    const QString out = RunProcess(Pinned(cores, QStringLiteral("xvfb-run"),
                                          {QStringLiteral("-a"), QStringLiteral("imagej"), QStringLiteral("-b"),
                                           macro, image}));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("IJTIME (\\d+) COUNT (\\d+)")).match(out);
    Run run;
    if (!m.hasMatch()) {
        std::fprintf(stderr, "ImageJ said:\n%s\n", qPrintable(out.right(2000)));
        return run;
    }
    run.analysis = run.drawn = m.captured(1).toDouble();
    run.count = m.captured(2).toInt();
    return run;
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

bool WriteMacro(const QString& path, bool watershed)
{
    QFile macro(path);
    if (!macro.open(QIODevice::WriteOnly))
        return false;
    macro.write("open(getArgument());\n"
                "t0 = getTime();\n"
                "setOption(\"BlackBackground\", true);\n"
                "setAutoThreshold(\"Otsu dark\");\n"
                "run(\"Convert to Mask\");\n");
    if (watershed)
        macro.write("run(\"Watershed\");\n");
    macro.write("run(\"Set Measurements...\", \"area mean standard min centroid perimeter fit shape "
                "integrated redirect=None decimal=3\");\n"
                "run(\"Analyze Particles...\", \"size=20-Infinity include clear\");\n"
                "t1 = getTime();\n"
                "print(\"IJTIME \" + (t1 - t0) + \" COUNT \" + nResults);\n");
    return true;
}

QString Load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 2)
                                          : QStringLiteral("?");
}

struct Case
{
    const char* name;
    bool cut;
    cv::Mat picture;
    int discs = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--count"))
        return CountOnce(arguments[2], arguments[3] == QLatin1String("cut"),
                         arguments.value(4) == QLatin1String("repeat"));

    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--pictures")) {
        int discs = 0;
        const std::string dir = arguments[2].toStdString();
        return mediacodecs::WriteImage(dir + "/separate.png", SeparateDiscs(discs)) &&
                       mediacodecs::WriteImage(dir + "/touching.png", TouchingPairs(discs))
                   ? 0
                   : 2;
    }
    const int rounds = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 5;
    const QString cores = arguments.size() > 2 ? arguments[2] : QStringLiteral("0-3");
    const bool haveImageJ = !QStandardPaths::findExecutable(QStringLiteral("imagej")).isEmpty() &&
                            !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    if (!haveImageJ)
        std::printf("ImageJ or xvfb-run missing (scripts/install-deps bench): timing ObjectTally alone\n");

    QTemporaryDir dir;
    Case cases[] = {{"separate discs", false, {}}, {"touching pairs, cut", true, {}}};
    cases[0].picture = SeparateDiscs(cases[0].discs);
    cases[1].picture = TouchingPairs(cases[1].discs);
    const QString plainMacro = dir.filePath(QStringLiteral("count.ijm"));
    const QString cutMacro = dir.filePath(QStringLiteral("cut.ijm"));
    if (!WriteMacro(plainMacro, false) || !WriteMacro(cutMacro, true)) {
        std::fprintf(stderr, "cannot write the ImageJ macros\n");
        return 2;
    }
    std::printf("first count in a fresh process, %d rounds alternating, both pinned to cores %s; load %s\n", rounds,
                qPrintable(cores), qPrintable(Load()));

    struct Row
    {
        const Case* c;
        std::vector<double> pane, start, analysis, drawn, drawing, theirs;
        int ourCount = -1, theirCount = -1;
    };
    std::vector<Row> rows;
    for (const Case& c : cases) {
        const QString image = dir.filePath(QString::fromLatin1(c.name).section(' ', 0, 0) + ".png");
        mediacodecs::WriteImage(image.toStdString(), c.picture);
        Row row{&c, {}, {}, {}, {}, {}, {}};
        for (int round = 0; round < rounds; ++round) {
            // The side that starts changes every round.
            for (int side = 0; side < 2; ++side) {
                if ((side + round) % 2 == 0) {
                    const Run run = RunOurs(cores, image, c.cut);
                    row.pane.push_back(run.pane);
                    row.start.push_back(run.start);
                    row.analysis.push_back(run.analysis);
                    row.drawn.push_back(run.drawn);
                    row.drawing.push_back(run.drawing);
                    row.ourCount = run.count;
                } else if (haveImageJ) {
                    const Run run = RunImageJ(cores, image, c.cut ? cutMacro : plainMacro);
                    row.theirs.push_back(run.analysis);
                    row.theirCount = run.count;
                }
            }
        }
        rows.push_back(row);
    }

    auto ratio = [](double ours, double theirs) {
        return ours > 0 && theirs > 0 ? QString::number(ours / theirs, 'f', 2) : QStringLiteral("-");
    };
    auto all = [](const std::vector<double>& values) {
        QStringList texts;
        for (double v : values)
            texts << QString::number(v, 'f', 0);
        return texts.join(QLatin1Char(' '));
    };
    int status = 0;
    std::printf("\nmedians in ms; goals: analysis/ImageJ <= 0.50, drawn/ImageJ <= 0.50\n");
    std::printf("%-28s %6s %8s %8s %8s %9s %8s %8s %8s %12s %10s\n", "picture (discs)", "count", "IJ count",
                "pane", "start", "analysis", "drawing", "drawn", "ImageJ", "analysis/IJ", "drawn/IJ");
    for (const Row& row : rows) {
        const QString name = QStringLiteral("%1 (%2)").arg(QLatin1String(row.c->name)).arg(row.c->discs);
        const double analysis = Median(row.analysis), drawn = Median(row.drawn), theirs = Median(row.theirs);
        std::printf("%-28s %6d %8d %8.1f %8.1f %9.1f %8.1f %8.1f %8.1f %12s %10s\n", qPrintable(name),
                    row.ourCount, row.theirCount, Median(row.pane), Median(row.start), analysis,
                    Median(row.drawing), drawn, theirs, qPrintable(ratio(analysis, theirs)),
                    qPrintable(ratio(drawn, theirs)));
        std::printf("    rounds: analysis %s | drawing %s | drawn %s | ImageJ %s\n",
                    qPrintable(all(row.analysis)), qPrintable(all(row.drawing)), qPrintable(all(row.drawn)),
                    qPrintable(all(row.theirs)));
        if (row.ourCount < 0 || (haveImageJ && row.theirCount < 0)) {
            std::printf("    a side failed to count\n");
            status = 1;
        } else if (haveImageJ && std::abs(row.ourCount - row.theirCount) > 0.01 * row.theirCount) {
            std::printf("    COUNTS DIFFER by more than 1%%\n");
            status = 1;
        }
    }
    std::printf(
        "pane: the counting pane created and its working memory and number items ready (at the\n"
        "program's start); start: \"Start Counting\" (the working image made), before the analysis and\n"
        "not in it; analysis: from segmentation to the objects measured; drawing: the objects filtered,\n"
        "drawn on the counting scene, tabled and painted in the view; drawn: analysis and drawing.\n"
        "ImageJ: from after open() to the end of \"Analyze Particles\" (inside its macro).\n");
    std::printf("load at the end %s\n", qPrintable(Load()));
    return status;
}
