/*
 * Implements a grid tile that shows a picture above a file name and reports presses, double clicks
 * and menu requests by signal. Mouse input arrives either at the tile itself or, through
 * eventFilter, from child widgets lying on it, and both routes end in the same handlers. The name
 * field grows until its text fits and then asks for a common resize. Picture and icon sizes derive
 * from one shared tile width, which tiles read when built and again in UpdateImageSize.
 */
#include "IconRenderControl.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ImageControl.h"

namespace {

int g_tileWidth = 80; // GUI thread only

// "/a/b.png" gives "b.png"; a path ending in a slash gives an empty name.
QString LastComponent(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

int IconRenderControl::GetTileWidth()
{
    return g_tileWidth;
}

void IconRenderControl::SetTileWidth(int width)
{
    // Stores the number only. Existing tiles keep their picture height until UpdateImageSize is
    // called on them.
    g_tileWidth = width;
}

const char* IconRenderControl::PlainStyle()
{
    return "IconRenderControl{border:0px;}";
}

const char* IconRenderControl::HoverStyle()
{
    return "IconRenderControl{background-color: rgb(229, 243, 251); border: 1px solid rgb(112, 193, 231);}";
}

const char* IconRenderControl::SelectedStyle()
{
    return "IconRenderControl{background-color: rgb(209, 233, 255); border: 1px solid rgb(102, 167, 233);}";
}

IconRenderControl::IconRenderControl(const QString& path, QImage* image, int type, QWidget* parent)
    : QFrame(parent)
    , m_type(type)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(9, 9, 9, 0);
    auto* textRow = new QHBoxLayout();
    textRow->setSpacing(6);
    textRow->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName("textEdit");
    m_textEdit->setReadOnly(true);
    m_textEdit->setStyleSheet("border: 0px;\nbackground: transparent;");
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Too low for a line of text on purpose: the overflow gives the scroll bar a range, and
    // slotTextEditVerticalScrollBarRangeChanged enlarges the field by it.
    m_textEdit->setFixedHeight(5);
    textRow->addWidget(m_textEdit);
    m_layout->addLayout(textRow);
    // The contents pack to the top; a row's taller tiles leave space below.
    // (A spacer item here would add a spacing that the row height, picture
    // area plus name area, does not hold, and the name would be cut.)
    m_layout->setAlignment(Qt::AlignTop);

    setStyleSheet(QString());
    // Connected before the text is set: setting it may lay the text out at once.
    connect(m_textEdit->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &IconRenderControl::slotTextEditVerticalScrollBarRangeChanged);
    SetPath(path);
    // A QTextEdit receives its mouse events at the viewport, so the filter is installed there and
    // not on the edit.
    m_textEdit->viewport()->installEventFilter(this);

    // A width of 80 gives 60. The cast drops the fraction, so 81 (60.75) gives 60 as well.
    const int pictureHeight = int(0.75 * g_tileWidth);
    if (type == 1 || type == 2) {
        auto* picture = new ImageControl(this);
        if (image && !image->isNull())
            picture->SetImage(*image, 1.0);
        picture->setFixedHeight(pictureHeight);
        m_picture = picture;
        if (type == 2) {
            auto* badgeRow = new QHBoxLayout(picture);
            auto* badge = new QPushButton(picture);
            badge->setObjectName("pushButtonVideo");
            // Stops the button from emitting clicked. Its mouse events still pass through
            // eventFilter, so the badge acts as part of the tile.
            badge->blockSignals(true);
            badge->installEventFilter(this);
            badgeRow->addWidget(badge);
            m_videoBadge = badge;
        }
    } else {
        // Every type other than 1 and 2 ends here with the folder symbol, and `image` is not used.
        auto* folder = new QPushButton(this);
        folder->setObjectName("pushButtonFolder");
        folder->blockSignals(true);
        folder->installEventFilter(this);
        folder->setFixedHeight(pictureHeight);
        m_picture = folder;
    }
    // The name row was added first, so index 0 is needed to put the picture above it.
    m_layout->insertWidget(0, m_picture);
    ApplyIconStyle();
}

IconRenderControl::~IconRenderControl() = default;

void IconRenderControl::ApplyIconStyle()
{
    // At width 80 the folder icon is 48 px and the badge 40 px. A style sheet also reaches child
    // widgets, so the one text set on m_picture serves both a folder button and a badge inside a
    // picture.
    const QString a = QString::number(0.6 * g_tileWidth, 'f', 0);
    const QString b = QString::number(0.5 * g_tileWidth, 'f', 0);
    m_picture->setStyleSheet("QPushButton#pushButtonFolder{ icon-size: " + a + "px " + a + "px; }\r\n"
                             + "QPushButton#pushButtonVideo{ icon-size: " + b + "px " + b + "px; }");
}

void IconRenderControl::SetSelected(bool selected)
{
    m_selected = selected;
    setStyleSheet(selected ? SelectedStyle() : PlainStyle());
}

void IconRenderControl::SetPath(const QString& path)
{
    setToolTip(path);
    m_textEdit->setText(LastComponent(path));
    // Has to follow setText, because the alignment applies to the paragraph that setText has just
    // created.
    m_textEdit->setAlignment(Qt::AlignCenter);
}

QString IconRenderControl::GetPath() const
{
    return toolTip();
}

int IconRenderControl::GetTextHeight() const
{
    return m_textEdit->height();
}

int IconRenderControl::GetImageAreaHeight() const
{
    const QMargins m = m_layout->contentsMargins();
    // At width 80 this is 9 + 0 + 6 + 60 = 75. The name's height is not included; GetTextHeight
    // gives that.
    return m.top() + m.bottom() + m_layout->spacing() + m_picture->height();
}

void IconRenderControl::SetTextHeight(int height)
{
    m_textEdit->setFixedHeight(height);
}

void IconRenderControl::UpdateImageSize()
{
    m_picture->setFixedHeight(int(0.75 * g_tileWidth));
    ApplyIconStyle();
}

void IconRenderControl::slotTextEditVerticalScrollBarRangeChanged(int /*min*/, int max)
{
    // A maximum of 0 means the text fits, which ends the chain of range changes. Otherwise the
    // maximum is the number of hidden pixels: a view 5 high with 29 hidden grows to 34.
    if (max <= 0)
        return;
    m_textEdit->setFixedHeight(m_textEdit->height() + max);
    emit sglResizeAll();
}

void IconRenderControl::OnPress(Qt::MouseButton button, const QPoint& posInTile)
{
    if (button == Qt::LeftButton) {
        m_selected = true;
        setStyleSheet(SelectedStyle());
        // The position is converted to the parent's coordinates, so it does not depend on which
        // tile was pressed.
        emit sglThumbnailClicked(this, mapToParent(posInTile));
    } else if (button == Qt::RightButton) {
        // A right press leaves the selection as it is and passes the cursor's global position.
        emit sglShowMenu(QCursor::pos());
    }
}

void IconRenderControl::OnHover()
{
    // Serves both entering and releasing; a selected tile keeps its selected look.
    if (!m_selected)
        setStyleSheet(HoverStyle());
}

bool IconRenderControl::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the child, while OnPress expects tile coordinates.
        OnPress(mouse->button(), widget ? widget->mapTo(this, mouse->pos()) : mouse->pos());
        break;
    }
    case QEvent::MouseButtonRelease:
        OnHover();
        break;
    case QEvent::MouseButtonDblClick:
        emit sglDoubleClickThumbnail(this, GetPath());
        break;
    default:
        break;
    }
    return false; // never consumed: the child handles the event as usual
}

void IconRenderControl::mousePressEvent(QMouseEvent* event)
{
    OnPress(event->button(), event->pos());
}

void IconRenderControl::mouseReleaseEvent(QMouseEvent*)
{
    OnHover();
}

void IconRenderControl::mouseDoubleClickEvent(QMouseEvent*)
{
    emit sglDoubleClickThumbnail(this, GetPath());
}

void IconRenderControl::enterEvent(QEvent*)
{
    OnHover();
}

void IconRenderControl::leaveEvent(QEvent*)
{
    // Selection outlasts the hover: only SetSelected(false) clears it.
    if (!m_selected)
        setStyleSheet(PlainStyle());
}
