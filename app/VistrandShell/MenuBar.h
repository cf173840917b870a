#pragma once
// The right-hand strip inside the title bar: logo, "Ctrl" indicator, frozen
// preview indicator, live frame rate, the Device dialog, the camera list
// with its update button, the Config dialog and the information menu.
//
// Choosing a camera in the list switches the live camera through the
// coordinator; the list is refilled whenever the coordinator's camera
// update thread has opened, updated or switched cameras, and neither the
// refill nor the selection after it ever switches a camera. A user's request
// to update the list shows a tip until the rebuilt list opens by itself.
// The list and the update button are disabled while the save thread or
// live processing runs.
//
// GUI thread only; the coordinator's and the frame counter's signals arrive
// queued from their threads.

#include "vistrandshell_export.h"

#include "CameraListInformationDialog.h"
#include "HVObserver.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CameraListCombobox;
class InformationMenu;
class QFontMetrics;
class QLabel;
class QPushButton;

class VISTRANDSHELL_EXPORT MenuBar : public QWidget, public HVObserver
{
    Q_OBJECT
public:
    // Delay between a refilled list and the step that opens it for a user
    // who asked for the update.
    static constexpr int kOpenListDelayMs = 500;

    explicit MenuBar(QWidget* parent = nullptr);
    ~MenuBar() override;

    void UpdateObserver(int message, void* param) override;

    // The tip dialog on screen, null when there is none.
    CameraListInformationDialog* GetTipDialog() const { return tipDialog; }
    bool IsRefreshPending() const { return pendingRefresh; }
    InformationMenu* GetInformationMenu() const { return informationMenu; }
    // The width that fits the list's entries: the advance of the entry with
    // the most characters (the first of equally long ones) followed by
    // "######".
    static int FittedListWidth(const QStringList& entries, const QFontMetrics& metrics);

public slots:
    void slotUpdateFps(float fps);

private slots:
    void on_pushButtonDevice_clicked();
    void on_pushButtonConfig_clicked();
    void on_pushButtonInfo_clicked();

public slots:
    void slotUpdateCameraListUI();
    void slotFrozenStateUpdate(bool frozen);
    void slotCameraListClick();
    void slotResizedCameraList();
    void slotUpdateCtrlLabel();

private slots:
    void on_comboBoxCameraList_currentIndexChanged(int index);
    void on_pushButtonUpdateDevice_clicked();

public slots:
    void slotUpdateDeviceControlState();
    void slotOnFrameSaveThreadRunningChanged(bool saveRunning);

private:
    void BuildForm();
    QPushButton* AddButton(const char* objectName, const QString& text);
    // Refills the list with the coordinator's camera names (signals blocked)
    // and fits its width to the longest entry.
    void FillCameraList();

    QPushButton* pushButtonIcon = nullptr;
    QLabel* labelCtrl = nullptr;
    QPushButton* pushButtonFrozen = nullptr;
    QLabel* labelFPS = nullptr;
    QPushButton* pushButtonDevice = nullptr;
    CameraListCombobox* comboBoxCameraList = nullptr;
    QPushButton* pushButtonUpdateDevice = nullptr;
    QPushButton* pushButtonConfig = nullptr;
    QPushButton* pushButtonInfo = nullptr;

    InformationMenu* informationMenu = nullptr;
    QPointer<CameraListInformationDialog> tipDialog;
    // From a user's request to update the list until the refilled list has
    // been opened for the user.
    bool pendingRefresh = false;
    // The step after a refill; restarted by every refill.
    QTimer openListTimer;
};
