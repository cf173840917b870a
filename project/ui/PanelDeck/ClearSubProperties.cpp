/*
 * Detaches a property's children by walking its list backwards.
 */
#include "ClearSubProperties.h"

#include "qtpropertybrowser.h"

void ClearSubProperties(QtProperty* property)
{
    if (!property)
        return;
    // A copy, so removals cannot shift the indices.
    const QList<QtProperty*> subs = property->subProperties();
    for (int i = subs.size() - 1; i >= 0; --i)
        property->removeSubProperty(subs.at(i));
}
