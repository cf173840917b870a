// A frameless window with the title bar on top and the frame object as its
// event filter, wired and styled the way the main widget does it (border 4,
// title height = the title bar's height, maximise requests to the title bar,
// the program's style sheets).
#pragma once

#include "CHLHelperFrameLess.h"
#include "CommonKit.h"
#include "TitleBar.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

struct TitleBarWindow
{
    // Builds and shows the window at `geometry`; false when it never shows.
    bool Build(const QRect& geometry, const QSize& minimum = QSize())
    {
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        CommonKit::LoadAllStyleSheet(window.get(), QStringLiteral(":/QSSEx"));
        titleBar = new TitleBar(window.get(), window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(titleBar);
        layout->addStretch();
        frame = new CHLHelperFrameLess(window.get(), window.get());
        window->installEventFilter(frame);
        frame->SetBorderWidth(4);
        frame->SetTitleHeight(titleBar->height());
        QObject::connect(frame, &CHLHelperFrameLess::signalSwitchNormalAndMaximized, titleBar,
                         &TitleBar::slotSwitchNormalAndMaximized);
        if (minimum.isValid())
            window->setMinimumSize(minimum);
        window->setGeometry(geometry);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The maximise/restore button, under either of its names.
    QPushButton* MaximizeButton() const
    {
        auto* restore = titleBar->findChild<QPushButton*>("app_restore");
        return restore ? restore : titleBar->findChild<QPushButton*>("app_maximize");
    }

    std::unique_ptr<QWidget> window;
    TitleBar* titleBar = nullptr;
    CHLHelperFrameLess* frame = nullptr;
};
