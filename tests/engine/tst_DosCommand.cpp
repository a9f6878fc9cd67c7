/*
 * Tests the process runner TDosCommand against fixture scripts and helper programs: how child
 * output is cut into lines for OnNewLine, what OnTerminated reports, how Stop, time-outs and
 * destroying the runner end the child and its process group, and what LastUsage tells about memory
 * and the ending signal. TRecorder flattens the events into one string list so whole sequences can
 * be compared, and the helpers in the anonymous namespace read /proc to see which processes run,
 * which lie below a pid and how high this process's memory peaked. Tests wait with QTRY macros,
 * which run the event loop while they poll. Some tests change process-wide state (signal mask and
 * action, subreaper flag, guard program, environment, dialog seam) and undo it with scope guards.
 */
#include "engine/DosCommand.h"
#include "platform/dialogSeam.h"

#include "processProbe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

// Folder of the fixture scripts, fixed at build time by the QUELVID_FIXTURES macro.
const QString Fixtures = QStringLiteral(QUELVID_FIXTURES);

// Everything a runner reports, in order: "text|E|CRLF" for a line (E entire, B beginning, with the
// OutputReturnCode seen while its handler ran), "end:<code>" for the end event.
struct TRecorder {
    // One string per event, in arrival order; tests compare this list, or its tail, with an
    // expected one.
    QStringList Events;
    // Counts end events, so a test can wait for exactly one and notice a second.
    int Ends = 0;
    // Exit code of the latest end event; only the handler set by Bind fills it, so tests that
    // replace OnTerminated set it themselves or leave it.
    quint32 ExitCode = 0;

    // Replaces both handlers of the runner; the lambdas capture this, so the recorder must outlive
    // every event the runner can still raise.
    void Bind(TDosCommand& runner) {
        // OutputReturnCode is read from the sender inside the handler, so each entry shows the
        // runner's value at the moment that line was handed over, not a value fixed when the line
        // ended.
        runner.OnNewLine = [this](TDosCommand* sender, const QByteArray& line, TOutputType type) {
            Events << QStringLiteral("%1|%2|%3")
                          .arg(QString::fromLatin1(line), type == otEntireLine ? "E" : "B",
                               sender->OutputReturnCode() == rcCRLF ? "CRLF" : "LF");
        };
        runner.OnTerminated = [this](TDosCommand*, quint32 exitCode) {
            Events << QStringLiteral("end:%1").arg(exitCode);
            ExitCode = exitCode;
            ++Ends;
        };
    }
};

// Takes the text before the first '|' of the first event as a number; the fixtures print their
// process id as their first line. An empty list, or an entry such as "end:0" that is not a number,
// gives 0.
qint64 firstLineAsPid(const TRecorder& recorder) {
    return recorder.Events.isEmpty() ? 0 : recorder.Events.first().section(u'|', 0, 0).toLongLong();
}

// One process as read from /proc/<pid>/stat and /proc/<pid>/cmdline.
struct TProcessInfo {
    qint64 Pid = 0;
    qint64 ParentPid = 0;
    // The process group id (the pgrp field of stat); tests compare it with a pid to see that a
    // child leads a group of its own.
    qint64 Group = 0;
    bool Alive = false;     // neither a zombie nor gone
    QByteArray Program;     // argv[0]
    QByteArray CommandLine; // the arguments, separated by spaces
};

// Snapshot of every process, taken anew at each call; a process may end between the directory
// listing and the reads, and it is then skipped for its unreadable stat or kept with an empty
// command line.
QList<TProcessInfo> AllProcesses() {
    QList<TProcessInfo> processes;
    // Entries that are not numbers (such as "self" or "sys") are dropped below by the numeric
    // check.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        TProcessInfo info;
        bool numeric = false;
        info.Pid = entry.toLongLong(&numeric);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!numeric || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        const QByteArray text = stat.readAll();
        // The fields are taken after the last ')', plus the ')' and one space, so "1 (a) b) S 0 1"
        // leaves "S 0 1": state, parent and group.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 3)
            continue;
        // State Z is a zombie and X a dead process; every other state counts as alive.
        info.Alive = fields[0] != "Z" && fields[0] != "X";
        info.ParentPid = fields[1].toLongLong();
        info.Group = fields[2].toLongLong();
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (cmdline.open(QIODevice::ReadOnly)) {
            info.CommandLine = cmdline.readAll();
            // cmdline holds the arguments separated by NUL bytes; the first is the program, and it
            // is empty when the file is empty (as for kernel threads).
            info.Program = info.CommandLine.split('\0').value(0);
            info.CommandLine.replace('\0', ' ');
        }
        processes << info;
    }
    return processes;
}

// True while a process with this id runs (a zombie that nobody reaps counts as ended).
bool ProcessAlive(qint64 pid) {
    // A pid absent from the snapshot gives false, the same as one that is only a zombie.
    const QList<TProcessInfo> processes = AllProcesses();
    return std::any_of(processes.begin(), processes.end(),
                       [pid](const TProcessInfo& p) { return p.Pid == pid && p.Alive; });
}

// The processes below `pid`: its children, their children, and so on.
QList<TProcessInfo> Descendants(qint64 pid) {
    // Breadth-first walk over one snapshot: each found process is queued in turn as a parent, so
    // for 10 → 11 → 12 the result is 11 and then 12.
    const QList<TProcessInfo> processes = AllProcesses();
    QList<TProcessInfo> found;
    QList<qint64> parents{pid};
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (const TProcessInfo& p : processes) {
            if (p.ParentPid == parent) {
                found << p;
                parents << p.Pid;
            }
        }
    }
    return found;
}

// True while any live process is in this group, even after its leader has ended; tests pass a
// child's pid because the child leads its own group.
bool GroupAlive(qint64 group) {
    const QList<TProcessInfo> processes = AllProcesses();
    return std::any_of(processes.begin(), processes.end(),
                       [group](const TProcessInfo& p) { return p.Group == group && p.Alive; });
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under AddressSanitizer; Clang reports it only through
// __has_feature, tried next.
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

// Peak resident memory of this process since the last ResetPeakMemory(), in bytes.
qint64 PeakMemory() {
    // VmHWM, the peak resident set, is given in kB, so the number is multiplied by 1024; -1 when
    // the file or the line is missing.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}
// Writing "5" to /proc/self/clear_refs resets VmHWM to the present resident size, so PeakMemory
// measures from here on; false when the kernel refuses the write.
bool ResetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace

// Each test function drives one TDosCommand on the main thread and waits for its events.
class TestDosCommand : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function; retries until no child process of this test remains, so a
    // stray child fails the test that left it behind.
    void cleanup() { QTRY_VERIFY(ChildProcesses().isEmpty()); }

    // Each row names a fixture script and its arguments, and lists the events the run must raise,
    // end event included.
    void outputBecomesLinesInOrder_data() {
        QTest::addColumn<QStringList>("arguments"); // a fixture script and its arguments
        QTest::addColumn<QStringList>("expected");
        // The CR LF expectations show the line reports CRLF while its handler runs, and a plain LF
        // line reports LF.
        QTest::addRow("CR LF and LF in one read") << QStringList{"emit.sh", "0", "abc\\r\\ndef\\n"}
                                                  << QStringList{"abc|E|CRLF", "def|E|LF", "end:0"};
        // A CR not followed by LF ends a line on its own.
        QTest::addRow("lone CRs end lines")
            << QStringList{"emit.sh", "0", "abc\\rdef\\r"} << QStringList{"abc|E|LF", "def|E|LF", "end:0"};
        QTest::addRow("two LFs give two empty lines")
            << QStringList{"emit.sh", "0", "\\n\\n"} << QStringList{"|E|LF", "|E|LF", "end:0"};
        // A CR at the end of one read ends "abc" at once, reporting LF; the LF that starts the
        // next read adds no empty line.
        QTest::addRow("CR LF split between reads") << QStringList{"emit.sh", "0", "abc\\r", "\\ndef\\n"}
                                                   << QStringList{"abc|E|LF", "def|E|LF", "end:0"};
        // A read without a line end hands over its text as a beginning (B); the whole line follows
        // as an entire line once its end arrives. Before any line has ended, OutputReturnCode
        // reads CRLF.
        QTest::addRow("line spanning two reads")
            << QStringList{"emit.sh", "0", "ab", "c\\n"} << QStringList{"ab|B|CRLF", "abc|E|LF", "end:0"};
        // Text with no line end is handed over as a beginning after the read and once more at the
        // end, before the end event, never as an entire line.
        QTest::addRow("no terminator before the end")
            << QStringList{"emit.sh", "0", "xyz"} << QStringList{"xyz|B|CRLF", "xyz|B|CRLF", "end:0"};
        QTest::addRow("bytes 0 never reach a line")
            << QStringList{"emit.sh", "0", "\\000a\\000b\\000\\n"} << QStringList{"ab|E|LF", "end:0"};
        QTest::addRow("three lines, then exit 3")
            << QStringList{"emit.sh", "3", "one\\ntwo\\nthree\\n"}
            << QStringList{"one|E|LF", "two|E|LF", "three|E|LF", "end:3"};
        // A child killed by a signal reports 128 plus the signal number, as a shell does: 128 + 9
        // = 137 for SIGKILL, 128 + 15 = 143 for SIGTERM.
        QTest::addRow("died of SIGKILL: never 0")
            << QStringList{"die.sh", "KILL"} << QStringList{"bye|E|LF", "end:137"};
        QTest::addRow("died of SIGTERM: never 0")
            << QStringList{"die.sh", "TERM"} << QStringList{"bye|E|LF", "end:143"};
    }
    void outputBecomesLinesInOrder() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        QString startError = "not seen";
        // Replaces the recorder's end handler to also catch LastStartError while the end event
        // runs; it must be empty after a good start.
        runner.OnTerminated = [&](TDosCommand* sender, quint32 exitCode) {
            recorder.Events << QStringLiteral("end:%1").arg(exitCode);
            startError = sender->LastStartError();
            ++recorder.Ends;
        };
        // The first word becomes an absolute fixture path; CommandLine carries the same words
        // joined by spaces.
        arguments[0] = Fixtures + u'/' + arguments[0];
        runner.CommandLine = arguments.join(u' ').toUtf8();
        runner.Arguments = arguments;
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        QCOMPARE(recorder.Events, expected);
        QCOMPARE(startError, QString());
        // The end event must have been raised only after the runner stopped counting itself as
        // running.
        QVERIFY(!runner.Running());
    }

    // Rows feed repeat_x.sh a given number of bytes with an optional terminator; MAX_PENDING_LINE
    // is the bound on text held for one line.
    void longLinesTakeBoundedMemory_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("terminator");
        QTest::addColumn<qint64>("lastLineSize");  // -1: no complete line
        QTest::addColumn<qint64>("piecesAtLeast"); // beginnings handed on at the bound
        QTest::addRow("a line of exactly 1 MiB arrives whole") << qint64(MAX_PENDING_LINE) << "\\n"
                                                               << qint64(MAX_PENDING_LINE) << qint64(0);
        // One byte past the bound: the first MAX_PENDING_LINE bytes go on as a beginning, and the
        // last byte arrives as an entire line of size 1.
        QTest::addRow("a longer line goes on in pieces") << qint64(MAX_PENDING_LINE) + 1 << "\\r\\n"
                                                         << qint64(1) << qint64(1);
        // No terminator at all, so no entire line (-1), and at least 300000000 / 1048576 = 286
        // full-sized beginnings.
        QTest::addRow("300 MB without a line break")
            << qint64(300000000) << QString() << qint64(-1) << qint64(300000000 / MAX_PENDING_LINE);
    }
    void longLinesTakeBoundedMemory() {
        QFETCH(qint64, bytes);
        QFETCH(QString, terminator);
        QFETCH(qint64, lastLineSize);
        QFETCH(qint64, piecesAtLeast);
        // Resets this process's peak first, so the peak checked at the end covers this run only.
        QVERIFY(ResetPeakMemory());
        TDosCommand runner;
        qint64 longest = 0, lastLine = -1, pieces = 0;
        int ends = 0;
        quint32 exitCode = 1;
        // Tracks the longest line handed over, the size of the latest entire line, and how many
        // beginnings were exactly at the bound.
        runner.OnNewLine = [&](TDosCommand*, const QByteArray& line, TOutputType type) {
            longest = std::max(longest, qint64(line.size()));
            if (type == otEntireLine)
                lastLine = line.size();
            else if (line.size() == MAX_PENDING_LINE)
                ++pieces;
        };
        runner.OnTerminated = [&](TDosCommand*, quint32 code) {
            exitCode = code;
            ++ends;
        };
        // Arguments is set, and the child starts from it; CommandLine here is only the program's
        // name.
        runner.CommandLine = "repeat_x.sh";
        runner.Arguments = QStringList{Fixtures + "/repeat_x.sh", QString::number(bytes)};
        if (!terminator.isEmpty())
            runner.Arguments << terminator;
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 120000);
        QCOMPARE(exitCode, 0u);
        QCOMPARE(lastLine, lastLineSize);
        // No line handed over may exceed the bound, and each row has one that reaches it.
        QCOMPARE(longest, qint64(MAX_PENDING_LINE));
        QVERIFY2(pieces >= piecesAtLeast, qPrintable(QString::number(pieces)));
        const qint64 peak = PeakMemory();
        QVERIFY2(peak > 0, qPrintable(QString::number(peak)));
        // AddressSanitizer keeps freed blocks in quarantine (256 MB), so the bound only means something
        // in a plain build; the normal suite checks it.
        if (!kAddressSanitizer)
            QVERIFY2(peak < 100 * 1000 * 1000, qPrintable(QString::number(peak)));
    }

    // Arguments stays empty, so the child is started from the words of CommandLine; the quotes
    // keep "two words\n" one argument.
    void commandLineWordsStartTheChild() {
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        runner.CommandLine = QStringLiteral("\"%1/emit.sh\" 0 \"two words\\n\"").arg(Fixtures).toUtf8();
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        QCOMPARE(recorder.Events, (QStringList{"two words|E|LF", "end:0"}));
    }

    // The recorder's end handler stays bound while its line handler is replaced by one that throws
    // for each line.
    void failingLineHandlerIsSwallowed() {
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        int lines = 0;
        runner.OnNewLine = [&lines](TDosCommand*, const QByteArray&, TOutputType) {
            ++lines;
            throw std::runtime_error("handler failed");
        };
        runner.Arguments = QStringList{Fixtures + "/emit.sh", "0", "a\\nb\\n", "c\\n"};
        runner.CommandLine = "emit.sh";
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        // "a\nb\n" and "c\n" make three lines; each throw is caught, and the run goes on and ends
        // with exit code 0.
        QCOMPARE(lines, 3);
        QCOMPARE(recorder.ExitCode, 0u);
    }

    // A handler that runs the event loop (a dialog, say) is never entered again for the next
    // line, and the end event waits for it too: the worker hands nothing else off until the
    // handlers of the lines before have returned.
    void handlersAreNeverNested() {
        // Each handler logs its entry with '<' and its return with '>'; any nesting would show as
        // a '<' between a pair.
        TDosCommand runner;
        QStringList events;
        runner.OnNewLine = [&events](TDosCommand*, const QByteArray& line, TOutputType) {
            events << QString::fromLatin1(line) + '<';
            if (line == "a")
                QTest::qWait(800); // the child writes "b" 0.3 s after "a", and ends
            events << QString::fromLatin1(line) + '>';
        };
        int ends = 0;
        runner.OnTerminated = [&](TDosCommand*, quint32) {
            events << "end";
            ++ends;
        };
        runner.Arguments = QStringList{Fixtures + "/emit.sh", "0", "a\\n", "b\\n"};
        runner.CommandLine = "emit.sh";
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 10000);
        QCOMPARE(events, (QStringList{"a<", "a>", "b<", "b>", "end"}));
    }

    // eventsBeforeStop counts the lines to wait for: the pid line, plus for partial.sh the "xyz"
    // beginning and for wrapper.sh one more line.
    void stopEndsTheChildAndReports259_data() {
        QTest::addColumn<QStringList>("arguments"); // a fixture script and its arguments
        QTest::addColumn<int>("eventsBeforeStop");
        QTest::addColumn<QStringList>("expectedAfterStop");
        // Both rows end with 259 after Stop, whether the child leaves on SIGTERM or has to be
        // killed.
        QTest::addRow("child honours SIGTERM") << QStringList{"silent.sh"} << 1 << QStringList{"end:259"};
        QTest::addRow("child ignores SIGTERM")
            << QStringList{"silent.sh", "stubborn"} << 1 << QStringList{"end:259"};
        // Text still pending at the Stop is handed over once more, still as a beginning, before
        // the end event.
        QTest::addRow("text pending at the stop is delivered once more")
            << QStringList{"partial.sh", "xyz"} << 2 << QStringList{"xyz|B|LF", "end:259"};
        QTest::addRow("a wrapper's child ends with it")
            << QStringList{"wrapper.sh"} << 2 << QStringList{"end:259"};
        QTest::addRow("a wrapper's child that ignores SIGTERM is killed")
            << QStringList{"wrapper.sh", "stubborn"} << 2 << QStringList{"end:259"};
    }
    void stopEndsTheChildAndReports259() {
        QFETCH(QStringList, arguments);
        QFETCH(int, eventsBeforeStop);
        QFETCH(QStringList, expectedAfterStop);
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        arguments[0] = Fixtures + u'/' + arguments[0];
        runner.CommandLine = arguments.join(u' ').toUtf8();
        runner.Arguments = arguments;
        runner.Execute();
        // Execute starts the child at once; the runner counts as running before any output has
        // arrived.
        QVERIFY(runner.Running());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Events.size(), eventsBeforeStop, 10000);
        const QStringList before = recorder.Events;
        const qint64 pid = firstLineAsPid(recorder);
        QVERIFY(ProcessExists(pid));
        // Stop is expected to return only when the runner no longer counts as running; its end
        // event is raised afterwards.
        runner.Stop();
        QVERIFY(!runner.Running());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        QCOMPARE(recorder.Events.mid(before.size()), expectedAfterStop);
        // The child must be neither running nor an unreaped zombie by the time the end event has
        // come.
        QVERIFY2(!ProcessExists(pid), "the child was neither ended nor reaped before the end event");
        QVERIFY2(!GroupAlive(pid), "something of the child's group outlived the run");
        // Each line that is a number is a process id printed by a fixture, such as the wrapper's
        // child; none of them may still run.
        for (const QString& event : before) {
            bool numeric = false;
            const qint64 other = event.section(u'|', 0, 0).toLongLong(&numeric);
            QVERIFY2(!numeric || !ProcessAlive(other), qPrintable(event));
        }
    }

    // ffmpeg takes a second SIGTERM as "exit immediately" and leaves its output without an index; and
    // it must get that one SIGTERM also when the program blocks or ignores the signal for itself (as a
    // program does that turns SIGTERM into a normal close).
    void stopSendsSigtermOnlyOnce_data() {
        // When true, this test blocks and ignores SIGTERM before the run, as a program may that
        // handles SIGTERM itself; a blocked mask and an ignored action would be inherited by the
        // child unless the runner undoes them.
        QTest::addColumn<bool>("programBlocksSigterm");
        QTest::addRow("plain program") << false;
        QTest::addRow("program blocks and ignores SIGTERM") << true;
    }
    void stopSendsSigtermOnlyOnce() {
        QFETCH(bool, programBlocksSigterm);
        sigset_t term, previousMask;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        struct sigaction ignore {
        }, previousAction{};
        ignore.sa_handler = SIG_IGN;
        if (programBlocksSigterm) {
            // The mask is changed for this thread only, while the action is changed for the whole
            // process; both old values are kept for the guard below.
            pthread_sigmask(SIG_BLOCK, &term, &previousMask);
            sigaction(SIGTERM, &ignore, &previousAction);
        }
        // Restores the action and then the mask, also when a check fails and the function returns
        // early.
        const auto restore = qScopeGuard([&] {
            if (programBlocksSigterm) {
                sigaction(SIGTERM, &previousAction, nullptr);
                pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
            }
        });
        QTemporaryDir dir;
        const QString countFile = dir.filePath("terms");
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        // term_counter.sh appends a line to countFile for each SIGTERM it gets; exactly one "TERM"
        // line is expected.
        runner.CommandLine = "term_counter.sh";
        runner.Arguments = QStringList{Fixtures + "/term_counter.sh", countFile};
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Events.size(), 1, 10000);
        runner.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        QCOMPARE(recorder.ExitCode, STILL_ACTIVE);
        QFile terms(countFile);
        QVERIFY(terms.open(QIODevice::ReadOnly));
        QCOMPARE(terms.readAll(), QByteArray("TERM\n"));
    }

    void missingProgramReportsAfterTheEndEvent_data() {
        QTest::addColumn<QString>("program");
        QTest::addRow("no such file") << QStringLiteral("/nonexistent/ffmpeg");
        QTest::addRow("a bare name not on PATH") << QStringLiteral("quelvid-no-such-encoder");
        // "%1" is replaced by the temporary folder below, which holds a file written without
        // execute permission.
        QTest::addRow("a file that is not executable") << QStringLiteral("%1/notExecutable");
        QTest::addRow("a folder") << QStringLiteral("%1");
    }
    void missingProgramReportsAfterTheEndEvent() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        QFile plain(dir.filePath("notExecutable"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("#!/bin/sh\n");
        plain.close();
        // Only rows that contain "%1" get the folder's path; the others pass through unchanged.
        if (program.contains("%1"))
            program = program.arg(dir.path());
        // The scripted dialogs record messages instead of showing them; they stay installed until
        // the message has come.
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        qsizetype messagesAtEnd = -1;
        QString startError;
        // Notes how many messages had been shown when the end event ran; 0 means the message came
        // after the end event.
        runner.OnTerminated = [&](TDosCommand* sender, quint32 exitCode) {
            recorder.ExitCode = exitCode;
            messagesAtEnd = dialogs.Messages.size();
            startError = sender->LastStartError();
            ++recorder.Ends;
        };
        // The program name is quoted and an argument holds a space, so the message must repeat the
        // command line as given.
        const QString commandLine = QStringLiteral("\"%1\" -i \"a b.avi\"").arg(program);
        runner.CommandLine = commandLine.toUtf8();
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.Messages.size(), 1, 10000);
        SetDialogs(nullptr);
        QCOMPARE(recorder.Ends, 1);
        QVERIFY(recorder.ExitCode != 0);
        QCOMPARE(messagesAtEnd, 0);
        // Every case gives the same text, whatever the cause: the command line followed by "
        // doesn't exist.".
        QCOMPARE(dialogs.Messages[0].Text, commandLine + " doesn't exist.");
        QCOMPARE(startError, dialogs.Messages[0].Text);
        QCOMPARE(dialogs.Messages[0].Icon, TDialogSeam::miCritical);
        QCOMPARE(dialogs.Messages[0].Caption, QCoreApplication::applicationName());
    }

    // The application object's display name (a property of a GUI application) titles the message.
    void failedStartIsTitledWithTheDisplayName() {
        // The display name is a dynamic property on the application object here; the old value is
        // put back when the test leaves.
        const QVariant before = qApp->property("applicationDisplayName");
        const auto restore = qScopeGuard([&] { qApp->setProperty("applicationDisplayName", before); });
        qApp->setProperty("applicationDisplayName", QStringLiteral("Quelvid Title"));
        TScriptedDialogs dialogs;
        SetDialogs(&dialogs);
        const auto unset = qScopeGuard([] { SetDialogs(nullptr); });
        TDosCommand runner;
        runner.CommandLine = "\"/nonexistent/ffmpeg\" -i \"a.avi\"";
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.Messages.size(), 1, 10000);
        QCOMPARE(dialogs.Messages[0].Caption, QStringLiteral("Quelvid Title"));
    }

    // With no CommandLine and no Arguments, Execute neither starts anything nor creates the
    // process timer.
    void emptyCommandLineDoesNothing() {
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        runner.Execute();
        QVERIFY(!runner.Running());
        QVERIFY(!runner.ProcessTimer());
        // Lets any queued events run, so that an end event raised later than Execute would still
        // be caught.
        QCoreApplication::processEvents();
        QVERIFY(recorder.Events.isEmpty());
    }

    void silentChildTimesOut() {
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        // Five seconds without output end the run; silent.sh prints its pid and then nothing.
        runner.MaxTimeAfterLastOutput = 5;
        runner.CommandLine = "silent.sh";
        runner.Arguments = QStringList{Fixtures + "/silent.sh"};
        QElapsedTimer clock;
        clock.start();
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Events.size(), 1, 10000);
        const qint64 pid = firstLineAsPid(recorder);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 20000);
        // Ended at the first poll after the sixth tick since the last line, not at the fifth.
        QVERIFY2(clock.elapsed() >= 5500, qPrintable(QString::number(clock.elapsed())));
        // A time-out reports 259, the same code as Stop.
        QCOMPARE(recorder.ExitCode, STILL_ACTIVE);
        QVERIFY(!ProcessExists(pid));
        // The process timer is stopped after the end and runs as a precise timer.
        QVERIFY(!runner.ProcessTimer()->isActive());
        QCOMPARE(runner.ProcessTimer()->timerType(), Qt::PreciseTimer);
    }

    // The runner is deleted either from the test between events or from inside its own line
    // handler while the worker waits for that handler to return.
    void destroyingTheRunnerEndsTheChildSilently_data() {
        QTest::addColumn<bool>("insideLineHandler");
        QTest::addRow("between events") << false;
        QTest::addRow("inside a line handler, the worker waiting") << true;
    }
    void destroyingTheRunnerEndsTheChildSilently() {
        QFETCH(bool, insideLineHandler);
        auto* runner = new TDosCommand;
        int eventsAfterDestruction = 0;
        bool destroyed = false;
        qint64 pid = 0;
        // The first line gives the child's pid; any call once destroyed is set counts as an event
        // after destruction.
        runner->OnNewLine = [&](TDosCommand*, const QByteArray& line, TOutputType) {
            if (destroyed) {
                ++eventsAfterDestruction;
                return;
            }
            pid = line.toLongLong();
            if (insideLineHandler) {
                destroyed = true;
                delete runner;
            }
        };
        // Adding the bool counts an end event only when it comes after the deletion.
        runner->OnTerminated = [&](TDosCommand*, quint32) { eventsAfterDestruction += destroyed; };
        runner->CommandLine = "silent.sh";
        runner->Arguments = QStringList{Fixtures + "/silent.sh"};
        runner->Execute();
        QTRY_VERIFY_WITH_TIMEOUT(pid != 0, 10000);
        if (!insideLineHandler) {
            destroyed = true;
            delete runner;
        }
        // Deleting the runner must end the child too, with no end event and no line raised.
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessExists(pid), 10000);
        QTRY_VERIFY(ChildProcesses().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(eventsAfterDestruction, 0);
    }

    // The end handler deletes its own sender; the runner must touch nothing of itself after that
    // call, and no second end may follow.
    void endHandlerMayFreeTheRunner() {
        auto* runner = new TDosCommand;
        int ends = 0;
        runner->OnTerminated = [&](TDosCommand* sender, quint32) {
            ++ends;
            delete sender;
        };
        runner->CommandLine = "emit.sh";
        runner->Arguments = QStringList{Fixtures + "/emit.sh", "0", "line\\n"};
        runner->Execute();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 10000);
        QTRY_VERIFY(ChildProcesses().isEmpty());
        QCOMPARE(ends, 1);
    }

    // OutputReturnCode is the runner's: a run's first line beginnings still see the previous run's.
    void endHandlerMayStartTheNextRun() {
        // Each end handler calls Stop and then Execute with the next fixture arguments; the exit
        // codes 1 and 2 equal the number of ends so far.
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        const QStringList writes{"run 1\\n", "run 2", "run 3\\r\\n"};
        runner.OnTerminated = [&](TDosCommand* sender, quint32 exitCode) {
            recorder.Events << QStringLiteral("end:%1").arg(exitCode);
            ++recorder.Ends;
            sender->Stop();
            if (recorder.Ends < 3) {
                sender->Arguments =
                    QStringList{Fixtures + "/emit.sh", QString::number(recorder.Ends), writes[recorder.Ends]};
                sender->Execute();
            }
        };
        runner.CommandLine = "emit.sh";
        runner.Arguments = QStringList{Fixtures + "/emit.sh", "0", writes[0]};
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 3, 10000);
        // Run 2's "run 2" has no line end, so it comes twice as a beginning, reporting LF, the
        // value left by run 1's line; run 3's line ends with CR LF and reports CRLF.
        QCOMPARE(recorder.Events, (QStringList{"run 1|E|LF", "end:0", "run 2|B|LF", "run 2|B|LF", "end:1",
                                               "run 3|E|CRLF", "end:2"}));
        QTRY_VERIFY(!runner.Running());
    }

    // A wrapper's child that ends a moment after the wrapper has been handed to whoever adopts
    // orphans, and stays a zombie of the wrapper's group until that one reaps it: on a machine whose
    // init reaps slowly, for long. This test plays such an init (it adopts the orphans of its
    // descendants and reaps them only at its end). Only members that still run may hold up the end
    // of a Stop or a time-out; the child needs about 0.2 s to end, the grace period is 2 s.
    void zombiesDoNotHoldUpTheEnd_data() {
        // guarded picks whether the child is started through the guard program or, with the guard
        // program set empty, directly.
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<bool>("timeOut"); // a 2 s time-out since the beginning ends the run, not Stop
        QTest::addColumn<qint64>("withinMs");
        // 1500 ms after Stop is less than the 2 s grace period, so waiting out the grace for a
        // zombie fails the row.
        QTest::addRow("Stop, through the guard") << true << false << qint64(1500);
        QTest::addRow("Stop, started directly") << false << false << qint64(1500);
        // A 2 s time-out from the start plus the 2 s grace would exceed 4500 ms only if a zombie
        // held up the end.
        QTest::addRow("time-out, through the guard") << true << true << qint64(4500);
        QTest::addRow("time-out, started directly") << false << true << qint64(4500);
    }
    void zombiesDoNotHoldUpTheEnd() {
        QFETCH(bool, guarded);
        QFETCH(bool, timeOut);
        QFETCH(qint64, withinMs);
        // Makes this process the subreaper of its descendants, so orphans of the fixture are
        // adopted here and stay zombies until the guard below reaps them.
        QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
        if (!guarded)
            SetGuardProgram(QString());
        // Restores the guard program and the subreaper flag, then reaps every adopted child with
        // WNOHANG until none remains.
        const auto restore = qScopeGuard([] {
            ResetGuardProgram();
            ::prctl(PR_SET_CHILD_SUBREAPER, 0);
            QTRY_VERIFY([] {
                while (::waitpid(-1, nullptr, WNOHANG) > 0) {
                }
                return ChildProcesses().isEmpty();
            }());
        });
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        // 0 leaves the time-out since the beginning off for the Stop rows.
        runner.MaxTimeAfterBeginning = timeOut ? 2 : 0;
        runner.CommandLine = "lingering.sh";
        runner.Arguments = QStringList{Fixtures + "/lingering.sh"};
        QElapsedTimer clock;
        clock.start();
        runner.Execute();
        // Waits for the "tick" line, the sign that the lingering child exists.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Events.contains("tick|E|LF"), 10000);
        const qint64 pid = firstLineAsPid(recorder);
        if (!timeOut) {
            // For the Stop rows the clock is restarted, so the time measured runs from Stop.
            clock.start();
            runner.Stop();
        }
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 20000);
        const qint64 took = clock.elapsed();
        qInfo("ended %lld ms after the %s", took, timeOut ? "start" : "Stop");
        QCOMPARE(recorder.ExitCode, STILL_ACTIVE);
        QVERIFY2(!GroupAlive(pid), "something of the child's group outlived the run");
        QVERIFY2(took < withinMs, qPrintable(QString::number(took)));
    }

    // The host is killed outright, so nothing of it can end the encoder but the kernel and what it
    // starts. The encoder gets exactly one SIGTERM, however many threads the host had, and what it
    // writes afterwards (the shell reports its killed sleep) finds a reader, not SIGPIPE.
    void childOfAKilledProgramGetsOneSigterm() {
        // The runner runs inside the runnerHost program, which this test kills with SIGKILL so
        // that nothing of it can clean up.
        QTemporaryDir dir;
        const QString countFile = dir.filePath("terms");
        QProcess host;
        host.start(QStringLiteral(QUELVID_RUNNER_HOST), {Fixtures + "/term_counter.sh", countFile});
        QVERIFY(host.waitForStarted());
        // The script prints its process id once its trap is set.
        QTRY_VERIFY_WITH_TIMEOUT(host.canReadLine(), 10000);
        // The script's first line is its process id; it has to be one of the host's descendants
        // before the kill.
        const qint64 script = host.readLine().trimmed().toLongLong();
        // The descendants are taken before the kill, because afterwards they are no longer below
        // the host.
        const QList<TProcessInfo> below = Descendants(host.processId());
        QVERIFY(std::any_of(below.begin(), below.end(),
                            [script](const TProcessInfo& p) { return p.Pid == script; }));
        ::kill(pid_t(host.processId()), SIGKILL);
        QVERIFY(host.waitForFinished());
        // Each process that was below the host must end within 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(below.begin(), below.end(),
                                              [](const TProcessInfo& p) { return ProcessAlive(p.Pid); }),
                                 5000);
        QFile terms(countFile);
        QVERIFY(terms.open(QIODevice::ReadOnly));
        // Exactly one SIGTERM reached the script, however many threads the host had.
        QCOMPARE(terms.readAll(), QByteArray("TERM\n"));
    }

    // An MP4 file gets its index only at the end; an encoder that is ended in the middle must still
    // write it, also when its program is killed outright.
    void encoderOfAKilledProgramFinishesItsFile() {
        // A real ffmpeg encodes a generated test picture in real time (-re) for up to 600 s into
        // an MP4 file, inside a runnerHost that is killed.
        QTemporaryDir dir;
        const QString output = dir.filePath("killed.mp4");
        QProcess host;
        host.start(QStringLiteral(QUELVID_RUNNER_HOST),
                   {QStringLiteral(QUELVID_FFMPEG), "-nostdin", "-re", "-f", "lavfi", "-i",
                    "testsrc=size=96x64:rate=10", "-t", "600", "-c:v", "mpeg4", "-f", "mp4", output});
        QVERIFY(host.waitForStarted());
        TProcessInfo encoder;
        QList<TProcessInfo> below;
        // Polls until a live ffmpeg is below the host and the output file has some bytes.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                below = Descendants(host.processId());
                for (const TProcessInfo& p : below) {
                    if (p.Program.endsWith("ffmpeg") && p.Alive)
                        encoder = p;
                }
                return encoder.Pid != 0 && QFileInfo(output).size() > 0;
            }(),
            10000);
        // The encoder leads a process group of its own, so the whole group can be checked after
        // the kill.
        QCOMPARE(encoder.Group, encoder.Pid); // a process group of its own
        // About one second more of encoding before the kill, so the finished file holds more than
        // 0.5 s.
        QTest::qWait(1000);
        ::kill(pid_t(host.processId()), SIGKILL);
        QVERIFY(host.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(below.begin(), below.end(),
                                              [](const TProcessInfo& p) { return ProcessAlive(p.Pid); }) &&
                                     !GroupAlive(encoder.Group),
                                 5000);
        // ffprobe reads the file's duration; a positive duration shows the file was finished with
        // its index.
        QProcess probe;
        probe.start(QStringLiteral(QUELVID_FFPROBE), {"-v", "error", "-show_entries", "format=duration",
                                                      "-of", "default=noprint_wrappers=1:nokey=1", output});
        QVERIFY(probe.waitForFinished(30000));
        const QByteArray said = probe.readAllStandardOutput() + probe.readAllStandardError();
        QVERIFY2(said.trimmed().toDouble() > 0.5, said.constData());
    }

    // The program's peak is its own: a program started from a large one (this test, holding 400 MiB)
    // that takes 16 MiB reports about 16 MiB, not the 400 MiB its starter held (the kernel counts
    // the memory a process had before it executed a program into that program's peak).
    void peakIsTheProgramsOwn() {
        // 400 MiB are allocated and each 4096-byte page is written, so the memory is resident in
        // this process.
        constexpr qint64 held = qint64(400) << 20;
        std::unique_ptr<char[]> ballast(new char[size_t(held)]);
        for (qint64 at = 0; at < held; at += 4096)
            ballast[size_t(at)] = char(at | 1);
        // memoryHog takes 16 MiB; the variable is removed again when the test leaves.
        qputenv("QUELVID_HOG_MIB", "16");
        const auto unset = qScopeGuard([] { qunsetenv("QUELVID_HOG_MIB"); });
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        runner.CommandLine = "memoryHog";
        runner.Arguments = QStringList{QStringLiteral(QUELVID_MEMORY_HOG), "file:/dev/null"};
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 20000);
        QCOMPARE(recorder.ExitCode, 0u);
        const qint64 peak = runner.LastUsage().PeakKiB;
        qInfo("the program's peak: %lld KiB (this process holds %lld KiB more)", peak, held >> 10);
        // The peak must be at least the 16 MiB touched, and below 64 MiB, far under the 400 MiB
        // this process holds.
        QVERIFY2(peak >= 16 * 1024 && peak < 64 * 1024, qPrintable(QString::number(peak)));
        QCOMPARE(runner.LastUsage().Signal, 0);
        QVERIFY(!runner.LastUsage().OutOfMemory);
        // Reads the ballast after the run, so it stays in use to the end; char(4096 | 1) has its
        // low bit set and is not 0.
        QVERIFY(ballast[4096] != 0);
    }

    // How the program ended: the signal that ended it (0 when it exited, whatever its exit code),
    // through the guard and without it. Nothing here is the OOM killer's doing.
    void endingSignalIsReported_data() {
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("signal");
        QTest::addColumn<quint32>("exitCode");
        // Each case runs twice, through the guard and started directly.
        for (const bool guarded : {true, false}) {
            const char* how = guarded ? "through the guard" : "started directly";
            // The shell kills itself; the exit code reports 128 plus the signal's number, and
            // Signal the signal itself.
            QTest::addRow("SIGKILL, %s", how) << guarded << "kill -KILL $$" << int(SIGKILL) << 137u;
            QTest::addRow("SIGUSR1, %s", how) << guarded << "kill -USR1 $$" << int(SIGUSR1) << 138u;
            // A normal exit, even with a non-zero code, reports signal 0.
            QTest::addRow("exit 3, %s", how) << guarded << "exit 3" << 0 << 3u;
        }
    }
    void endingSignalIsReported() {
        QFETCH(bool, guarded);
        QFETCH(QString, script);
        QFETCH(int, signal);
        QFETCH(quint32, exitCode);
        if (!guarded)
            SetGuardProgram(QString());
        const auto restore = qScopeGuard([] { ResetGuardProgram(); });
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        runner.CommandLine = "sh";
        runner.Arguments = QStringList{"/bin/sh", "-c", script};
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 10000);
        QCOMPARE(recorder.ExitCode, exitCode);
        QCOMPARE(runner.LastUsage().Signal, signal);
        QVERIFY(!runner.LastUsage().OutOfMemory);
    }

    // A program that the kernel's OOM killer ends is reported as such. It needs a memory cgroup of
    // the test's own (cgroup v2, delegated and writable), where a 200 MiB program meets a 64 MiB
    // limit; elsewhere the test is skipped.
    void outOfMemoryIsReported() {
        // The line beginning "0::" in /proc/self/cgroup holds this process's cgroup v2 path.
        QFile own(QStringLiteral("/proc/self/cgroup"));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QByteArray path;
        for (const QByteArray& line : own.readAll().split('\n'))
            if (line.startsWith("0::"))
                path = line.mid(3);
        QFile controllers(QStringLiteral("/sys/fs/cgroup/cgroup.controllers"));
        // Skips when there is no cgroup v2 path, no memory controller, or the test sits in the
        // root group.
        if (path.isEmpty() || !controllers.open(QIODevice::ReadOnly) ||
            !controllers.readAll().split(' ').contains("memory") || path == "/")
            QSKIP("no cgroup v2 memory controller of this test's own here");
        const QString parent = QStringLiteral("/sys/fs/cgroup") + QString::fromLocal8Bit(path.trimmed());
        // A child group named after this process's pid, so parallel test runs do not share it.
        const QString group = parent + QStringLiteral("/quelvid-oom-%1").arg(::getpid());
        if (!QDir().mkdir(group))
            QSKIP("the test's cgroup takes no group of its own here");
        // rmdir is retried until the group has no processes left.
        const auto removeGroup = qScopeGuard([group] { QTRY_VERIFY(QDir().rmdir(group)); });
        const auto write = [](const QString& file, const QByteArray& value) {
            QFile f(file);
            return f.open(QIODevice::WriteOnly) && f.write(value) == value.size();
        };
        // 67108864 bytes is 64 MiB; a failed write means the controller is not usable here.
        if (!write(group + "/memory.max", "67108864"))
            QSKIP("the memory controller is not enabled for the test's cgroup");
        // Without swap the 200 MiB program cannot escape the limit, so the OOM killer ends it.
        write(group + "/memory.swap.max", "0");
        qputenv("QUELVID_HOG_MIB", "200");
        const auto unset = qScopeGuard([] { qunsetenv("QUELVID_HOG_MIB"); });
        TDosCommand runner;
        TRecorder recorder;
        recorder.Bind(runner);
        runner.CommandLine = "sh";
        // The shell writes its own pid into the group's cgroup.procs and then execs memoryHog,
        // which stays in that group; "sh" fills $0, the group $1 and the program $2.
        runner.Arguments =
            QStringList{"/bin/sh", "-c",  "echo $$ > \"$1/cgroup.procs\" && exec \"$2\" file:/dev/null",
                        "sh",      group, QStringLiteral(QUELVID_MEMORY_HOG)};
        runner.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Ends, 1, 20000);
        // The OOM killer ends the program with SIGKILL, and LastUsage must tell it apart from any
        // other SIGKILL.
        QCOMPARE(runner.LastUsage().Signal, int(SIGKILL));
        QVERIFY(runner.LastUsage().OutOfMemory);
    }
};

// Creates the application object and runs every test function of TestDosCommand.
QTEST_MAIN(TestDosCommand)
#include "tst_DosCommand.moc"
