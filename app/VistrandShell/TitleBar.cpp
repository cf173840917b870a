/*
 * Builds the title strip once in the constructor and turns its button clicks into window
 * operations on the main widget. The maximise button and a double click on the strip both end in
 * slotSwitchNormalAndMaximized, which reads the current window state, toggles it and renames the
 * button so that its icon follows. The button flags are consulted twice: at construction for what
 * is shown, and again at each click for what may act. The main widget is only borrowed, and the
 * slots do nothing to it when it is null.
 */
#include "TitleBar.h"

#include "CommonKit.h"
#include "MenuBar.h"
#include "NoticeBox.h"
#include "ShellLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {

// The camera SDK library that the program loads from its own folder.
const char kSdkLibrary[] = "libHLCam.so";
constexpr int kTitleHeight = 35;

} // namespace

TitleBar::TitleBar(QWidget* parent, QWidget* mainWidget) : QFrame(parent), mainWidget(mainWidget)
{
    menuBar = new MenuBar(this);

    const QString versions =
        VersionText(QCoreApplication::applicationFilePath(), QCoreApplication::applicationDirPath());
    setToolTip(versions);
    qCDebug(lcShell).noquote() << versions;

    // The same scaled length is used for the strip's height here and for the button width in
    // AddButton, which keeps the buttons square.
    const int side = CommonKit::GetActualSize(kTitleHeight);
    setFixedHeight(side);
    maximizeButton = AddButton("app_restore"); // the window starts maximised
    minimizeButton = AddButton("app_minimize");
    closeButton = AddButton("app_close");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar);
    layout->addWidget(minimizeButton);
    layout->addWidget(maximizeButton);
    layout->addWidget(closeButton);
    setWindowFlags(Qt::FramelessWindowHint);

    // Visibility is set from the flags only here; a later change of buttonFlags would stop a
    // button from acting but would not hide it.
    closeButton->setVisible(buttonFlags & ButtonClose);
    minimizeButton->setVisible(buttonFlags & ButtonMinimize);
    maximizeButton->setVisible(buttonFlags & ButtonMaximize);
    connect(closeButton, &QPushButton::clicked, this, &TitleBar::slotCloseButtonClicked);
    connect(minimizeButton, &QPushButton::clicked, this, &TitleBar::slotMinimizeButtonClicked);
    connect(maximizeButton, &QPushButton::clicked, this, &TitleBar::slotMaximizeButtonClicked);
}

QString TitleBar::VersionText(const QString& programFile, const QString& folder)
{
    const QString sdk = QDir(folder).filePath(QLatin1String(kSdkLibrary));
    const QString fileVersion = QStringLiteral("FileVersion");
    const QString productVersion = QStringLiteral("ProductVersion");
    // The labels stay when a value is empty: without the SDK library the text still ends in "SDK
    // FV: " and " PV: " with nothing after them.
    return QStringLiteral("FV: ") + CommonKit::GetSoftWareVersion(programFile, fileVersion) + QStringLiteral(" PV: ") +
           CommonKit::GetSoftWareVersion(programFile, productVersion) + QStringLiteral(" SDK FV: ") +
           CommonKit::GetSoftWareVersion(sdk, fileVersion) + QStringLiteral(" PV: ") +
           CommonKit::GetSoftWareVersion(sdk, productVersion);
}

QPushButton* TitleBar::AddButton(const char* objectName)
{
    const int side = CommonKit::GetActualSize(kTitleHeight);
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedWidth(side);
    button->setIconSize(QSize(side, side));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    return button;
}

void TitleBar::slotSwitchNormalAndMaximized()
{
    if (!mainWidget)
        return;
    if (mainWidget->isMaximized()) {
        mainWidget->showNormal();
        // The object name is what the style sheet selects on, so it names the action the next
        // click performs, not the present state.
        maximizeButton->setObjectName(QStringLiteral("app_maximize"));
    } else {
        mainWidget->showMaximized();
        // The available area one pixel short (an auto-hidden panel at the
        // bottom can still be reached). Set on the native window: a geometry
        // set on the widget would drop its maximised state, and the next
        // toggle would maximise again instead of restoring.
        const QRect area = CommonKit::GetMaximizedRect();
        // The native window is null until the widget has been created on the platform, and the
        // geometry is left alone when it already matches or the area is invalid.
        QWindow* handle = mainWidget->windowHandle();
        if (handle && area.isValid() && handle->geometry() != area)
            handle->setGeometry(area);
        maximizeButton->setObjectName(QStringLiteral("app_restore"));
    }
    // The style sheets choose the icon by the new name.
    maximizeButton->setStyleSheet(QString());
}

void TitleBar::slotMaximizeButtonClicked()
{
    if (buttonFlags & ButtonMaximize)
        slotSwitchNormalAndMaximized();
}

void TitleBar::slotMinimizeButtonClicked()
{
    if ((buttonFlags & ButtonMinimize) && mainWidget)
        mainWidget->showMinimized();
}

void TitleBar::slotCloseButtonClicked()
{
    // The user is asked first; an answer of 0 ends the condition there and the main widget stays
    // open.
    if (NoticeBox::information(this, tr("Warning"), tr("Are you sure to close the window?")) != 0 &&
        (buttonFlags & ButtonClose) && mainWidget)
        mainWidget->close();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The flag is tested here because slotSwitchNormalAndMaximized itself toggles without looking
    // at it.
    if (buttonFlags & ButtonMaximize)
        slotSwitchNormalAndMaximized();
    QFrame::mouseDoubleClickEvent(event);
}
