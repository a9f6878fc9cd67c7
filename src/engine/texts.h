#pragma once

#include <QString>
#include <QStringList>

// The texts that every front end of the engine shows the same way: the window and the command line
// count, time and sum up a run in the same words.

// The count label's text: "%d files, finished %d of %d" with total, finished and total.
QString CountText(quint32 total, quint32 finished);

// How a length of time reads. Padded: "hh:mm:ss", each part at least two digits (the elapsed-time
// readout). Short: "m:ss", or "h:mm:ss" from an hour on (a row's time left). A negative count reads
// as zero.
enum class TClockForm { Padded, Short };
QString ClockText(qint64 seconds, TClockForm form);
// The elapsed-time readout: "timestamp: " and the padded clock.
QString TimestampText(qint64 seconds);
// How far a running row is: "42 %", and ", about 1:05 left" once a time left is known (not -1).
// Whole percents, rounded down: "100 %" only once the encoder is really through.
QString ProgressText(qint32 permille, qint32 secondsLeft);

// A list file name as Export writes it: ".rfl" appended unless the name already ends in exactly ".rfl".
QString ListFileName(const QString& chosen);
// The message for a file handed to the program that does not exist, as everywhere else:
// "Cannot open file "%s". No such file or directory".
QString MissingFileMessage(const QString& path);
// What a run says when it has ended without a stop: the congratulation when every item converted,
// else how many converted and how many failed; a run whose encoder never started names the encoder
// it tried.
QString EndOfRunMessage(quint32 converted, quint32 failed, bool encoderNeverStarted, const QString& encoder);
// What a run that was stopped comes to: "Stopped: 2 of 5 files converted."
QString StoppedRunMessage(quint32 converted, quint32 total);
// Added to the end message when rows were skipped because their output was already there.
QString AlreadyThereMessage(quint32 skipped);
