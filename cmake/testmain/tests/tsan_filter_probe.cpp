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
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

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
    std::fprintf(stderr, "usage: tsan_filter_probe qt-internal|qt-refcount|ours-in-slot|ours-vs-qt\n");
    return 2;
}
