#pragma once
// The device page of the feature tree: the camera's own nodes (tree 0), built
// from the GenICam worker's element list at the chosen visibility level and
// refreshed from its update and polled lists; edits are written to the
// camera with their side effects (fan confirmation, chunk mode, bit depth,
// device reset, image stamping). GUI thread only.
#include "nodebrowser_export.h"

#include "NodePageParts.h"

#include <QString>
#include <QVariant>
#include <QWidget>

class CommandProperty;
class CommandPropertyManager;
class QVBoxLayout;
class QtProperty;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantPropertyManager;

class NODEBROWSER_EXPORT CameraPropertyUI : public QWidget
{
    Q_OBJECT

public:
    explicit CameraPropertyUI(QWidget* parent = nullptr);
    ~CameraPropertyUI() override;

    void InitUI();
    void UninitUI();

    QtTreePropertyBrowser* Browser() const { return parts.browser; }
    QtVariantPropertyManager* VariantManager() const { return parts.variantManager; }
    CommandProperty* CommandFactory() const { return parts.commandFactory; }
    // The property of a shown node; null for hidden nodes and categories.
    QtProperty* Property(const QString& name) const { return parts.nameToProperty.value(name); }

signals:
    void sglUpdate();
    void signalDepthChanged();
    void signalChunkModeChanged();
    void signalReset();
    void signalUpdateUI();
    void signalGenICamValueChanged();

public slots:
    void RefreshVisibility();
    void sltUpdate();
    void slotUpdatePollingTimeNodeListUI();
    void slotUpdateNodeListUI();
    void valueChanged(QtProperty* property, const QVariant& value);

private:
    void AddNode(const HLCAM_ELEMENT& element);
    // Sets a shown integer or float property's range attributes and value.
    void SetNumber(QtProperty* property, const HLCAM_ELEMENT& element);
    void ApplyTimeStampRule(const HLCAM_ELEMENT& element);
    void DepthStep();
    void WriteInteger(QtProperty* property, const QVariant& value, HLCAM_ELEMENT& element);

    QVBoxLayout* layout = nullptr;
    NodePageParts parts;
    bool built = false;
    // Edits are written only while set; cleared while the page sets values.
    bool ready = true;
};
