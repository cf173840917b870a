/*
 * Lays four fold buttons over the edges of a page stack and ties them to the fold state in the
 * settings hub. A click writes the new state to the hub, then slotUpdateUI reads it back, sets
 * each button's visibility, check mark and style name, and emits the signal for the docks. Changes
 * made elsewhere arrive through the hub's queued signal and take the same path, so the buttons
 * hold no state of their own that could drift.
 */
#include "CenterStackedWidget.h"

#include "CommonKit.h"
#include "SettingsHub.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {
// Renames a button and lets the style sheets apply to the new name.
void Rename(QPushButton* button, const char* name)
{
    // Most updates leave the fold state alone; returning here spares the button a needless
    // restyle.
    if (button->objectName() == QLatin1String(name))
        return;
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QString());
}
} // namespace

// The buttons are children of the stack but are not added as pages, so they float above the
// current page and do not count in its page indexes.
CenterStackedWidget::CenterStackedWidget(QWidget* parent)
    : QStackedWidget(parent), leftButton(new QPushButton(this)), rightFoldButton(new QPushButton(this)),
      rightUnfoldButton(new QPushButton(this)), bottomButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("CenterStackedWidget"));
    // Checkable, so clicked carries the new state to the slot. The right side uses two plain
    // buttons instead, one for each direction, and their slots take no argument.
    leftButton->setCheckable(true);
    bottomButton->setCheckable(true);
    leftButton->setObjectName(QStringLiteral("pushButtonLeft"));
    rightFoldButton->setObjectName(QStringLiteral("pushButtonRight"));
    rightUnfoldButton->setObjectName(QStringLiteral("analysisPushButton"));
    bottomButton->setObjectName(QStringLiteral("pushButtonBottom"));
    rightUnfoldButton->setIconSize(QSize(CommonKit::GetActualSize(20), CommonKit::GetActualSize(90)));
    connect(leftButton, &QPushButton::clicked, this, &CenterStackedWidget::slotSetLeftPanelVisible);
    connect(rightFoldButton, &QPushButton::clicked, this, &CenterStackedWidget::slotSetRightPanelVisible);
    connect(rightUnfoldButton, &QPushButton::clicked, this, &CenterStackedWidget::slotSetAnalysisPanelVisible);
    connect(bottomButton, &QPushButton::clicked, this, &CenterStackedWidget::slotSetBottomPanelVisible);
    // Sets the first state from the hub. The signal this emits reaches nobody, as no receiver can
    // be connected before the constructor ends.
    slotUpdateUI();
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateCameraPanelDeck, this,
            &CenterStackedWidget::slotUpdateUI, Qt::QueuedConnection);
}

CenterStackedWidget::~CenterStackedWidget() = default;

void CenterStackedWidget::slotSetLeftPanelVisible(bool checked)
{
    SettingsHub::GetInstance()->SetLeftUIChecked(checked);
    slotUpdateUI();
}

void CenterStackedWidget::slotSetRightPanelVisible()
{
    SettingsHub::GetInstance()->SetRightUIChecked(false);
    slotUpdateUI();
}

void CenterStackedWidget::slotSetAnalysisPanelVisible()
{
    SettingsHub::GetInstance()->SetRightUIChecked(true);
    slotUpdateUI();
}

void CenterStackedWidget::slotSetBottomPanelVisible(bool checked)
{
    SettingsHub::GetInstance()->SetBottomUIChecked(checked);
    slotUpdateUI();
}

void CenterStackedWidget::slotUpdateUI()
{
    const SettingsHub* hub = SettingsHub::GetInstance();
    leftButton->setVisible(hub->IsLeftUIVisible());
    // setChecked does not emit clicked, so this cannot run the fold slots again.
    leftButton->setChecked(hub->IsLeftUIChecked());
    // A folded left button takes the name that rightFoldButton also has, and with it the same
    // style rules. Names are therefore not unique: reach the buttons through the getters, not by
    // object name.
    Rename(leftButton, hub->IsLeftUIChecked() ? "pushButtonLeft" : "pushButtonRight");
    // At most one of the two right buttons shows, and neither does when the hub hides the right
    // side.
    rightFoldButton->setVisible(hub->IsRightUIVisible() && hub->IsRightUIChecked());
    rightUnfoldButton->setVisible(hub->IsRightUIVisible() && !hub->IsRightUIChecked());
    bottomButton->setVisible(hub->IsBottomUIVisible());
    bottomButton->setChecked(hub->IsBottomUIChecked());
    Rename(bottomButton, hub->IsBottomUIChecked() ? "pushButtonBottom" : "pushButtonTop");
    emit signalUpdateDockWidget();
}

void CenterStackedWidget::slotSetBlackBackground(bool value)
{
    // The class selector limits the colour to the stack itself; a bare property would also reach
    // the pages and buttons inside it.
    setStyleSheet(value ? QStringLiteral("CenterStackedWidget{background-color: rgb(0, 0, 0);}")
                        : QStringLiteral("CenterStackedWidget{background-color: rgb(68, 73, 86);}"));
}

// Where buttons overlap, the one raised last lies on top, here rightUnfoldButton.
void CenterStackedWidget::RaiseOverlayButtons()
{
    leftButton->raise();
    bottomButton->raise();
    rightFoldButton->raise();
    rightUnfoldButton->raise();
}

void CenterStackedWidget::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    // Here a is a button's length along its edge, b its depth into the page, and c how far it
    // reaches past the edge.
    const int a = CommonKit::GetActualSize(60);
    const int b = CommonKit::GetActualSize(16);
    const int c = CommonKit::GetActualSize(2);
    const int unfoldWidth = CommonKit::GetActualSize(20);
    const int unfoldHeight = CommonKit::GetActualSize(90);
    const QRect r = rect();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    leftButton->setGeometry(x - c + 1, y + h / 2 - a / 2, b, a);
    // For a stack of 1000 by 600 and unscaled sizes, this gives x = 470 and y = 586: centred, with
    // the last 2 of its 16 pixels beyond the bottom edge, where the stack clips them.
    bottomButton->setGeometry(x + w / 2 - a / 2, y + h + c - b, a, b);
    rightFoldButton->setGeometry(x + w + c - b, y + h / 2 - a / 2, b, a);
    // Larger than the fold button but centred on the same height: in that stack it starts at x =
    // 982 and y = 255.
    rightUnfoldButton->setGeometry(x + w + c - unfoldWidth, y + h / 2 - unfoldHeight / 2, unfoldWidth, unfoldHeight);
    RaiseOverlayButtons();
}
