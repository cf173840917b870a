#include "DockShell.h"

#include "CommonKit.h"
#include "DockShellLog.h"
#include "SignalHub.h"
#include "TitleBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>

QList<DockShell*> DockShell::paneList;
QMap<int, QString> DockShell::uiTypeTitleMap;

namespace {

// The title table holds the titles translated when it was built: another
// translation installed in the application (a start of the main window in
// another language) makes it stale, and the next title builds it anew.
bool titleTableStale = false;

class TitleTableLanguageWatch : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            titleTableStale = true;
        return false;
    }
};

} // namespace

DockShell::DockShell(QWidget* parent)
    : QFrame(parent)
{
    EnsureTitleMap();
    paneList.append(this);
    GlobalAttachObserver(this);
}

DockShell::DockShell(QFrame* frame, int type, QWidget* parent)
    : QFrame(parent), paneType(type), frame(frame)
{
    outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    auto* titleBar = new TitleBar(GetTitle(type), this);
    outerLayout->addWidget(titleBar);
    if (frame)
        outerLayout->addWidget(frame);
    GlobalAttachObserver(this);
}

DockShell::~DockShell()
{
    qCDebug(lcDockShell, "DockShell::~DockShell() %s", qUtf8Printable(objectName()));
    GlobalDetachObserver(this);
    paneList.removeOne(this);
    // The frame and the layout are children of the pane; deleting them here
    // keeps the order of the pane's own teardown.
    delete frame;
    frame = nullptr;
    delete outerLayout;
    outerLayout = nullptr;
}

void DockShell::UpdatePanelDeck() {}

void DockShell::SetFrameLayout(QLayout* layout, bool withTitle)
{
    frame = new QFrame(this);
    // A form set up on the pane itself has installed its layout on the pane:
    // the content frame takes it over first, so the pane is free for the
    // outer layout.
    if (layout && layout == QWidget::layout())
        frame->setLayout(layout);
    outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    const int side = CommonKit::GetActualSize(15);
    int top = CommonKit::GetActualSize(30);
    if (withTitle) {
        auto* titleBar = new TitleBar(GetPanelDeckTitle(), this);
        outerLayout->addWidget(titleBar);
        top = 2;
    }
    if (layout) {
        layout->setContentsMargins(side, top, side, 2);
        layout->setSpacing(CommonKit::GetActualSize(4));
    }
    outerLayout->addWidget(frame);
    if (layout && frame->layout() != layout)
        frame->setLayout(layout);
    CommonKit::SetSpacing(this, CommonKit::GetActualSize(4));
    connect(this, &DockShell::sglSetVisible, this, &DockShell::slotSetVisible);
}

DockShell::PANE_TYPE DockShell::GetPanelDeckType()
{
    return static_cast<PANE_TYPE>(paneType);
}

QString DockShell::GetPanelDeckTitle()
{
    return GetTitle(paneType);
}

bool DockShell::IsFrameVisible()
{
    return frame == nullptr || frame->isVisible();
}

void DockShell::DoSetVisible(bool) {}

int DockShell::GetUIGroup()
{
    return 0;
}

bool DockShell::IsSupport()
{
    return true;
}

bool DockShell::IsUIInitialized()
{
    return uiInitialized;
}

void DockShell::SetLayoutSpacing()
{
    CommonKit::SetSpacing(this, CommonKit::GetActualSize(4));
}

void DockShell::SetFrameVisible(bool visible)
{
    if (frame)
        frame->setVisible(visible);
}

bool DockShell::IsPaneVisible(int type)
{
    for (DockShell* pane : qAsConst(paneList)) {
        if (pane->paneType == type)
            return pane->visible;
    }
    return false;
}

QString DockShell::GetTitle(int type)
{
    EnsureTitleMap();
    return uiTypeTitleMap.value(type);
}

void DockShell::UpdateObserver(int, void*) {}

bool DockShell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    return QFrame::eventFilter(watched, event);
}

void DockShell::slotSetVisible(bool bVisible)
{
    if (frame)
        frame->setVisible(bVisible);
    DoSetVisible(bVisible);
}

void DockShell::BindConnections()
{
    connect(this, &DockShell::sglSetVisible, this, &DockShell::slotSetVisible);
}

void DockShell::EnsureTitleMap()
{
    static TitleTableLanguageWatch* watch = nullptr;
    if (!watch && QCoreApplication::instance()) {
        watch = new TitleTableLanguageWatch;
        watch->moveToThread(QCoreApplication::instance()->thread());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    if (uiTypeTitleMap.isEmpty() || titleTableStale) {
        uiTypeTitleMap = InitUITypeTitleMap();
        titleTableStale = false;
    }
}
