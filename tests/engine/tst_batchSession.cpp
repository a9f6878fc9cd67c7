// The batch session both front ends use around the driver: what the names handed in become (list
// files, files, folders with their files, missing names), where each file found is converted to,
// the catalogue's three outcomes, the check before a run, and the tally of a run's end.

#include "engine/batchSession.h"
#include "engine/commandManager.h"
#include "platform/pathNames.h"

#include "deepFolders.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates an empty file straight from the byte path, so a name holding a Latin-1 byte is made
// exactly as given. O_EXCL makes a name listed twice fail the test instead of passing silently.
bool touch(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// "kind:relative file>output folder|..." for each input, the output folders made as asked.
QString describe(const BatchSession::TInputs& inputs, const QString& root, const QString& chosen,
                 bool beside) {
    QStringList parts;
    for (const BatchSession::TInput& input : inputs.Inputs) {
        // The label is picked by the kind's integer value, so this order has to follow the order
        // of the kinds' values.
        static const char* const kinds[] = {"list", "file", "folder", "empty", "missing"};
        QString part = QString::fromLatin1(kinds[int(input.Kind)]) + u':';
        // One output folder comes back per file, and it is read by the same index as Files.
        const QStringList folders = OutputFoldersOf(input.Files, chosen, beside);
        for (qsizetype i = 0; i < input.Files.size(); ++i) {
            QString folder = folders[i];
            // The temporary root is cut to "~" so the expected rows do not depend on where the
            // temporary folder lies. For example, with root "/tmp/x", the folder "/tmp/x/top/"
            // becomes "~/top/".
            if (folder.startsWith(root))
                folder = u'~' + folder.sliced(root.size());
            part += input.Files[i].RelativePath().toString() + u'>' + folder + u' ';
        }
        // trimmed drops the last separating space. An input with no files is left as its bare
        // label, such as "list:" or "empty:".
        parts << part.trimmed();
    }
    return parts.join(u'|');
}

} // namespace

class TestBatchSession : public QObject {
    Q_OBJECT
private slots:
    void readInputs_data();
    void readInputs();
    void cancelledSearchEndsTheInputs();
    void catalogue();
    void matchFormat_data();
    void matchFormat();
    void tally_data();
    void tally();
};

// The expected rows show what a folder yields: hidden names, notes.txt and the link "up" are left
// out, and clip2 sorts before clip10. The empty list file gives no files. The missing name still
// gets a row and an output folder. A folder holding only readme.txt counts as empty.
void TestBatchSession::readInputs_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("rows");
    // The tree: a top file, a hidden file and folder, a non-media file, a subfolder with a name in
    // Latin-1, a link loop back to the top, an unreadable (too deep) branch; then a loose file, a
    // list file, a missing name and an empty folder.
    const QString folder = QStringLiteral("folder:a.mkv>/out/ day 2/clip2.mp4>/out/day 2/ "
                                          "day 2/clip10.mp4>/out/day 2/ vid\uFFFD/x.avi>/out/vid\uFFFD/");
    // Mirrored: each file goes to the chosen "/out/" plus its folder relative to the top folder
    // named.
    QTest::addRow("mirrored") << false
                              << folder + QStringLiteral("|file:loose.mov>/out/|list:|missing:gone.mp4>/out/"
                                                         "|empty:");
    // Beside: each file goes to its own folder, so loose.mov and gone.mp4, which lie at the root,
    // map to "~/".
    QTest::addRow("beside each original")
        << true
        << QStringLiteral(
               "folder:a.mkv>~/top/ day 2/clip2.mp4>~/top/day 2/ day 2/clip10.mp4>~/top/day 2/ "
               "vid\uFFFD/x.avi>~/top/vid\uFFFD/|file:loose.mov>~/|list:|missing:gone.mp4>~/|empty:");
}

void TestBatchSession::readInputs() {
    QFETCH(bool, beside);
    QFETCH(QString, rows);
    QTemporaryDir dir;
    // Names are made from raw bytes, so the folder "vid\xe9" keeps a Latin-1 byte that is not
    // valid UTF-8.
    const QByteArray root = QFile::encodeName(dir.path());
    // Parents come before children in this list, because ::mkdir makes one level only.
    for (const char* folder : {"/top", "/top/day 2", "/top/.hidden", "/top/vid\xe9", "/top/deep", "/empty"})
        QVERIFY(::mkdir((root + folder).constData(), 0755) == 0);
    for (const char* file :
         {"/top/a.mkv", "/top/.b.mp4", "/top/.hidden/c.mp4", "/top/notes.txt", "/top/day 2/clip10.mp4",
          "/top/day 2/clip2.mp4", "/top/vid\xe9/x.avi", "/loose.mov", "/list.RFL", "/empty/readme.txt"})
        QVERIFY(touch(root + file));
    // "up" points back at /top. The expected rows list nothing under it, so the search must not
    // walk into the loop.
    QVERIFY(::symlink("..", (root + "/top/day 2/up").constData()) == 0);
    QVERIFY(MakeTooDeep(root + "/top/deep"));

    const QString base = PathFromBytes(root);
    // Five names are given: a folder, a loose file, a list file, a name that does not exist and a
    // folder with no media.
    const BatchSession::TInputs inputs = BatchSession::ReadInputs(
        {base + "/top", base + "/loose.mov", base + "/list.RFL", base + "/gone.mp4", base + "/empty"});
    QVERIFY(!inputs.Cancelled);
    // The name in Latin-1 keeps its byte.
    QCOMPARE(PathToBytes(inputs.Inputs[0].Files[3].Path), root + "/top/vid\xe9/x.avi");
    QString got = describe(inputs, base, QStringLiteral("/out/"), beside);
    // The Latin-1 byte shows as one character, whichever the name mapping picks.
    got.replace(PathFromBytes("\xe9"), QStringLiteral("\uFFFD"));
    QCOMPARE(got, rows);
    QCOMPARE(inputs.Unreadable.size(), 1);
    // The unreadable branch is reported once, under Unreadable, and does not appear as an input.
    QVERIFY(inputs.Unreadable[0].Folder.startsWith(base + QStringLiteral("/top/deep/ddd")));
    // Names too long for QTemporaryDir's own removal: rm walks the tree folder by folder.
    QCOMPARE(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}), 0);
}

void TestBatchSession::cancelledSearchEndsTheInputs() {
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("one"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("two"))));
    int searched = 0;
    const BatchSession::TInputs inputs =
        BatchSession::ReadInputs({dir.filePath(QStringLiteral("a.mp4")), dir.filePath(QStringLiteral("one")),
                                  dir.filePath(QStringLiteral("two"))},
                                 [&searched](const QString&) {
                                     ++searched;
                                     TFolderSearch found;
                                     found.Cancelled = true;
                                     return found;
                                 });
    QVERIFY(inputs.Cancelled);
    // The first folder's cancelled search ends the reading, so "two" is never searched. The one
    // input left is the missing a.mp4, read before it.
    QCOMPARE(searched, 1);
    QCOMPARE(inputs.Inputs.size(), 1);
}

// No catalogue, a broken one, a good one; the check before a run names the missing encoder.
void TestBatchSession::catalogue() {
    QTemporaryDir config;
    // The user catalogue's location follows XDG_CONFIG_HOME, so pointing it at an empty temporary
    // folder starts the test with no catalogue.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The shipped catalogue must be absent too, or the not-found case could not be reached.
    QVERIFY(!QFileInfo::exists(TCommandManager::ShippedCatalogueFile()));
    BatchSession::TCatalogueLoad load = BatchSession::LoadCatalogue();
    // LoadCatalogue leaves its result in the global CommandManager. Deleting and clearing it makes
    // each load below start from nothing.
    delete std::exchange(CommandManager, nullptr);
    QVERIFY(!load.Found && !load.Loaded());
    QVERIFY(BatchSession::CatalogueMissingText().contains(TCommandManager::UserCatalogueFile()));

    QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("quelvid"))));
    QFile file(TCommandManager::UserCatalogueFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The XML is cut off, so the file is found but cannot be loaded.
    file.write("<list><item><format>MP4</format>");
    file.close();
    load = BatchSession::LoadCatalogue();
    delete std::exchange(CommandManager, nullptr);
    QVERIFY(load.Found && !load.Loaded());
    // The broken case has to carry an error text for the user.
    QVERIFY(!load.Error.isEmpty());

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<list><item><format>MP4</format><params>-c copy</params><ext>mp4</ext></item></list>");
    file.close();
    load = BatchSession::LoadCatalogue();
    QVERIFY(load.Loaded());
    QCOMPARE(CommandManager->FormatNames(), QStringList{QStringLiteral("MP4")});
    delete std::exchange(CommandManager, nullptr);

    // The result depends on the machine: the check comes back empty exactly when an encoder is
    // found.
    QCOMPARE(BatchSession::CheckBeforeRun().isEmpty(), !TCommand::FindEncoder().isEmpty());
}

void TestBatchSession::matchFormat_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<qint32>>("found"); // the entry chosen, or the candidates
    // The catalogue in matchFormat holds entries 0 (H.264), 1 (H.265), 2 (WebM) and 3 (GIF). "2"
    // picks entry 2, while "9" lies past the four.
    QTest::addRow("number") << "2"
                            << "number" << QList<qint32>{2};
    QTest::addRow("number outside") << "9"
                                    << "none" << QList<qint32>{};
    QTest::addRow("whole name") << "WebM video (VP9 / Opus)"
                                << "name" << QList<qint32>{2};
    QTest::addRow("whole name, other case") << "webm VIDEO (vp9 / opus)"
                                            << "name" << QList<qint32>{2};
    QTest::addRow("extension of one") << "webm"
                                      << "extension" << QList<qint32>{2};
    // Two entries have the extension mp4, and the first one, 0, wins.
    QTest::addRow("extension of several: the first") << "MP4"
                                                     << "extension" << QList<qint32>{0};
    QTest::addRow("extension with its dot") << ".gif"
                                            << "extension" << QList<qint32>{3};
    QTest::addRow("part of one name") << "h.265"
                                      << "part" << QList<qint32>{1};
    // "video" appears in three names but not in "Animated GIF", so the candidates are 0, 1 and 2.
    QTest::addRow("part of several names") << "video"
                                           << "several" << QList<qint32>{0, 1, 2};
    QTest::addRow("nothing") << "zzz"
                             << "none" << QList<qint32>{};
    QTest::addRow("empty") << ""
                           << "none" << QList<qint32>{};
}

void TestBatchSession::matchFormat() {
    QFETCH(QString, given);
    QFETCH(QString, how);
    QFETCH(QList<qint32>, found);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("command")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<list>"
        "<item><format>MP4 video (H.264 / AAC)</format><params>-c:v libx264</params><ext>mp4</ext></item>"
        "<item><format>MP4 video (H.265 / AAC)</format><params>-c:v libx265</params><ext>mp4</ext></item>"
        "<item><format>WebM video (VP9 / Opus)</format><params>-c:v libvpx-vp9</params><ext>webm</ext></item>"
        "<item><format>Animated GIF</format><params></params><ext>gif</ext></item>"
        "</list>");
    file.close();
    TCommandManager catalogue(file.fileName());
    // The global is pointed at the local catalogue only around the call and restored before any
    // QCOMPARE can return. A failing row therefore never leaves it pointing at a destroyed object.
    TCommandManager* previous = std::exchange(CommandManager, &catalogue);
    const BatchSession::TFormatMatch match = BatchSession::MatchFormat(given);
    CommandManager = previous;
    using THow = BatchSession::TFormatMatch::THow;
    const QHash<QString, THow> hows{{"number", THow::Number},        {"name", THow::Name},
                                    {"extension", THow::Extension},  {"part", THow::Part},
                                    {"several", THow::SeveralParts}, {"none", THow::None}};
    QCOMPARE(int(match.How), int(hows.value(how)));
    // When several entries match, no single index is chosen and the candidates are listed.
    // Otherwise Index is the entry chosen, or -1 when nothing matches.
    if (match.How == THow::SeveralParts) {
        QCOMPARE(match.Candidates, found);
        QCOMPARE(match.Index, -1);
    } else {
        QCOMPARE(match.Index, found.isEmpty() ? -1 : found.first());
    }
}

void TestBatchSession::tally_data() {
    QTest::addColumn<QList<quint32>>("counts"); // converted, failed, stopped, skipped, not started
    QTest::addColumn<quint32>("done");
    QTest::addColumn<quint32>("notDone");
    QTest::addColumn<bool>("allDone");
    // Done is converted plus skipped, and NotDone is failed plus stopped plus not started. For the
    // last row, 1+1 gives 2 done and 1+1+2 gives 3 not done.
    QTest::addRow("all converted") << QList<quint32>{5, 0, 0, 0, 0} << 5u << 0u << true;
    QTest::addRow("converted and already there") << QList<quint32>{2, 0, 0, 3, 0} << 5u << 0u << true;
    QTest::addRow("one failed") << QList<quint32>{4, 1, 0, 0, 0} << 4u << 1u << false;
    QTest::addRow("stopped, rest not started") << QList<quint32>{1, 0, 1, 1, 2} << 2u << 3u << false;
}

void TestBatchSession::tally() {
    QFETCH(QList<quint32>, counts);
    QFETCH(quint32, done);
    QFETCH(quint32, notDone);
    QFETCH(bool, allDone);
    TCommand::TCounts c;
    c.Converted = counts[0];
    c.Failed = counts[1];
    c.Stopped = counts[2];
    c.Skipped = counts[3];
    c.NotStarted = counts[4];
    const BatchSession::TTally tally = BatchSession::Tally(c);
    QCOMPARE(tally.Done, done);
    QCOMPARE(tally.NotDone, notDone);
    QCOMPARE(tally.Skipped, counts[3]);
    // Every row has five files, so AllDone(5) holds only where all five are done.
    QCOMPARE(tally.AllDone(5), allDone);
    // Here every encoder run failed to start, which must be reported as the encoder never
    // starting.
    c.EncoderRuns = 2;
    c.EncoderStartFailures = 2;
    QVERIFY(BatchSession::Tally(c).EncoderNeverStarted);
}

QTEST_GUILESS_MAIN(TestBatchSession)
#include "tst_batchSession.moc"
