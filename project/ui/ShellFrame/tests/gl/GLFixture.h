// Test fixture of the OpenGL drawing tests: a compatibility context with an
// offscreen surface and framebuffer, a current simulated camera, and
// synthetic frames.
#pragma once

#include "USBDeviceCore.h"
#include "../../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QDir>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <memory>

// Gives the tests a way to set the static `instance` pointer of the device core, which stands for
// the current camera.
class GLTestCamera : public USBDeviceCore
{
public:
    explicit GLTestCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    // Stores the bare pointer without taking ownership. The owner is the fixture's `camera`, so
    // the pointer has to be cleared or replaced around the time that object goes.
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

inline QSurfaceFormat CompatibilityFormat()
{
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    return format;
}

// Writes `image` as `name` into the folder VISTRAND_SCREENSHOT_DIR names (for
// a person to look at); nothing when it names none.
inline void SaveShot(const QImage& image, const QString& name)
{
    const QByteArray folder = qgetenv("VISTRAND_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    EXPECT_TRUE(image.save(QDir(QString::fromLocal8Bit(folder)).filePath(name)));
}

// A grey ramp: every sample is its column (modulo 256).
inline QImage GreyRamp(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        // The row address is taken afresh for each line because QImage pads rows to a multiple of
        // four bytes, so rows do not follow each other at `width` bytes.
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = uchar(x & 255);
    }
    return image;
}

// An RGB frame whose pixels tell their own position.
inline QRgb PositionColour(int x, int y)
{
    // Each channel wraps at 256. Pixel (10, 20), for example, gives red 10, green 300 & 255 = 44
    // and blue 70.
    return qRgb(x & 255, (y * 15) & 255, (x + 3 * y) & 255);
}

inline QImage PositionImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, PositionColour(x, y));
    return image;
}

class GLTest : public ::testing::Test
{
protected:
    // GTEST_SKIP returns from this function only, so a derived SetUp has to test IsSkipped()
    // before it goes on. On success the context stays current on the offscreen surface.
    void SetUp() override
    {
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(CompatibilityFormat());
        surface.setFormat(CompatibilityFormat());
        surface.create();
        if (!context->create() || !surface.isValid() || !context->makeCurrent(&surface))
            GTEST_SKIP() << "no OpenGL context on this display (run under xvfb-run with Mesa)";
    }
    void TearDown() override
    {
        // The current-camera pointer is cleared before the camera dies, and the camera goes before
        // the SDK that opened it. This also runs after a skipped SetUp, hence the test on the
        // context below.
        GLTestCamera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
        if (context && context->isValid())
            context->doneCurrent();
    }
    void OpenCamera()
    {
        sdk = std::make_unique<SimSdkOf<GLTestCamera>>("orvek880:256x256");
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
        GLTestCamera::MakeCurrent(camera.get());
    }
    std::unique_ptr<QOpenGLFramebufferObject> MakeTarget(int width, int height)
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        auto target = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
        // The new framebuffer is left bound, so drawing that follows lands in it. A context must
        // be current here and again when the caller's target is destroyed.
        target->bind();
        return target;
    }

    // Members are destroyed in reverse order: camera before SDK, and context before the surface it
    // may still be current on.
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<SimSdkOf<GLTestCamera>> sdk;
    std::unique_ptr<GLTestCamera> camera;
};
