/*
 * Checks the byte-exact file-name helpers. PathFromBytes turns raw name bytes into a QString, and
 * PathToBytes turns that text back into the very same bytes, even when they are not valid UTF-8.
 * PathForDisplay shows each stray byte as a replacement character. The round-trip rows also go
 * through every conversion of TFileName. Further cases make oddly named files and folders with
 * POSIX calls, so that existence checks, folder listing, dialog-path resolution and AbsolutePath
 * are seen to use the name's own bytes rather than Qt's decoding of them.
 */
#include "platform/pathNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates an empty file whose name is the given bytes, inside `folder`.
bool touchBytes(const QString& folder, const QByteArray& name) {
    // Uses ::open rather than QFile, so the name bytes reach the file system unchanged. Only the
    // folder part goes through QFile::encodeName. The file is created empty and closed at once,
    // and false means that either call failed.
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

} // namespace

// File names as bytes: text for the window and list files, and back to the very same bytes.
class TestPathNames : public QObject {
    Q_OBJECT
private slots:
    void bytesComeBackUnchanged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text"); // valid UTF-8: the same text as QString::fromUtf8
        QTest::addRow("ASCII") << QByteArray("/videos/clip 1.avi") << true;
        QTest::addRow("UTF-8") << QByteArray("/videos/caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x8e\xac.avi") << true;
        QTest::addRow("Latin-1") << QByteArray("/videos/caf\xe9.avi") << false;
        QTest::addRow("Windows-1252 quotes") << QByteArray("/share/\x93quoted\x94 \x80.mp4") << false;
        // Each of the 128 high bytes appears once, in ascending order, so no valid UTF-8 sequence
        // can form and the row is marked as not text.
        QTest::addRow("every high byte") << [] {
            QByteArray all("/");
            for (int b = 0x80; b <= 0xFF; ++b)
                all += char(b);
            return all;
        }() << false;
        QTest::addRow("a sequence cut short") << QByteArray("a\xe2\x82.avi") << false;
        QTest::addRow("an overlong slash") << QByteArray("a\xc0\xaf.avi") << false;
        QTest::addRow("a surrogate") << QByteArray("a\xed\xa0\x80.avi") << false;
        QTest::addRow("beyond U+10FFFF") << QByteArray("a\xf4\x90\x80\x80.avi") << false;
        // These bytes are well-formed UTF-8, yet the row is marked as not text. The helpers must
        // escape them like stray bytes, and the round trip must still return them exactly.
        QTest::addRow("UTF-8 of an escape character") << QByteArray("a\xef\x9e\x80\xef\x9f\xbf.avi") << false;
        // A single stray byte stands between two valid sequences, and it alone is enough to make
        // the whole name count as not text.
        QTest::addRow("valid next to stray") << QByteArray("\xc3\xa9\xe9\xc3\xa9") << false;
        QTest::addRow("empty") << QByteArray() << true;
    }
    void bytesComeBackUnchanged() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        const QString path = PathFromBytes(bytes);
        QCOMPARE(PathToBytes(path), bytes);
        // HasStrayBytes is expected to be the exact negation of the row's text flag.
        QCOMPARE(HasStrayBytes(path), !text);
        if (text) {
            QCOMPARE(path, QString::fromUtf8(bytes));
            QCOMPARE(PathForDisplay(path), path);
        }
        // Every character is one that XML can hold, and the text survives UTF-8 (a list file).
        for (char32_t c : path.toUcs4())
            QVERIFY((c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                    (c >= 0x10000 && c <= 0x10FFFF));
        // Together with the character ranges checked above, this shows that the escaped form is
        // made of ordinary characters, with no lone surrogate that a UTF-8 round trip would lose.
        QCOMPARE(QString::fromUtf8(path.toUtf8()), path);
        // The file-name value keeps the bytes through each of its ways.
        const TFileName name = TFileName::FromBytes(bytes);
        QCOMPARE(name.Text(), path);
        QCOMPARE(TFileName::FromText(name.Text()), name);
        QCOMPARE(TFileName::FromListText(name.ListText()), name);
        QCOMPARE(name.Display(), PathForDisplay(path));
        // AsFolder adds one slash unless the bytes are empty or already end in one. For example,
        // "/videos/clip 1.avi" becomes "/videos/clip 1.avi/".
        QCOMPARE(name.AsFolder().Bytes(), bytes.isEmpty() || bytes.endsWith('/') ? bytes : bytes + '/');
        // Shown with one replacement character for each stray byte, never the escape characters.
        const QString shown = PathForDisplay(path);
        // The display form holds no escapes at all, only replacement characters, which
        // HasStrayBytes does not count.
        QVERIFY(!HasStrayBytes(shown));
        if (!text)
            QVERIFY(shown.contains(QChar::ReplacementCharacter));
    }

    void latin1NameIsReadable() {
        const QString path = PathFromBytes("/videos/caf\xe9.avi");
        // The one stray byte becomes exactly one QChar, so the path has the same 16 characters as
        // "/videos/caf?.avi".
        QCOMPARE(path.size(), QStringLiteral("/videos/caf?.avi").size());
        QCOMPARE(PathForDisplay(path), QStringLiteral("/videos/caf\uFFFD.avi"));
    }

    // The file system is asked with the name's own bytes.
    void fileSystemQuestionsUseTheBytes() {
        QTemporaryDir dir;
        QVERIFY(touchBytes(dir.path(), "caf\xe9.avi"));
        // The folder name holds stray bytes too, so both the file path and the folder path below
        // are escaped texts.
        QVERIFY(::mkdir((QFile::encodeName(dir.path()) + "/d\xe9p\xf4t").constData(), 0755) == 0);
        const QString file = dir.path() + u'/' + PathFromBytes("caf\xe9.avi");
        const QString folder = dir.path() + u'/' + PathFromBytes("d\xe9p\xf4t");
        QVERIFY(PathExists(file) && PathIsFile(file) && !PathIsDir(file));
        QVERIFY(PathExists(folder) && PathIsDir(folder) && !PathIsFile(folder));
        // The display text differs from the escaped path, so asking the file system with it finds
        // nothing.
        QVERIFY(!PathExists(PathForDisplay(file)));
        QStringList entries = FolderEntries(dir.path());
        entries.sort();
        // FolderEntries returns bare names. mid strips the temporary folder and its slash so that
        // both sides compare as names.
        QCOMPARE(entries, QStringList({file.mid(dir.path().size() + 1), folder.mid(dir.path().size() + 1)}));
        QVERIFY(FolderEntries(dir.path() + QStringLiteral("/none")).isEmpty());

        // What a Qt file dialog hands back leads to the file again.
        const QString shown = QFile::decodeName(QFile::encodeName(dir.path()) + "/d\xe9p\xf4t");
        // The file is made through PathToBytes(folder), so it lands inside the oddly named folder.
        // shownFile is the path a Qt dialog would report for it, decoded the way Qt decodes names.
        QVERIFY(::close(::open((PathToBytes(folder) + "/\xe9t\xe9.mp4").constData(), O_WRONLY | O_CREAT,
                               0644)) == 0);
        const QString shownFile = shown + u'/' + QFile::decodeName("\xe9t\xe9.mp4");
        QCOMPARE(PathToBytes(ResolveShownPath(shownFile)), PathToBytes(folder) + "/\xe9t\xe9.mp4");
        // Two entries that Qt shows alike: no guess.
        QVERIFY(::close(::open((PathToBytes(folder) + "/\xe8t\xe9.mp4").constData(), O_WRONLY | O_CREAT,
                               0644)) == 0);
        // Once a second entry decodes to the same text in Qt, ResolveShownPath returns its input
        // unchanged rather than choose one. A plain ASCII path also comes back as it was.
        QCOMPARE(ResolveShownPath(shownFile), shownFile);
        QCOMPARE(ResolveShownPath(dir.path() + QStringLiteral("/plain.avi")),
                 dir.path() + QStringLiteral("/plain.avi"));
    }

    void absolutePathTakesTheCurrentFolderAsBytes() {
        QTemporaryDir dir;
        const QByteArray odd = QFile::encodeName(dir.path()) + "/r\xe9pertoire";
        QVERIFY(::mkdir(odd.constData(), 0755) == 0);
        const QString previous = QDir::currentPath();
        // chdir with the raw bytes makes the current folder one that Qt cannot decode exactly. The
        // previous folder is restored before any comparison, so a failing check does not leave the
        // process there.
        QVERIFY(::chdir(odd.constData()) == 0);
        const QString absolute = AbsolutePath(QStringLiteral("./a/../clip.avi"));
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(PathToBytes(absolute), odd + "/clip.avi");
        // For a path that is already absolute, only dot components and the trailing slash go.
        QCOMPARE(AbsolutePath(QStringLiteral("/x/./y/")), QStringLiteral("/x/y"));
    }
};

QTEST_GUILESS_MAIN(TestPathNames)
#include "tst_pathNames.moc"
