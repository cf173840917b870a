/*
 * Hosts one drawing frame in a pane under a header of zoom bar, name and scale. SetFrame wires the
 * frame, the header, the source of the file name and the parent widget together and records each
 * connection, so that Release can undo them all before another frame moves in. A null hosted frame
 * marks an empty pane, and the methods that move, scale, select or refit check for it first.
 */
#include "CompareChildFrame.h"

#include "CommonKit.h"
#include "DrawFrameBase.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ZoomUI.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const char* const kSelectedStyle = "color: rgb(255, 190, 0);";
const char* const kNotSelectedStyle = "color: black;";

} // namespace

CompareChildFrame::CompareChildFrame(QWidget* parent) : QFrame(parent)
{
    layout = new QVBoxLayout(this);
    // The zoom bar, the name and the zoom label lie in rows of s(30) at the
    // top; the hosted frame begins under them.
    layout->setContentsMargins(0, HeaderHeight(), 0, 0);
    zoomUI = new ZoomUI(this);
    scaleLabel = new QLabel(this);
    scaleLabel->setObjectName(QStringLiteral("scalePercentLabel"));
    scaleLabel->setGeometry(20, CommonKit::GetActualSize(60), 150, CommonKit::GetActualSize(30));
    nameBox = new QCheckBox(this);
    nameBox->setGeometry(20, CommonKit::GetActualSize(30), 1000, CommonKit::GetActualSize(30));
    // Only an indicator: the user cannot tick it.
    nameBox->setEnabled(false);
    nameBox->setStyleSheet(kNotSelectedStyle);
}

CompareChildFrame::~CompareChildFrame() = default;

int CompareChildFrame::HeaderHeight()
{
    // Three rows of 30: zoom bar at 0, name at 30, scale at 60. A further row needs a larger value
    // here, or the frame would lie under it.
    return CommonKit::GetActualSize(90);
}

GPUDrawFrame* CompareChildFrame::GetFrame() const
{
    return hosted;
}

DrawViewBase* CompareChildFrame::GetView() const
{
    return hosted ? hosted->GetDrawView() : nullptr;
}

void CompareChildFrame::SetFrame(GPUDrawFrame* frame, QObject* source, const QString& title)
{
    // Checked before Release, so a null frame leaves the pane and its present frame untouched.
    if (!frame)
        return;
    // A pane hosts one frame: a second SetFrame gives the first one up.
    Release();
    infoSource = source;
    // The source is a plain QObject, so its signals are matched by name at run time: a renamed
    // signal still compiles but no longer connects. Without a source the title given here stays.
    if (source) {
        connections << connect(source, SIGNAL(signalUpdateFileNameAndSize(QString)), this,
                               SLOT(slotUpdateFileNameAndSize(QString)));
        connections << connect(source, SIGNAL(signalResetImageInfo()), this, SLOT(slotResetImageInfo()));
    }
    hosted = frame;
    // Adding the frame to the layout also makes it a child of this pane.
    layout->addWidget(frame);

    DrawViewBase* view = frame->GetDrawView();
    connections << connect(zoomUI, &ZoomUI::signalZoomIn, view, &DrawViewBase::slotZoomIn);
    connections << connect(zoomUI, &ZoomUI::signalZoomOut, view, &DrawViewBase::slotZoomOut);
    connections << connect(zoomUI, &ZoomUI::signalZoom1v1, view, &DrawViewBase::slotZoom1v1);
    connections << connect(zoomUI, &ZoomUI::signalZoomFit, view, &DrawViewBase::slotZoomFit);
    connections << connect(view, &DrawViewBase::signalScaleFactorChanged, this,
                           &CompareChildFrame::slotUpdateScaleFactor);
    // The parent needs slotCompareScale(int, QPointF) and slotCompareMove(QPointF) with exactly
    // these signatures. It is looked up now, so a later change of parent does not move these
    // connections.
    if (QObject* compare = parent()) {
        connections << connect(view, SIGNAL(signalCompareScale(int, QPointF)), compare,
                               SLOT(slotCompareScale(int, QPointF)));
        connections << connect(view, SIGNAL(signalCompareMove(QPointF)), compare,
                               SLOT(slotCompareMove(QPointF)));
    }

    frame->show();
    // Runs after slotUpdateScaleFactor is connected, so a scale change caused by this fit already
    // reaches the label.
    view->slotZoomFit();
    // A newly added child lies above its older siblings, so the header widgets are brought back to
    // the front.
    zoomUI->raise();
    scaleLabel->raise();
    nameBox->raise();
    nameBox->setText(title);
}

void CompareChildFrame::Release()
{
    // A frame deleted while hosted took its own connections along; those
    // of the info source are undone all the same.
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        disconnect(connection);
    connections.clear();
    infoSource = nullptr;
    // Only takes the frame out of the layout: it is neither deleted nor hidden and stays a child
    // of the pane until someone reparents it.
    if (hosted)
        layout->removeWidget(hosted);
    hosted = nullptr;
}

void CompareChildFrame::SetChecked(bool checked)
{
    // Disabling the box blocks only the user's clicks; setting it from code still works.
    nameBox->setChecked(checked);
    nameBox->setStyleSheet(checked ? kSelectedStyle : kNotSelectedStyle);
}

void CompareChildFrame::MoveBy(QPointF delta)
{
    if (hosted)
        hosted->MoveBy(delta);
}

void CompareChildFrame::ScaleBy(int delta, QPointF point)
{
    if (!hosted)
        return;
    hosted->GetDrawView()->ZoomStep(delta);
    // The position is applied after the zoom step, thus at the new scale, and cut to whole pixels:
    // (10.8, 3.2) becomes (10, 3).
    hosted->GetDrawFrame()->slotSetSliderPosition(QPointF(int(point.x()), int(point.y())));
}

void CompareChildFrame::slotUpdateScaleFactor(double percentage)
{
    // The value is a factor, not a percentage: 0.5 is shown as "50.00 %".
    scaleLabel->setText(QString::number(percentage * 100, 'f', 2) + QStringLiteral(" %"));
}

void CompareChildFrame::slotUpdateFileNameAndSize(QString text)
{
    nameBox->setText(text);
}

void CompareChildFrame::slotResetImageInfo()
{
    // Only the texts are emptied; the frame stays hosted and connected.
    nameBox->setText(QString());
    scaleLabel->setText(QString());
}

void CompareChildFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    // An empty pane is not selectable: it has no scene to make current.
    if (!hosted)
        return;
    // The scene is announced before the pane is marked. Nothing here unmarks the other panes, so
    // that is left to the receiver of signalFrameChecked.
    emit signalFramePressed(hosted->GetDrawView()->scene());
    SetChecked(true);
    emit signalFrameChecked(this);
}

void CompareChildFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The zoom bar is outside the layout and has to be widened by hand. The refit below replaces
    // the zoom the user had chosen.
    zoomUI->setGeometry(0, 0, width(), CommonKit::GetActualSize(30));
    if (hosted)
        hosted->GetDrawView()->slotZoomFit();
}
