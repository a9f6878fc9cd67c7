/*
 * Tests of TSessionKeeper, which keeps an item list's state in a folder so that a later start can
 * take it up after a run that ended without Close. Each test builds a list in a temporary folder
 * and drives the keeper through ListChanging/ListChanged pairs, Flush, RunStarting, RowLaunched
 * and RowEnded. It then checks the folder's files (a lock holding the process id, plus numbered
 * list-N.rfl and outcomes-N files), or opens a second keeper on the same folder and checks what
 * Restore brings back. The helpers in the anonymous namespace build rows and read and write the
 * folder's files.
 */
#include "engine/madeFile.h"
#include "platform/itemList.h"
#include "platform/listFile.h"
#include "platform/pathNames.h"
#include "shell/sessionKeeper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Appends rows as a command of the window does: one change around all of them.
void addRows(TSessionKeeper& keeper, TItemList& list, int count,
             const QString& stem = QStringLiteral("/v/clip")) {
    // ListChanging before the rows and ListChanged after them make the whole batch one change, so
    // writesTheListAfterChangesAsOne can count three batches as a single write.
    keeper.ListChanging();
    for (int i = 0; i < count; ++i) {
        TItemData item;
        // The number comes from the list's count before this row, so names carry on across calls:
        // three calls of two rows make clip0 to clip5, and the test reads clip5 back at index 5.
        item.FileName = stem + QString::number(list.TotalCount()) + QStringLiteral(".avi");
        item.FormatIndex = 1;
        item.OutputFolder = QStringLiteral("/out/");
        AppendItemRow(&list, std::move(item));
    }
    keeper.ListChanged();
}

// Hidden makes dot-files show up too, and QDir::Name sorts the result, which is why the expected
// lists put list-N.rfl before lock and lock before outcomes-N.
QStringList stateFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, and replacesTheListInOnePiece accepts an empty
    // list file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // Returns false on a short write as well as when the file cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file under a name of bytes (QFile would write the UTF-8 of its text instead).
bool writeBytesFile(const QByteArray& path, const QByteArray& content) {
    // fopen takes the path bytes as they are, so a name holding a tab and a lone high byte reaches
    // the file system unchanged.
    FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    // The file is closed even after a short write, and the result is true only if both the write
    // and the close succeed.
    return std::fclose(file) == 0 && written;
}

} // namespace

class TSessionKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void defaultFolderFollowsXdgStateHome();
    void writesTheListAfterChangesAsOne();
    void replacesTheListInOnePiece();
    void cleanCloseRemovesTheState();
    void leavesTheFolderOfAnotherRunningWindow();
    void restoresRowsByTheirOutcomes_data();
    void restoresRowsByTheirOutcomes();
    void ignoresOutcomesOfAnotherList();
    void keepsOutcomesThroughANewList();
    void restoredMessage_data();
    void restoredMessage();
};

// The saved value is put back at the end so later tests see the variable as it was; both expected
// folders end in a slash.
void TSessionKeeperTest::defaultFolderFollowsXdgStateHome() {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/somewhere/state");
    QCOMPARE(TSessionKeeper::DefaultFolder(), QStringLiteral("/somewhere/state/quelvid/"));
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(TSessionKeeper::DefaultFolder(), QDir::homePath() + QStringLiteral("/.local/state/quelvid/"));
    qputenv("XDG_STATE_HOME", saved);
}

void TSessionKeeperTest::writesTheListAfterChangesAsOne() {
    QTemporaryDir dir;
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    // A 50 ms delay lets the test wait for the timed write rather than force it with Flush.
    keeper.SetDelay(50);
    QVERIFY(keeper.Open());
    // Open on an empty folder finds nothing to take up and leaves only the lock, whose content is
    // this process's id and a newline.
    QVERIFY(!keeper.HasLeftOver());
    QCOMPARE(stateFiles(dir.path()), QStringList{QStringLiteral("lock")});
    QCOMPARE(readAll(dir.filePath(QStringLiteral("lock"))),
             QByteArray::number(QCoreApplication::applicationPid()) + '\n');

    QSignalSpy written(&keeper, &TSessionKeeper::Written);
    for (int i = 0; i < 3; ++i)
        addRows(keeper, list, 2);
    // Nothing is written while the changes go on.
    QVERIFY(keeper.WritePending());
    QCOMPARE(stateFiles(dir.path()), QStringList{QStringLiteral("lock")});
    // wait returns once Written is emitted; a count of one and generation 1 show that the three
    // batches were merged into one write.
    QVERIFY(written.wait());
    QCOMPARE(written.count(), 1);
    QCOMPARE(keeper.Generation(), quint64(1));
    QCOMPARE(stateFiles(dir.path()), (QStringList{QStringLiteral("list-1.rfl"), QStringLiteral("lock"),
                                                  QStringLiteral("outcomes-1")}));

    TPlainItemList back;
    // Reading the file back through TListFile shows that all six rows were written, with their
    // names and output folders.
    TListFile(&back).Import(dir.filePath(QStringLiteral("list-1.rfl")));
    QCOMPARE(back.TotalCount(), 6u);
    QCOMPARE(back.GetNodeData(back.NodeAt(5))->ItemData.FileName, QStringLiteral("/v/clip5.avi"));
    QCOMPARE(back.GetNodeData(back.NodeAt(5))->ItemData.OutputFolder, QStringLiteral("/out/"));

    // The next change makes the next version, and the one before goes.
    addRows(keeper, list, 1);
    // Flush writes at once; generation 2's files replace generation 1's, so after a finished write
    // the folder holds only one version.
    keeper.Flush();
    QCOMPARE(keeper.Generation(), quint64(2));
    QCOMPARE(stateFiles(dir.path()), (QStringList{QStringLiteral("list-2.rfl"), QStringLiteral("lock"),
                                                  QStringLiteral("outcomes-2")}));
}

void TSessionKeeperTest::replacesTheListInOnePiece() {
    QTemporaryDir dir;
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    // With no delay and 200000 rows, the next write takes long enough for the polling loop below
    // to look at the folder while it is under way.
    keeper.SetDelay(0);
    QVERIFY(keeper.Open());
    addRows(keeper, list, 200000);
    keeper.Flush();
    const QByteArray first = readAll(dir.filePath(QStringLiteral("list-1.rfl")));
    // A whole list file ends with this closing tag, so a file that ends with it was not cut short.
    QVERIFY(first.endsWith("</list>\r\n"));

    // While the next version is written, every list file in sight is whole.
    QSignalSpy written(&keeper, &TSessionKeeper::Written);
    addRows(keeper, list, 1);
    int looks = 0;
    // Polls the folder between event-loop turns until Written arrives, for at most 100000 looks; a
    // list file may be empty, but one with content must end with the tag.
    while (written.isEmpty() && looks < 100000) {
        for (const QString& name : stateFiles(dir.path()))
            if (name.startsWith(QStringLiteral("list-")) && name.endsWith(QStringLiteral(".rfl"))) {
                const QByteArray content = readAll(dir.filePath(name));
                QVERIFY2(content.isEmpty() || content.endsWith("</list>\r\n"), qPrintable(name));
            }
        QCoreApplication::processEvents();
        ++looks;
    }
    QCOMPARE(written.count(), 1);

    // A change during a write gives the write up; what is in place stays whole.
    addRows(keeper, list, 1);
    QCoreApplication::processEvents(); // the timer has gone off: the writer is under way
    // A second change arrives while the writer runs; every list file on disk must still end with
    // the closing tag.
    addRows(keeper, list, 1);
    for (const QString& name : stateFiles(dir.path()))
        if (name.startsWith(QStringLiteral("list-")))
            QVERIFY(readAll(dir.filePath(name)).endsWith("</list>\r\n"));
    keeper.Flush();
    TPlainItemList back;
    // After Flush, the current generation's file must hold every row, including the ones added
    // while the earlier write was given up.
    TListFile(&back).Import(dir.filePath(QStringLiteral("list-%1.rfl").arg(keeper.Generation())));
    QCOMPARE(back.TotalCount(), list.TotalCount());
}

void TSessionKeeperTest::cleanCloseRemovesTheState() {
    QTemporaryDir dir;
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    QVERIFY(keeper.Open());
    addRows(keeper, list, 3);
    keeper.Flush();
    // After the run starts and a launch is recorded for row 0, the folder holds three files: lock,
    // list and outcomes.
    keeper.RunStarting(false);
    keeper.RowLaunched({list.NodeAt(0), "/out/clip0.mp4", true, {}});
    QCOMPARE(stateFiles(dir.path()).size(), 3);
    // Close is still expected to leave the folder empty while a change is waiting to be written.
    addRows(keeper, list, 1); // a write pending at the close
    keeper.Close();
    QVERIFY(stateFiles(dir.path()).isEmpty());

    // The next start finds nothing to take up.
    TPlainItemList next;
    // A second keeper on the same folder then finds no left-over state.
    TSessionKeeper again(&next, dir.path());
    QVERIFY(again.Open());
    QVERIFY(!again.HasLeftOver());
}

void TSessionKeeperTest::leavesTheFolderOfAnotherRunningWindow() {
    QTemporaryDir dir;
    // A process of this very program that is not us: the test itself, forked.
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    QVERIFY(child > 0);
    QVERIFY(TSessionKeeper::IsRunningQuelvid(child));
    // The lock names the child, as if another window owned the folder and its list.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("lock")), QByteArray::number(child) + '\n'));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("list-1.rfl")), "<list/>"));
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    // Open refuses while the lock's process runs, and the keeper stays inactive.
    QVERIFY(!keeper.Open());
    QVERIFY(!keeper.Active());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    QVERIFY(!TSessionKeeper::IsRunningQuelvid(child));
    // The refused Open left the other process's lock untouched.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("lock"))), QByteArray::number(child) + '\n');
    // Now it is gone: its list is there to take up.
    QVERIFY(keeper.Open());
    QVERIFY(keeper.HasLeftOver());
}

// How row 2 of 3 stood when the session ended.
enum class TCutOff {
    Converted,
    Failed,
    Stopped,
    RunningOurs,
    RunningNotOurs,
    RunningRemade,    // made by the conversion, then removed and made again by another program
    RunningUnrelated, // a file made by a conversion, but named by a row that could never have made it
    // Row 2 was never launched, so the journal holds nothing for it.
    NotReached
};
// Registering TCutOff lets it serve as a column type in the QTest data table.
Q_DECLARE_METATYPE(TCutOff)

void TSessionKeeperTest::restoresRowsByTheirOutcomes_data() {
    QTest::addColumn<TCutOff>("cutOff");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("outputStays");
    QTest::addColumn<quint32>("left");
    // Columns give row 2's restored status, its reason, whether its output file still exists
    // afterwards, and how many rows are left: 1 when row 2 was converted, otherwise 2.
    QTest::newRow("converted") << TCutOff::Converted << int(stConverted) << QString() << true << 1u;
    // The reason holds a tab, to check that the outcomes file keeps it.
    QTest::newRow("failed") << TCutOff::Failed << int(stFailed) << QStringLiteral("Invalid data\tfound")
                            << false << 2u;
    QTest::newRow("stopped") << TCutOff::Stopped << int(stFailed) << QStringLiteral("stopped") << true << 2u;
    QTest::newRow("running, output made by us")
        << TCutOff::RunningOurs << int(stWaiting) << QString() << false << 2u;
    QTest::newRow("running, a file was there before")
        << TCutOff::RunningNotOurs << int(stWaiting) << QString() << true << 2u;
    QTest::newRow("running, the output made again since")
        << TCutOff::RunningRemade << int(stWaiting) << QString() << true << 2u;
    QTest::newRow("running, the journal names a file the row never made")
        << TCutOff::RunningUnrelated << int(stWaiting) << QString() << true << 2u;
    QTest::newRow("not reached") << TCutOff::NotReached << int(stWaiting) << QString() << false << 2u;
}

void TSessionKeeperTest::restoresRowsByTheirOutcomes() {
    QFETCH(TCutOff, cutOff);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(bool, outputStays);
    QFETCH(quint32, left);
    QTemporaryDir dir, outputs;
    // A name that is not UTF-8 and holds a tab.
    const QByteArray output = QFile::encodeName(outputs.path()) +
                              (cutOff == TCutOff::RunningUnrelated ? "/thesis.odt" : "/clip\t\xe9.mp4");
    const QByteArray firstOutput = QFile::encodeName(outputs.path()) + "/clip0.mp4";
    {
        TPlainItemList list;
        // The keeper is destroyed at the end of this block without Close, which the test treats as
        // a session that did not end properly.
        auto keeper = std::make_unique<TSessionKeeper>(&list, dir.path());
        QVERIFY(keeper->Open());
        addRows(*keeper, list, 3);
        keeper->ListChanging();
        TItemData& second = list.NodeAt(1)->Data.ItemData;
        second.FileName = PathFromBytes("/v/clip\t\xe9.avi");
        second.OutputFolder = outputs.path() + u'/';
        keeper->ListChanged();
        // Flushing before the run makes list-1.rfl, which is why the restored keeper still reports
        // generation 1.
        keeper->Flush();
        keeper->RunStarting(false);
        // Row 1 converted.
        PVirtualNode first = list.NodeAt(0);
        keeper->RowLaunched({first, firstOutput, true, {}});
        // The output is written after RowLaunched, and the outcome and status are set before
        // RowEnded, in the order a conversion follows.
        QVERIFY(writeBytesFile(firstOutput, "video"));
        first->Data.ItemData.Outcome.GetOrCreate().OutputFile = PathFromBytes(firstOutput);
        first->Data.Status = stConverted;
        keeper->RowEnded({first, TCommand::TEnd::Converted, 1.0, true, {}});
        // Row 2 as the case has it.
        PVirtualNode row = list.NodeAt(1);
        if (cutOff != TCutOff::NotReached) {
            // For RunningNotOurs no TMadeFile is created and the launch reports the file as not
            // ours; the restore must then keep the file.
            const bool ours = cutOff != TCutOff::RunningNotOurs;
            TMadeFile made;
            if (ours)
                made = TMadeFile::Create(output);
            QVERIFY(writeBytesFile(output, "partial"));
            made.Release();
            keeper->RowLaunched({row, output, ours, made.Record()});
            // Removing and rewriting the file after the launch leaves a file at the same path that
            // this conversion did not make; the restore must keep it and name it in LeftAlone.
            if (cutOff == TCutOff::RunningRemade) {
                QVERIFY(::unlink(output.constData()) == 0);
                QVERIFY(writeBytesFile(output, "a complete file made by other means"));
            }
            TItemOutcome& outcome = row->Data.ItemData.Outcome.GetOrCreate();
            outcome.OutputFile = PathFromBytes(output);
            const auto end = cutOff == TCutOff::Converted ? TCommand::TEnd::Converted
                             : cutOff == TCutOff::Stopped ? TCommand::TEnd::Stopped
                                                          : TCommand::TEnd::Failed;
            // Only failed and stopped rows get a reason; the running cases fall to the Failed end
            // but never reach RowEnded.
            if (end != TCommand::TEnd::Converted)
                outcome.SetFailure(reason, "details");
            if (cutOff == TCutOff::Failed)
                ::unlink(output.constData()); // the driver removes a failed row's output
            // The running cases skip RowEnded, so the journal holds a launch with no end.
            if (cutOff == TCutOff::Converted || cutOff == TCutOff::Failed || cutOff == TCutOff::Stopped)
                keeper->RowEnded({row, end, 1.0, ours, made.Record()});
        }
        // The session ends here, unchosen: no Close.
    }
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    QVERIFY(keeper.Open());
    QVERIFY(keeper.HasLeftOver());
    // Restore rebuilds the list from the folder's list and outcomes files.
    const TSessionKeeper::TRestored restored = keeper.Restore();
    QCOMPARE(restored.Rows, 3u);
    // Left counts rows still to convert: 3 rows minus 1 converted gives 2, or 1 when row 2 was
    // converted too.
    QCOMPARE(restored.Left(), left);
    QCOMPARE(list.TotalCount(), 3u);
    const TItemNodeData* first = list.GetNodeData(list.NodeAt(0));
    QCOMPARE(first->Status, int(stConverted));
    QCOMPARE(first->ItemData.Outcome->OutputFile, PathFromBytes(firstOutput));
    const TItemNodeData* row = list.GetNodeData(list.NodeAt(1));
    QCOMPARE(row->Status, status);
    // A row restored as waiting has no outcome, while an ended row keeps its output path and
    // reason.
    if (status == stWaiting) {
        QVERIFY(!row->ItemData.Outcome);
    } else {
        QCOMPARE(row->ItemData.Outcome->OutputFile, PathFromBytes(output));
        QCOMPARE(row->ItemData.Outcome->Reason(), reason);
    }
    // The Failed case removed its output itself and NotReached never made one, so only the other
    // cases check the file; for RunningOurs the partial file must be gone.
    if (cutOff != TCutOff::NotReached && cutOff != TCutOff::Failed)
        QCOMPARE(PathExists(PathFromBytes(output)), outputStays);
    // What was kept although the journal named it as a partial output of ours is named.
    const bool leftAlone = cutOff == TCutOff::RunningRemade || cutOff == TCutOff::RunningUnrelated;
    QCOMPARE(restored.LeftAlone, leftAlone ? QStringList{PathFromBytes(output)} : QStringList());
    // The message shows the path in its display form only when a file was left alone.
    QCOMPARE(TSessionKeeper::RestoredMessage(restored).contains(PathForDisplay(PathFromBytes(output))),
             leftAlone);
    QCOMPARE(list.GetNodeData(list.NodeAt(2))->Status, int(stWaiting));
    QVERIFY(PathExists(PathFromBytes(firstOutput)));
    // The list taken up is the one on disk: nothing new is written for it.
    QCOMPARE(keeper.Generation(), quint64(1));
    QVERIFY(!keeper.WritePending());
}

void TSessionKeeperTest::ignoresOutcomesOfAnotherList() {
    QTemporaryDir dir;
    // The lock names a process id that the test expects not to be running, so Open takes up the
    // folder.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("lock")), "999999999\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("list-1.rfl")),
                      "<list><item><filename>/v/old.avi</filename><format>0</format><path/></item></list>"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("list-2.rfl")),
                      "<list><item><filename>/v/a.avi</filename><format>0</format><path/></item>"
                      "<item><filename>/v/b.avi</filename><format>0</format><path/></item></list>"));
    // Lines of version 1 in the outcomes of version 2, and a line cut short.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("outcomes-2")),
                      "1\t0\tend\tconverted\t1\t/out/a.mp4\t\n2\t1\tend\tconverted\t1\t/out/b.mp4\t\n"
                      "2\t0\tend\tconv"));
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    QVERIFY(keeper.Open());
    QVERIFY(keeper.HasLeftOver());
    const TSessionKeeper::TRestored restored = keeper.Restore();
    // Only list-2.rfl is taken up, giving two rows; the version-1 line and the cut-off line are
    // skipped, so only b.avi counts as converted and a.avi stays waiting.
    QCOMPARE(restored.Rows, 2u);
    QCOMPARE(restored.Converted, 1u);
    QCOMPARE(list.GetNodeData(list.NodeAt(0))->ItemData.FileName, QStringLiteral("/v/a.avi"));
    QCOMPARE(list.GetNodeData(list.NodeAt(0))->Status, int(stWaiting));
    QCOMPARE(list.GetNodeData(list.NodeAt(1))->Status, int(stConverted));
    // The generation follows the list that was taken up, 2.
    QCOMPARE(keeper.Generation(), quint64(2));
}

void TSessionKeeperTest::keepsOutcomesThroughANewList() {
    // Rows that were converted stay converted when the list changes afterwards (files handed on
    // the command line after a restore, say).
    QTemporaryDir dir;
    {
        TPlainItemList list;
        TSessionKeeper keeper(&list, dir.path());
        QVERIFY(keeper.Open());
        addRows(keeper, list, 2);
        keeper.Flush();
        PVirtualNode first = list.NodeAt(0);
        // Status and outcome are set straight on the nodes after Flush, without a change pair; the
        // next addRows must write them into generation 2.
        first->Data.Status = stConverted;
        first->Data.ItemData.Outcome.GetOrCreate().OutputFile = QStringLiteral("/out/a.mp4");
        PVirtualNode second = list.NodeAt(1);
        second->Data.Status = stFailed;
        // A reason with a newline checks that line breaks survive the outcomes file.
        second->Data.ItemData.Outcome.GetOrCreate().SetFailure(QStringLiteral("broken\nfile"), {});
        addRows(keeper, list, 1);
        keeper.Flush();
        QCOMPARE(keeper.Generation(), quint64(2));
    }
    TPlainItemList list;
    TSessionKeeper keeper(&list, dir.path());
    QVERIFY(keeper.Open());
    const TSessionKeeper::TRestored restored = keeper.Restore();
    // The restore takes up generation 2: two rows with their outcomes and one new waiting row.
    QCOMPARE(restored.Rows, 3u);
    QCOMPARE(restored.Converted, 1u);
    QCOMPARE(restored.Failed, 1u);
    QCOMPARE(list.GetNodeData(list.NodeAt(0))->ItemData.Outcome->OutputFile, QStringLiteral("/out/a.mp4"));
    QCOMPARE(list.GetNodeData(list.NodeAt(1))->ItemData.Outcome->Reason(), QStringLiteral("broken\nfile"));
    QCOMPARE(list.GetNodeData(list.NodeAt(2))->Status, int(stWaiting));
}

void TSessionKeeperTest::restoredMessage_data() {
    QTest::addColumn<quint32>("rows");
    QTest::addColumn<quint32>("converted");
    QTest::addColumn<QString>("text");
    // Each expected text starts with this sentence, and the rest depends on how many rows are
    // left.
    const QString head = QStringLiteral("Quelvid did not close properly the last time it ran. ");
    // Six rows with two converted leave 4 (plural wording); five converted leave 1, which switches
    // to "is" and "it"; with none left, a different sentence is used.
    QTest::newRow("4 of 6") << 6u << 2u
                            << head +
                                   QStringLiteral("Its list is back: 4 of 6 files are left to convert, and "
                                                  "Convert goes on with them.");
    QTest::newRow("1 of 6") << 6u << 5u
                            << head + QStringLiteral("Its list is back: 1 of 6 files is left to convert, and "
                                                     "Convert goes on with it.");
    QTest::newRow("all done") << 3u << 3u
                              << head + QStringLiteral(
                                            "Its list of 3 files is back, and all of them were converted.");
}

void TSessionKeeperTest::restoredMessage() {
    QFETCH(quint32, rows);
    QFETCH(quint32, converted);
    QFETCH(QString, text);
    // Only Rows and Converted are set, since the message counts what is left from these two.
    TSessionKeeper::TRestored restored;
    restored.Rows = rows;
    restored.Converted = converted;
    QCOMPARE(TSessionKeeper::RestoredMessage(restored), text);
}

// QTEST_GUILESS_MAIN gives a QCoreApplication, whose event loop QSignalSpy::wait and processEvents
// need for the keeper's timer.
QTEST_GUILESS_MAIN(TSessionKeeperTest)
#include "tst_sessionKeeper.moc"
