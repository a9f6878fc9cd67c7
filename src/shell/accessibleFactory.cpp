#include "shell/accessibleFactory.h"

#include "controls/controlsAccessible.h"
#include "shell/mainForm.h"

#include <QAccessibleWidget>

QAccessibleInterface* QuelvidAccessibleFactory(const QString& className, QObject* object) {
    // Named by its title, as every top-level window is.
    if (auto* window = qobject_cast<TmainDlg*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return ControlsAccessibleFactory(className, object);
}
