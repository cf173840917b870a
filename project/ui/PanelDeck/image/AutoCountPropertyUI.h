#pragma once
// The counting "Property" pane: the look of the counted objects (font and
// colour of their numbers, colour and width of their outlines) and the
// decimals of every counting figure, edited in a property browser on the
// counting manager's drawing style. An edit is stored at once; "Default"
// restores the defaults.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "paneldeck_export.h"

namespace Ui {
class AutoCountPropertyUI;
}

class PANELDECK_EXPORT AutoCountPropertyUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit AutoCountPropertyUI(QWidget* parent = nullptr);
    ~AutoCountPropertyUI() override;

    void UpdatePanelDeck() override;

private slots:
    void on_pushButtonDefault_clicked();

private:
    void PropertyValueChanged(const QString& key, const QVariant& value) override;

    Ui::AutoCountPropertyUI* ui; // owned
};
