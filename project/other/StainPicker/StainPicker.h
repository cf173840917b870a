#pragma once
// The dye and pseudo-colour chooser that the camera and image dye panes derive
// from: palette mode (red, green, blue or multi-colour palette) or
// fluorescence mode (seven quick colours, a named dye of the dye table, a dye
// of the user's own, any colour from a colour dialog), and whether the
// colouring is applied at all.
//
// The widget only edits the bound dye record (which saves itself) and calls
// SetDye()/SetUndye() after each change; the derived pane applies the record.
// The controls are always a view of the record. GUI thread only.

#include "stainpicker_export.h"

#include <QIcon>
#include <QWidget>

#include <memory>

class DyeConfigManager;
class QVBoxLayout;
struct StainPickerForm;

class STAINPICKER_EXPORT StainPicker : public QWidget
{
    Q_OBJECT
public:
    explicit StainPicker(QWidget* parent = nullptr);
    ~StainPicker() override;

    // Binds `record` (not owned; it must outlive the binding) and brings every
    // control up to date from it.
    void UpdateUI(DyeConfigManager* record);
    DyeConfigManager* Record() const { return record; }

    // Called after every change the user makes to the record (except switching
    // Apply off and adding or deleting a dye of the user's own).
    virtual void SetDye();
    // Called when the user switches Apply off.
    virtual void SetUndye();

protected:
    // The form's main layout, for a pane that installs it as its own layout.
    QVBoxLayout* MainLayout() const { return mainLayout; }

private slots:
    void on_comboBoxDyeMode_currentIndexChanged(int index);
    void on_checkBoxApply_clicked(bool checked);
    void on_pushButtonPseudoRed_clicked();
    void on_pushButtonPseudoGreen_clicked();
    void on_pushButtonPseudoBlue_clicked();
    void on_pushButtonPseudoColor_clicked();
    void on_pushButtonRed_clicked();
    void on_pushButtonGreen_clicked();
    void on_pushButtonBlue_clicked();
    void on_pushButtonYellow_clicked();
    void on_pushButtonRoyalblue_clicked();
    void on_pushButtonMagenta_clicked();
    void on_pushButtonWhite_clicked();
    void on_pushButtonSelectColor_clicked();
    void on_pushButtonAddCustomDyeType_clicked();
    void on_pushButtonDeleteCustomDyeType_clicked();
    void on_comboBoxDyeType_currentTextChanged(const QString& text);
    void on_comboBoxCustomDyeType_currentTextChanged(const QString& text);

private:
    void InitStainPicker();
    void InitPseudoUI();
    void UpdateStainPicker();
    void UpdatePseudoUI();
    void SetBlockSignal(bool block);
    void SetDyeAndUpdateUI();
    void SetPseudo(int index);
    void SetPresetDye(int index);
    QIcon GetColorIcon(const QColor& color) const;

    QVBoxLayout* mainLayout = nullptr;
    StainPickerForm* ui = nullptr;                 // owned
    std::unique_ptr<DyeConfigManager> ownRecord;   // the default record until the owner binds one
    DyeConfigManager* record = nullptr;            // bound record, not owned
};
