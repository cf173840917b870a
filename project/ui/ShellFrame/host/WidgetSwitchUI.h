#pragma once
// The first bottom tab, "File Preview": a narrow column of icon buttons
// beside the thumbnail strip. One button enters the file view and, while it
// is shown, gives way to a button that returns to the previous view; three
// more start the settings hub's batch file tools. GUI thread only.
#include "shellframe_export.h"

#include <QFrame>

class QPushButton;
class QVBoxLayout;

class SHELLFRAME_EXPORT WidgetSwitchUI : public QFrame
{
    Q_OBJECT
public:
    explicit WidgetSwitchUI(QWidget* parent = nullptr);
    ~WidgetSwitchUI() override;

private slots:
    void on_pushButtonShowFileDirTreeView_clicked();
    void on_pushButtonReturn_clicked();

public slots:
    // Return is shown exactly in the file view, the file-view button otherwise.
    void slotUpdateUI();

private slots:
    void on_pushButtonModifyDPI_clicked();
    void on_pushButtonConvertCSV_clicked();
    void on_pushButtonBatchProcessing_clicked();

private:
    QPushButton* AddButton(QVBoxLayout* column, const char* name, const char* icon, const QString& toolTip, double iconScale);

    QPushButton* fileViewButton = nullptr;
    QPushButton* returnButton = nullptr;
};
