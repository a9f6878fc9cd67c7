/*
 * Tests TEncoderOutput, which takes the encoder's text output one delivery at a time, each either
 * a whole line or the beginning of one. From it the class keeps a progress figure, a bounded tail
 * of recent lines and the line most likely to explain a failure. ParseClock reads an
 * hours:minutes:seconds clock. Permille relates the latest "time=" clock to the first input's
 * "Duration:", in thousandths. Tail and LastMessage return the kept lines and the chosen reason,
 * and Clear resets all of them. Test data is written compactly and fed to Take through feed.
 */
#include "engine/encoderOutput.h"

#include <QTest>

namespace {

// One delivery of the runner: "=text" a complete line, "~text" the beginning of one.
void feed(TEncoderOutput& output, const QStringList& deliveries) {
    // The first character marks the delivery as complete ("=") or as a beginning (any other
    // character) and is dropped. The rest goes to Take as UTF-8.
    for (const QString& delivery : deliveries) {
        const QByteArray text = delivery.mid(1).toUtf8();
        output.Take(text, delivery.startsWith(u'='));
    }
}

// A progress line as the encoder prints it, trailing spaces included, with the given clock after
// "time=".
QByteArray progress(const char* time) {
    return QByteArray("frame=   25 fps=0.0 q=8.0 size=       2kB time=") + time +
           " bitrate=  52.6kbits/s speed=4.7x    ";
}

} // namespace

class TestEncoderOutput : public QObject {
    Q_OBJECT

private slots:
    void clocks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("seconds");
        // 1·3600 + 2·60 + 3.45 = 3723.45. Text after the clock is ignored.
        QTest::addRow("hours, minutes, seconds, hundredths") << QByteArray("01:02:03.45, start") << 3723.45;
        QTest::addRow("no fraction") << QByteArray("00:00:20") << 20.0;
        // A negative clock is clamped to 0.
        QTest::addRow("negative start counts as nothing") << QByteArray("-00:00:00.04 bitrate") << 0.0;
        // -1 means no clock: this is the result for "N/A", for a clock cut off before its seconds,
        // and for empty text.
        QTest::addRow("not available") << QByteArray("N/A, start: 0") << -1.0;
        QTest::addRow("cut inside the minutes") << QByteArray("00:0") << -1.0;
        QTest::addRow("empty") << QByteArray() << -1.0;
    }
    void clocks() {
        QFETCH(QByteArray, text);
        QFETCH(double, seconds);
        QCOMPARE(TEncoderOutput::ParseClock(text), seconds);
    }

    void progressFollowsTheFirstInputsDuration_data() {
        QTest::addColumn<QStringList>("deliveries");
        QTest::addColumn<int>("permille");
        const QString header = QStringLiteral("=Input #0, avi, from 'file:clip.avi':");
        // 10 s of 20 s gives 500.
        QTest::addRow("half way")
            << QStringList{header, "=  Duration: 00:00:20.00, start: 0.000000, bitrate: 793 kb/s",
                           "=" + progress("00:00:10.00")}
            << 500;
        // Only the last progress line counts: 15 of 20 s gives 750.
        QTest::addRow("the latest progress line counts")
            << QStringList{header, "=  Duration: 00:00:20.00, start: 0.000000", "=" + progress("00:00:05.00"),
                           "=" + progress("00:00:15.00")}
            << 750;
        // A line that starts at "size=", with no frame count, still counts: 1 of 4 s gives 250.
        QTest::addRow("audio only progress line")
            << QStringList{header, "=  Duration: 00:00:04.00, start: 0.000000",
                           "=size=      46kB time=00:00:01.00 bitrate= 124.3kbits/s speed=13.9x"}
            << 250;
        // 2.10 of 2.00 s would give 1050, but the value is capped at 1000.
        QTest::addRow("past the end stays at 1000")
            << QStringList{header, "=  Duration: 00:00:02.00, start: 0", "=" + progress("00:00:02.10")}
            << 1000;
        // Only the Duration that follows "Input #0" is used. Input #1's one second is ignored.
        QTest::addRow("a second input's duration does not count")
            << QStringList{header, "=  Duration: 00:00:20.00, start: 0",
                           "=Input #1, wav, from 'file:a.wav':", "=  Duration: 00:00:01.00, start: 0",
                           "=" + progress("00:00:10.00")}
            << 500;
        // A duration of "N/A" leaves Permille at -1.
        QTest::addRow("no duration: a stream")
            << QStringList{header, "=  Duration: N/A, start: 0.000000, bitrate: N/A",
                           "=" + progress("00:00:10.00")}
            << -1;
        // A Duration that follows an "Output #0" header is not an input's duration, so the result
        // stays -1.
        QTest::addRow("no duration line at all")
            << QStringList{header, "=Output #0, mp4, to 'file:out.mp4':", "=  Duration: 00:00:20.00",
                           "=" + progress("00:00:10.00")}
            << -1;
        // A duration alone is not enough: without a progress line the result is -1.
        QTest::addRow("no progress yet") << QStringList{header, "=  Duration: 00:00:20.00, start: 0"} << -1;
        // The beginning "00:00:1" holds no complete clock, so the earlier 4 of 20 s, 200, stands.
        QTest::addRow("a beginning cut inside its clock does not count")
            << QStringList{header, "=  Duration: 00:00:20.00, start: 0", "=" + progress("00:00:04.00"),
                           "~frame=   25 fps=0.0 q=8.0 size=       2kB time=00:00:1"}
            << 200;
        // A beginning that holds a complete clock counts: 16 of 20 s gives 800.
        QTest::addRow("a beginning with its whole clock counts")
            << QStringList{header, "=  Duration: 00:00:20.00, start: 0",
                           "~frame=   25 fps=0.0 q=8.0 size=       2kB time=00:00:16.00 bitr"}
            << 800;
        // The cut "Duration: 00:0" gives no duration. The complete line that follows supplies 20
        // s, so 1 s gives 50.
        QTest::addRow("a header line cut short is read once complete")
            << QStringList{header, "~  Duration: 00:0", "=  Duration: 00:00:20.00, start: 0",
                           "=" + progress("00:00:01.00")}
            << 50;
    }
    void progressFollowsTheFirstInputsDuration() {
        QFETCH(QStringList, deliveries);
        QFETCH(int, permille);
        TEncoderOutput output;
        feed(output, deliveries);
        QCOMPARE(output.Permille(), permille);
        // Clear resets the progress, the duration and the tail together.
        output.Clear();
        QCOMPARE(output.Permille(), -1);
        QCOMPARE(output.DurationSeconds(), -1.0);
        QVERIFY(output.Tail().isEmpty());
    }

    void tailAndReason_data() {
        QTest::addColumn<QStringList>("deliveries");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QByteArray>("reason");
        // Every kept line ends in "\n" in the tail, and with no better candidate the reason is the
        // last line.
        QTest::addRow("the last line")
            << QStringList{"=Input #0, avi", "=file:x.avi: No such file or directory"}
            << QByteArray("Input #0, avi\nfile:x.avi: No such file or directory\n")
            << QByteArray("file:x.avi: No such file or directory");
        // Each progress line replaces the previous one in the tail, and no progress line is ever
        // chosen as the reason.
        QTest::addRow("progress lines are never the reason and keep only their latest")
            << QStringList{"=file:x.avi: corrupt input packet in stream 1", "=" + progress("00:00:01.00"),
                           "=" + progress("00:00:02.00")}
            << "file:x.avi: corrupt input packet in stream 1\n" + progress("00:00:02.00") + "\n"
            << QByteArray("file:x.avi: corrupt input packet in stream 1");
        // The "file:…: corrupt input packet" line is the expected reason even though bracketed
        // component lines and the final verdict follow it.
        QTest::addRow("the encoder's own message beats the chatter after it")
            << QStringList{"=" + progress("00:00:01.00"),
                           "=[avi @ 0x5611] Packet corrupt (stream = 1)",
                           "=file:d.avi: corrupt input packet in stream 1",
                           "=[aac @ 0x5611] Qavg: 105.252",
                           "=[aac @ 0x5611] 2 frames left in the queue on closing",
                           "=Conversion failed!"}
            << progress("00:00:01.00") +
                   "\n[avi @ 0x5611] Packet corrupt (stream = 1)\n"
                   "file:d.avi: corrupt input packet in stream 1\n[aac @ 0x5611] Qavg: 105.252\n"
                   "[aac @ 0x5611] 2 frames left in the queue on closing\nConversion failed!\n"
            << QByteArray("file:d.avi: corrupt input packet in stream 1");
        // With no such line, the last bracketed component line is chosen over the verdict, the
        // indented line and the blank line.
        QTest::addRow("only component lines: the last of them")
            << QStringList{"=    encoder : Lavc", "=[libx264 @ 0x1] broken settings", "=Conversion failed!",
                           "= "}
            << QByteArray("    encoder : Lavc\n[libx264 @ 0x1] broken settings\nConversion failed!\n \n")
            << QByteArray("[libx264 @ 0x1] broken settings");
        QTest::addRow("only the verdict")
            << QStringList{"=Conversion failed!"} << QByteArray("Conversion failed!\n")
            << QByteArray("Conversion failed!");
        // Each beginning replaces the one before it, and "=second part" replaces them both. The
        // trailing beginning "third" stays in the tail and is chosen as the reason.
        QTest::addRow("beginnings are replaced by what completes them")
            << QStringList{"=first", "~sec", "~second pa", "=second part", "~third"}
            << QByteArray("first\nsecond part\nthird\n") << QByteArray("third");
        QTest::addRow("nothing said") << QStringList() << QByteArray() << QByteArray();
        QStringList many;
        QByteArray lastTwenty;
        for (int i = 1; i <= 30; ++i) {
            many << QStringLiteral("=line %1").arg(i);
            if (i > 10)
                lastTwenty += "line " + QByteArray::number(i) + '\n';
        }
        QTest::addRow("the last twenty lines") << many << lastTwenty << QByteArray("line 30");
        const QString kilobyte(1023, u'k');
        QByteArray lastEight;
        QStringList big;
        for (int i = 0; i < 12; ++i) {
            big << "=" + QString::number(i % 10) + kilobyte.mid(1);
            if (i >= 4)
                lastEight += QByteArray::number(i % 10) + kilobyte.mid(1).toUtf8() + '\n';
        }
        QTest::addRow("at most 8 KiB in all") << big << lastEight << lastEight.right(1024).chopped(1);
        const QByteArray huge(20000, 'h');
        // The 20000-byte line is cut to 8191 bytes, so with its newline it fills 8 KiB by itself
        // and "before" no longer fits.
        QTest::addRow("a line longer than 8 KiB is cut")
            << QStringList{"=before", "=" + QString::fromLatin1(huge)} << huge.left(8191) + '\n'
            << huge.left(8191);
    }
    void tailAndReason() {
        QFETCH(QStringList, deliveries);
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, reason);
        TEncoderOutput output;
        feed(output, deliveries);
        QCOMPARE(output.Tail(), tail);
        QCOMPARE(output.LastMessage(), reason);
        // Both bounds are checked for every row, not only for the rows built to reach them.
        QVERIFY(output.Tail().size() <= TEncoderOutput::MaxTailBytes);
        QVERIFY(output.Tail().count('\n') <= TEncoderOutput::MaxTailLines);
    }

    // The tail is a ring: lines keep arriving long after the first twenty without disturbing it.
    void ringKeepsTheLatestLinesInOrder() {
        // Puts 1000 lines in, with a progress line after every seventh one, far more than the tail
        // holds.
        TEncoderOutput output;
        for (int i = 0; i < 1000; ++i) {
            output.Take("line " + QByteArray::number(i), true);
            if (i % 7 == 0)
                output.Take(progress("00:00:01.00"), true);
        }
        const QList<QByteArray> lines = output.Tail().split('\n');
        // The tail ends in "\n", so splitting gives its twenty lines plus an empty last part.
        // Index 19 is therefore the newest line.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.at(19), QByteArray("line 999"));
        QCOMPARE(lines.at(18), QByteArray("line 998"));
    }
};

// QTEST_MAIN creates the application object before running the tests.
QTEST_MAIN(TestEncoderOutput)
#include "tst_encoderOutput.moc"
