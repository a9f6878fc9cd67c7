#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's one accessibility factory: the main window is a window to a screen reader (not a
// nameless filler), and the painted controls describe themselves (ControlsAccessibleFactory). The
// application installs it with QAccessible::installFactory before any window is made.
QAccessibleInterface* QuelvidAccessibleFactory(const QString& className, QObject* object);
