// Construction and layout of the spectral image view.
#include "SpectrumView.h"

#include "CommonKit.h"
#include "component/GradientColorLayoutItem.h"
#include "component/IntensityCurveLayoutItem.h"
#include "component/RulerBarLayoutItem.h"
#include "ShellFrameLog.h"
#include "ShotStore.h"
#include "SpectrumDrawFrameBase.h"
#include "SpectrumDrawViewBase.h"
#include "SpectrumItems.h"
#include "SpectrumUIManager.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

int A(int size)
{
    return CommonKit::GetActualSize(size);
}

// The ruler stands for an axis of `length` pixels of which all is visible.
template <class Ruler>
void SetWholeAxis(Ruler* ruler, QSize frame, int length)
{
    ruler->changedActualSize(frame);
    ruler->changedActualRect(QRectF(0, 0, frame.width(), frame.height()));
    // Before the first frame the length is 0, and the ruler then keeps the value range it has.
    if (length > 0)
        ruler->changedShowValueRange(0, length);
}

} // namespace

SpectrumView::SpectrumView(QWidget* parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("Background:rgb(68, 73, 86); border:1px; border-color:rgb(255, 255, 255)"));
    // The image frame comes first: its view's scene takes the cross below, and CreateImageRow puts
    // the frame into the layout.
    imageFrame = new SpectrumDrawFrameBase(this);
    SpectrumDrawViewBase* view = imageFrame->GetDrawView();
    // The cross gets no parent here. addItem hands it to the scene, which deletes it, so the
    // destructor leaves it alone.
    cross = new CrossItem();
    view->scene()->addItem(cross);

    // The preview may run: the record is read through the store's snapshot.
    const QSize frame = ShotStore::GetInstance()->CurrentFrameSize();
    int reservedWidth = 0, reservedHeight = 0;
    SpectrumDrawViewBase::ReservedMargins(reservedWidth, reservedHeight);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(A(15), A(15), A(15), A(15));
    mainLayout->setSpacing(0);
    // The parts take fixed sizes for the image shown; they must not stop the
    // stack from making the view smaller (the next fit sizes them again).
    mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    colorBar = new GradientColorLayoutItem(this);
    colorBar->setFixedHeight(A(10));
    // The widget's height and the size of the item drawn in it are set separately and have to
    // agree.
    colorBar->SetItemSize(colorBar->GetItemSize().width(), A(10));
    mainLayout->addWidget(colorBar);
    colorRuler = new RulerBarHorizontal(tr("Gray"), this);
    // The full 8-bit range stands until SlotUpdateCurve or SlotUpdateLevel brings the real display
    // levels.
    colorRuler->changedShowValueRange(0, 255);
    colorRuler->setFixedHeight(A(40));
    mainLayout->addWidget(colorRuler);
    // This spacer takes the spare height, so the colour bar stays at the top and the image with
    // its rulers and curves at the bottom.
    mainLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));
    mainLayout->addLayout(CreateImageRow(frame));
    // The two lower rows are kept as members because SetBottomRowsMargin moves them later to stay
    // in line with the image.
    rulerRow = CreateRulerRow(frame, reservedWidth);
    mainLayout->addLayout(rulerRow);
    curveRow = CreateCurveRow(reservedWidth);
    mainLayout->addLayout(curveRow);

    // HideAll uses the widgets of all three rows, so it can run only after they are made. The
    // image frame then stays hidden until SlotImageViewChange receives a size with a positive
    // width.
    HideAll();

    connect(view, &SpectrumDrawViewBase::SignalImageChange, this, &SpectrumView::SlotImageViewChange);
    // A moved anchor goes straight to both curve widgets, without passing through a slot of this
    // class.
    connect(view, &SpectrumDrawViewBase::SignalAnchorPosChange, horizontalCurve,
            &IntensityCurveHorizontal::changedAnchorPosition);
    connect(view, &SpectrumDrawViewBase::SignalAnchorPosChange, verticalCurve,
            &IntensityCurveVertical::changedAnchorPosition);
    connect(view, &SpectrumDrawViewBase::SignalDrawArea, this, &SpectrumView::SlotDrawArea);
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    connect(spectrum, &SpectrumUIManager::signalDisplayModeChange, this, &SpectrumView::SlotDisplayModeUpdate);
    connect(spectrum, &SpectrumUIManager::signalDisplayModePropertyChange, this,
            &SpectrumView::SlotDisplayModeUpdate);

    // Takes over the line colour, width and style once at the start. Later changes arrive through
    // the signal that SpectrumStackedWidgetBase::CreateViews connects.
    SlotSpectralPropertyChanged();
}

SpectrumView::~SpectrumView()
{
    // The marks live in the view's scene, which goes with the frame.
    delete drawArea;
    drawArea = nullptr;
}

QHBoxLayout* SpectrumView::CreateImageRow(QSize frame)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    verticalCurve = new IntensityCurveVertical(this);
    verticalCurve->setFixedWidth(A(50));
    row->addWidget(verticalCurve);
    verticalRuler = new RulerBarVertical(QString(), this);
    verticalRuler->setFixedWidth(A(60));
    SetWholeAxis(verticalRuler, frame, frame.height());
    row->addWidget(verticalRuler);
    row->addWidget(imageFrame);
    row->addItem(new QSpacerItem(A(20), 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QHBoxLayout* SpectrumView::CreateRulerRow(QSize frame, int reservedWidth)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    // The row starts A(30) to the left of the reserved width. With a reserved width of 125 and
    // A(30) equal to 30 the margin is 95. CreateCurveRow and SetBottomRowsMargin use the same
    // formula, and a change here must be made there too.
    row->setContentsMargins(reservedWidth - A(30), 0, 0, 0);
    horizontalRuler = new RulerBarHorizontal(tr("Pixel Number"), this);
    horizontalRuler->setFixedHeight(A(50));
    SetWholeAxis(horizontalRuler, frame, frame.width());
    row->addWidget(horizontalRuler);
    row->addItem(new QSpacerItem(20, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QHBoxLayout* SpectrumView::CreateCurveRow(int reservedWidth)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(reservedWidth - A(30), 0, 0, 0);
    horizontalCurve = new IntensityCurveHorizontal(this);
    horizontalCurve->setFixedHeight(A(50));
    row->addWidget(horizontalCurve);
    row->addItem(new QSpacerItem(20, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

SpectrumDrawViewBase* SpectrumView::GetDrawView() const
{
    return imageFrame->GetDrawView();
}

int SpectrumView::GetBottomRowsMargin() const
{
    // Both lower rows get the same left margin, so reading one of them is enough.
    return rulerRow->contentsMargins().left();
}

void SpectrumView::SetBottomRowsMargin(int reservedWidth)
{
    const int left = reservedWidth - A(30);
    rulerRow->setContentsMargins(left, 0, 0, 0);
    curveRow->setContentsMargins(left, 0, 0, 0);
}

void SpectrumView::HideAll()
{
    horizontalRuler->hide();
    verticalRuler->hide();
    horizontalCurve->hide();
    verticalCurve->hide();
    colorRuler->hide();
    colorBar->hide();
    // The frame is disabled as well as hidden. SlotImageViewChange undoes both when there is an
    // image to show.
    imageFrame->setEnabled(false);
    imageFrame->hide();
    cross->hide();
}

void SpectrumView::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcShellFrame, "SpectrumView::resizeEvent size :[%d, %d]", event->size().width(),
            event->size().height());
    // No fitting is done here: SpectrumStackedWidgetBase::resizeEvent resizes this view and then
    // calls Refit on the draw view.
    QWidget::resizeEvent(event);
}

void SpectrumView::showEvent(QShowEvent* event)
{
    // Painting that was switched off while the view was hidden comes back before it is shown.
    setUpdatesEnabled(true);
    QWidget::showEvent(event);
}
