#pragma once
// The horizontal four-button zoom bar at the top of each compare pane. Its
// buttons share the view toolbar's object names, so the style sheet gives
// them the same icons. GUI thread only.
#include "shellframe_export.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ZoomUI;
}

class SHELLFRAME_EXPORT ZoomUI : public QWidget
{
    Q_OBJECT
public:
    explicit ZoomUI(QWidget* parent = nullptr);
    ~ZoomUI() override;

signals:
    void signalZoomIn();
    void signalZoomOut();
    void signalZoom1v1();
    void signalZoomFit();

public slots:
    void on_pushButtonZoomIn_clicked();
    void on_pushButtonZoomOut_clicked();
    void on_pushButton1vs1_clicked();
    void on_pushButtonFit_clicked();

private:
    std::unique_ptr<Ui::ZoomUI> ui;
};
