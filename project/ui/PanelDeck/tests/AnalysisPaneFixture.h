// Helpers of the analysis pane tests: a paint device that records what a
// widget draws (lines with their pen colour, texts with their position), the
// coordinator's three views on scenes of a given size, and a left-button
// drag on a view as the user draws a profile graphic; the fixture of one
// analysis pane on a simulated camera.
#pragma once

#include "Coordinator.h"
#include "PictureStore.h"
#include "PaneFixture.h"
#include "SheetWriter.h"
#include "USBDeviceCore.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include <memory>
#include <vector>

// A paint engine that keeps every line and text drawn through it.
class RecordingEngine : public QPaintEngine
{
public:
    struct Line
    {
        QColor colour;
        QLineF line;
    };
    struct Text
    {
        QPointF at;
        QString text;
    };

    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen = state.pen();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF* l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.push_back({pen.color(), l[i]});
    }
    void drawLines(const QLine* l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.push_back({pen.color(), QLineF(l[i])});
    }
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override { texts.push_back({at, item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    // Lines drawn in `colour`.
    int CountLines(const QColor& colour) const
    {
        int n = 0;
        for (const Line& line : lines)
            n += line.colour == colour;
        return n;
    }

    QPen pen;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

// A paint device of a given size over a RecordingEngine.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize size) : size(size) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine; }
    RecordingEngine& Engine() { return engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    mutable RecordingEngine engine;
};

// The coordinator's live, main image and compare image views, each on a
// scene of `size` shown at scale 1 (the program's main window does this
// before any pane exists).
struct CoordinatorViews
{
    explicit CoordinatorViews(QSize size)
    {
        for (auto* view : {&camera, &image, &compare}) {
            view->setScene(new QGraphicsScene(0, 0, size.width(), size.height(), view));
            view->setFrameShape(QFrame::NoFrame);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setFixedSize(size);
            view->setSceneRect(0, 0, size.width(), size.height());
        }
        Coordinator* coordinator = Coordinator::GetInstance();
        coordinator->SetCameraGraphicsScene(camera.scene());
        coordinator->SetImageGraphicsScene(image.scene());
        coordinator->SetImageGraphicsSceneEx(compare.scene());
        coordinator->slotSetGraphicsScene(camera.scene()); // the live view is current
    }

    QGraphicsView camera;
    QGraphicsView image;
    QGraphicsView compare;
};

// A left-button drag on `view` from one scene point to another, as the view
// passes it to its scene.
inline void DragOnView(QGraphicsView* view, QPointF from, QPointF to)
{
    QWidget* port = view->viewport();
    const QPoint a = view->mapFromScene(from);
    const QPoint b = view->mapFromScene(to);
    QMouseEvent press(QEvent::MouseButtonPress, a, port->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &press);
    const QPoint middle = (a + b) / 2;
    for (QPoint at : {middle, b}) {
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, b, port->mapToGlobal(b), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(port, &release);
}

// One analysis pane built by `factory` on a simulated camera, after the
// coordinator's views exist (as the program builds them); the analysis type
// and the line-profile mode are reset afterwards.
template <typename Pane>
class AnalysisPaneTest : public PaneFixture<Probe<USBDeviceCore>>
{
protected:
    explicit AnalysisPaneTest(QWidget* (*factory)(QWidget*)) : PaneFixture("orvek880:256x192"), factory(factory) {}

    void SetUp() override
    {
        PaneFixture::SetUp();
        views = std::make_unique<CoordinatorViews>(QSize(256, 192));
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        pane->show();
    }
    void TearDown() override
    {
        pane.reset();
        SheetWriter::SetLineProfileChecked(false);
        SheetWriter::SetAnalysisType(0);
        PaneFixture::TearDown();
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }

    // Writes `path` as an 8-bit PNG of the views' size whose pixels numpy
    // computes from `pixels` (an expression of the grids y and x), opens it
    // in the main image view and makes that view current; null on failure.
    PictureStore* OpenNumpyImage(const QString& path, const char* pixels)
    {
        const QString made = RunPython(QString(R"PY(
import sys, numpy as np, imageio
h, w = 192, 256
y, x = np.mgrid[0:h, 0:w]
imageio.imwrite(sys.argv[1], (%1).astype(np.uint8))
print('ok')
)PY").arg(QString::fromLatin1(pixels)),
                                       {path});
        EXPECT_EQ("ok", made);
        PictureStore* store = Coordinator::GetInstance()->GetPictureStoreMain();
        if (made != "ok" || !store->SetImage(path, nullptr, nullptr))
            return nullptr;
        Coordinator::GetInstance()->slotSetGraphicsScene(views->image.scene());
        return store;
    }

    QWidget* (*factory)(QWidget*);
    std::unique_ptr<CoordinatorViews> views;
    std::unique_ptr<Pane> pane;
};
