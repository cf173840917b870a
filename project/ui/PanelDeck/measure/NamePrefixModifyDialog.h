#pragma once
// The name prefix editor of the drawing property pane: two tables, the
// graphics types and the data types, each with its read-only translated name
// and its editable prefix. A prefix is stored in the measurement settings as
// soon as its cell changes; there is no OK step.

#include "ModalKit.h"
#include "paneldeck_export.h"

#include <QList>
#include <QStringList>

class QTableWidget;

namespace Ui {
class NamePrefixModifyDialog;
}

class PANELDECK_EXPORT NamePrefixModifyDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit NamePrefixModifyDialog(QWidget* parent = nullptr);
    ~NamePrefixModifyDialog() override;

private slots:
    void slotGraphicsNamePrefixChanged(int row, int column);
    void slotDataTypeNamePrefixChanged(int row, int column);

private:
    // Fills `table` with one column per list (names, then prefixes); an
    // empty list leaves it untouched.
    void FillPrefixTable(QTableWidget* table, const QList<QStringList>& columns);

    Ui::NamePrefixModifyDialog* ui; // owned
};
