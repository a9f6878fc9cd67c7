#include "engine/command.h"
#include "platform/dialogSeam.h"
#include "platform/itemList.h"
#include "platform/stateFile.h"
#include "platform/widgets/VirtualStringTree.h"
#include "shell/mainForm.h"
#include "shell/sessionKeeper.h"
#include "shell/singleInstance.h"
#include "shell/uihook.h"

#include "encoderFixture.h"
#include "hostileFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

// Whatever stands under the name of a state file (a link to a file elsewhere, a FIFO, a folder, a
// device, garbage, a sparse file of 1 GiB), each place that reads it finishes in time, within bounded
// memory, never changes what a link points at, and says what it set aside. Each case runs in a
// process of its own: the command line itself, or this program again as the window (--child), so
// that a hang or a runaway read fails the case instead of the suite.

namespace {

constexpr int ChildTimeoutMs = 20000;
// Far above what a start or a one-clip run takes, far below a file of 1 GiB read whole.
constexpr long MaxChildRssKiB = 768 * 1024;
const QString SocketName = QStringLiteral("org.quelvid.Quelvid-test");

void print(const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// The child: the window started as the program starts it (settings, session lock, restore), and
// optionally a Convert of one clip; or a second start's hand-over. Prints every message shown.
int runChild(const QString& mode, const QStringList& args) {
    if (mode == QLatin1String("hand-over")) {
        TSingleInstance instance(args.value(0));
        const TSingleInstance::THandOver result = instance.HandOver({});
        for (const QString& note : TakeStateFileNotes())
            print(QStringLiteral("MESSAGE: ") + note);
        return result == TSingleInstance::THandOver::NoneRunning ? 0 : 3;
    }
    TEncoderFixture encoder;
    TScriptedDialogs dialogs;
    TScriptedDesktop desktop;
    SetDialogs(&dialogs);
    SetDesktop(&desktop);
    TSettingsStore::SetFile(QString());
    int status = 0;
    {
        auto window = std::make_unique<TmainDlg>();
        window->show();
        TSessionKeeper keeper(window->VirtualStringTree1);
        if (keeper.Open())
            window->UIHook()->KeepSession(&keeper);
        QTest::qWait(50);
        if (mode == QLatin1String("convert")) {
            TItemData item;
            item.FileName = args.value(0);
            item.FormatIndex = TEncoderFixture::fmtQuick;
            item.OutputFolder = args.value(1) + u'/';
            const quint32 before = window->VirtualStringTree1->TotalCount();
            keeper.ListChanging();
            AppendItemRow(window->VirtualStringTree1, std::move(item));
            keeper.ListChanged();
            window->UIHook()->ConvertItems(nullptr);
            QDeadlineTimer deadline(15000);
            while (!BatchDriver->IsIdle() && !deadline.hasExpired())
                QTest::qWait(20);
            if (BatchDriver->Counts().Converted != before + 1)
                status = 4;
        }
        window->UIHook()->KeepSession(nullptr);
        keeper.Close();
    }
    for (const TScriptedDialogs::TShownMessage& message : dialogs.Messages)
        print(QStringLiteral("MESSAGE: ") + message.Text);
    SetDialogs(nullptr);
    SetDesktop(nullptr);
    return status;
}

QString listText(const QString& clip) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n  <item>\r\n"
                          "    <filename>%1</filename>\r\n    <format>0</format>\r\n    <path/>\r\n"
                          "  </item>\r\n</list>\r\n")
        .arg(clip.toHtmlEscaped());
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestHostileState : public QObject {
    Q_OBJECT
    QTemporaryDir clips_;
    QString clip_;

private slots:
    void initTestCase() {
        clip_ = clips_.filePath(QStringLiteral("clip.avi"));
        QVERIFY(TEncoderFixture::MakeClip(clip_, 0.2));
    }

    void neitherHangsNorFollowsNorReadsWhole_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        for (const char* place :
             {"command line: job state", "command line: settings", "window start: settings",
              "window start: session lock", "window start: list", "window start: outcomes",
              "window Convert: job state", "second start: single-instance lock"})
            for (const char* kind : {"link", "fifo", "folder", "garbage", "huge", "device"})
                QTest::addRow("%s, %s", place, kind) << place << kind;
    }
    void neitherHangsNorFollowsNorReadsWhole() {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QTemporaryDir home;
        const QString config = home.filePath(QStringLiteral("config")),
                      state = home.filePath(QStringLiteral("state"));
        const QString run = home.filePath(QStringLiteral("run")), out = home.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(config + QStringLiteral("/quelvid")) &&
                QDir().mkpath(state + QStringLiteral("/quelvid")) && QDir().mkpath(run) &&
                QDir().mkpath(out));
        QVERIFY(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString keeper = state + QStringLiteral("/quelvid/");
        const QString outside = home.filePath(QStringLiteral("outside.txt"));

        QString target;
        QString program = QCoreApplication::applicationFilePath();
        QStringList arguments{QStringLiteral("--child"), QStringLiteral("start")};
        if (place.startsWith(QLatin1String("command line"))) {
            program = QStringLiteral(QUELVID_BUILD_DIR "/quelvid-cli");
            arguments = QStringList{"--convert", "--format", "0", "--output", out, clip_};
            // The job state is read only when the count is Automatic; one job is quicker otherwise.
            if (!place.endsWith(QLatin1String("job state")))
                arguments.insert(1, QStringLiteral("--jobs=1"));
        }
        if (place.endsWith(QLatin1String("job state"))) {
            target = keeper + QStringLiteral("jobs");
        } else if (place.endsWith(QLatin1String("settings"))) {
            target = config + QStringLiteral("/quelvid/quelvid.conf");
        } else if (place.endsWith(QLatin1String("session lock"))) {
            target = keeper + QStringLiteral("lock");
        } else if (place.endsWith(QLatin1String("list")) || place.endsWith(QLatin1String("outcomes"))) {
            // A session that was not closed: its lock (of a process long gone) and its list.
            QVERIFY(writeFile(keeper + QStringLiteral("lock"), "999999999\n"));
            if (place.endsWith(QLatin1String("outcomes")))
                QVERIFY(writeFile(keeper + QStringLiteral("list-1.rfl"), listText(clip_).toUtf8()));
            target = keeper + (place.endsWith(QLatin1String("list")) ? QStringLiteral("list-1.rfl")
                                                                     : QStringLiteral("outcomes-1"));
        } else {
            target = run + u'/' + SocketName + QStringLiteral(".lock");
            arguments =
                QStringList{QStringLiteral("--child"), QStringLiteral("hand-over"), run + u'/' + SocketName};
        }
        if (place.startsWith(QLatin1String("window Convert")))
            arguments = QStringList{QStringLiteral("--child"), QStringLiteral("convert"), clip_, out};
        if (!HostileFile::Make(kind, target, outside))
            QSKIP("cannot make it here (a device needs root)");

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("QUELVID_TEST_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(program, arguments);
        QVERIFY(child.waitForStarted());
        if (!child.waitForFinished(ChildTimeoutMs)) {
            child.kill();
            child.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("not finished within %1 s").arg(ChildTimeoutMs / 1000)));
        }
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));

        // Bounded memory: no child has come near reading a file of 1 GiB.
        struct rusage usage {};
        QVERIFY(::getrusage(RUSAGE_CHILDREN, &usage) == 0);
        QVERIFY2(usage.ru_maxrss < MaxChildRssKiB, qPrintable(QString::number(usage.ru_maxrss)));
        // What a link pointed at is as it was.
        if (kind == QLatin1String("link"))
            QCOMPARE(HostileFile::ReadOutside(outside), HostileFile::OutsideContent);
        // Garbage in a file is only a damaged state; anything else is set aside, and said so. Only a
        // list file is taken up by its name alone, as a file or a link to one: anything else under
        // such a name is never opened, and a list of any size is read a part at a time.
        const QString said = target + QStringLiteral(" is ");
        const bool list = place.endsWith(QLatin1String("list"));
        if (kind == QLatin1String("garbage") || (list && kind != QLatin1String("link"))) {
            QVERIFY2(!output.contains(QStringLiteral("set aside")), qPrintable(output));
        } else {
            QVERIFY2(output.contains(said) && output.contains(QStringLiteral("set aside as ") + target +
                                                              QStringLiteral(".damaged-")),
                     qPrintable(output));
            const QFileInfo at(target);
            QVERIFY(!at.isSymLink());
            QVERIFY(QDir(at.path())
                        .entryList({at.fileName() + QStringLiteral(".damaged-*")},
                                   QDir::AllEntries | QDir::System | QDir::Hidden)
                        .size() == 1);
        }
        qInfo("%s: %lld ms", qPrintable(place + QStringLiteral(", ") + kind), clock.elapsed());
    }

    // The window keeps its list and outcomes by new files renamed into place: whatever stands under
    // the next version's names (put there while the window runs) is replaced, never written through,
    // and the outcomes are appended to a file of their own.
    void keepingTheSessionNeverWritesThrough_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"link", "fifo", "folder", "device"})
            QTest::addRow("%s", kind) << kind;
    }
    void keepingTheSessionNeverWritesThrough() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state/"));
        const QString outside = dir.filePath(QStringLiteral("outside.txt"));
        TPlainItemList list;
        TSessionKeeper keeper(&list, folder);
        QVERIFY(keeper.Open());
        keeper.SetDelay(0);
        if (!HostileFile::Make(kind, folder + QStringLiteral("list-1.rfl"), outside) ||
            !HostileFile::Make(kind, folder + QStringLiteral("outcomes-1"), outside))
            QSKIP("cannot make it here (a device needs root)");
        ::alarm(60); // a write that blocks fails here instead of holding up the suite
        keeper.ListChanging();
        TItemData item;
        item.FileName = clip_;
        AppendItemRow(&list, std::move(item));
        keeper.ListChanged();
        keeper.Flush();
        QCOMPARE(keeper.Generation(), quint64(1));
        keeper.RunStarting(true);
        keeper.RunEnded();
        ::alarm(0);
        for (const char* name : {"list-1.rfl", "outcomes-1"})
            QVERIFY2(QFileInfo(folder + QLatin1String(name)).isFile() &&
                         !QFileInfo(folder + QLatin1String(name)).isSymLink(),
                     name);
        if (kind == QLatin1String("link"))
            QCOMPARE(HostileFile::ReadOutside(outside), HostileFile::OutsideContent);
        keeper.Close();
        TakeStateFileNotes();
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        QStringList rest;
        for (int i = 3; i < argc; ++i)
            rest << QString::fromLocal8Bit(argv[i]);
        return runChild(QString::fromLocal8Bit(argv[2]), rest);
    }
    TestHostileState test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostileState.moc"
