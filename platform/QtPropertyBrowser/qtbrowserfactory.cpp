// Binding an editor factory to a manager in one call.
#include "qtpropertybrowser.h"

bool QtAbstractPropertyBrowser::addFactory(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory)
{
    if (!manager || !factory)
        return false;
    setFactoryForManager(manager, factory);
    return true;
}
