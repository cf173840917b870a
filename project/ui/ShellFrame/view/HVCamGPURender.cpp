/*
 * Uploads one frame into a texture and draws it as a four-vertex strip through a projection set
 * beforehand. initializeGL() must have run before paintGL() can draw, and resizeGL() only stores
 * the matrix that the next paintGL() sends to the shader. The texture storage is kept between
 * frames and specified anew when the size or channel count changes, or after a GL error. Such an
 * error, found at the start of a paint, also makes paintGL() run initializeGL() again.
 */
#include "HVCamGPURender.h"

#include "ShellFrameLog.h"

#include <QTime>

namespace {

// The names "vertex", "texCoord" and "matrix" are looked up as strings in initializeGL(), so they
// must be changed in both places.
const char* const kVertexShader = "attribute highp vec4 vertex;\n"
                                  "attribute mediump vec2 texCoord;\n"
                                  "varying mediump vec2 texc;\n"
                                  "uniform mediump mat4 matrix;\n"
                                  "void main(void)\n"
                                  "{\n"
                                  "    gl_Position = matrix * vertex;\n"
                                  "    texc = texCoord;\n"
                                  "}\n";

const char* const kFragmentShader = "varying mediump vec2 texc;\n"
                                    "uniform sampler2D texture;\n"
                                    "void main(void)\n"
                                    "{\n"
                                    "    gl_FragColor = texture2D(texture, texc);\n"
                                    "}\n";

// The unit square as a triangle strip; each corner is its own texture
// coordinate.
const GLfloat kCorners[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};

} // namespace

HVCamGPURender::HVCamGPURender(QObject* parent) : QObject(parent), vertexBuffer(QOpenGLBuffer::VertexBuffer)
{
}

HVCamGPURender::~HVCamGPURender()
{
    qCDebug(lcShellFrame) << "HVCamGPURender::~HVCamGPURender()";
}

// glGetError() also clears the error it returns, so each call reports what has gone wrong since
// the previous check. Only the check after the shader program is acted on; the others just log.
bool HVCamGPURender::CheckGLError(const char* step)
{
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        qCDebug(lcShellFrame, "[HVCamGPURender] %s success", step);
        return true;
    }
    qCDebug(lcShellFrame, "[HVCamGPURender] %s error: %u", step, unsigned(error));
    return false;
}

void HVCamGPURender::initializeGL()
{
    initializeOpenGLFunctions();
    functionsReady = true;
    // paintGL() can call this method again after an error; without removing the old shaders, the
    // second link would meet two main() functions per stage.
    program.removeAllShaders();
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader))
        return;
    qCDebug(lcShellFrame) << "addShaderFromSourceCode Vertex success";
    if (!program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader))
        return;
    qCDebug(lcShellFrame) << "addShaderFromSourceCode Fragment success";
    if (!program.link())
        return;
    qCDebug(lcShellFrame) << "shaderProgram link success";
    if (!program.bind())
        return;
    qCDebug(lcShellFrame) << "shaderProgram bind success";

    vertexLocation = program.attributeLocation("vertex");
    texCoordLocation = program.attributeLocation("texCoord");
    matrixLocation = program.uniformLocation("matrix");
    if (!CheckGLError("InitShaderProgram")) {
        program.release();
        return;
    }

    // A rebuild keeps the existing texture object; its storage is renewed by the next upload,
    // because paintGL() has set reallocate.
    if (!texture) {
        glEnable(GL_TEXTURE_2D);
        texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
        texture->create();
        texture->setMinMagFilters(QOpenGLTexture::Nearest, QOpenGLTexture::Nearest);
        texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        CheckGLError("InitTexture");
    }

    if (!vertexArray.isCreated())
        vertexArray.create();
    // While bound, the vertex array records the attribute set-up made by SetAttributes(), so a
    // later paint only has to bind it again.
    vertexArray.bind();
    vertexBuffer.create();
    vertexBuffer.bind();
    vertexBuffer.allocate(kCorners, sizeof(kCorners));
    vertexBuffer.release();
    CheckGLError("InitGLBuffer");

    SetAttributes();
    vertexArray.release();
    program.release();

    glClearColor(68 / 255.0f, 73 / 255.0f, 86 / 255.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    qCDebug(lcShellFrame) << "[HVCamGPURender]: initializeGL success!\n";
}

void HVCamGPURender::SetAttributes()
{
    vertexBuffer.bind();
    // Both attributes read the same two floats per vertex: corner (0, 1) is drawn at (0, 1) and
    // samples the texture at (0, 1), the left end of the last row.
    program.setAttributeBuffer(vertexLocation, GL_FLOAT, 0, 2, 0);
    program.enableAttributeArray(vertexLocation);
    program.setAttributeBuffer(texCoordLocation, GL_FLOAT, 0, 2, 0);
    program.enableAttributeArray(texCoordLocation);
    vertexBuffer.release();
    CheckGLError("SetAttributes");
}

void HVCamGPURender::resizeGL(int width, int height, const QRectF& region)
{
    // The size serves only the log line here; no GL viewport is set, so drawing uses the one
    // already in force.
    if (width != lastViewportWidth || height != lastViewportHeight) {
        lastViewportWidth = width;
        lastViewportHeight = height;
        qCDebug(lcShellFrame, "resizeGL width:%d, height:%d,time:%d", width, height, QTime::currentTime().msec());
    }
    // Starts from identity because ortho() multiplies into the current matrix. A region holding
    // 0.25, 0.25, 0.75, 0.75 stretches the middle half of the image in each direction over the
    // viewport, a zoom of 2 against the full 0, 0, 1, 1.
    projection.setToIdentity();
    // x, y, width and height of the region hold left, top, right, bottom.
    projection.ortho(float(region.x()), float(region.width()), float(region.height()), float(region.y()), -1.0f,
                     1.0f);
}

void HVCamGPURender::ReleaseGL()
{
    program.release();
    if (vertexArray.isCreated())
        vertexArray.release();
    if (texture && texture->isCreated())
        texture->release();
}

void HVCamGPURender::paintGL(const unsigned char* data, int width, int height, int channels)
{
    // elementSize is 0 only before the first call, which forces a full specification then. The
    // flag is only ever raised here, so a change noticed in a call that returns early still counts
    // at the next upload.
    if (width != lastWidth || height != lastHeight || channels != lastChannels || elementSize == 0)
        reallocate = true;
    lastWidth = width;
    lastHeight = height;
    lastChannels = channels;
    elementSize = 1;
    frameData = data;
    if (!data) {
        qCDebug(lcShellFrame) << "data NULL";
        return;
    }
    if (!functionsReady)
        return;
    // An error left by earlier GL work puts the texture content in doubt, so everything is rebuilt
    // before drawing. The draining loop stops after 16 reads, so a context that keeps reporting
    // errors cannot hang the GUI thread.
    const GLenum pending = glGetError();
    if (pending != GL_NO_ERROR) {
        qCDebug(lcShellFrame, "errcode :%u", unsigned(pending));
        reallocate = true;
        ReleaseGL();
        // Drain what else is queued, so the rebuild's own checks start clean.
        for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
        }
        initializeGL();
    }
    // If the first initialisation stopped at the shaders, neither object exists and the frame is
    // skipped.
    if (!vertexBuffer.isCreated() || !texture)
        return;

    // Where vertex array objects are not available, the attributes have to be set again for each
    // draw.
    if (vertexArray.isCreated())
        vertexArray.bind();
    else
        SetAttributes();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.bind();
    texture->bind();
    program.setUniformValue(matrixLocation, projection);
    texture->bind();

    const GLenum format = channels == 3 ? GL_RGB : GL_LUMINANCE;
    // Rows are exactly channels x width bytes: no row padding.
    GLint alignment = 4;
    // With the default alignment of 4, GL would step 16 bytes per row for a 5-pixel RGB image
    // whose rows hold 15, and the picture would shear. The old value is put back after the upload
    // because the painter shares this context.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // glTexImage2D() allocates storage of the new size and format; glTexSubImage2D() only
    // overwrites it and is valid only while the geometry stays the same.
    if (reallocate) {
        reallocate = false;
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, data);
        ++specifyCount;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, data);
        ++replaceCount;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);

    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++drawCount;
    // Unbinds program, vertex array and texture, so that the painter's own drawing does not pick
    // them up.
    ReleaseGL();
    if (finishEachFrame)
        glFinish();
    frameData = nullptr;
}
