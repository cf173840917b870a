#pragma once
// The batch window: choose a folder and convert all its raw sequences
// (".hvr") to TIFF files in its "TIF" sub-folder, with progress and cancel.
// Hidden, not destroyed, when closed; owns its worker thread.
#include "settingshub_export.h"

#include <QString>
#include <QWidget>

class BatchExtractHvrThread;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class SETTINGSHUB_EXPORT BatchProcessingUI : public QWidget
{
    Q_OBJECT
public:
    explicit BatchProcessingUI(QWidget* parent = nullptr);
    ~BatchProcessingUI() override;

    void SetDirectory(const QString& folder);

public slots:
    void on_pushButtonBrowse_clicked();
    void on_pushButtonConvert_clicked();
    void on_pushButtonCancel_clicked();
    void slotProgress(int current, int total, QString fileName);
    void slotFinished(int successCount, int failCount, bool cancelled);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void SetBusy(bool busy);

    QLineEdit* lineEditDirectory = nullptr;
    QPushButton* pushButtonBrowse = nullptr;
    QPushButton* pushButtonConvert = nullptr;
    QPushButton* pushButtonCancel = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* labelStatus = nullptr;
    BatchExtractHvrThread* worker = nullptr; // child; stopped and deleted first in the destructor
};
