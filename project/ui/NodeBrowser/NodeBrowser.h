#pragma once
// The GenICam pane's editor: a visibility selector (Beginner, Expert, Guru)
// and a frame counter above two tabs, "Device Properties" (the camera's
// nodes, CameraPropertyUI) and, behind a frame grabber, "Stream Properties"
// (the grabber's nodes, CameralinkProperty). The owner calls InitUI while a
// GenICam camera is open, UpdateUI to refresh, and relays the signals (stop
// or restart the preview around a grabber write, reopen the camera after a
// device reset). GUI thread only.
#include "nodebrowser_export.h"

#include <QWidget>

class CameraPropertyUI;
class CameralinkProperty;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

class NODEBROWSER_EXPORT NodeBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit NodeBrowser(QWidget* parent = nullptr);
    ~NodeBrowser() override;

    void InitUI();
    void UninitUI();
    void UpdateUI();
    void SetHeight(int height);
    void HideLabelFrameCount();

    CameraPropertyUI* DevicePage() const { return devicePage; }
    CameralinkProperty* StreamPage() const { return streamPage; }

signals:
    void signalPreview(bool value);
    void signalDepthChanged();
    void signalChunkModeChanged();
    void signalReset();
    void signalUpdateUI();
    void signalGenICamValueChanged();

public slots:
    void slotPreview(bool value);
    void slotDepthChanged();
    void slotChunkModeChanged();
    void slotGenICamValueChanged();
    void slotUpdateUI();
    void slotReset();
    void slotUpdateFrameCount(int value);
    void slotUpdate();

private slots:
    void on_checkBoxVisibility_clicked(bool checked);
    void on_comboBoxVisibility_currentIndexChanged(int index);

private:
    QCheckBox* checkBoxVisibility = nullptr;
    QComboBox* comboBoxVisibility = nullptr;
    QLabel* labelFrameCount = nullptr;
    QTabWidget* tabWidget = nullptr;
    CameraPropertyUI* devicePage = nullptr;
    CameralinkProperty* streamPage = nullptr;
};
