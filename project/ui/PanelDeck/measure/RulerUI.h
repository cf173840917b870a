#pragma once
// The "Ruler" pane: shows or hides the ruler over the measurement views and
// edits its look (unit interval, height, width, colour, font, background) in
// a property browser on the ruler style manager. An edit is stored at once
// and every measurement view repaints; the manager keeps the interval to
// 2..200 and the pane shows the kept value at once.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "paneldeck_export.h"

namespace Ui {
class RulerUI;
}

class PANELDECK_EXPORT RulerUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit RulerUI(QWidget* parent = nullptr);
    ~RulerUI() override;

    void UpdatePanelDeck() override;
    // 17 (drawing properties reloaded or reset) refreshes the pane.
    void UpdateObserver(int code, void* data) override;

private slots:
    void on_checkBoxShowRuler_clicked(bool checked);
    void on_pushButtonDefault_clicked();

private:
    void InitPropertyTree();
    void PropertyValueChanged(const QString& key, const QVariant& value) override;

    Ui::RulerUI* ui; // owned
};
