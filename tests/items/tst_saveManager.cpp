/*
 * Tests TSaveManager, which writes the rows of a TVirtualStringTree to a list file with Export and
 * appends rows read from such a file with Import. addRow fills a node's TItemNodeData, and rows()
 * reads the tree back for comparison. Export tests compare exact bytes and check which files the
 * folder holds afterwards. Import tests cover hand-written XML, decoding and conversion errors,
 * special files and memory use. Permission tests rerun themselves as an unprivileged user when
 * started as root, and TFileSizeLimit makes writes fail as on a full disk.
 */
#include "items/saveManager.h"
#include "platform/errors.h"
#include "platform/widgets/VirtualStringTree.h"

#include "itemRows.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Appends one item node with NodeKind 1 and the given status, stWaiting unless the test asks
// otherwise, copying file name, format index and output folder from the row.
void addRow(TVirtualStringTree& tree, const Row& row, qint32 status = stWaiting) {
    PVirtualNode node = tree.AddChild();
    TItemNodeData* d = tree.GetNodeData(node);
    d->NodeKind = 1;
    d->Status = status;
    d->ItemData.FileName = row.fileName;
    d->ItemData.FormatIndex = row.formatIndex;
    d->ItemData.OutputFolder = row.outputFolder;
}

// A file that cannot be opened reads as "<unreadable>", which no expected content equals, so the
// comparison fails instead of matching an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write ends the run through qFatal, so no test goes on with a half-written input.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Makes every write beyond a few bytes fail, as on a full disk, for the life of the object.
class TFileSizeLimit {
public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // process; only the soft limit is lowered, and the hard one stays as it was.
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and then the earlier handler, so that later tests can write large
    // files again.
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit previous_{};
    void (*oldHandler_)(int) = nullptr;
};

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, Clang reports the sanitizer through __has_feature, and without
// either the build counts as plain.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Returns the first number after the field name in /proc/self/status, given there in kilobytes,
// times 1024; a line "VmHWM:   20480 kB" gives 20971520. Returns -1 when the file cannot be read
// or no line starts with the field.
qint64 StatusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
// Makes the peak resident memory (VmHWM) start again from the current one; false where the
// system does not allow it.
bool ResetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // The reset counts only if the one-byte write of "5" is accepted.
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Permissions mean nothing to root. As root, this runs the current test (and data row) again in a
// child process of an unprivileged user (setpriv), checks that the child passed it, and returns
// true: the caller then returns. Otherwise it returns false and the caller runs the check itself.
bool runsAsUnprivilegedChild() {
    // Not root: permissions are already enforced, so the caller runs the check itself.
    if (::geteuid() != 0)
        return false;
    // Without setpriv the test is skipped; returning true makes the caller stop after the skip.
    if (QStandardPaths::findExecutable("setpriv").isEmpty()) {
        QTest::qSkip("running as root without setpriv: permissions cannot be checked", __FILE__, __LINE__);
        return true;
    }
    // The function name, plus ":" and the data tag, selects this one row in the child run.
    QString test = QTest::currentTestFunction();
    if (QTest::currentDataTag())
        test += QStringLiteral(":") + QTest::currentDataTag();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                            QCoreApplication::applicationFilePath(), test});
    const bool finished = child.waitForFinished(60000);
    const QByteArray output = child.readAll();
    // The child must finish within 60 seconds with a normal exit, code 0 and a summary with no
    // failure and no skip, so a skip in the child does not count as a pass. Its whole output
    // becomes the failure message.
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains(" passed, 0 failed, 0 skipped");
    if (!passed)
        QTest::qFail(output.constData(), __FILE__, __LINE__);
    return true;
}

// The first line every export writes, CRLF included.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

} // namespace

// Lets QList<Row> serve as a data column fetched with QFETCH.
Q_DECLARE_METATYPE(Row)

class TestSaveManager : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // One row with an empty folder and one, stConverted, with a folder and non-ASCII characters;
    // both are written whatever their status. The layout is fixed: CRLF line ends, two spaces per
    // level, an empty folder as <path/>, & as &amp;, and each byte of a non-ASCII character as its
    // own numeric reference.
    void exportWritesTheListFileLayout() {
        TVirtualStringTree tree;
        addRow(tree, {"C:\\Videos\\holiday.avi", 0, ""});
        addRow(tree,
               {QString::fromUtf8("D:\\Film & Co\\\xC3\xBC"
                                  "ber.mpg"),
                3, "E:\\out\\"},
               stConverted);
        TSaveManager manager(&tree);
        const QString path = dir_.filePath("example.rfl");
        manager.Export(path);
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<list>\r\n"
                                    "  <item>\r\n"
                                    "    <filename>C:\\Videos\\holiday.avi</filename>\r\n"
                                    "    <format>0</format>\r\n"
                                    "    <path/>\r\n"
                                    "  </item>\r\n"
                                    "  <item>\r\n"
                                    "    <filename>D:\\Film &amp; Co\\&#xC3;&#xBC;ber.mpg</filename>\r\n"
                                    "    <format>3</format>\r\n"
                                    "    <path>E:\\out\\</path>\r\n"
                                    "  </item>\r\n"
                                    "</list>\r\n";
        QCOMPARE(readFile(path), expected);
        QCOMPARE(expected.size(), 291 + 6); // one more reference than with a single-byte code page
    }

    void handWrittenFilesImport_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<Row>>("expected");
        // Element names match without regard to case, even when start and end tag differ in case,
        // and the root's name is not checked.
        QTest::addRow("upper-case names and another root")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<LIST>\n <ITEM><FILENAME>/v/a.mp4</FILENAME><Format>2</FORMAT>"
                   "<PATH>/o/</path></ITEM>\n</LIST>\n")
            << QList<Row>{{"/v/a.mp4", 2, "/o/"}};
        // Order inside an item does not matter, a negative format is accepted, and an empty path
        // element gives an empty folder.
        QTest::addRow("elements in another order")
            << QByteArray(
                   "<list><item><path>/o/</path><format>-1</format><filename>/v/b.mkv</filename></item>"
                   "<item><format>4</format><filename>/v/c.mkv</filename><path></path></item></list>")
            << QList<Row>{{"/v/b.mkv", -1, "/o/"}, {"/v/c.mkv", 4, ""}};
        QTest::addRow("byte-order mark")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n  <item>\r\n"
                          "    <filename>/v/d.avi</filename>\r\n    <format>0</format>\r\n    <path/>\r\n  "
                          "</item>\r\n"
                          "</list>\r\n")
            << QList<Row>{{"/v/d.avi", 0, ""}};
        // Named entities are recognised in any case and numeric ones in decimal or hex. References
        // up to 0xFF are joined as bytes and read as UTF-8, as Export writes them, while larger
        // ones stand for whole characters. The unknown &nbsp; stays as literal text.
        QTest::addRow("entity variants")
            << QByteArray(
                   "<list><item><filename>/v/&AMP;&#38;&#x26;&Apos;&QUOT;&lt;&GT;&#xE4;&#xB8;&#xAD;&#x4E2D;"
                   "&#128512;&nbsp;.mp4</filename><format>1</format><path>/&#xc3;&#xbc;/</path></item></"
                   "list>")
            << QList<Row>{{QString::fromUtf8("/v/&&&'\"<>\xE4\xB8\xAD\xE4\xB8\xAD\xF0\x9F\x98\x80&nbsp;.mp4"),
                           1, QString::fromUtf8("/\xC3\xBC/")}};
        // Values are not trimmed: leading blanks and a trailing CRLF stay in the name, and a blank
        // path stays one blank.
        QTest::addRow("values keep their blanks")
            << QByteArray("<list><item><filename> /v/e.mp4\r\n</filename><format>1</format><path> "
                          "</path></item></list>")
            << QList<Row>{{" /v/e.mp4\r\n", 1, " "}};
        // Attributes, comments, unknown child elements and stray text are ignored, and the meta
        // element yields no row.
        QTest::addRow("attributes, comments and other elements")
            << QByteArray(
                   "<!-- saved by hand -->\n<list version=\"2\">\n  <!-- first -->\n  <item id='1'><filename "
                   "kind=\"video\">/v/f.mp4</filename><format>3</format><path/><note>x</note></item>\n"
                   "  <meta><title>not an item</title></meta>\n  stray text\n</list>")
            << QList<Row>{{"/v/f.mp4", 3, ""}};
        // When an item repeats an element, the last one wins.
        QTest::addRow("later duplicate counts")
            << QByteArray("<list><item><filename>/v/1</filename><filename>/v/2</filename><format>1</format>"
                          "<format>2</format></item></list>")
            << QList<Row>{{"/v/2", 2, ""}};
        // An empty root adds nothing and raises nothing.
        QTest::addRow("root without children") << QByteArray("<list/>") << QList<Row>{};
    }
    void handWrittenFilesImport() {
        QFETCH(QByteArray, file);
        QFETCH(QList<Row>, expected);
        const QString path = dir_.filePath("hand.rfl");
        writeFile(path, file);
        TVirtualStringTree tree;
        // The stFailed row already in the tree must stay first and keep its status; imported rows
        // are appended after it as stWaiting with NodeKind 1.
        addRow(tree, {"/v/existing.mp4", 0, ""}, stFailed);
        TSaveManager manager(&tree);
        manager.Import(path);
        const QList<Row> all = QList<Row>{{"/v/existing.mp4", 0, ""}} + expected;
        QCOMPARE(rows(tree), all);
        QCOMPARE(tree.GetNodeData(tree.GetFirst())->Status, stFailed);
        for (PVirtualNode n = tree.GetNextSibling(tree.GetFirst()); n; n = tree.GetNextSibling(n)) {
            QCOMPARE(tree.GetNodeData(n)->Status, stWaiting);
            QCOMPARE(tree.GetNodeData(n)->NodeKind, quint8(1));
        }
        // UpdateCount 0 shows that every update block Import opened was closed, and a model row
        // count equal to TotalCount shows the view saw the new rows.
        QCOMPARE(tree.UpdateCount(), 0);
        QCOMPARE(tree.model()->rowCount(), int(tree.TotalCount()));
    }

    void badFormatStopsAfterTheItemsBeforeIt_data() {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("message");
        // The second item's format element: text that is not a whole integer, blanks included, is
        // refused, and a missing element counts as empty text.
        QTest::addRow("letters") << QByteArray("<format>abc</format>")
                                 << "'abc' is not a valid integer value";
        QTest::addRow("blank") << QByteArray("<format> 1</format>") << "' 1' is not a valid integer value";
        QTest::addRow("missing") << QByteArray() << "'' is not a valid integer value";
        // &#0; and &#x00; decode to NUL characters, which must survive into the message.
        QTest::addRow("NUL byte keeps the whole text")
            << QByteArray("<format>1&#0;2&#x00;</format>")
            << QString("'1") + QChar(0) + "2" + QChar(0) + "' is not a valid integer value";
    }
    void badFormatStopsAfterTheItemsBeforeIt() {
        QFETCH(QByteArray, second);
        QFETCH(QString, message);
        const QString path = dir_.filePath("bad.rfl");
        // Three items with the bad format in the middle: the error stops the import at the second
        // item.
        writeFile(path, "<list><item><filename>/v/1.mp4</filename><format>1</format><path/></item>"
                        "<item><filename>/v/2.mp4</filename>" +
                            second +
                            "<path/></item>"
                            "<item><filename>/v/3.mp4</filename><format>3</format><path/></item></list>");
        TVirtualStringTree tree;
        TSaveManager manager(&tree);
        try {
            manager.Import(path);
            QFAIL("no error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), message);
            QCOMPARE(ErrorText(e), message);
            // Callers that know only std::exception see the whole text too, a NUL shown as a sign.
            QCOMPARE(QString::fromUtf8(e.what()), QString(message).replace(QChar(0), QChar(0x2400)));
        }
        // Unlike an XML error, a conversion error keeps the items read before it: the first row
        // stays, the third is never added, and the update count is back at 0.
        const QList<Row> first{{"/v/1.mp4", 1, ""}};
        QCOMPARE(rows(tree), first);
        QCOMPARE(tree.UpdateCount(), 0);
        QCOMPARE(tree.model()->rowCount(), 1);
    }

    void unreadableFilesAddNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Parser errors come as EXmlError, with the parser's text after "Invalid Document: ".
        QTest::addRow("text before the root")
            << QByteArray("hello <list/>") << "Invalid Document: Unexpected text in file prolog";
        QTest::addRow("truncated") << QByteArray(
                                          "<list><item><filename>/v/1.mp4</filename><format>1</format>")
                                   << "Invalid Document: Unexpected end of file";
        // The length 16 is given because the bytes contain NULs; the UTF-16 file with its
        // byte-order mark is refused, not read.
        QTest::addRow("utf-16") << QByteArray("\xFF\xFE<\0l\0i\0s\0t\0/\0>\0", 16)
                                << "Invalid Document: Invalid start tag";
        // Complete items before the error, over several read windows: none of them stays.
        QByteArray many = "<list>";
        // At least 20000 × 59 bytes, over 1 MB of complete items, before the end tag that does not
        // match.
        for (int i = 0; i < 20000; ++i)
            many +=
                "<item><filename>/v/" + QByteArray::number(i) + ".mp4</filename><format>1</format></item>";
        QTest::addRow("error after many items") << many + "</lost>"
                                                << "Invalid Document: End tag does not match start tag";
    }
    void unreadableFilesAddNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = dir_.filePath("broken.rfl");
        writeFile(path, content);
        TVirtualStringTree tree;
        addRow(tree, {"/v/a", 0, ""});
        TSaveManager manager(&tree);
        try {
            manager.Import(path);
            QFAIL("no error");
        } catch (const EXmlError& e) {
            QCOMPARE(e.message(), message);
        }
        // Every row of the failed import is taken away again; only the row from before stays.
        const QList<Row> kept{{"/v/a", 0, ""}};
        QCOMPARE(rows(tree), kept);
        QCOMPARE(tree.model()->rowCount(), 1);
    }

    // A huge file of NUL bytes (a sparse file here), or a list with such garbage around it, is read
    // through the read window: the memory taken does not grow with the file, and a NUL byte where
    // it cannot stand is refused at once.
    void nulGarbageIsReadInBoundedMemory_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("message"); // empty: the list's one item is added
        const QByteArray list = "<list>\r\n  <item>\r\n    <filename>/v/a.mp4</filename>\r\n"
                                "    <format>2</format>\r\n    <path/>\r\n  </item>\r\n</list>\r\n";
        // Each row places 256 MiB of hole between the before and after bytes.
        QTest::addRow("only NUL bytes")
            << QByteArray() << QByteArray() << "Invalid Document: No root element";
        QTest::addRow("list after NUL bytes") << QByteArray() << list << QString();
        QTest::addRow("list before NUL bytes") << list << QByteArray() << QString();
        QTest::addRow("NUL bytes in a file name") << QByteArray("<list><item><filename>/v/") << QByteArray()
                                                  << "Invalid Document: Invalid character in text";
    }
    void nulGarbageIsReadInBoundedMemory() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, message);
        // 256 MiB is sixteen times the 16 MiB the memory use may grow by.
        const qint64 garbage = qint64(256) << 20;
        const QString path = dir_.filePath("garbage.rfl");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(before), before.size());
            QVERIFY(file.resize(before.size() + garbage)); // a hole: NUL bytes that take no disk space
            // After resize the position is moved to the new end, so the after bytes follow the
            // hole.
            QVERIFY(file.seek(before.size() + garbage));
            QCOMPARE(file.write(after), after.size());
        }
        TVirtualStringTree tree;
        addRow(tree, {"/v/existing", 0, ""});
        TSaveManager manager(&tree);
        // If the peak can be reset, the current resident size is the baseline, since VmHWM now
        // starts from it; otherwise the peak reached so far is.
        const bool peakReset = ResetPeakMemory();
        const qint64 startPeak = StatusBytes(peakReset ? "VmRSS:" : "VmHWM:");
        QString error;
        try {
            manager.Import(path);
        } catch (const EXmlError& e) {
            error = e.message();
        }
        // Growth is measured first and the file removed before any check can stop the test, so the
        // huge file never stays behind.
        const qint64 grown = StatusBytes("VmHWM:") - startPeak;
        QFile::remove(path);
        QCOMPARE(error, message);
        QList<Row> expected{{"/v/existing", 0, ""}};
        // An empty message means the import succeeded, and the list's one item follows the
        // existing row.
        if (message.isEmpty())
            expected.append({"/v/a.mp4", 2, ""});
        QCOMPARE(rows(tree), expected);
        // AddressSanitizer keeps freed blocks in quarantine, so the bound only means something in a
        // plain build; the normal suite checks it.
        if (!kAddressSanitizer)
            QVERIFY2(grown < qint64(16) << 20, qPrintable(QString::number(grown)));
    }

    void missingOrUnopenableFiles() {
        TVirtualStringTree tree;
        TSaveManager manager(&tree);
        // A file that does not exist is no error: Import returns and adds nothing.
        manager.Import(dir_.filePath("does-not-exist.rfl"));
        QCOMPARE(tree.TotalCount(), 0u);
        const QString folder = dir_.filePath("folder.rfl");
        QVERIFY(QDir().mkpath(folder));
        try {
            // A folder with a list file's name, by contrast, raises EFOpenError with the system
            // reason.
            manager.Import(folder);
            QFAIL("no error");
        } catch (const EFOpenError& e) {
            QCOMPARE(e.message(), QString("Cannot open file \"%1\". Is a directory").arg(folder));
        }
        QCOMPARE(tree.TotalCount(), 0u);
    }

    // Nothing but a regular file is read: a FIFO, a device or a socket would block or never end.
    // Each is refused at once, nothing is read from it, and no row is added.
    void specialFilesAreRefusedAtOnce_data() {
        // The reason after the path: FIFOs and the device get "Not a regular file", while the
        // socket and the folder carry the system's own text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("fifo without a writer") << "fifo"
                                               << "Not a regular file";
        QTest::addRow("fifo with a writer and data") << "fifo+writer"
                                                     << "Not a regular file";
        QTest::addRow("character device") << "/dev/zero"
                                          << "Not a regular file";
        QTest::addRow("socket") << "socket"
                                << "No such device or address";
        QTest::addRow("folder") << "folder"
                                << "Is a directory";
    }
    void specialFilesAreRefusedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = kind;
        int writer = -1, socketFd = -1;
        const QByteArray list = "<list><item><filename>/v/a</filename><format>1</format></item></list>";
        if (kind.startsWith("fifo")) {
            path = dir.filePath("pipe.rfl");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (kind == "fifo+writer") {
                // On Linux, opening a FIFO read-write does not wait for a reader, and O_NONBLOCK
                // keeps the write from waiting; the descriptor stays open as the writer.
                writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                QVERIFY(writer >= 0);
                QCOMPARE(::write(writer, list.constData(), size_t(list.size())), ssize_t(list.size()));
            }
        } else if (kind == "socket") {
            path = dir.filePath("socket.rfl");
            socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            // The address was zeroed and the name must be shorter than sun_path, so the copy keeps
            // a terminating NUL.
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            // Listening makes the socket file a live endpoint.
            QCOMPARE(::listen(socketFd, 1), 0);
        } else if (kind == "folder") {
            path = dir.filePath("folder.rfl");
            QVERIFY(QDir().mkpath(path));
        }
        TVirtualStringTree tree;
        addRow(tree, {"/v/existing.mp4", 0, ""});
        TSaveManager manager(&tree);
        try {
            manager.Import(path);
            QFAIL("no error");
        } catch (const EFOpenError& e) {
            QCOMPARE(e.Message(), QString("Cannot open file \"%1\". %2").arg(path, reason));
        }
        // The existing row stays the only one, and no update block is left open.
        QCOMPARE(tree.TotalCount(), 1u);
        QCOMPARE(tree.UpdateCount(), 0);
        if (writer >= 0) {
            // The data is still in the pipe: the import read none of it.
            char back[256];
            // The writer descriptor was opened read-write, so it can read its own data back.
            QCOMPARE(::read(writer, back, sizeof back), ssize_t(list.size()));
            ::close(writer);
        }
        if (socketFd >= 0)
            ::close(socketFd);
    }

    // Names with markup characters and characters outside any single-byte code page come back as
    // they were; the file itself stays pure ASCII.
    void roundTripKeepsEveryName() {
        // Markup characters, non-ASCII names, the formats -1 and 2147483647, blanks and a tab, and
        // names that already look like entity references must all come back unchanged, so an &
        // that starts a reference is escaped too.
        const QList<Row> list{
            {"/v/Tom & Jerry's <best> \"cut\".mp4", 0, "/out/a&b/"},
            {QString::fromUtf8("/v/\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\xAC clip.mkv"), -1, ""},
            {QString::fromUtf8("/v/caf\xC3\xA9 \xC3\xBC\xC3\x9F.avi"), 2147483647,
             QString::fromUtf8("/\xF0\x9F\x93\x81/")},
            {"  /v/blanks and\ttab.mp4 ", 12, "C:\\out\\"},
            {"/v/a&amp;b.mp4", 3, "&#x41;"},
        };
        TVirtualStringTree tree;
        for (const Row& row : list)
            addRow(tree, row, stConverted);
        TSaveManager manager(&tree);
        const QString path = dir_.filePath("round.rfl");
        manager.Export(path);
        // Every byte of the written file must be below 128.
        for (char c : readFile(path))
            QVERIFY(static_cast<unsigned char>(c) < 128);
        TVirtualStringTree fresh;
        TSaveManager reader(&fresh);
        reader.Import(path);
        QCOMPARE(rows(fresh), list);
        // A second import appends a second copy; Import does not replace or merge rows.
        reader.Import(path);
        QCOMPARE(rows(fresh), list + list);
    }

    void exportAlwaysWritesTheListRoot() {
        const QString in = dir_.filePath("other.rfl");
        // The file read in uses other root and item names; its one row still comes in, and Export
        // writes list and item regardless, adding the empty <path/>.
        writeFile(in, "<files><entry><filename>/v/a</filename><format>1</format></entry></files>");
        TVirtualStringTree tree;
        TSaveManager manager(&tree);
        manager.Import(in);
        const QString out = dir_.filePath("other-out.rfl");
        manager.Export(out);
        QCOMPARE(readFile(out), kDeclaration +
                                    "<list>\r\n  <item>\r\n    <filename>/v/a</filename>\r\n    "
                                    "<format>1</format>\r\n    <path/>\r\n  </item>\r\n</list>\r\n");
    }

    void failedExportKeepsThePreviousFile() {
        const QString path = dir_.filePath("keep.rfl");
        TVirtualStringTree tree;
        addRow(tree, {"/v/first.mp4", 0, ""});
        TSaveManager manager(&tree);
        manager.Export(path);
        const QByteArray before = readFile(path);
        // 50 more rows make the new export far longer than the file written first.
        for (int i = 0; i < 50; ++i)
            addRow(tree, {QString("/v/%1.mp4").arg(i), i, "/out/"});
        {
            // Only 10 bytes more than the old file may be written, so the new export must fail
            // with "File too large".
            TFileSizeLimit full(before.size() + 10);
            try {
                manager.Export(path);
                QFAIL("no error");
            } catch (const EFCreateError& e) {
                QCOMPARE(e.message(), QString("Cannot create file \"%1\". File too large").arg(path));
            }
        }
        // The old file is unchanged, the tree keeps all 51 rows, and no other file whose name
        // starts with keep.rfl, hidden ones included, is left in the folder.
        QCOMPARE(readFile(path), before);
        QCOMPARE(tree.TotalCount(), 51u);
        QCOMPARE(QDir(dir_.path()).entryList({"keep.rfl*"}, QDir::Files | QDir::Hidden),
                 QStringList{"keep.rfl"});
    }

    void unwritableTargetIsReported_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // The expected reason for each target path.
        QTest::addRow("missing folder") << "no-such-folder/list.rfl"
                                        << "No such file or directory";
        QTest::addRow("name of a folder") << "a-folder.rfl"
                                          << "Is a directory";
        QTest::addRow("below a file") << "plain-file/list.rfl"
                                      << "Not a directory";
    }
    void unwritableTargetIsReported() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // A fresh folder per row, so the final listing holds only the folder and the plain file
        // set up here.
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("a-folder.rfl")));
        writeFile(dir.filePath("plain-file"), "x");
        const QString path = dir.filePath(target);
        TVirtualStringTree tree;
        addRow(tree, {"/v/a.mp4", 0, ""});
        TSaveManager manager(&tree);
        try {
            manager.Export(path);
            QFAIL("no error");
        } catch (const EFCreateError& e) {
            QCOMPARE(e.Message(), QString("Cannot create file \"%1\". %2").arg(path, reason));
        }
        // The failed export creates nothing and leaves the folder and the plain file as they were.
        QCOMPARE(tree.TotalCount(), 1u);
        QVERIFY(QFileInfo(dir.filePath("a-folder.rfl")).isDir());
        QCOMPARE(readFile(dir.filePath("plain-file")), QByteArray("x"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"a-folder.rfl", "plain-file"}));
    }

    // Permissions mean nothing to root: as root, each row runs again in a child process of an
    // unprivileged user (setpriv), which must pass it.
    void exportRespectsPermissions_data() {
        // A folder without write permission leaves only the existing file to write into. A
        // read-only list is refused whether the folder is writable or not, and a missing list
        // cannot be created in a read-only folder.
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<QString>("error"); // empty: the export succeeds
        QTest::addRow("fixed folder, writable list: rewritten in place")
            << false << true << true << QString();
        QTest::addRow("fixed folder, read-only list") << false << true << false << "Permission denied";
        QTest::addRow("fixed folder, no list") << false << false << false << "Permission denied";
        QTest::addRow("open folder, read-only list") << true << true << false << "Permission denied";
        QTest::addRow("open folder, writable list: replaced") << true << true << true << QString();
    }
    void exportRespectsPermissions() {
        // The child has already run this row, so the parent stops here.
        if (runsAsUnprivilegedChild())
            return;
        QFETCH(bool, folderWritable);
        QFETCH(bool, fileExists);
        QFETCH(bool, fileWritable);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString folder = dir.filePath("lists");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/list.rfl";
        const QByteArray old = kDeclaration + "<list/>\r\n";
        if (fileExists) {
            writeFile(path, old);
            QVERIFY(QFile::setPermissions(path, fileWritable ? QFile::ReadOwner | QFile::WriteOwner
                                                             : QFile::ReadOwner));
        }
        // Owner read and execute always, write only for the rows with a writable folder;
        // Permissions() is the empty set.
        const auto folderMode =
            QFile::ReadOwner | QFile::ExeOwner | (folderWritable ? QFile::WriteOwner : QFile::Permissions());
        QVERIFY(QFile::setPermissions(folder, folderMode));
        // Gives the folder back its write permission when the test function ends, failed checks
        // included, so QTemporaryDir can delete it.
        struct Restore {
            QString folder;
            ~Restore() {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        } restore{folder};

        TVirtualStringTree tree;
        addRow(tree, {"/v/new.mp4", 7, "/out/"});
        TSaveManager manager(&tree);
        try {
            manager.Export(path);
            // Fails only where an error was expected but Export succeeded.
            QVERIFY2(error.isEmpty(), "no error");
        } catch (const EFCreateError& e) {
            QCOMPARE(e.Message(), QString("Cannot create file \"%1\". %2").arg(path, error));
        }
        const QByteArray now = kDeclaration +
                               "<list>\r\n  <item>\r\n    <filename>/v/new.mp4</filename>\r\n    "
                               "<format>7</format>\r\n    <path>/out/</path>\r\n  </item>\r\n</list>\r\n";
        // Success leaves the new content; failure leaves the old file as it was, or no file where
        // none existed.
        if (error.isEmpty())
            QCOMPARE(readFile(path), now);
        else if (fileExists)
            QCOMPARE(readFile(path), old);
        else
            QVERIFY(!QFileInfo::exists(path));
        // Either way the folder holds no other file.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 fileExists ? QStringList{"list.rfl"} : QStringList{});
    }

    // A write cut short by the file-size limit (SIGXFSZ ignored, as the program does) is an error,
    // and a list rewritten in place reports it too.
    void fileSizeLimitIsAnErrorInPlaceToo() {
        if (runsAsUnprivilegedChild())
            return;
        QTemporaryDir dir;
        const QString folder = dir.filePath("lists");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/list.rfl";
        writeFile(path, kDeclaration + "<list/>\r\n");
        // A read-only folder leaves Export only the existing file to rewrite.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        TVirtualStringTree tree;
        for (int i = 0; i < 50; ++i)
            addRow(tree, {QString("/v/%1.mp4").arg(i), i, "/out/"});
        TSaveManager manager(&tree);
        {
            // 100 bytes is far less than 50 rows need, so the rewrite is cut short.
            TFileSizeLimit full(100);
            try {
                manager.Export(path);
                QFAIL("no error");
            } catch (const EFCreateError& e) {
                QCOMPARE(e.Message(), QString("Cannot create file \"%1\". File too large").arg(path));
            }
        }
        // Write permission comes back before QTemporaryDir removes the folder; the tree still
        // holds all 50 rows.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(tree.TotalCount(), 50u);
    }
};

QTEST_MAIN(TestSaveManager)
#include "tst_saveManager.moc"
