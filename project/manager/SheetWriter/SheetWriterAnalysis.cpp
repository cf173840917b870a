// The analysis side of the view manager: the analysis kind shared by all
// views, the line-profile mode and each view's profile graphic (drawn with
// the mouse on the view's scene), and the ROI rectangles with their
// selection and channel.
#include "SheetWriter.h"

#include "BoxShapes.h"

#include <NotifyIds.h>
#include <SignalHub.h>

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

QList<SheetWriter*> SheetWriter::instances;
bool SheetWriter::lineProfileChecked = false;
int SheetWriter::lineProfileType = 0;
int SheetWriter::analysisType = 0;

namespace {

constexpr int kLineProfileAnalysis = 2;
// A notification 80 is queued and has not run yet.
bool analysisChangePending = false;
// Above the measurement graphics and the ROI rectangles.
constexpr qreal kLineProfileZ = 1000.0;

} // namespace

// --- Analysis kind -----------------------------------------------------------------------

int SheetWriter::GetAnalysisType()
{
    return analysisType;
}

void SheetWriter::SetAnalysisType(int type)
{
    if (type == analysisType)
        return;
    analysisType = type;
    // The kinds exclude one another: another kind ends the line profile.
    if (type != kLineProfileAnalysis && lineProfileChecked) {
        lineProfileChecked = false;
        for (SheetWriter* writer : qAsConst(instances))
            emit writer->signalSetLineProfileState(false);
    }
    // Posted once, from the event loop after the caller has returned (several
    // changes before it runs post one): a pane that sets the kind inside a
    // click handler is not re-set by its own notification halfway through.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || analysisChangePending)
        return;
    analysisChangePending = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            analysisChangePending = false;
            GlobalNotifyObserver(NotifyId::AnalysisTypeChanged, nullptr);
        },
        Qt::QueuedConnection);
}

// --- Line profile ------------------------------------------------------------------------

bool SheetWriter::IsLineProfileChecked()
{
    return lineProfileChecked;
}

void SheetWriter::SetLineProfileChecked(bool checked)
{
    if (lineProfileChecked == checked)
        return;
    lineProfileChecked = checked;
    for (SheetWriter* writer : qAsConst(instances))
        emit writer->signalSetLineProfileState(checked && !writer->lineProfileLine.isNull());
    if (checked)
        SetAnalysisType(kLineProfileAnalysis);
    else if (analysisType == kLineProfileAnalysis)
        SetAnalysisType(0);
}

int SheetWriter::GetLineProfileGraphicsType()
{
    return lineProfileType;
}

void SheetWriter::SetLineProfileGraphicsType(int type)
{
    if (type == lineProfileType)
        return;
    lineProfileType = type;
    // A graphic of the other kind no longer stands for the profile.
    DeleleAllLineProfileGraphics();
}

void SheetWriter::DeleleAllLineProfileGraphics()
{
    for (SheetWriter* writer : qAsConst(instances)) {
        writer->RemoveLineProfileGraphic();
        writer->lineProfileDrawing = false;
        const bool had = !writer->lineProfileLine.isNull();
        writer->lineProfileLine = QLineF();
        if (had)
            emit writer->signalSetLineProfileState(false);
    }
}

void SheetWriter::SetLineProfileState(bool value)
{
    emit signalSetLineProfileState(value && lineProfileChecked && !lineProfileLine.isNull());
}

void SheetWriter::RemoveLineProfileGraphic()
{
    delete lineProfileItem;
    lineProfileItem = nullptr;
}

void SheetWriter::ShowLineProfileGraphic()
{
    if (!scene)
        return;
    QPen pen(QColor(255, 64, 64));
    pen.setCosmetic(true);
    pen.setWidth(1);
    if (lineProfileType == 1) {
        auto* item = dynamic_cast<QGraphicsRectItem*>(lineProfileItem);
        if (!item) {
            RemoveLineProfileGraphic();
            item = new QGraphicsRectItem;
            lineProfileItem = item;
        }
        item->setPen(pen);
        item->setRect(QRectF(lineProfileLine.p1(), lineProfileLine.p2()).normalized());
    } else {
        auto* item = dynamic_cast<QGraphicsLineItem*>(lineProfileItem);
        if (!item) {
            RemoveLineProfileGraphic();
            item = new QGraphicsLineItem;
            lineProfileItem = item;
        }
        item->setPen(pen);
        item->setLine(lineProfileLine);
    }
    if (!lineProfileItem->scene()) {
        lineProfileItem->setZValue(kLineProfileZ);
        scene->addItem(lineProfileItem);
    }
}

// The view passes its mouse events to its scene: while line profile is on,
// a left-button drag draws this view's profile graphic (kept inside the
// picture) and the release reports it.
bool SheetWriter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != scene || !lineProfileChecked)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::GraphicsSceneMousePress && type != QEvent::GraphicsSceneMouseMove &&
        type != QEvent::GraphicsSceneMouseRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
    QPointF at = mouse->scenePos();
    const QRectF area = scene->sceneRect();
    if (!area.isEmpty()) {
        at.setX(qBound(area.left(), at.x(), area.right() - 1));
        at.setY(qBound(area.top(), at.y(), area.bottom() - 1));
    }
    at = QPointF(qRound(at.x()), qRound(at.y()));
    if (type == QEvent::GraphicsSceneMousePress) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        lineProfileDrawing = true;
        lineProfileLine = QLineF(at, at);
        ShowLineProfileGraphic();
        return true;
    }
    if (!lineProfileDrawing)
        return false;
    lineProfileLine.setP2(at);
    ShowLineProfileGraphic();
    if (type == QEvent::GraphicsSceneMouseRelease) {
        lineProfileDrawing = false;
        if (lineProfileLine.isNull()) {
            // A click without a drag draws nothing.
            RemoveLineProfileGraphic();
            lineProfileLine = QLineF();
            return true;
        }
        SetLineProfileLine(lineProfileLine);
    }
    return true;
}

// --- ROI rectangles ----------------------------------------------------------------------

void SheetWriter::SyncROIItems()
{
    roiRects = roiItems->GetRects();
    selectedIndex = roiItems->GetSelectedIndex();
}

void SheetWriter::AddROIItem()
{
    roiItems->addItem();
    SyncROIItems();
    emit signalROIAnalysisIndexChange();
}

void SheetWriter::DeleteROIItem(int index)
{
    roiItems->deleteItem(index);
    SyncROIItems();
    emit signalROIAnalysisIndexChange();
}

void SheetWriter::SelectCurrentROIItem(int index)
{
    roiItems->selectItem(index);
    SyncROIItems();
    emit signalROIAnalysisIndexChange();
}

void SheetWriter::SetSelectedChannel(int channel)
{
    selectedChannel = channel;
    roiOption = channel;
}

bool SheetWriter::SetROIAnalysisInfo(int index, int)
{
    if (index < 0) {
        roiItems->SetSelectedNone();
        SyncROIItems();
        emit signalROIAnalysisIndexChange();
        return false;
    }
    SyncROIItems();
    emit signalROIAnalysisIndexChange();
    return selectedIndex >= 0;
}

void SheetWriter::ExportAllROIAnalysisInfo()
{
    SyncROIItems();
    emit signalExportAllROIAnalysisInfo(roiRects);
}
