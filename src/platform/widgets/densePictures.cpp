#include "platform/widgets/densePictures.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {

constexpr int DenseRatio = 2;

qreal ScreenRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QString DensePictureFile(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1.0)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString dense = path;
    // A dot before the last slash belongs to a directory, so the suffix goes at the end:
    // dir.v/file becomes dir.v/file@2x.
    dense.insert(dot > slash ? dot : path.size(), QStringLiteral("@%1x").arg(DenseRatio));
    return QFileInfo::exists(dense) ? dense : path;
}

QImage LoadDenseImage(const QString& path) {
    const QString file = DensePictureFile(path, ScreenRatio());
    QImage image(file);
    if (!image.isNull())
        image.setDevicePixelRatio(file == path ? 1.0 : DenseRatio);
    return image;
}

QPixmap LoadDensePicture(const QString& path) {
    const QString file = DensePictureFile(path, ScreenRatio());
    QPixmap picture(file);
    if (!picture.isNull())
        picture.setDevicePixelRatio(file == path ? 1.0 : DenseRatio);
    return picture;
}
