// Stand-in pane plug-in of the "measure" group: the measuring tool pane (analysis group page).
#include "PanePluginBase.h"
#include "PanelDeck.h"

#include <QObject>

class MeasureToolPlugin : public QObject, public PanePluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HVControlInterface_iid)
    Q_INTERFACES(HVControlInterface)
public:
    MeasureToolPlugin()
        : PanePluginBase(PaneRecord(1, "Measure Tool", 7, 0, 0, true), 1, &PanelDeck::GetMeasureToolUI)
    {
    }
};

#include "MeasureToolPlugin.moc"
