/*
 * Supplies the frames, the paint count and the comparison viewers for the benchmark. A timer in a
 * thread of its own emits images, which a queued connection hands to the receiver's slot; the two
 * bare viewers keep the latest image and ask for a repaint, so frames arriving faster than paints
 * replace each other. An event filter counts the paints. The GStreamer comparison instead runs as
 * a child process, with its figures taken from its printed output and from /proc.
 */
#include "Peers.h"

#include <QEvent>
#include <QFile>
#include <QMetaMethod>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <unistd.h>

PaintCounter::PaintCounter(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    // Counts the event before the widget handles it; returning false lets it through, so the
    // widget still paints.
    if (event->type() == QEvent::Paint)
        ++count;
    return false;
}

FrameSource::FrameSource(const QVector<QImage>& frames, QObject* receiver, const char* slot)
    : frames(frames), thread(new QThread), timer(new QTimer)
{
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(10);
    // Timer events are delivered in the thread the timer lives in, so it has to move before it is
    // first started.
    timer->moveToThread(thread);
    // The timer as context object makes the lambda run in the timer's thread. From there `next` is
    // advanced, wrapping to 0 after the last frame; the modulo needs at least one frame.
    connect(timer, &QTimer::timeout, timer, [this] {
        emit signalFrame(this->frames[next]);
        next = (next + 1) % this->frames.size();
    });
    // The slot is looked up at run time by its full signature: "slotFrame" becomes
    // "slotFrame(QImage)". It must be declared as a slot in the receiver's meta-object.
    const QByteArray signature = QByteArray(slot) + "(QImage)";
    connect(this, QMetaMethod::fromSignal(&FrameSource::signalFrame), receiver,
            receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(signature.constData())),
            Qt::QueuedConnection);
    thread->start();
}

FrameSource::~FrameSource()
{
    // The order matters: Stop needs the thread's event loop still running to answer its blocking
    // call, and the timer may be deleted from here only once its thread has ended.
    Stop();
    thread->quit();
    thread->wait();
    delete timer;
    delete thread;
}

void FrameSource::Start()
{
    // Timers must be started and stopped in their own thread. The call blocks until that is done,
    // so calling it from the timer's thread would deadlock. The cast picks the start() overload
    // without an interval.
    QMetaObject::invokeMethod(timer, static_cast<void (QTimer::*)()>(&QTimer::start), Qt::BlockingQueuedConnection);
}

void FrameSource::Stop()
{
    // On return the timer has stopped, but frames already queued to the receiver are still
    // delivered when its event loop next runs.
    QMetaObject::invokeMethod(timer, &QTimer::stop, Qt::BlockingQueuedConnection);
}

BareQuad::BareQuad() : corners(QOpenGLBuffer::VertexBuffer) {}

BareQuad::~BareQuad()
{
    // Deleting GL objects needs their context current, which a destructor cannot take for granted.
    makeCurrent();
    if (texture)
        glDeleteTextures(1, &texture);
    corners.destroy();
    doneCurrent();
}

void BareQuad::slotFrame(QImage image)
{
    frame = image;
    update();
}

void BareQuad::initializeGL()
{
    initializeOpenGLFunctions();
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, "attribute vec2 corner;\n"
                                                           "varying vec2 tc;\n"
                                                           "void main() {\n"
                                                           "  tc = corner;\n"
                                                           "  gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);\n"
                                                           "}\n");
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, "varying vec2 tc;\n"
                                                             "uniform sampler2D image;\n"
                                                             "void main() { gl_FragColor = texture2D(image, tc); }\n");
    program.link();
    // Corners in strip order: bottom left, bottom right, top left, top right. The shader flips y,
    // so corner (0, 0) lands at clip position (-1, 1) and the first image row appears at the top.
    const GLfloat data[] = {0, 1, 1, 1, 0, 0, 1, 0};
    corners.create();
    corners.bind();
    corners.allocate(data, sizeof(data));
    corners.release();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void BareQuad::paintGL()
{
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame.isNull())
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = frame.format() == QImage::Format_RGB888 ? GL_RGB : GL_LUMINANCE;
    // The stored size starts at 0 x 0, so the first frame allocates the texture. Later frames of
    // the same size overwrite it in place, which spares a new allocation.
    if (frame.width() != textureWidth || frame.height() != textureHeight) {
        textureWidth = frame.width();
        textureHeight = frame.height();
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), textureWidth, textureHeight, 0, format, GL_UNSIGNED_BYTE,
                     frame.constBits());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, textureHeight, format, GL_UNSIGNED_BYTE,
                        frame.constBits());
    }
    program.bind();
    corners.bind();
    program.setAttributeBuffer("corner", GL_FLOAT, 0, 2);
    program.enableAttributeArray("corner");
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program.disableAttributeArray("corner");
    corners.release();
    program.release();
}

void BarePainter::slotFrame(QImage image)
{
    frame = image;
    update();
}

void BarePainter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frame.isNull())
        return;
    // The smaller ratio keeps the aspect and fits both sides: 2048 x 2048 in a 1024 x 1024 widget
    // gives 0.5. The image sits at the top left, not centred.
    const double scale = std::min(double(width()) / frame.width(), double(height()) / frame.height());
    painter.drawImage(QRectF(0, 0, frame.width() * scale, frame.height() * scale), frame);
}

namespace {

// User plus system CPU time of a process in milliseconds, or -1 when its stat file cannot be
// opened or is too short. With 100 ticks per second, 250 ticks give 2500 ms.
double ProcessCpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name stands in parentheses and may itself hold spaces or a ')', so splitting
    // starts after the last one. The first piece is then field 3 of the line, which puts field 14
    // at index 11.
    const int close = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // utime and stime are fields 14 and 15 of the whole line.
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks * 1000.0 / sysconf(_SC_CLK_TCK);
}

} // namespace

GstResult RunGstreamer(int width, int height, int seconds)
{
    GstResult result;
    QProcess gst;
    const QString caps = QStringLiteral("video/x-raw,format=GRAY8,width=%1,height=%2,framerate=100/1")
                             .arg(width)
                             .arg(height);
    gst.setProcessChannelMode(QProcess::MergedChannels);
    gst.start(QStringLiteral("gst-launch-1.0"),
              {QStringLiteral("-v"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=gradient"),
               QStringLiteral("is-live=true"), QStringLiteral("!"), caps, QStringLiteral("!"),
               QStringLiteral("fpsdisplaysink"), QStringLiteral("video-sink=glimagesink"),
               QStringLiteral("text-overlay=false"), QStringLiteral("sync=false")});
    if (!gst.waitForStarted(5000)) {
        result.error = "not installed (gstreamer1.0-tools, gstreamer1.0-gl)";
        return result;
    }
    // Let the pipeline start, then measure over the same time as the others.
    gst.waitForFinished(1500);
    const double cpu0 = ProcessCpuMs(gst.processId());
    QByteArray output = gst.readAll();
    const int start = output.size();
    // Used as a timed wait: it returns early only if the pipeline ends by itself.
    gst.waitForFinished(seconds * 1000);
    const double cpu1 = ProcessCpuMs(gst.processId());
    output += gst.readAll();
    gst.terminate();
    // Asks the process to end first and kills it only if it has not done so within three seconds.
    if (!gst.waitForFinished(3000))
        gst.kill();
    gst.waitForFinished(3000);
    // fpsdisplaysink reports "rendered: N, dropped: M, current: F, average: A".
    const QRegularExpression pattern(QStringLiteral("rendered: (\\d+), dropped: (\\d+)"));
    int first = -1, last = -1;
    auto it = pattern.globalMatch(QString::fromLatin1(output));
    int firstAfterStart = -1;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int rendered = m.captured(1).toInt();
        if (first < 0)
            first = rendered;
        // Latin-1 turns each byte into one character, so the byte count `start` is comparable with
        // match positions. The first report past it is the baseline.
        if (m.capturedStart() >= start && firstAfterStart < 0)
            firstAfterStart = rendered;
        last = rendered;
    }
    if (firstAfterStart < 0 || last <= firstAfterStart || cpu0 < 0 || cpu1 < 0) {
        result.error = "no fps measurements: " + output.right(300).toStdString();
        return result;
    }
    // Reports of 120 and later 420 rendered frames give 300 frames, or 100 fps over 3 seconds.
    const int frames = last - firstAfterStart;
    result.ran = true;
    result.fps = frames / double(seconds);
    result.cpuPerFrameMs = (cpu1 - cpu0) / frames;
    return result;
}
