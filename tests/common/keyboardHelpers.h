#pragma once

#include <QTest>
#include <QWidget>

// A window that opens while the last input was a key shows focus marks at once. A click in a
// window of its own first makes the next window start without them, as for a user of the mouse,
// whatever keys earlier tests of the same program pressed.
inline void ForgetEarlierKeys() {
    QWidget clicked;
    clicked.resize(20, 20);
    clicked.show();
    if (!QTest::qWaitForWindowExposed(&clicked))
        qWarning("the window for the click was not exposed");
    QTest::mouseClick(&clicked, Qt::LeftButton, {}, QPoint(5, 5));
}
