/*
 * A frameless dialog draws its own title bar and edge and lets the user drag it by that bar. The
 * constructor only drops the system frame; a derived class then hands its finished content layout
 * to SetFrameLayout, which builds the bar and stacks the content below it. The mouse handlers
 * depend on the title bar made there, so until then presses go to QDialog.
 */
#include "ModalKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

ModalKit::ModalKit(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

ModalKit::~ModalKit() = default;

QString ModalKit::FrameTitle() const
{
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void ModalKit::SetFrameLayout(QLayout* content, const QString& title, bool closable)
{
    // A repeated call or a null layout leaves the dialog as it is, since m_frameLayout marks the
    // frame as built.
    if (m_frameLayout || !content)
        return;

    // Find or make the widget that carries the content.
    QWidget* holder = content->parentWidget();
    // A layout on the dialog itself must move to a holder first, because a widget has one layout
    // and m_frameLayout needs that place. A layout on another container keeps its container.
    if (!holder || holder == this) {
        holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("modalKitContent"));
        holder->setLayout(content); // takes the layout over from this dialog, if installed here
    }

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("modalKitTitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    // Scoped to the title bar, so that the application's style sheet still
    // decides the look of the content.
    m_titleBar->setStyleSheet(
        QStringLiteral("#modalKitTitleBar { background-color: #3a3f44; }"
                       "#modalKitTitle { color: white; font-weight: bold; }"
                       "#modalKitClose { color: white; border: none; padding: 0px 6px; }"
                       "#modalKitClose:hover { background-color: #c42b1c; }"));
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(10, 4, 4, 4);
    m_titleLabel = new QLabel(title, m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("modalKitTitle"));
    titleLayout->addWidget(m_titleLabel, 1);
    if (closable) {
        m_closeButton = new QToolButton(m_titleBar);
        m_closeButton->setObjectName(QStringLiteral("modalKitClose"));
        m_closeButton->setText(QStringLiteral("\u00d7"));
        m_closeButton->setAutoRaise(true);
        connect(m_closeButton, &QToolButton::clicked, this, &QDialog::reject);
        titleLayout->addWidget(m_closeButton);
    }

    // The margin of 1 leaves uncovered the pixel in which paintEvent draws the edge.
    m_frameLayout = new QVBoxLayout(this);
    m_frameLayout->setContentsMargins(1, 1, 1, 1);
    m_frameLayout->setSpacing(0);
    m_frameLayout->addWidget(m_titleBar);
    m_frameLayout->addWidget(holder, 1);
    setWindowTitle(title);
}

void ModalKit::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // A frameless window needs its own edge.
    QPainter painter(this);
    painter.setPen(QColor(0x3a, 0x3f, 0x44));
    // A one-pixel pen reaches one pixel past the rectangle's size: at 320 by 120 the rectangle is
    // 319 by 119, which ends on the last visible column and row.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ModalKit::AddStretch()
{
    if (m_frameLayout)
        m_frameLayout->addStretch();
}

void ModalKit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_titleBar && m_titleBar->geometry().contains(event->pos())) {
        m_dragging = true;
        // Press at (110, 55) on a window at (100, 50) stores (10, 5); a move to (210, 155) then
        // puts the window at (200, 150).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void ModalKit::mouseMoveEvent(QMouseEvent* event)
{
    // The button test keeps the window still if m_dragging is set but the left button is no longer
    // held.
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void ModalKit::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
