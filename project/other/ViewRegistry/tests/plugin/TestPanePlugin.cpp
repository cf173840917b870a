// A UI pane plug-in for the host's tests. The build compiles this file once
// per test pane with the pane's record given as definitions. The plug-in
// stores its visibility under "<name>/visible" and notes every creation in
// the application property "testCreationOrder".
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Takes its type, name and support answer from build definitions, so one source yields both
// supported and unsupported panes.
class TestPane : public DockShell
{
public:
    explicit TestPane(QWidget* parent) : DockShell(parent)
    {
        paneType = TEST_PANE_TYPE;
        setObjectName(QStringLiteral(TEST_PANE_NAME));
        auto* layout = new QVBoxLayout;
        auto* label = new QLabel(QStringLiteral("Controls of %1").arg(QStringLiteral(TEST_PANE_NAME)));
        label->setMinimumHeight(40);
        layout->addWidget(label);
        SetFrameLayout(layout, true);
    }

    bool IsSupport() override { return TEST_PANE_SUPPORT != 0; }
};

} // namespace

class TestPanePlugin : public QObject, public HVControlInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    TestPanePlugin()
    {
        // The same definition feeds GetSortKey, so the record's id and the sort key agree.
        info.id = TEST_PANE_SORT_KEY;
        info.name = QStringLiteral(TEST_PANE_NAME);
        info.visible = TEST_PANE_VISIBLE != 0;
        info.location = TEST_PANE_LOCATION;
        info.group = TEST_PANE_GROUP;
        info.row = TEST_PANE_ROW;
        info.defaultVisible = TEST_PANE_DEFAULT_VISIBLE != 0;
    }

    void CreatePanelDeck(QWidget* parent) override
    {
        // The property holds a list by value, so it is read, extended and written back. An unset
        // property reads as an empty list. The name is noted even when the widget exists, so a
        // repeated call shows up as a second entry.
        QStringList order = qApp->property("testCreationOrder").toStringList();
        order.append(info.name);
        qApp->setProperty("testCreationOrder", order);
        if (!widget) {
            widget = new TestPane(parent);
            // Applies a visibility that was set or loaded before the widget existed.
            widget->SetVisible(info.visible);
        }
    }
    void UpdatePanelDeck() override {}
    DockShell* GetWidget() override { return widget; }
    PLUGIN_UI_INFO GetInfo() override { return info; }
    void SetVisible(bool visible) override
    {
        // The record is updated first and without a widget too; CreatePanelDeck passes it on
        // later.
        info.visible = visible;
        if (widget)
            widget->SetVisible(visible);
    }
    int GetSortKey() override { return TEST_PANE_SORT_KEY; }
    void LoadConfig(QSettings* settings) override
    {
        // The current visibility serves as the default, so a missing key changes nothing. Going
        // through SetVisible keeps an existing widget in step with the record.
        SetVisible(settings->value(info.name + QStringLiteral("/visible"), info.visible).toBool());
    }
    void SaveConfig(QSettings* settings) override
    {
        settings->setValue(info.name + QStringLiteral("/visible"), info.visible);
    }
};

#include "TestPanePlugin.moc"
