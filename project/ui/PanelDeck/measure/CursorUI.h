#pragma once
// The "Cursor" pane: the look of the drawing cursor that the measurement
// views show while a measuring tool draws (line width, cross style, cross
// length, pick-box length, colour), edited in a property browser on the
// cursor style manager. An edit is stored at once and the views take the
// new cursor; "Default" restores the default cursor.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "paneldeck_export.h"

namespace Ui {
class CursorUI;
}

class PANELDECK_EXPORT CursorUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit CursorUI(QWidget* parent = nullptr);
    ~CursorUI() override;

    void UpdatePanelDeck() override;
    // 17 (drawing properties reloaded or reset) refreshes the pane.
    void UpdateObserver(int code, void* data) override;

private slots:
    void on_pushButtonDefault_clicked();

private:
    void InitPropertyTree();
    // The first entry of the row of `key` that shows `number`; 0 when none does.
    int FindEnumIndex(const QString& key, int number) const;
    // The number that entry `index` of the row of `key` shows.
    int GetEnumValue(const QString& key, int index) const;
    void PropertyValueChanged(const QString& key, const QVariant& value) override;

    Ui::CursorUI* ui; // owned
};
