#pragma once

#include <QVariant>

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader learns of the painted controls: the accessible interfaces of the picture
// button, the text push button, the progress bar, the line panel, the hint window and the entries of
// a menu painted by TMenuDraw. The other controls are Qt's own classes underneath (the flat edit and
// combo box, the list box), whose interfaces Qt already provides; their names come from the forms.
//
// Names are what a sighted user reads: the caption, else the caption label of a picture button, else
// the hint. A press asked for by an assistive tool is carried out from the event loop, so that a
// command that opens a modal dialog does not keep the tool waiting for the dialog to close.
//
// Returns nullptr for every other object. The application installs it (with the other layers'
// factories) through QAccessible::installFactory.
QAccessibleInterface* ControlsAccessibleFactory(const QString& className, QObject* object);

// Tell assistive tools that a control's name or value changed; nothing while none listens.
void NotifyAccessibleName(QObject* control);
void NotifyAccessibleValue(QObject* control, const QVariant& value);

// A caption as read aloud: "&Add" is "Add", "&&" is "&", rich text is read as plain text.
QString SpokenCaption(const QString& caption);
