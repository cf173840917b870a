#pragma once
// The spectrum property pane ("Property"): how the spectrum plot looks (the
// curve's colour, style and width, the background colour, the blank space
// above the curve, the peak markers' size and colour, and the font of the
// spectral focusing texts) in a property browser, and "Default", which
// restores them. The values live in the spectrum settings facade; each edit
// is written there at once and every value is read back afterwards.
// GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QtProperty;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantPropertyManager;

namespace Ui {
class SpectrumPropertyUI;
}

class PANELDECK_EXPORT SpectrumPropertyUI : public DockShell
{
    Q_OBJECT
public:
    explicit SpectrumPropertyUI(QWidget* parent = nullptr);
    ~SpectrumPropertyUI() override;

    void UpdatePanelDeck() override;

    // The entries of "Line Width" and "Peak Size"; a property's value is the
    // index of its entry.
    static const QStringList& LineWidthList();
    static const QStringList& PeakSizeList();
    // The index of `value` written with up to 6 significant digits in
    // `list`; -1 when it is not there.
    static int IndexOf(const QStringList& list, double value);

    QtTreePropertyBrowser* GetPropertyBrowser() const { return propertyBrowser; }
    QtProperty* GetProperty(const QString& id) const { return idToProperty.value(id); }

public slots:
    void slotUpdateUI();
    void valueChanged(QtProperty* property, const QVariant& value);

private slots:
    void on_pushButtonDefault_clicked(bool checked);

private:
    void BuildBrowser();
    // A property of `type` named `name`, entered under `id` (when given)
    // and added under `parent`.
    QtProperty* AddProperty(int type, const QString& name, const QString& id, QtProperty* parent,
                            bool clearSubs);
    void Connect();

    Ui::SpectrumPropertyUI* ui; // owned
    QtTreePropertyBrowser* propertyBrowser = nullptr;    // child of the pane
    QtVariantEditorFactory* editorFactory = nullptr;     // child of the pane
    QtVariantPropertyManager* propertyManager = nullptr; // child of the pane
    QMap<QtProperty*, QString> propertyToId;
    QMap<QString, QtProperty*> idToProperty;
};
