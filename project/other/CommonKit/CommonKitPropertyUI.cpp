// The read-only name/value property panel of the information dialogs.
#include "CommonKit.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

QWidget* CommonKit::GetPropertyUI(const QStringList& pairs)
{
    auto* browser = new QtTreePropertyBrowser;
    browser->setHeaderVisible(false);
    browser->setRootIsDecorated(false);
    // No editor factory is attached: the panel shows the values only.
    auto* manager = new QtVariantPropertyManager(browser);
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        QtVariantProperty* property = manager->addProperty(QMetaType::QString, pairs.at(i));
        property->setValue(pairs.at(i + 1));
        browser->addProperty(property);
    }
    browser->adjustSize();
    return browser;
}
