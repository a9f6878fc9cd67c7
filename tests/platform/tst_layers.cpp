#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The layers are the libraries that CMake declares (build/layers.txt: name, folder, dependencies,
// Qt modules). Every include between layers must follow a declared dependency, and a layer that
// links Qt Core alone may not include a Qt Gui or Qt Widgets header. A file that reaches up or
// sideways fails here with the file and the include named.
namespace {

struct TLayer {
    QString Name;             // "platform_widgets"
    QString Folder;           // "platform/widgets"
    QStringList Dependencies; // layer names, without the "quelvid_" prefix
    QStringList QtModules;    // "Core", "Widgets", ...
};

QList<TLayer> readLayers() {
    QList<TLayer> layers;
    QFile file(QStringLiteral(QUELVID_LAYERS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return layers;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList parts = QString::fromUtf8(raw).split(u'|');
        if (parts.size() != 4)
            continue;
        TLayer layer{parts[0], parts[1], {}, parts[3].split(u',', Qt::SkipEmptyParts)};
        for (const QString& dependency : parts[2].split(u',', Qt::SkipEmptyParts))
            if (dependency.startsWith(QStringLiteral("quelvid_")))
                layer.Dependencies << dependency.mid(8);
        layers << layer;
    }
    return layers;
}

const TLayer* find(const QList<TLayer>& layers, const QString& name) {
    for (const TLayer& layer : layers)
        if (layer.Name == name)
            return &layer;
    return nullptr;
}

// The layer itself and every layer it depends on, directly or not, with the Qt modules they bring.
void closure(const QList<TLayer>& layers, const QString& name, QSet<QString>& names, QSet<QString>& qt) {
    if (names.contains(name))
        return;
    names.insert(name);
    if (const TLayer* layer = find(layers, name)) {
        for (const QString& module : layer->QtModules)
            qt.insert(module);
        for (const QString& dependency : layer->Dependencies)
            closure(layers, dependency, names, qt);
    }
}

// The layer a project include names: the longest layer folder that the path starts with.
QString layerOfInclude(const QList<TLayer>& layers, const QString& path) {
    QString best, bestFolder;
    for (const TLayer& layer : layers)
        if (path.startsWith(layer.Folder + u'/') && layer.Folder.size() > bestFolder.size()) {
            best = layer.Name;
            bestFolder = layer.Folder;
        }
    return best;
}

bool headerIn(const QString& folder, const QString& header) {
    return !folder.isEmpty() && QFileInfo::exists(folder + u'/' + header);
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void layersAreDeclared();
    void includesFollowTheDependencies_data();
    void includesFollowTheDependencies();
    void displaylessFrontEndLinksNoGui();
};

void TestLayers::layersAreDeclared() {
    const QList<TLayer> layers = readLayers();
    QStringList names;
    for (const TLayer& layer : layers)
        names << layer.Name;
    for (const char* expected :
         {"platform", "platform_widgets", "controls", "engine", "console", "items", "shell"})
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
    // The engine, the Core part of platform and the console front end link Qt Core alone.
    for (const char* coreOnly : {"platform", "engine", "console"}) {
        QSet<QString> reached, qt;
        closure(layers, QLatin1String(coreOnly), reached, qt);
        QCOMPARE(qt, QSet<QString>{QStringLiteral("Core")});
    }
}

void TestLayers::includesFollowTheDependencies_data() {
    QTest::addColumn<QString>("layer");
    for (const TLayer& layer : readLayers())
        QTest::newRow(qPrintable(layer.Name)) << layer.Name;
}

void TestLayers::includesFollowTheDependencies() {
    QFETCH(QString, layer);
    const QList<TLayer> layers = readLayers();
    const TLayer* self = find(layers, layer);
    QVERIFY(self);
    QSet<QString> allowed, qt;
    closure(layers, layer, allowed, qt);
    const bool coreOnly = qt == QSet<QString>{QStringLiteral("Core")};

    static const QRegularExpression projectInclude(R"(^\s*#\s*include\s*"([a-z]+(?:/[a-z]+)*)/[^/"]+")");
    static const QRegularExpression qtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z]+|Qt[A-Za-z]+/[^>]+)>)");
    const QString root = QStringLiteral(QUELVID_SOURCE_DIR "/src/") + self->Folder;
    // Only the folder's own files: a subfolder is a layer of its own.
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files);
    int files = 0;
    QStringList wrong;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++files;
        int lineNo = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNo;
            const QString where =
                QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(lineNo).arg(line.trimmed());
            const auto project = projectInclude.match(line);
            if (project.hasMatch()) {
                const QString target = layerOfInclude(layers, project.captured(1) + u'/');
                if (!target.isEmpty() && !allowed.contains(target))
                    wrong << where + QStringLiteral("   (%1 does not depend on %2)").arg(layer, target);
            }
            const auto qtHeader = qtInclude.match(line);
            if (coreOnly && qtHeader.hasMatch()) {
                QString header = qtHeader.captured(1);
                if (header.startsWith(QStringLiteral("QtGui/")) ||
                    header.startsWith(QStringLiteral("QtWidgets/")) ||
                    headerIn(QStringLiteral(QUELVID_QT_GUI_HEADERS), header) ||
                    headerIn(QStringLiteral(QUELVID_QT_WIDGETS_HEADERS), header))
                    wrong << where + QStringLiteral("   (%1 links Qt Core only)").arg(layer);
            }
        }
    }
    QVERIFY2(files > 0, qPrintable(root));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// The command-line front end is built from the Core-only layers: its executable must not need the
// Qt Gui or Widgets libraries, nor anything of a display server.
void TestLayers::displaylessFrontEndLinksNoGui() {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QUELVID_CLI)});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    QVERIFY2(dynamic.contains(QStringLiteral("libQt6Core.so")), qPrintable(dynamic));
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libX11", "libGL", "libxcb"})
        QVERIFY2(!dynamic.contains(QLatin1String(library)), library);
}

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
