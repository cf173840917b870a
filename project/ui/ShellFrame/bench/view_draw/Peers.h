#pragma once
// The peers and the plumbing of the drawing benchmark.
#include <QImage>
#include <QObject>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <string>

class QThread;
class QTimer;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget);
    int Count() const { return count; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count = 0;
};

// Emits the frames round robin at 100 fps from a thread of its own into a
// slot taking a QImage (queued, as the acquisition thread's signal is).
class FrameSource : public QObject
{
    Q_OBJECT
public:
    FrameSource(const QVector<QImage>& frames, QObject* receiver, const char* slot);
    ~FrameSource() override;
    void Start();
    void Stop();

signals:
    void signalFrame(QImage image);

private:
    QVector<QImage> frames;
    QThread* thread;
    QTimer* timer;
    int next = 0;
};

// The smallest GL viewer: one texture updated per frame, one quad.
class BareQuad : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    BareQuad();
    ~BareQuad() override;

public slots:
    void slotFrame(QImage image);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    QImage frame;
    GLuint texture = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    QOpenGLShaderProgram program;
    QOpenGLBuffer corners;
};

// The smallest CPU viewer: QPainter::drawImage of the frame fitted.
class BarePainter : public QWidget
{
    Q_OBJECT
public slots:
    void slotFrame(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame;
};

struct GstResult
{
    bool ran = false;
    double fps = 0;
    double cpuPerFrameMs = 0;
    std::string error;
};
// gst-launch-1.0 with a grey test source of the same size at 100 fps into
// glimagesink, measured by fpsdisplaysink.
GstResult RunGstreamer(int width, int height, int seconds);
