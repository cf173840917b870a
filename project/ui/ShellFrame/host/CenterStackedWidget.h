#pragma once
// The centre of the main window: a stack of the camera page, the image page
// and the thumbnail grid, with four small buttons on its edges that fold
// the left, right and bottom docks in and out. The fold state is the
// settings hub's; after every change the stack asks the main window to
// show or hide its docks (signalUpdateDockWidget). GUI thread only.
#include "shellframe_export.h"

#include <QStackedWidget>

class QPushButton;

class SHELLFRAME_EXPORT CenterStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CenterStackedWidget(QWidget* parent = nullptr);
    ~CenterStackedWidget() override;

    // Raises the edge buttons above the current page (after a view switch).
    void RaiseOverlayButtons();

    QPushButton* GetLeftButton() const { return leftButton; }
    QPushButton* GetRightFoldButton() const { return rightFoldButton; }
    QPushButton* GetRightUnfoldButton() const { return rightUnfoldButton; }
    QPushButton* GetBottomButton() const { return bottomButton; }

signals:
    void signalUpdateDockWidget();

public slots:
    void slotSetLeftPanelVisible(bool checked);
    void slotSetRightPanelVisible();
    void slotSetAnalysisPanelVisible();
    void slotSetBottomPanelVisible(bool checked);
    void slotUpdateUI();
    void slotSetBlackBackground(bool value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* leftButton;
    QPushButton* rightFoldButton;
    QPushButton* rightUnfoldButton;
    QPushButton* bottomButton;
};
