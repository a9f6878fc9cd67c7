/*
 * Tests the accessibility interfaces that ControlsAccessibleFactory supplies once it is installed
 * in initTestCase. SpokenCaption turns a caption into the words read aloud. Each painted control
 * is queried through QAccessible for its role, name, description, disabled state and actions, and
 * a press action must raise the control's Click signal only later, from the event loop. Further
 * tests check the label relation of a picture button, the value and spoken percentage of a
 * progress bar, and the role and name of the hint window. They also check the entries of a menu
 * painted by TMenuDraw, whose order, parent and index must match the menu's actions, while a menu
 * without a painter is left to Qt.
 */
#include "controls/FSProgressBar.h"
#include "controls/LinePanelUnit.h"
#include "controls/MyButtonEx.h"
#include "controls/MyFlatHintUnit.h"
#include "controls/controlsAccessible.h"
#include "controls/imagebutton.h"
#include "controls/menuDraw.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// A control made inside an owner; it returns the widget whose click (if it has one) is watched.
using TMake = std::function<QWidget*(QWidget& owner)>;

// Only the hint is set; in the rows below, a button with neither a name of its own nor a caption
// label speaks this hint as its name.
TImageButton* ImageButton(QWidget& owner, const QString& hint) {
    auto* button = new TImageButton(&owner);
    button->setToolTip(hint);
    return button;
}

// The caption keeps its '&' mark, which the spoken name is expected to drop.
TMyButtonEx* PushButton(QWidget& owner, const QString& caption, const QString& hint) {
    auto* button = new TMyButtonEx(&owner);
    button->SetCaption(caption);
    button->setToolTip(hint);
    return button;
}

} // namespace

// Registers TMake with the meta-type system, which QTest needs to store it in a data column and
// hand it back through QFETCH.
Q_DECLARE_METATYPE(TMake)

class TestControlsAccessible : public QObject {
    Q_OBJECT
private slots:
    // Installed once before any test, so every queryAccessibleInterface call below can reach the
    // factory for these controls.
    void initTestCase() { QAccessible::installFactory(ControlsAccessibleFactory); }

    void spokenCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        // Each row checks one rule: a single '&' is dropped, "&&" becomes one '&', rich-text tags
        // are removed, and a '&' with nothing after it stays as written.
        QTest::addRow("accelerator mark") << "&Add"
                                          << "Add";
        QTest::addRow("mark inside") << "S&upport"
                                     << "Support";
        QTest::addRow("doubled ampersand") << "Save && go"
                                           << "Save & go";
        QTest::addRow("rich text") << "<u>C</u>onvert"
                                   << "Convert";
        QTest::addRow("trailing ampersand") << "A&"
                                            << "A&";
    }
    void spokenCaptions() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenCaption(caption), spoken);
    }

    // Name, role, description, state and actions of every painted control, and a press that clicks.
    void describesItself_data() {
        QTest::addColumn<TMake>("make");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QStringList>("actions");
        // Action names come from Qt's own constants, so the rows compare against the names
        // assistive tools ask for.
        const QString press = QAccessibleActionInterface::pressAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();

        // The name comes from the forwarding label's rich text, "<u>A</u>dd" read as "Add", and
        // the hint moves to the description.
        QTest::addRow("picture button named by its caption label") << TMake([](QWidget& owner) {
            TImageButton* button = ImageButton(owner, QStringLiteral("add video files"));
            auto* label = new QLabel(&owner);
            label->setTextFormat(Qt::RichText);
            label->setText(QStringLiteral("<u>A</u>dd"));
            button->ForwardFrom(label);
            return button;
        }) << int(QAccessible::Button) << "Add"
                                                                   << "add video files" << false
                                                                   << QStringList{press};
        // With no label and no name of its own, the hint becomes the name, and the description is
        // then empty rather than repeating it.
        QTest::addRow("picture button without a caption is named by its hint")
            << TMake([](QWidget& owner) { return ImageButton(owner, QStringLiteral("stop converting")); })
            << int(QAccessible::Button) << "stop converting"
            << "" << false << QStringList{press};
        // An accessible name set on the widget wins over the hint, which stays as the description.
        QTest::addRow("picture button with a name of its own") << TMake([](QWidget& owner) {
            TImageButton* button = ImageButton(owner, QStringLiteral("online support"));
            button->setAccessibleName(QStringLiteral("Support"));
            return button;
        }) << int(QAccessible::Button) << "Support"
                                                               << "online support" << false
                                                               << QStringList{press};
        // SetEnabled is the button's own flag, yet the interface is expected to report disabled.
        // The press action is still listed but must raise no click.
        QTest::addRow("disabled picture button") << TMake([](QWidget& owner) {
            TImageButton* button = ImageButton(owner, QStringLiteral("stop converting"));
            button->SetEnabled(false);
            return button;
        }) << int(QAccessible::Button) << "stop converting"
                                                 << "" << true << QStringList{press};
        // An enabled push button offers focus as well as press; the '&' is dropped from its name.
        QTest::addRow("push button") << TMake([](QWidget& owner) {
            return PushButton(owner, QStringLiteral("&Import"), QStringLiteral("load list from a disk file"));
        }) << int(QAccessible::Button)
                                     << "Import"
                                     << "load list from a disk file" << false << QStringList{focus, press};
        // Disabled through QWidget::setEnabled, this button lists only press.
        QTest::addRow("disabled push button") << TMake([](QWidget& owner) {
            TMyButtonEx* button = PushButton(owner, QStringLiteral("&OK"), QString());
            button->setEnabled(false);
            return button;
        }) << int(QAccessible::Button) << "OK"
                                              << "" << true << QStringList{press};
        // Without a name of its own, the bar is expected to be called "Progress".
        QTest::addRow("progress bar") << TMake([](QWidget& owner) { return new TFSProgressBar(&owner); })
                                      << int(QAccessible::ProgressBar) << "Progress"
                                      << "" << false << QStringList{};
        QTest::addRow("named progress bar") << TMake([](QWidget& owner) {
            auto* bar = new TFSProgressBar(&owner);
            bar->setAccessibleName(QStringLiteral("Overall progress"));
            return bar;
        }) << int(QAccessible::ProgressBar) << "Overall progress"
                                            << "" << false << QStringList{};
        // A panel that holds child widgets is a grouping. One that shows only its caption is
        // static text, named by that caption without its '&'.
        QTest::addRow("panel with controls") << TMake([](QWidget& owner) {
            auto* panel = new TLinePanel(&owner);
            panel->setAccessibleName(QStringLiteral("List"));
            new QLabel(QStringLiteral("inside"), panel);
            return panel;
        }) << int(QAccessible::Grouping) << "List"
                                             << "" << false << QStringList{};
        QTest::addRow("panel showing only its caption") << TMake([](QWidget& owner) {
            auto* panel = new TLinePanel(&owner);
            panel->SetCaption(QStringLiteral("&Format"));
            return panel;
        }) << int(QAccessible::StaticText) << "Format"
                                                        << "" << false << QStringList{};
    }
    void describesItself() {
        QFETCH(TMake, make);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, disabled);
        QFETCH(QStringList, actions);
        // The control is made inside a shown owner that is destroyed at the end of the row, taking
        // the control with it.
        QWidget owner;
        QWidget* control = make(owner);
        owner.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QCOMPARE(bool(iface->state().disabled), disabled);
        QAccessibleActionInterface* action = iface->actionInterface();
        QVERIFY(action);
        // The expected names need only be present; on failure, the full list the interface gave is
        // printed.
        for (const QString& expected : std::as_const(actions))
            QVERIFY2(action->actionNames().contains(expected), qPrintable(action->actionNames().join(u',')));

        if (!actions.contains(QAccessibleActionInterface::pressAction()))
            return;
        // The signal is looked up by its signature because the rows use unrelated control classes;
        // every row with a press action must have a Click() signal.
        const int clickSignal = control->metaObject()->indexOfSignal("Click()");
        QVERIFY(clickSignal >= 0);
        QSignalSpy clicks(control, control->metaObject()->method(clickSignal));
        action->doAction(QAccessibleActionInterface::pressAction());
        // The click comes from the event loop, after the assistive tool had its answer.
        QCOMPARE(clicks.count(), 0);
        // For a disabled control, letting queued events run once must still produce no click.
        if (disabled) {
            QTest::qWait(0);
            QCoreApplication::processEvents();
            QCOMPARE(clicks.count(), 0);
        } else {
            // QTRY_COMPARE keeps processing events until the click arrives or its timeout ends.
            QTRY_COMPARE(clicks.count(), 1);
        }
    }

    void pictureButtonIsLabelledByItsCaption() {
        QWidget owner;
        TImageButton* button = ImageButton(owner, QStringLiteral("add video files"));
        auto* label = new QLabel(QStringLiteral("Add"), &owner);
        button->ForwardFrom(label);
        // The caption label must be the only Label relation, and the relation names it as the
        // button's label.
        const auto relations = QAccessible::queryAccessibleInterface(button)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.constFirst().first->object(), label);
        QCOMPARE(relations.constFirst().second, QAccessible::Label);
    }

    void progressBarValue_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("spoken");
        // Expected percentages: 42 in 0..100 reads 42 %. 15 in 10..30 reads (15 − 10) / (30 − 10)
        // = 25 %. 150 past a maximum of 100 reads 100 %, and 6 with min and max both 5 also reads
        // 100 %.
        QTest::addRow("empty") << 0 << 100 << 0 << "0 %";
        QTest::addRow("part") << 0 << 100 << 42 << "42 %";
        QTest::addRow("other range") << 10 << 30 << 15 << "25 %";
        QTest::addRow("beyond the end") << 0 << 100 << 150 << "100 %";
        QTest::addRow("no range, above") << 5 << 5 << 6 << "100 %";
    }
    void progressBarValue() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, position);
        QFETCH(QString, spoken);
        TFSProgressBar bar;
        // The raw min, max and position must come back unchanged from the value interface, even
        // when the position lies outside the range as in the last two rows.
        bar.SetMax(max);
        bar.SetMin(min);
        bar.SetPosition(position);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), position);
        QCOMPARE(value->minimumValue().toInt(), min);
        QCOMPARE(value->maximumValue().toInt(), max);
        QCOMPARE(iface->text(QAccessible::Value), spoken);
    }

    void hintWindowReadsItsHint() {
        QWidget form;
        // TMyFlatHint is made on a form before HintWindow is asked for; the test only requires
        // that the window then exists.
        TMyFlatHint look(&form);
        TMyFlatHintWindow* window = TMyFlatHint::HintWindow();
        QVERIFY(window);
        // The text given here is expected as the window's accessible name, with the tool-tip role.
        window->ActivateHint(QPoint(100, 100), QStringLiteral("start converting"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(iface->role(), QAccessible::ToolTip);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("start converting"));
        // Ends the hint shown above before the test returns.
        window->ReleaseHandle();
    }

    // The painted entries keep their captions as names and read the hint drawn under them.
    void menuEntries() {
        QMenu menu;
        QAction* remove = menu.addAction(QStringLiteral("&Delete"));
        remove->setStatusTip(QStringLiteral("delete selected item"));
        QAction* separator = menu.addSeparator();
        // An entry captioned "-" with a status tip is expected to be read as a separator named by
        // that tip, while the real separator has no name.
        QAction* heading = menu.addAction(QStringLiteral("-"));
        heading->setStatusTip(QStringLiteral("Output"));
        QAction* choice = menu.addAction(QStringLiteral("&2 at once"));
        choice->setCheckable(true);
        QMenu jobs(QStringLiteral("&Simultaneous conversions"));
        QAction* submenu = menu.addMenu(&jobs);
        TMenuDraw painter;
        // Attaching the painter is what sends these entries to ControlsAccessibleFactory; the
        // plain menu at the end has no painter.
        painter.Attach(&menu);

        struct TEntry {
            QAction* Action;
            QAccessible::Role Role;
            QString Name;
            QString Description;
            QStringList Actions;
        };
        const QString press = QAccessibleActionInterface::pressAction();
        // Entries appear in the menu's order. Status tips become descriptions, captions lose their
        // '&', the checkable entry adds toggle, and the submenu offers only showMenu.
        const QList<TEntry> entries{
            {remove, QAccessible::MenuItem, "Delete", "delete selected item", {press}},
            {separator, QAccessible::Separator, "", "", {}},
            {heading, QAccessible::Separator, "Output", "", {}},
            {choice,
             QAccessible::MenuItem,
             "2 at once",
             "",
             {press, QAccessibleActionInterface::toggleAction()}},
            {submenu,
             QAccessible::MenuItem,
             "Simultaneous conversions",
             "",
             {QAccessibleActionInterface::showMenuAction()}},
        };
        QAccessibleInterface* menuIface = QAccessible::queryAccessibleInterface(&menu);
        QCOMPARE(menuIface->childCount(), int(entries.size()));
        for (int i = 0; i < entries.size(); ++i) {
            const TEntry& entry = entries[i];
            QAccessibleInterface* iface = menuIface->child(i);
            QVERIFY(iface);
            // Each child interface must wrap the QAction itself, have the menu as parent, and give
            // back its own position from indexOfChild.
            QCOMPARE(iface->object(), entry.Action);
            QCOMPARE(iface->role(), entry.Role);
            QCOMPARE(iface->text(QAccessible::Name), entry.Name);
            QCOMPARE(iface->text(QAccessible::Description), entry.Description);
            QCOMPARE(iface->actionInterface()->actionNames(), entry.Actions);
            QCOMPARE(iface->parent()->object(), &menu);
            QCOMPARE(menuIface->indexOfChild(iface), i);
        }

        // A press closes the open menu, then runs the entry's command.
        QSignalSpy triggered(remove, &QAction::triggered);
        // The menu must be on screen so that the press has an open menu to close.
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menuIface->child(0)->actionInterface()->doAction(press);
        // The menu is already hidden when doAction returns, but the trigger waits for the event
        // loop.
        QVERIFY(!menu.isVisible());
        QTRY_COMPARE(triggered.count(), 1);

        // A disabled entry reports the disabled state and offers no action at all.
        remove->setEnabled(false);
        QVERIFY(menuIface->child(0)->state().disabled);
        QVERIFY(menuIface->child(0)->actionInterface()->actionNames().isEmpty());

        // Entries of a menu without a painter are Qt's own.
        QMenu plain;
        plain.addAction(QStringLiteral("&Copy"));
        QAccessibleInterface* plainEntry = QAccessible::queryAccessibleInterface(&plain)->child(0);
        QCOMPARE(plainEntry->text(QAccessible::Name), QStringLiteral("Copy"));
        // The factory declines a QAction from a menu without a painter, so Qt's standard interface
        // serves it, and that interface drops the '&' by itself.
        QVERIFY(ControlsAccessibleFactory(QStringLiteral("QAction"), plain.actions().constFirst()) ==
                nullptr);
    }
};

QTEST_MAIN(TestControlsAccessible)
#include "tst_controlsAccessible.moc"
