#pragma once
// The stream page of the feature tree: the frame grabber's nodes (tree 1),
// walked from "Root" by the page itself, refreshed in full on sglUpdate()
// and its polled nodes once a second. Every write is framed by
// signalPreview(false) and signalPreview(true) so that the owner stops the
// stream around it. GUI thread only; the page mutex serialises its node
// reads (the timer only tries it and skips a busy node).
#include "nodebrowser_export.h"

#include "NodePageParts.h"

#include <QMutex>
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

class NODEBROWSER_EXPORT CameralinkProperty : public QWidget
{
    Q_OBJECT

public:
    explicit CameralinkProperty(QWidget* parent = nullptr);
    ~CameralinkProperty() override;

    // Builds the tree once until UninitUI.
    void InitUI();
    void UninitUI();
    bool IsBuilt() const { return built; }
    bool IsTimerRunning() const { return timerRunning; }

    QtTreePropertyBrowser* Browser() const { return parts.browser; }
    QtVariantPropertyManager* VariantManager() const { return parts.variantManager; }
    CommandProperty* CommandFactory() const { return parts.commandFactory; }
    QtProperty* Property(const QString& name) const { return parts.nameToProperty.value(name); }

signals:
    void sglUpdate();
    void signalPreview(bool value);

public slots:
    void sltUpdate();
    void valueChanged(QtProperty* property, const QVariant& value);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void AddNode(HLCAM_ELEMENT& element);
    void SetValue(QtProperty* property, const HLCAM_ELEMENT& element);

    QVBoxLayout* layout = nullptr;
    NodePageParts parts;
    bool built = false;
    bool ready = true;

    QMutex mutex; // serialises this page's node reads
    int timerId = 0;
    bool timerRunning = false;
};
