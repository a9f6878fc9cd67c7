#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures for screens of any density. Beside each picture "name.ext" may sit a double-size one,
// "name@2x.ext". On a screen denser than 1x the double-size one is read and marked with device
// pixel ratio 2, so that it takes the same room on the screen as the plain one while every one of
// its pixels shows; the plain one is read otherwise, and when there is no double-size one.
// A picture's size on the screen is its deviceIndependentSize(), never its size().

// The file read for `path` at the given device pixel ratio.
QString DensePictureFile(const QString& path, qreal devicePixelRatio);

// The picture for the application's screens (their highest device pixel ratio).
QPixmap LoadDensePicture(const QString& path);

// The same, as an image in the format it was stored in (palette, grey-scale or colour).
QImage LoadDenseImage(const QString& path);
