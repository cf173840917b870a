#pragma once
// The OpenGL state of the live image: one texture holding the display frame
// (8-bit grey or RGB), a unit-square strip and a minimal shader program. The
// projection alone decides which part of the image fills the viewport, so
// zooming and scrolling never touch the pixels. Every call runs on the GUI
// thread with the viewport's GL context current (inside native painting).
#include "shellframe_export.h"

#include <QMatrix4x4>
#include <QObject>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <QRectF>

#include <memory>

class SHELLFRAME_EXPORT HVCamGPURender : public QObject, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    explicit HVCamGPURender(QObject* parent = nullptr);
    ~HVCamGPURender() override;

    // Logs the result of a GL step; true when no GL error was pending.
    bool CheckGLError(const char* step);
    // Builds the program, texture, vertex array and buffer; stops silently
    // after the last successful step when a shader fails.
    void initializeGL();
    // The projection: an orthographic view of `region` (x, y, width and
    // height hold left, top, right and bottom in normalised image
    // coordinates), the image's top row up.
    void resizeGL(int width, int height, const QRectF& region);
    // Draws a frame of `width` x `height` samples of `channels` bytes (1 grey,
    // 3 RGB, anything else is shown as grey), rows of exactly channels x width
    // bytes one after another. The data is read during the call only.
    void paintGL(const unsigned char* data, int width, int height, int channels);

    // Statistics: texture specifications (first frame or new geometry) and
    // content replacements since construction.
    int GetSpecifyCount() const { return specifyCount; }
    int GetReplaceCount() const { return replaceCount; }
    int GetDrawCount() const { return drawCount; }
    const QMatrix4x4& GetProjection() const { return projection; }
    // Whether glFinish() ends every draw. Off by default: waiting for the
    // rasteriser after each frame lowered the frames drawn per second on
    // Mesa (view_draw_bench) and saved no CPU; the widget's composition
    // synchronises by itself.
    void SetFinishEachFrame(bool on) { finishEachFrame = on; }

private:
    void SetAttributes();
    void ReleaseGL();

    QOpenGLShaderProgram program;
    std::unique_ptr<QOpenGLTexture> texture;
    QOpenGLVertexArrayObject vertexArray;
    QOpenGLBuffer vertexBuffer;
    int lastWidth = 0;
    int lastHeight = 0;
    int lastChannels = 0;
    int elementSize = 0;
    const unsigned char* frameData = nullptr;
    QMatrix4x4 projection;
    int matrixLocation = -1;
    int vertexLocation = -1;
    int texCoordLocation = -1;
    bool reallocate = true;
    int lastViewportWidth = 0;
    int lastViewportHeight = 0;
    bool functionsReady = false;
    bool finishEachFrame = false;
    int specifyCount = 0;
    int replaceCount = 0;
    int drawCount = 0;
};
