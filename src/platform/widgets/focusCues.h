#pragma once

#include <QColor>

class QImage;
class QPainter;
class QRect;
class QWidget;

// Whether a window shows where the keyboard focus is. A window shows it once a key has been
// pressed in it, and a window that opens while the last input was a key press shows it from the
// start; a user who only ever uses the mouse never sees a focus mark, so nothing the mouse does
// looks different. The painted controls ask FocusCues::Shown() when they paint.
namespace FocusCues {

// Starts watching the application's input (once; every call after the first does nothing). The
// constructors of the controls that draw a focus mark call it.
void Watch();

// True when `widget` has the keyboard focus and its window shows focus marks.
bool Shown(const QWidget* widget);

// Makes `window` show focus marks, as a key press in it would (tests, and windows opened for a
// keyboard command).
void ShowIn(QWidget* window);

// The focus mark of the painted controls: a dotted one-pixel rectangle, every other pixel in
// `color`, from r.topLeft() to r.bottomRight() inclusive, no antialiasing.
void DrawMark(QPainter& painter, const QRect& r, const QColor& color);
void DrawMark(QImage& image, const QRect& r, const QColor& color);

} // namespace FocusCues
