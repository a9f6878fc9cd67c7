// The folder search both front ends use: what it finds below a folder (hidden names, links, loops,
// FIFOs, names that are not UTF-8, letter case, natural order), what it names as unreadable, and
// where each found file is converted to.

#include "engine/folderSearch.h"
#include "platform/pathNames.h"
#include "platform/programFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the entries of a tree below `root`, each given as bytes: "a/" a folder, "a/b.mp4" a file,
// "name -> target" a symbolic link, "name |" a FIFO.
bool makeTree(const QByteArray& root, const QList<QByteArray>& entries) {
    for (const QByteArray& entry : entries) {
        // The text before " -> " is the link's name and the text after it, four characters on, is
        // its target. Requiring arrow > 0 means a link always has a name.
        const qsizetype arrow = entry.indexOf(" -> ");
        if (arrow > 0) {
            const QByteArray link = root + '/' + entry.left(arrow);
            if (::symlink(entry.mid(arrow + 4).constData(), link.constData()) != 0)
                return false;
        } else if (entry.endsWith(" |")) {
            // chopped(2) removes the " |" marker, leaving the FIFO's name.
            if (::mkfifo((root + '/' + entry.chopped(2)).constData(), 0644) != 0)
                return false;
        } else if (entry.endsWith('/')) {
            if (::mkdir((root + '/' + entry).constData(), 0755) != 0)
                return false;
        } else {
            // Every plain file gets the single byte "x" as its content.
            FILE* file = std::fopen((root + '/' + entry).constData(), "w");
            if (!file)
                return false;
            std::fputs("x", file);
            std::fclose(file);
        }
    }
    return true;
}

// Joins the relative paths in the order the search returns them, the form of finds_data's "found"
// column.
QString relativePaths(const TFolderSearch& found) {
    QStringList paths;
    for (const TFoundFile& file : found.Files)
        paths << file.RelativePath().toString();
    return paths.join(u'|');
}

// What a search prints for the helper run (below): the relative paths, then each problem's folder.
QByteArray describe(const TFolderSearch& found) {
    // PathToBytes keeps the raw bytes of names that are not UTF-8, so the helper's output and an
    // in-process search compare byte for byte.
    QByteArray text;
    for (const TFoundFile& file : found.Files)
        text += "file " + PathToBytes(file.RelativePath().toString()) + '\n';
    for (const TFolderProblem& problem : found.Problems)
        text += "problem " + PathToBytes(problem.Folder) + '\n';
    return text;
}

} // namespace

// The slots are defined below the class. main is written out by hand so that the same binary can
// also run as the search helper.
class TestFolderSearch : public QObject {
    Q_OBJECT
private slots:
    void finds_data();
    void finds();
    void aNameThatIsNotText();
    void unreadableFolderIsNamed();
    void progressAndCancel();
    void outputFolders_data();
    void outputFolders();
    void mirroredFolderIsMade_data();
    void mirroredFolderIsMade();
    void naturalOrder_data();
    void naturalOrder();
    void extensionTable();
};

void TestFolderSearch::finds_data() {
    QTest::addColumn<QList<QByteArray>>("entries");
    QTest::addColumn<QString>("found"); // relative paths, in order, joined by '|'

    // Files are found at every depth, and an empty folder adds nothing.
    QTest::addRow("files in a tree, every depth")
        << QList<QByteArray>{"a.mp4", "trip/", "trip/day1/", "trip/day1/b.mkv", "trip/c.mp3", "empty/"}
        << "a.mp4|trip/c.mp3|trip/day1/b.mkv";
    // A leading dot hides a file, and a hidden folder is not entered at all.
    QTest::addRow("hidden files and folders are passed over")
        << QList<QByteArray>{"v.avi", ".h.avi", ".cache/", ".cache/x.avi", "s/", "s/.y.mp4", "s/z.mp4"}
        << "s/z.mp4|v.avi";
    // Only a known extension after a dot counts: "mp4" without a dot, "clip." and "clip.mp4.part"
    // are not found, while "song.flac" is.
    QTest::addRow("what is not a video or a sound")
        << QList<QByteArray>{"notes.txt", "cover.jpg", "mp4", "clip.", "clip.mp4.part", "song.flac"}
        << "song.flac";
    QTest::addRow("letter case of extensions")
        << QList<QByteArray>{"A.MKV", "b.Mp4", "c.WaV", "d.TXT"} << "A.MKV|b.Mp4|c.WaV";
    // Numbers compare by value and letter case is ignored, and the files of "a/" come before "a
    // b/". The name "a b" is longer than "a", so "/" is placed before the space.
    QTest::addRow("natural order, a folder's files together")
        << QList<QByteArray>{"clip10.mp4", "clip2.mp4", "Clip1.mp4", "a b/",
                             "a b/x.mp4",  "a/",        "a/x.mp4",   "a/y.mp4"}
        << "a/x.mp4|a/y.mp4|a b/x.mp4|Clip1.mp4|clip2.mp4|clip10.mp4";
    // A link to a media file is listed under the link's own name. A link without a media extension
    // is skipped, and so is a dangling link.
    QTest::addRow("a link to a file, under its own name")
        << QList<QByteArray>{"real.mp4", "link.mkv -> real.mp4", "bare -> real.mp4",
                             "gone.mp4 -> nothing.mp4"}
        << "link.mkv|real.mp4";
    // "a" sorts before "sub", so the folder is read through the link "a" first and is not read
    // again as "sub". The links "up" and "self" end instead of looping.
    QTest::addRow("a link loop ends")
        << QList<QByteArray>{"sub/", "sub/f.mp4", "sub/up -> ..", "sub/self -> .", "a -> sub"} << "a/f.mp4";
    // Because the root is dir/root, "../outside/" is created inside the temporary folder, and the
    // link reaches it from outside the root.
    QTest::addRow("a link to a folder outside")
        << QList<QByteArray>{"../outside/", "../outside/o.mp4", "in/", "in/there -> ../../outside"}
        << "in/there/o.mp4";
    QTest::addRow("a folder reached twice is read once, first in natural order")
        << QList<QByteArray>{"b/", "b/o.mp4", "a -> b"} << "a/o.mp4";
    // The FIFO is skipped whether it is named directly or reached through a link, so the search
    // never blocks on it.
    QTest::addRow("a FIFO is never opened")
        << QList<QByteArray>{"pipe.mp4 |", "to pipe.mp4 -> pipe.mp4", "ok.mp4"} << "ok.mp4";
}

void TestFolderSearch::finds() {
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QString, found);
    QTemporaryDir dir;
    // The root is a subfolder so that trees may place entries one level above it with "../".
    const QByteArray root = QFile::encodeName(dir.path()) + "/root";
    QVERIFY(::mkdir(root.constData(), 0755) == 0);
    QVERIFY(makeTree(root, entries));
    QElapsedTimer clock;
    clock.start();
    const TFolderSearch search = SearchFolder(PathFromBytes(root));
    // The 5-second limit catches a search that loops through links or blocks on a FIFO.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(relativePaths(search), found);
    QVERIFY(search.Problems.isEmpty());
    for (const TFoundFile& file : search.Files) {
        // Each full path is the root, a "/" and the file's relative path.
        QCOMPARE(file.Path, PathFromBytes(root) + u'/' + file.RelativePath().toString());
        QVERIFY(PathIsFile(file.Path));
    }
}

// A watched search counts what it reads; a cancelled one ends before it has read a folder.
void TestFolderSearch::progressAndCancel() {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QVERIFY(makeTree(root, {"a/", "a/1.mp4", "a/2.mkv", "b/", "b/c/", "b/c/3.mp3", "b/notes.txt", ".hidden/",
                            ".hidden/4.mp4"}));
    TSearchProgress progress;
    const TFolderSearch full = SearchFolder(PathFromBytes(root), &progress);
    QVERIFY(!full.Cancelled);
    QCOMPARE(full.Files.size(), 3);
    QCOMPARE(progress.FilesFound.load(), 3);
    // The hidden folder is not entered, so it is neither read nor counted.
    QCOMPARE(progress.FoldersRead.load(), 4); // the root, a, b and b/c
    TSearchProgress cancelled;
    // With Cancel set before the search starts, no folder is read and the result is marked
    // cancelled.
    cancelled.Cancel = true;
    const TFolderSearch none = SearchFolder(PathFromBytes(root), &cancelled);
    QVERIFY(none.Cancelled);
    QVERIFY(none.Files.isEmpty());
    QCOMPARE(cancelled.FoldersRead.load(), 0);
}

// A name in Latin-1, and a folder of one, keep their bytes.
void TestFolderSearch::aNameThatIsNotText() {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    QVERIFY(makeTree(root, {"archiv\xe9/", "archiv\xe9/caf\xe9.MP4"}));
    const TFolderSearch search = SearchFolder(PathFromBytes(root));
    QCOMPARE(search.Files.size(), 1);
    QCOMPARE(PathToBytes(search.Files[0].Path), root + "/archiv\xe9/caf\xe9.MP4");
    QCOMPARE(PathToBytes(search.Files[0].RelativePath().toString()), QByteArray("archiv\xe9/caf\xe9.MP4"));
    // The mirrored output folder keeps the non-UTF-8 bytes of the found folder's name.
    const QStringList mirrored = OutputFoldersOf(search.Files, QStringLiteral("/out/"), false);
    QCOMPARE(PathToBytes(mirrored[0]), QByteArray("/out/archiv\xe9/"));
    // QTemporaryDir cannot remove names that are not UTF-8.
    QVERIFY(::unlink((root + "/archiv\xe9/caf\xe9.MP4").constData()) == 0);
    QVERIFY(::rmdir((root + "/archiv\xe9").constData()) == 0);
}

// A folder that cannot be read is named, and the rest is found. Root reads every folder, so as root
// the search runs in this program again as nobody (see main).
void TestFolderSearch::unreadableFolderIsNamed() {
    QTemporaryDir dir;
    // QTemporaryDir makes an owner-only folder, so this opens it to others and lets the helper,
    // running under another user, reach the root.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QByteArray root = QFile::encodeName(dir.path()) + "/root";
    QVERIFY(::mkdir(root.constData(), 0755) == 0);
    QVERIFY(makeTree(root, {"a.mp4", "closed/", "closed/secret.mp4", "open/", "open/b.mp4"}));
    // Mode 0 shuts out every user except root.
    QVERIFY(::chmod((root + "/closed").constData(), 0) == 0);
    QByteArray text;
    // Permission bits do not stop root, so as root this binary is run again through setpriv as uid
    // and gid 65534 with no extra groups. It then uses main's "--search" mode and prints what
    // describe gives.
    if (::geteuid() == 0) {
        QProcess helper;
        helper.start(QStringLiteral("setpriv"),
                     {"--reuid=65534", "--regid=65534", "--clear-groups",
                      QCoreApplication::applicationFilePath(), "--search", PathFromBytes(root)});
        QVERIFY(helper.waitForFinished(10000));
        QCOMPARE(helper.exitCode(), 0);
        text = helper.readAllStandardOutput();
    } else {
        text = describe(SearchFolder(PathFromBytes(root)));
    }
    // Both readable files are listed, secret.mp4 is not, and the closed folder is named by its
    // full path.
    QCOMPARE(text, "file a.mp4\nfile open/b.mp4\nproblem " + root + "/closed\n");
    ::chmod((root + "/closed").constData(), 0755);
}

void TestFolderSearch::outputFolders_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QStringList>("expected"); // for /v/trip/a.mp4, /v/trip/day1/b.mp4, /v/trip/day1/c.mp4
    QTest::addRow("mirrored below the chosen folder")
        << "/out/" << false << QStringList{"/out/", "/out/day1/", "/out/day1/"};
    QTest::addRow("a chosen folder without its slash")
        << "/out" << false << QStringList{"/out/", "/out/day1/", "/out/day1/"};
    QTest::addRow("beside each original")
        << "/out/" << true << QStringList{"/v/trip/", "/v/trip/day1/", "/v/trip/day1/"};
    // An empty choice means the default output folder. Top-level files keep the empty folder,
    // while files in subfolders get DefaultOutputFolder() followed by their relative folder.
    QTest::addRow("the default folder: top-level files keep it empty")
        << "" << false << QStringList{"", "%DEFAULT%day1/", "%DEFAULT%day1/"};
}

void TestFolderSearch::outputFolders() {
    QFETCH(QString, chosen);
    QFETCH(bool, beside);
    QFETCH(QStringList, expected);
    const QList<TFoundFile> files{{"/v/trip/a.mp4", 8}, {"/v/trip/day1/b.mp4", 8}, {"/v/trip/day1/c.mp4", 8}};
    QCOMPARE(files[1].RelativeFolder(), u"day1/");
    // The default folder is known only at run time, so it is put into the expected paths here.
    expected.replaceInStrings("%DEFAULT%", DefaultOutputFolder());
    QCOMPARE(OutputFoldersOf(files, chosen, beside), expected);
    // A loose file is a file at the top of its own folder.
    QCOMPARE(OutputFoldersOf({TFoundFile::Loose("/v/x.avi")}, chosen, beside),
             QStringList{beside                                      ? "/v/"
                         : chosen.isEmpty() || chosen.endsWith(u'/') ? chosen
                                                                     : chosen + u'/'});
}

void TestFolderSearch::mirroredFolderIsMade_data() {
    QTest::addColumn<QList<QByteArray>>("entries"); // below a fresh folder
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("made");
    const QList<QByteArray> tree{
        "out/", "v/", "v/trip/", "v/trip/day1/", "v/trip/day1/sub/", "v/trip/day1/sub/a.mp4", "v/b.mp4"};
    // The folder to make must be the chosen folder plus the end of the input's own folder path,
    // here "day1/sub/". Any missing levels below the chosen folder are created.
    QTest::addRow("a mirrored subfolder below the chosen folder")
        << tree << QByteArray("out/day1/sub/") << QByteArray("v/trip/day1/sub/a.mp4") << true;
    QTest::addRow("part of it there already")
        << tree + QList<QByteArray>{"out/day1/"} << QByteArray("out/day1/sub/")
        << QByteArray("v/trip/day1/sub/a.mp4") << true;
    // The chosen folder "out/" no longer exists, so nothing is made, not even the mirrored part
    // below it.
    QTest::addRow("the chosen folder has gone")
        << QList<QByteArray>{"v/", "v/day1/", "v/day1/a.mp4"} << QByteArray("out/day1/")
        << QByteArray("v/day1/a.mp4") << false;
    // "ouy/" does not exist and a loose file has no subfolder to make, so the call fails.
    QTest::addRow("a mistyped folder for a loose file")
        << tree << QByteArray("ouy/") << QByteArray("v/b.mp4") << false;
    // "day2/" does not match the end of the input's folder path, so nothing is made.
    QTest::addRow("a subfolder that is not the input's")
        << tree << QByteArray("out/day2/") << QByteArray("v/trip/day1/sub/a.mp4") << false;
    // The input must exist for the folder to be made.
    QTest::addRow("an input that is not there")
        << tree << QByteArray("out/day1/") << QByteArray("v/trip/day1/gone.mp4") << false;
    // A plain file stands where a folder above the output would have to be, so nothing can be
    // created there.
    QTest::addRow("a file where the folder above should be")
        << tree << QByteArray("v/b.mp4/day1/") << QByteArray("v/trip/day1/sub/a.mp4") << false;
}

void TestFolderSearch::mirroredFolderIsMade() {
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, input);
    QFETCH(bool, made);
    QTemporaryDir dir;
    // The root ends in "/" so that test paths are plain joins. makeTree is given the root without
    // it.
    const QByteArray root = QFile::encodeName(dir.path()) + '/';
    QVERIFY(makeTree(root.chopped(1), entries));
    // The result is checked against the flag and also against the folder actually existing
    // afterwards.
    QCOMPARE(MakeMirroredOutputFolder(root + output, root + input), made);
    QCOMPARE(PathIsDir(PathFromBytes(root + output)), made);
}

void TestFolderSearch::naturalOrder_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addRow("numbers by value") << "clip2.mp4"
                                      << "clip10.mp4";
    // Leading zeros do not change a number's value: 7 comes before 8.
    QTest::addRow("leading zeros") << "take 007"
                                   << "take 8";
    QTest::addRow("letter case aside") << "apple"
                                       << "Banana";
    // "/" sorts before the space, so a folder's files come before a sibling with a longer name.
    QTest::addRow("a folder's files before a longer name") << "a/z.mp4"
                                                           << "a b/a.mp4";
    // When two names are equal apart from case, the capital letter comes first.
    QTest::addRow("the same name: case decides") << "Clip"
                                                 << "clip";
}

void TestFolderSearch::naturalOrder() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Together the three checks require a strict order: a comes before b, b does not come before
    // a, and no name comes before itself.
    QVERIFY(NaturalPathLess(a, b));
    QVERIFY(!NaturalPathLess(b, a));
    QVERIFY(!NaturalPathLess(a, a));
}

void TestFolderSearch::extensionTable() {
    // One "*.ext" pattern is made for each extension, in the same order.
    QCOMPARE(PatternsOf(MediaExtensions()).size(), MediaExtensions().size());
    QCOMPARE(PatternsOf({"mp4", "mkv"}), (QStringList{"*.mp4", "*.mkv"}));
    // The sound files are the table's last part.
    QCOMPARE(MediaExtensions().sliced(MediaExtensions().size() - SoundExtensions().size()),
             SoundExtensions());
    // The extension table holds no duplicates.
    QCOMPARE(QSet<QString>(MediaExtensions().cbegin(), MediaExtensions().cend()).size(),
             MediaExtensions().size());
    for (const QString& extension : MediaExtensions()) {
        // Extensions are stored in lower case, and names still match when the extension is written
        // in upper case.
        QCOMPARE(extension, extension.toLower());
        QVERIFY(IsMediaFileName(("x." + extension.toUpper()).toLatin1()));
    }
    // The Add dialog's extensions are among them.
    for (const char* old : {"mpg", "mpeg", "wmv", "avi", "vob", "mov", "mp2", "mpv", "mp4", "flv"})
        QVERIFY2(MediaExtensions().contains(QLatin1String(old)), old);
}

// `tst_folderSearch --search FOLDER` prints what the search finds, for unreadableFolderIsNamed.
int main(int argc, char** argv) {
    // Helper mode, used by unreadableFolderIsNamed: exactly "--search FOLDER" prints describe's
    // text to stdout and exits with 0, before QTest reads the arguments.
    if (argc == 3 && qstrcmp(argv[1], "--search") == 0) {
        QCoreApplication app(argc, argv);
        const QByteArray text = describe(SearchFolder(ArgumentPath(argv[2])));
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    // Any other arguments lead to an ordinary QTest run.
    QCoreApplication app(argc, argv);
    TestFolderSearch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_folderSearch.moc"
