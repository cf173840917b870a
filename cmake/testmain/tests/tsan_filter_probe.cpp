// A program of the ThreadSanitizer tree with one unordered pair of accesses,
// chosen by its argument, for the check of which reports the test support
// drops (tsan_filter_check.py):
//   qt-internal   Qt copies a buffer on one thread while Qt frees it on
//                 another: both accesses are Qt's own; dropped.
//   qt-refcount   a string's last reference is dropped inside Qt (which
//                 frees it) after another thread dropped its copy with Qt's
//                 inline, atomic count: Qt orders it; dropped.
//   ours-in-slot  a slot of ours, called by Qt's event loop, writes a value
//                 another thread wrote: reported.
//   ours-vs-qt    our code writes a buffer while Qt copies it on another
//                 thread: reported.
//   blocking-call our code reads, after a blocking queued call returned,
//                 what the call made on the receiver's thread: ordered by
//                 the call; not reported.
//   dbus-error    our code reads the error of a system bus connection,
//                 which QtDBus made on its own thread and waited for: not
//                 reported.
//   cv-pool       OpenCV's feature detector allocates on oneTBB's workers
//                 what it frees on the calling thread, which oneTBB orders:
//                 dropped.
//   ours-on-mat   two threads of ours write the pixels of one matrix
//                 OpenCV allocated: reported.
//   cv-two-threads
//                 two threads of ours write one matrix through OpenCV's
//                 code, neither of them oneTBB's worker: reported.
//   qt-pool       Qt scales an image on its global thread pool twice (the
//                 second time on the pool's threads made for the first),
//                 handing each part and its records to a pool thread under
//                 the pool's lock: ordered, no report of the hand-over even
//                 with every report printed.
//   ours-in-pool  a function of ours on Qt's pool writes a value the
//                 starting thread writes after the start: reported.
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The second access of each pair comes this long after the first, with
// nothing ordering the two threads in between.
void Pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

int g_counter = 0;

class Receiver : public QObject {
public:
    void Touch() { ++g_counter; }
};

int QtInternal()
{
    auto* shared = new QByteArray(4096, 'a');
    const char* data = shared->constData();
    std::thread reader([data] { QByteArray copy(data, 4096); });
    Pause();
    shared->clear(); // frees the bytes inside Qt
    reader.join();
    delete shared;
    return 0;
}

int QtReferenceCount()
{
    QString shared(64, QLatin1Char('a'));
    const QString other(8, QLatin1Char('b'));
    std::thread holder([copy = shared] { return copy.size(); });
    Pause();
    shared = other; // the last reference: Qt frees the bytes
    holder.join();
    return 0;
}

int OursInSlot(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Receiver receiver;
    std::thread writer([] { ++g_counter; });
    Pause();
    QTimer::singleShot(0, &receiver, [&receiver] { receiver.Touch(); });
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    writer.join();
    return 0;
}

int OursVersusQt()
{
    static char buffer[4096];
    std::thread reader([] { QByteArray copy(buffer, sizeof(buffer)); });
    Pause();
    buffer[0] = 'c';
    reader.join();
    return 0;
}

// A thread whose own object lives in it, so that calls to it run there.
class OwnThread : public QThread
{
public:
    OwnThread() { moveToThread(this); }
};

int BlockingCall(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    OwnThread thread;
    thread.start();
    QString* made = nullptr;
    QMetaObject::invokeMethod(
        &thread, [&made] { made = new QString(QStringLiteral("made on thread %1").arg(7)); },
        Qt::BlockingQueuedConnection);
    Pause();
    const int size = made->size();
    thread.quit();
    thread.wait();
    delete made;
    return size > 0 ? 0 : 1;
}

int SystemBusError(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDBusConnection bus = QDBusConnection::systemBus();
    Pause();
    const QString error = bus.lastError().message();
    return bus.isConnected() || !error.toLocal8Bit().isEmpty() ? 0 : 1;
}

// OpenCV's feature detector builds its scale space in parallel loops:
// oneTBB's workers allocate parts of it, which the calling thread frees once
// the loop has ended, ordered by oneTBB's task queue.
int OpenCvPool()
{
    cv::Mat frame(256, 256, CV_8UC1);
    cv::randu(frame, 0, 255);
    cv::GaussianBlur(frame, frame, cv::Size(5, 5), 0);
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
    cv::AKAZE::create()->detectAndCompute(frame, cv::noArray(), points, descriptors);
    return 0;
}

int OursOnMat()
{
    cv::Mat frame(64, 64, CV_8UC1, cv::Scalar(0));
    unsigned char* pixels = frame.data;
    std::thread writer([pixels] { pixels[10] = 1; });
    Pause();
    pixels[10] = 2;
    writer.join();
    return 0;
}

int OpenCvOnTwoThreads()
{
    cv::setNumThreads(0); // OpenCV's own code on our threads only
    cv::Mat frame(64, 64, CV_8UC1, cv::Scalar(0));
    std::thread writer([&frame] { frame.setTo(cv::Scalar(1)); });
    Pause();
    frame.setTo(cv::Scalar(2));
    writer.join();
    return 0;
}

int QtPool()
{
    QImage image(2048, 2048, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    for (int round = 0; round < 2; ++round) {
        const QImage scaled = image.scaledToWidth(160 + round, Qt::SmoothTransformation);
        if (scaled.isNull())
            return 1;
        Pause();
    }
    return 0;
}

int OursInPool()
{
    QThreadPool::globalInstance()->start([] { ++g_counter; });
    Pause();
    ++g_counter;
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "qt-internal") == 0)
        return QtInternal();
    if (std::strcmp(mode, "qt-refcount") == 0)
        return QtReferenceCount();
    if (std::strcmp(mode, "ours-in-slot") == 0)
        return OursInSlot(argc, argv);
    if (std::strcmp(mode, "ours-vs-qt") == 0)
        return OursVersusQt();
    if (std::strcmp(mode, "blocking-call") == 0)
        return BlockingCall(argc, argv);
    if (std::strcmp(mode, "dbus-error") == 0)
        return SystemBusError(argc, argv);
    if (std::strcmp(mode, "cv-pool") == 0)
        return OpenCvPool();
    if (std::strcmp(mode, "ours-on-mat") == 0)
        return OursOnMat();
    if (std::strcmp(mode, "cv-two-threads") == 0)
        return OpenCvOnTwoThreads();
    if (std::strcmp(mode, "qt-pool") == 0)
        return QtPool();
    if (std::strcmp(mode, "ours-in-pool") == 0)
        return OursInPool();
    std::fprintf(stderr, "usage: tsan_filter_probe qt-internal|qt-refcount|ours-in-slot|ours-vs-qt|blocking-call|dbus-error|"
                         "cv-pool|ours-on-mat|cv-two-threads|qt-pool|ours-in-pool\n");
    return 2;
}
