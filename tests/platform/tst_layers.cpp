#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Every include between the layers points down: shell -> items -> engine -> controls/platform.
// A header or source that reaches up (the list control needing the item layer's record, say) fails
// here with the file and the include named.
class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void includesPointDown_data();
    void includesPointDown();
};

void TestLayers::includesPointDown_data() {
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QStringList>("allowed");
    QTest::addRow("platform") << "platform" << QStringList{"platform"};
    QTest::addRow("controls") << "controls" << QStringList{"controls", "platform"};
    QTest::addRow("engine") << "engine" << QStringList{"engine", "controls", "platform"};
    QTest::addRow("items") << "items" << QStringList{"items", "engine", "controls", "platform"};
}

void TestLayers::includesPointDown() {
    QFETCH(QString, layer);
    QFETCH(QStringList, allowed);
    const QStringList layers{"platform", "controls", "engine", "items", "shell"};
    static const QRegularExpression include(R"(^\s*#\s*include\s*"([a-z]+)/)");
    const QString root = QStringLiteral(QUELVID_SOURCE_DIR "/src/") + layer;
    QDirIterator it(root, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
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
            const auto m = include.match(line);
            if (m.hasMatch() && layers.contains(m.captured(1)) && !allowed.contains(m.captured(1)))
                wrong << QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(lineNo).arg(line.trimmed());
        }
    }
    QVERIFY2(files > 0, qPrintable(root));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
