#pragma once
// The GenICam pane ("Genicam Control") of GigE Vision, CameraLink and
// CoaXPress cameras: a fixed block of nine line-scan (TDI) features, shown
// only on TDI cameras, over the "Advanced Setting" group that holds the
// camera's whole GenICam feature tree (NodeBrowser).
//
// The fixed features are read and written by name through GenicamManager;
// every write is followed by a refresh of the tree and of the block, so that
// refused or dependent values show at once. A refresh writes nothing. The
// two number fields apply on Enter only. GUI thread only; the frame counter
// and the live-processing thread's start and end arrive queued.

#include "DockShell.h"
#include "paneldeck_export.h"

class NodeBrowser;
class QComboBox;
class QLineEdit;

namespace Ui {
class GenICamExUI;
}

class PANELDECK_EXPORT GenICamExUI : public DockShell
{
    Q_OBJECT
public:
    explicit GenICamExUI(QWidget* parent = nullptr);
    ~GenICamExUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

    NodeBrowser* GetNodeBrowser() const { return nodeBrowser; }

public slots:
    void slotDepthChanged();
    void slotChunkModeChanged();
    void slotUpdateUI();
    void slotUpdateThreadStateUI();
    void slotGenICamValueChanged();

private slots:
    void on_comboBoxOperationMode_currentIndexChanged(int index);
    void on_lineEditLineRate_returnPressed();
    void on_lineEditExposureTime_returnPressed();
    void on_comboBoxStages_currentIndexChanged(int index);
    void on_comboBoxScanDirection_currentIndexChanged(int index);
    void on_comboBoxPixelFormat_currentIndexChanged(int index);
    void on_comboBoxTriggerMode_currentIndexChanged(int index);
    void on_comboBoxAnalogGain_currentIndexChanged(int index);
    void on_comboBoxDigitalGain_currentIndexChanged(int index);

private:
    // One feature of the fixed block and its control (exactly one of the two
    // pointers is set).
    struct Feature
    {
        const char* name;
        QComboBox* combo;
        QLineEdit* edit;
    };
    QList<Feature> Features() const;
    // Whether a GenICam camera without its own GenICam interface is open.
    static bool IsGenICamCameraOpen();
    void FillLists();
    void UpdateFixedBlock();
    void WriteEnum(int index, const char* name);
    void WriteNumber(const QLineEdit* edit, const char* name);
    // The end of every write: the tree and the block show the new values.
    void AfterWrite();
    // After a write: the frame-rate measurement starts anew where the write
    // changed the pace of the camera's frames.
    static void CheckPace();
    // The coordinator's status poll and camera update (GenICamExUICoordinator.cpp).
    void ConnectCoordinator();

    Ui::GenICamExUI* ui;                // owned
    NodeBrowser* nodeBrowser = nullptr; // a Qt child of the pane
};
