// A Qt plug-in of some other interface: the pane host must skip it.
#include <QObject>
#include <QtPlugin>

class OtherInterface
{
public:
    virtual ~OtherInterface() = default;
    virtual int Answer() = 0;
};
Q_DECLARE_INTERFACE(OtherInterface, "org.example.OtherInterface/1.0")

class OtherInterfacePlugin : public QObject, public OtherInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.OtherInterface/1.0")
    Q_INTERFACES(OtherInterface)
public:
    int Answer() override { return 42; }
};

#include "OtherInterfacePlugin.moc"
