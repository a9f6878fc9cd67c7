/*
 * Builds the user-facing texts for counts, clocks, progress, list file names and the end of a run,
 * each passed through QCoreApplication::translate under the "Texts" context. ClockText is the
 * shared clock that TimestampText and ProgressText both build on.
 */
#include "engine/texts.h"

#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString CountText(quint32 total, quint32 finished) {
    // The %n plural form follows the total; %1 is then filled with the finished count and %2 with
    // the total.
    return QCoreApplication::translate("Texts", "%n files, finished %1 of %2", nullptr, int(total))
        .arg(finished)
        .arg(total);
}

// Built by hand: the readout runs every second of a conversion, and a format string costs more than
// the text.
QString ClockText(qint64 seconds, TClockForm form) {
    seconds = qMax<qint64>(seconds, 0);
    QString text;
    // Pads with one leading zero only when two digits are asked for and the value is below ten.
    const auto append = [&text](qint64 value, bool twoDigits) {
        if (twoDigits && value < 10)
            text += u'0';
        text += QString::number(value);
    };
    const qint64 hours = seconds / 3600;
    const bool padded = form == TClockForm::Padded;
    // Short keeps the hour field only from an hour on: 65 s gives "1:05" Short and "00:01:05"
    // Padded, while 3725 s gives "1:02:05" Short.
    if (padded || hours > 0) {
        append(hours, padded);
        text += u':';
        append((seconds / 60) % 60, true);
    } else {
        append((seconds / 60) % 60, false);
    }
    text += u':';
    append(seconds % 60, true);
    return text;
}

QString TimestampText(qint64 seconds) {
    return QCoreApplication::translate("Texts", "timestamp: ") + ClockText(seconds, TClockForm::Padded);
}

QString ProgressText(qint32 permille, qint32 secondsLeft) {
    // The permille is clamped to 0..1000 and divided down, so 999 reads "99 %" and only 1000 reads
    // "100 %".
    const QString percent = QCoreApplication::translate("Texts", "%1 %").arg(qBound(0, permille, 1000) / 10);
    return secondsLeft < 0 ? percent
                           : percent + QCoreApplication::translate("Texts", ", about %1 left")
                                           .arg(ClockText(secondsLeft, TClockForm::Short));
}

QString ListFileName(const QString& chosen) {
    // Only the part after the last '/' is searched for a dot, and the comparison is exact, so
    // "a.RFL" becomes "a.RFL.rfl".
    const QString name = chosen.mid(chosen.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return extension == QStringLiteral(".rfl") ? chosen : chosen + QStringLiteral(".rfl");
}

QString MissingFileMessage(const QString& path) {
    // The reason is the C library's ENOENT text, converted from the local 8-bit encoding.
    return QCoreApplication::translate("Texts", "Cannot open file \"%1\". %2")
        .arg(PathForDisplay(AbsolutePath(path)), QString::fromLocal8Bit(std::strerror(ENOENT)));
}

QString EndOfRunMessage(quint32 converted, quint32 failed, bool encoderNeverStarted, const QString& encoder) {
    // No failures gives the congratulation even when nothing was converted.
    if (failed == 0)
        return QCoreApplication::translate("Texts", "Congratulations, works done!");
    // The encoder is named only when it never started and no row converted.
    if (encoderNeverStarted && converted == 0)
        return QCoreApplication::translate(
                   "Texts", "No file was converted: the encoder could not be started (tried %1).")
            .arg(encoder);
    const quint32 total = converted + failed;
    // Two source texts, so that English keeps its "file"/"files"; every other language has its
    // plural forms of each.
    return (total == 1 ? QCoreApplication::translate(
                             "Texts", "%1 of %n file converted. %2 failed: hover over a red row to see why.",
                             nullptr, int(total))
                       : QCoreApplication::translate(
                             "Texts", "%1 of %n files converted. %2 failed: hover over a red row to see why.",
                             nullptr, int(total)))
        .arg(converted)
        .arg(failed);
}

// As in EndOfRunMessage, a total of one picks the singular source text.
QString StoppedRunMessage(quint32 converted, quint32 total) {
    return (total == 1 ? QCoreApplication::translate("Texts", "Stopped: %1 of %n file converted.", nullptr,
                                                     int(total))
                       : QCoreApplication::translate("Texts", "Stopped: %1 of %n files converted.", nullptr,
                                                     int(total)))
        .arg(converted);
}

QString AlreadyThereMessage(quint32 skipped) {
    // A count of zero takes the plural text.
    return skipped == 1 ? QCoreApplication::translate(
                              "Texts", "%n file was already there, complete, and was not converted again.",
                              nullptr, int(skipped))
                        : QCoreApplication::translate(
                              "Texts", "%n files were already there, complete, and were not converted again.",
                              nullptr, int(skipped));
}
