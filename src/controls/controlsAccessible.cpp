/*
 * Gives screen readers names, states and actions for the custom painted controls through one
 * factory that picks an interface by the object's class. Names come from captions with ampersands
 * and rich text stripped (SpokenCaption), unless the widget has its own accessible name, and hints
 * become descriptions. Presses asked for by an assistive tool are queued onto the event loop, not
 * run inside doAction. Menu entries are interfaces built over a QMenu and a QAction, both held
 * through QPointer, and they turn invalid once either object is destroyed.
 */
#include "controls/controlsAccessible.h"

#include "controls/FSProgressBar.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyFlatHintUnit.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTextDocumentFragment>

// An ampersand drops out and the character after it stays, so "Save &As" gives "Save As" and "&&"
// gives "&". A trailing ampersand has nothing after it and is kept.
QString SpokenCaption(const QString& caption) {
    const QString plain =
        Qt::mightBeRichText(caption) ? QTextDocumentFragment::fromHtml(caption).toPlainText() : caption;
    QString spoken;
    spoken.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == u'&' && i + 1 < plain.size())
            ++i;
        spoken += plain[i];
    }
    return spoken;
}

void NotifyAccessibleName(QObject* control) {
    // While no assistive tool is active, no event is built.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleValue(QObject* control, const QVariant& value) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

namespace {

// A click asked for by an assistive tool happens once the tool has its answer.
template <typename Control> void ClickLater(Control* control) {
    // Queued, so doAction returns to the tool before Click runs.
    QMetaObject::invokeMethod(control, &Control::Click, Qt::QueuedConnection);
}

// The name a widget was given for assistive tools wins over anything a control derives.
QString OwnName(const QWidget* widget, const QString& derived) {
    return widget->accessibleName().isEmpty() ? derived : widget->accessibleName();
}

// The hint as the description, unless it is the name already.
QString HintDescription(const QWidget* widget, const QString& name) {
    // An explicit accessible description wins; otherwise the tooltip is used, unless it would
    // repeat the name.
    if (!widget->accessibleDescription().isEmpty())
        return widget->accessibleDescription();
    return widget->toolTip() == name ? QString() : widget->toolTip();
}

class TImageButtonAccessible : public QAccessibleWidget {
public:
    explicit TImageButtonAccessible(TImageButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    TImageButton* Button() const { return static_cast<TImageButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return OwnName(widget(), Caption());
        case QAccessible::Description:
            return HintDescription(widget(), text(QAccessible::Name));
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The button's own flag, not the widget's, says whether it clicks.
        s.disabled = !Button()->Enabled() || !widget()->isEnabled();
        s.pressed = Button()->Pressed();
        return s;
    }

    // The caption labels are the button's labels, so that a screen reader can tell them for one.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // Each forwarding label that has an accessible interface is added as a Label relation,
        // next to the ones the base class finds.
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            for (QObject* label : Button()->ForwardingLabels())
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                    found.append({iface, QAccessible::Label});
        return found;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& name) override {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        // A press on a disabled button does nothing, yet it is still reported as handled.
        if (Button()->Enabled() && widget()->isEnabled())
            ClickLater(Button());
    }

private:
    // The caption label beside the picture, else the hint.
    QString Caption() const {
        // The first forwarding label that is a QLabel with non-empty text gives the caption; with
        // none, the tooltip is the caption.
        for (QObject* forwarding : Button()->ForwardingLabels())
            if (auto* label = qobject_cast<QLabel*>(forwarding); label && !label->text().isEmpty())
                return SpokenCaption(label->text());
        return widget()->toolTip();
    }
};

class TMyButtonExAccessible : public QAccessibleWidget {
public:
    explicit TMyButtonExAccessible(TMyButtonEx* button) : QAccessibleWidget(button, QAccessible::Button) {}

    TMyButtonEx* Button() const { return static_cast<TMyButtonEx*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return OwnName(widget(), SpokenCaption(Button()->Caption()));
        case QAccessible::Description:
            return HintDescription(widget(), text(QAccessible::Name));
        case QAccessible::Accelerator:
            // The mnemonic is the key after a single ampersand in the caption, for example A in
            // "&Add"; a caption without one gives an empty string.
            return QKeySequence::mnemonic(Button()->Caption()).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = Button()->Pressed();
        s.defaultButton = Button()->Default();
        return s;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& name) override {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        // Unlike the picture button, this one must also be visible to be pressed.
        if (widget()->isEnabled() && widget()->isVisible())
            ClickLater(Button());
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = text(QAccessible::Accelerator);
        // The accelerator is offered only as the binding of the press action.
        if (name == pressAction() && !key.isEmpty())
            return {key};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

class TFSProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TFSProgressBarAccessible(TFSProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    TFSProgressBar* Bar() const { return static_cast<TFSProgressBar*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Hands out the value interface that this class itself implements, so tools can read the
        // position, Min and Max.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return OwnName(widget(), QCoreApplication::translate("TFSProgressBar", "Progress"));
        case QAccessible::Value:
            // The value text is the translated "%1 %" with the whole percent filled in.
            return QCoreApplication::translate("TFSProgressBar", "%1 %").arg(Percent());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QVariant currentValue() const override { return Bar()->Position(); }
    // The bar is read-only, so a value set by a tool is ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Bar()->Max(); }
    QVariant minimumValue() const override { return Bar()->Min(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    int Percent() const {
        // The 64-bit differences keep Max minus Min from overflowing an int when the range is
        // wide.
        const qint64 span = qint64(Bar()->Max()) - Bar()->Min();
        const qint64 done = qint64(Bar()->Position()) - Bar()->Min();
        // An empty or inverted range reads as 100 once the position is past Min, and 0 otherwise.
        if (span <= 0)
            return done > 0 ? 100 : 0;
        // With Min 10, Max 60 and Position 35, span is 50 and done is 25, giving 2500/50 = 50. A
        // position outside the range is clamped to 0 or 100.
        return int(std::clamp<qint64>(done * 100 / span, 0, 100));
    }
};

class TLinePanelAccessible : public QAccessibleWidget {
public:
    explicit TLinePanelAccessible(TLinePanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return OwnName(widget(), SpokenCaption(static_cast<TLinePanel*>(widget())->Caption()));
        return QAccessibleWidget::text(t);
    }

    // A panel that holds nothing shows only its caption.
    QAccessible::Role role() const override {
        // childCount comes from the base class and counts the panel's accessible children.
        return childCount() > 0 ? QAccessible::Grouping : QAccessible::StaticText;
    }
};

class THintWindowAccessible : public QAccessibleWidget {
public:
    explicit THintWindowAccessible(TMyFlatHintWindow* window)
        : QAccessibleWidget(window, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return OwnName(widget(), static_cast<TMyFlatHintWindow*>(widget())->HintText());
        return QAccessibleWidget::text(t);
    }
};

// An entry of a menu that a menu painter draws: the caption as the name and the hint painted under
// it as the description. An entry that the painter draws as a separator is one, named by the heading
// drawn in it.
class TMenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMenuEntryAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    // The QPointers become null when the menu or the action is destroyed, and from then on the
    // entry is invalid.
    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    // An entry has one child, its submenu, when it has one, and no child otherwise.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu())
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name:
            // A separator is named by its status tip, and its description is left empty.
            return Separator() ? action_->statusTip() : SpokenCaption(action_->text());
        case QAccessible::Description:
            return Separator() ? QString() : action_->statusTip();
        case QAccessible::Accelerator:
            // An explicit shortcut wins over the caption's mnemonic.
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString(QKeySequence::NativeText);
            return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // actionGeometry is in the menu's coordinates; tools expect screen coordinates.
        const QRect r = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        return Separator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !action_->isVisible() || !menu_->isVisible();
        s.disabled = !action_->isEnabled();
        // A separator gets no focus, check or popup flags, only invisible and disabled.
        if (Separator())
            return s;
        s.focusable = true;
        s.focused = s.hotTracked = menu_->activeAction() == action_;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        // Invalid, separator and disabled entries offer no actions. A submenu entry offers only
        // showing its menu, and a checkable entry offers press and toggle, which both trigger it.
        if (!isValid() || Separator() || !action_->isEnabled())
            return {};
        if (action_->menu())
            return {showMenuAction()};
        if (action_->isCheckable())
            return {pressAction(), toggleAction()};
        return {pressAction()};
    }

    void doAction(const QString& name) override {
        // Checking against actionNames refuses every action the current state does not allow.
        if (!actionNames().contains(name))
            return;
        if (name == showMenuAction()) {
            // Making the entry active is how the submenu is shown.
            menu_->setActiveAction(action_);
            return;
        }
        // As a click on the entry: the menus close, then the entry's command runs.
        QPointer<QAction> action = action_;
        // Popups are closed from the top down; the loop stops at a popup that refuses to close,
        // since activePopupWidget would keep returning it.
        while (QWidget* popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
        QMetaObject::invokeMethod(
            qApp,
            [action] {
                if (action && action->isEnabled())
                    action->trigger();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = text(QAccessible::Accelerator);
        return name == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }

private:
    // An entry whose text is a single "-" also counts as a separator, like a real separator
    // action.
    bool Separator() const { return action_ && (action_->isSeparator() || action_->text() == u"-"); }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

QMenu* DrawnMenuOf(QAction* action) {
    // Returns the first associated object that is a QMenu TMenuDraw::Draws accepts, or nullptr if
    // there is none.
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); TMenuDraw::Draws(menu))
            return menu;
    return nullptr;
}

} // namespace

// The class name is not used; the first class that matches wins. A QAction gets an interface only
// when a drawn menu holds it, and every other object gets nullptr.
QAccessibleInterface* ControlsAccessibleFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<TImageButton*>(object))
        return new TImageButtonAccessible(button);
    if (auto* button = qobject_cast<TMyButtonEx*>(object))
        return new TMyButtonExAccessible(button);
    if (auto* bar = qobject_cast<TFSProgressBar*>(object))
        return new TFSProgressBarAccessible(bar);
    if (auto* panel = qobject_cast<TLinePanel*>(object))
        return new TLinePanelAccessible(panel);
    if (auto* hint = qobject_cast<TMyFlatHintWindow*>(object))
        return new THintWindowAccessible(hint);
    if (auto* action = qobject_cast<QAction*>(object))
        if (QMenu* menu = DrawnMenuOf(action))
            return new TMenuEntryAccessible(menu, action);
    return nullptr;
}
