#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "entry_box.h"
#include "entry_box_accessible.h"
#include "label.h"

namespace quendal {

namespace {

// Asked once per class name of the object's class chain; the classes have
// no meta-object of their own, so they are recognised by their C++ type.
QAccessibleInterface* createInterface(const QString& /*className*/, QObject* object)
{
    if (auto* box = dynamic_cast<EntryBox*>(object)) {
        return new EntryBoxAccessible(box);
    }
    if (auto* label = dynamic_cast<Label*>(object)) {
        // The name is the widget's accessible name, which follows the caption.
        return new QAccessibleWidget(label, QAccessible::StaticText);
    }
    return nullptr;
}

}  // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace quendal
