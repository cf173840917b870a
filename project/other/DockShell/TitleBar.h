#pragma once
// The title strip over a control pane: a one-pixel line, the bold title and a
// second line, fixed to a scaled height of 60 pixels. GUI thread only.

#include "dockshell_export.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// The form of the title strip (object names as the application style sheet
// knows them).
struct TitleBarForm
{
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButton = nullptr;
    QLabel* labelTitle = nullptr;
    QPushButton* pushButton_2 = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

class DOCKSHELL_EXPORT TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(const QString& title, QWidget* parent = nullptr);
    ~TitleBar() override;

    QString Title() const;

private:
    TitleBarForm* ui; // owned
};
