#pragma once
// The drawing property pane ("Measure Tool" title): how measurement graphics
// look (line width, style and colour of the shapes, font and colours of
// their value labels, link lines), the current graphic's name, whether names
// and data-type names show, and the decimals of measured values, edited in a
// property browser. An edit is stored at once in the style managers and the
// measurement settings and applied to the current graphic of the current
// view; "Apply to All" restyles every graphic of every view; "Default"
// restores the default styles and measurement settings. The "Modify" row
// opens the name prefix editor.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "DrawPropertyRecords.h"
#include "paneldeck_export.h"

class CommandProperty;
class CommandPropertyManager;

namespace Ui {
class DrawPropertyUI;
}

class PANELDECK_EXPORT DrawPropertyUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit DrawPropertyUI(QWidget* parent = nullptr);
    ~DrawPropertyUI() override;

    void UpdatePanelDeck() override;
    // 0 (label style edited), 6 (selection changed) and 17 (drawing
    // properties reloaded or reset) refresh the pane.
    void UpdateObserver(int id, void* data) override;

private slots:
    void slotUpdateUI();
    void on_pushButtonApplyAll_clicked();
    void on_pushButtonDefault_clicked();

private:
    void InitGlobalProperties();
    void InitGraphicsProperties();
    void InitTextProperties();
    void InitLinkLineProperties();
    // A group row of the browser's top level.
    QtVariantProperty* AddGroup(const QString& label);
    void PropertyValueChanged(const QString& key, const QVariant& value) override;
    // The Name row: `text` for the current graphic.
    void RenameCurrentGraphics(const QString& text);
    // Stores the working copies, applies them to the current graphic and
    // tells the label text dialog.
    void StoreStyles();

    Ui::DrawPropertyUI* ui;                             // owned
    CommandProperty* commandFactory = nullptr;          // child of the pane
    CommandPropertyManager* commandManager = nullptr;   // child of the pane
    GRAPHICS_DRAW_PROPERTY graphicsProperty;            // working copy of the shape style
    GRAPHICS_DATA_DRAW_PROPERTY dataProperty;           // working copy of the label style
};
