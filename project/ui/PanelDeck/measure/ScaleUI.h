#pragma once
// The "Scale" pane: shows or hides the scale bar of the measurement views
// and edits the scale-bar look of the current calibration (type, alignment,
// orientation, name, length, colours, widths, font, background) and the
// number of decimals of calibrated values, in a property browser on the
// calibration manager. An edit is stored at once and every measurement view
// repaints; "Apply to All" gives every calibration this look. The pane
// follows the current calibration (notification 10).
//
// The Length row takes its text on Enter: the text is read as a number and
// kept to 1..3000 (anything else reads as 1), and the row shows the kept
// number at once in its shortest exact form.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "paneldeck_export.h"

namespace Ui {
class ScaleUI;
}

class PANELDECK_EXPORT ScaleUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit ScaleUI(QWidget* parent = nullptr);
    ~ScaleUI() override;

    void UpdatePanelDeck() override;
    // 10 (current calibration changed) and 17 (drawing properties reloaded
    // or reset) refresh the pane.
    void UpdateObserver(int code, void* data) override;

    // The scale-bar length that the text `text` stores.
    static double LengthFromText(const QString& text);
    // The text in which the Length row shows `length`.
    static QString LengthText(double length);

private slots:
    void slotUpdateUI();
    void on_checkBoxShowScale_clicked(bool checked);
    void on_pushButtonDefault_clicked();
    void on_pushButtonApplyAll_clicked();

private:
    void InitScaleGroup();
    void InitShapeGroup();
    // The Align entries of `orientation` (0 horizontal), showing `align`.
    void SetAlignEnumNames(int orientation, int align);
    void PropertyValueChanged(const QString& key, const QVariant& value) override;

    Ui::ScaleUI* ui; // owned
};
