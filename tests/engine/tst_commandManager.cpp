/*
 * Tests TCommandManager, which reads an XML catalogue of output formats in which each child of the
 * root gives a format name, encoder parameters and a file extension, looked up by position. Each
 * test writes a catalogue into a temporary folder with writeFile and builds a manager either from
 * an explicit path or from the program folder chosen with SetProgramFolderOverride. It then checks
 * FormatNames, GetParams, GetExt and IsValidIndex. The override is set just before a default
 * construction and cleared just after, so no later test inherits it. Other cases cover paths that
 * are not regular files, a user catalogue found through XDG_CONFIG_HOME, and malformed XML raising
 * EXmlError.
 */
#include "engine/commandManager.h"
#include "platform/errors.h"
#include "platform/programFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes content to name inside dir and returns the full path. The default name "command" is the
// file the default constructor reads from the program folder, as
// defaultConstructorReadsTheProgramFolder shows. A failed or short write stops the whole run
// through qFatal, so no test ever reads a partial catalogue.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content, const QString& name = "command") {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Builds one indented entry with CRLF line ends. The whitespace between entries therefore appears
// in the documents, and entriesAreReadInFileOrder shows that such whitespace-only text yields no
// entry.
QByteArray entry(const QByteArray& format, const QByteArray& params, const QByteArray& ext) {
    return "  <entry>\r\n    <format>" + format + "</format>\r\n    <params>" + params +
           "</params>\r\n    <ext>" + ext + "</ext>\r\n  </entry>\r\n";
}

} // namespace

class TestCommandManager : public QObject {
    Q_OBJECT
private slots:
    // Duplicate format names stay separate entries and indexes follow file order, so index 1 is
    // the second "MP4" entry, the one with libx265.
    void entriesAreReadInFileOrder() {
        QTemporaryDir dir;
        const QString path =
            writeFile(dir, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<formats>\r\n" +
                               entry("MP4", "-nostdin -n -c:v libx264", "mp4") +
                               entry("MP4", "-nostdin -n -c:v libx265", "mp4") +
                               entry("WebM", "-nostdin -n -c:v libvpx-vp9", "webm") + "</formats>\r\n");
        TCommandManager catalogue(path);
        QCOMPARE(catalogue.FormatNames(), QStringList({"MP4", "MP4", "WebM"}));
        QCOMPARE(catalogue.GetParams(2), QByteArray("-nostdin -n -c:v libvpx-vp9"));
        QCOMPARE(catalogue.GetExt(1), QByteArray("mp4"));
        QCOMPARE(catalogue.GetParams(1), QByteArray("-nostdin -n -c:v libx265"));
    }

    // Each row is one entry, read as format index 0 of a catalogue.
    void entryElementsAreFoundByName_data() {
        QTest::addColumn<QByteArray>("entryXml");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QByteArray>("ext");
        // Child names match without regard to letter case, even when a start tag and its end tag
        // differ in case, as in <Params>…</pArAmS>. The root and entry element names are never
        // checked.
        QTest::addRow("capitals and mixed case")
            << QByteArray("<Entry><FORMAT>A</FORMAT><Params>-x</pArAmS><EXT>mkv</ext></Entry>") << "A"
            << QByteArray("-x") << QByteArray("mkv");
        // Children may come in any order, because each is found by its name and not by its
        // position.
        QTest::addRow("order ext, params, format")
            << QByteArray("<e><ext>avi</ext><params>-y</params><format>B</format></e>") << "B"
            << QByteArray("-y") << QByteArray("avi");
        // When a child repeats, the later one wins, so ext reads "two". The empty <params/> gives
        // an empty QByteArray.
        QTest::addRow("second ext counts")
            << QByteArray("<e><format>C</format><params/><ext>one</ext><ext>two</ext></e>") << "C"
            << QByteArray() << QByteArray("two");
        // Entity references are decoded in both the name and the parameters, so "&amp;" becomes
        // "&".
        QTest::addRow("ampersand decoded")
            << QByteArray(
                   "<e><format>D &amp; E</format><params>-metadata title=a&amp;b</params><ext>mp4</ext></e>")
            << "D & E" << QByteArray("-metadata title=a&b") << QByteArray("mp4");
        // Unknown children before or after the three known ones leave the values unchanged.
        QTest::addRow("other children ignored")
            << QByteArray("<e><note>x</note><format>F</format><params>-z</params><ext>ts</ext><extra/></e>")
            << "F" << QByteArray("-z") << QByteArray("ts");
        // An absent child gives an empty value rather than an error, and this holds for the name
        // as well as the extension.
        QTest::addRow("missing elements read as empty")
            << QByteArray("<e><params>-q</params></e>") << "" << QByteArray("-q") << QByteArray();
        // The raw bytes and the two numeric references are both expected to give the same
        // characters in the name.
        QTest::addRow("utf-8 name") << QByteArray(
                                           "<e><format>Vid\xC3\xA9o &#xC3;&#xA9;</format><ext>x</ext></e>")
                                    << QString::fromUtf8("Vid\xC3\xA9o \xC3\xA9") << QByteArray()
                                    << QByteArray("x");
    }
    // Wraps the row's entry in a one-child root, so that the entry is the catalogue's only entry
    // and sits at index 0.
    void entryElementsAreFoundByName() {
        QFETCH(QByteArray, entryXml);
        QFETCH(QString, format);
        QFETCH(QByteArray, params);
        QFETCH(QByteArray, ext);
        QTemporaryDir dir;
        TCommandManager catalogue(writeFile(dir, "<list>" + entryXml + "</list>"));
        QCOMPARE(catalogue.FormatNames(), QStringList({format}));
        QCOMPARE(catalogue.GetParams(0), params);
        QCOMPARE(catalogue.GetExt(0), ext);
    }

    // A comment or text inside the root is an entry too, so positions keep matching format indexes.
    void nonElementEntriesKeepPositions() {
        QTemporaryDir dir;
        TCommandManager catalogue(writeFile(dir, "<formats>\r\n  <!-- video -->\r\n" +
                                                     entry("A", "-a", "mp4") + "  stray text\r\n" +
                                                     entry("B", "-b", "mkv") + "</formats>"));
        // The comment takes index 0 and the stray text index 2, both with empty names, so B keeps
        // index 3. The CRLF-and-space runs between the elements give no entries.
        QCOMPARE(catalogue.FormatNames(), QStringList({"", "A", "", "B"}));
        QCOMPARE(catalogue.GetParams(3), QByteArray("-b"));
        QCOMPARE(catalogue.GetExt(0), QByteArray());
        // Index 0 is valid although it holds only a comment, because validity depends on the
        // position alone.
        QVERIFY(catalogue.IsValidIndex(0));
    }

    // Covers a negative index and indexes at and well past the size. With two entries, 2 is the
    // first index out of range.
    void indexOutsideTheCatalogueGivesEmptyText_data() {
        QTest::addColumn<qint32>("index");
        QTest::addRow("minus one") << -1;
        QTest::addRow("one past the end") << 2;
        QTest::addRow("far past the end") << 1000000;
    }
    void indexOutsideTheCatalogueGivesEmptyText() {
        QFETCH(qint32, index);
        QTemporaryDir dir;
        TCommandManager catalogue(
            writeFile(dir, "<f>" + entry("A", "-a", "mp4") + entry("B", "-b", "mkv") + "</f>"));
        QVERIFY(!catalogue.IsValidIndex(index));
        QCOMPARE(catalogue.GetParams(index), QByteArray());
        QCOMPARE(catalogue.GetExt(index), QByteArray());
        // Index 1, the last entry, is still valid, so the upper bound excludes only the size
        // itself.
        QVERIFY(catalogue.IsValidIndex(1));
    }

    // The override ends with "/" because it is used as a folder prefix. With no "command" file in
    // that folder, the manager is empty and nothing is thrown.
    void missingFileGivesAnEmptyCatalogue() {
        QTemporaryDir dir;
        SetProgramFolderOverride(dir.path() + "/");
        TCommandManager catalogue;
        // Cleared immediately after construction, so a failed check below cannot leave the
        // override in place for later tests.
        SetProgramFolderOverride({});
        QVERIFY(catalogue.FormatNames().isEmpty());
        QVERIFY(!catalogue.IsValidIndex(0));
        QCOMPARE(catalogue.GetParams(0), QByteArray());
    }

    void defaultConstructorReadsTheProgramFolder() {
        QTemporaryDir dir;
        writeFile(dir, "<f>" + entry("Only", "-o", "ogg") + "</f>");
        SetProgramFolderOverride(dir.path() + "/");
        TCommandManager catalogue;
        SetProgramFolderOverride({});
        QCOMPARE(catalogue.FormatNames(), QStringList({"Only"}));
    }

    // Only a regular file is a catalogue: anything else counts as no file, is not read and reports
    // nothing.
    void specialFilesCountAsAbsent_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("fifo") << "fifo";
        QTest::addRow("fifo with a writer") << "fifo+writer";
        QTest::addRow("folder") << "folder";
    }
    // Each kind of path is checked four ways: through the path constructor, through Load, which
    // must return false, and as the program folder's "command" read by the default constructor.
    void specialFilesCountAsAbsent() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("command");
        int writer = -1;
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
            // The folder holds its own "command" catalogue, so a reader that descended into the
            // folder would report "Inside".
            writeFile(dir, "<f>" + entry("Inside", "-i", "mp4") + "</f>", "command/command");
        } else {
            // A FIFO with no writer would block a plain open for reading, so this row checks that
            // the path is rejected before anything opens it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (kind == "fifo+writer") {
                // O_RDWR with O_NONBLOCK opens the FIFO without waiting for a reader. The pipe
                // then holds a complete catalogue, so an empty result proves the FIFO was refused
                // for its kind and not for lacking data.
                writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                QVERIFY(writer >= 0);
                const QByteArray xml = "<f>" + entry("Piped", "-p", "mp4") + "</f>";
                QCOMPARE(::write(writer, xml.constData(), size_t(xml.size())), ssize_t(xml.size()));
            }
        }
        TCommandManager catalogue(path);
        QVERIFY(catalogue.FormatNames().isEmpty());
        QVERIFY(!catalogue.Load(path));
        SetProgramFolderOverride(dir.path() + "/");
        TCommandManager shipped;
        SetProgramFolderOverride({});
        QVERIFY(shipped.FormatNames().isEmpty());
        // The writer stays open until every load above has run, so the data remains in the pipe
        // throughout.
        if (writer >= 0)
            ::close(writer);
    }

    // A user's own catalogue in $XDG_CONFIG_HOME/quelvid/command replaces the shipped one.
    void usersCatalogueReplacesTheShippedOne_data() {
        QTest::addColumn<QByteArray>("userFile"); // empty: none
        QTest::addColumn<bool>("userFolder");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("error");
        // Two entries under a different root name, so the result shows that the user's file is
        // read in place of the shipped one, not merged with it.
        const QByteArray own =
            "<mine>" + entry("Own one", "-o", "ogv") + entry("Own two", "-t", "ts") + "</mine>";
        QTest::addRow("no user catalogue") << QByteArray() << false << QStringList{"Shipped"} << QString();
        QTest::addRow("user catalogue") << own << false << QStringList{"Own one", "Own two"} << QString();
        // An empty user catalogue still replaces the shipped one, which gives an empty list rather
        // than "Shipped".
        QTest::addRow("empty user catalogue")
            << QByteArray("<formats/>") << false << QStringList{} << QString();
        // A malformed user file throws the XML reader's message and does not fall back to the
        // shipped catalogue.
        QTest::addRow("malformed user catalogue") << QByteArray("oops <formats/>") << false << QStringList{}
                                                  << "Invalid Document: Unexpected text in file prolog";
        // A folder at the user's path counts as no user catalogue, so the shipped one is read.
        QTest::addRow("folder named command is no catalogue")
            << QByteArray() << true << QStringList{"Shipped"} << QString();
    }
    void usersCatalogueReplacesTheShippedOne() {
        QFETCH(QByteArray, userFile);
        QFETCH(bool, userFolder);
        QFETCH(QStringList, names);
        QFETCH(QString, error);
        QTemporaryDir program, config;
        writeFile(program, "<f>" + entry("Shipped", "-s", "mp4") + "</f>");
        QVERIFY(QDir().mkpath(config.filePath("quelvid")));
        if (!userFile.isEmpty())
            writeFile(config, userFile, "quelvid/command");
        if (userFolder)
            QVERIFY(QDir().mkpath(config.filePath("quelvid/command")));
        // Both the value and whether the variable was set are saved, because qgetenv alone cannot
        // tell an unset variable from an empty one.
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        const bool hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        SetProgramFolderOverride(program.path() + "/");
        // The destructor runs however the function ends, including an early return from a failed
        // QCOMPARE, so the environment and the program folder are always restored for later tests.
        struct Restore {
            QByteArray previous;
            bool hadPrevious;
            ~Restore() {
                SetProgramFolderOverride({});
                if (hadPrevious)
                    qputenv("XDG_CONFIG_HOME", previous);
                else
                    qunsetenv("XDG_CONFIG_HOME");
            }
        } restore{previous, hadPrevious};
        // The user path is XDG_CONFIG_HOME followed by "quelvid/command".
        QCOMPARE(TCommandManager::UserCatalogueFile(), config.filePath("quelvid/command"));
        // Default construction either yields the expected names or throws. Reaching QVERIFY2 when
        // an error is expected fails the test.
        try {
            TCommandManager catalogue;
            QVERIFY2(error.isEmpty(), "no error");
            QCOMPARE(catalogue.FormatNames(), names);
        } catch (const EXmlError& e) {
            QCOMPARE(e.Message(), error);
        }
        // The controller's way: an empty catalogue, then LoadDefault, which may fail.
        TCommandManager catalogue{QString()};
        // LoadDefault returns true on success. On a malformed file it throws and leaves the
        // catalogue empty.
        if (error.isEmpty()) {
            QVERIFY(catalogue.LoadDefault());
            QCOMPARE(catalogue.FormatNames(), names);
        } else {
            QVERIFY_THROWS_EXCEPTION(EXmlError, catalogue.LoadDefault());
            QVERIFY(catalogue.FormatNames().isEmpty());
        }
    }

    void malformedFileRaisesTheReadersError() {
        QTemporaryDir dir;
        // Text before the root element makes the document malformed.
        const QString path = writeFile(dir, "oops <formats>");
        try {
            // The path constructor lets the reader's exception escape, so reaching QFAIL means
            // nothing was thrown.
            TCommandManager catalogue(path);
            QFAIL("no error");
        } catch (const EXmlError& e) {
            QCOMPARE(e.message(), QString("Invalid Document: Unexpected text in file prolog"));
        }
        // Start-up carries on with an empty catalogue after showing the error.
        TCommandManager catalogue{QString()};
        // Load on an existing manager throws as well, and afterwards the manager still answers
        // with an empty catalogue and empty parameters.
        QVERIFY_THROWS_EXCEPTION(EXmlError, catalogue.Load(path));
        QVERIFY(catalogue.FormatNames().isEmpty());
        QCOMPARE(catalogue.GetParams(0), QByteArray());
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QCoreApplication.
QTEST_APPLESS_MAIN(TestCommandManager)
#include "tst_commandManager.moc"
