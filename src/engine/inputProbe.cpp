/*
 * Builds ffprobe's command for listing an input's stream kinds, sums up the kinds from its output
 * lines, and compares them with what a target's encoder parameters require. The result is a
 * translated reason for refusing, or an empty string when the target fits or the streams are
 * unknown.
 */
#include "engine/inputProbe.h"

#include "platform/pathNames.h"

#include <QCoreApplication>
#include <QProcess>

QStringList ProbeArguments(const QByteArray& probe, const QByteArray& input) {
    // The "file:" prefix and the whitelist make ffprobe treat any name as a local file.
    return {PathFromBytes(probe),
            QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-protocol_whitelist"),
            QStringLiteral("file"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            QStringLiteral("file:") + PathFromBytes(input)};
}

void TProbeReader::TakeLine(const QByteArray& line) {
    // "video" alone, or "video," when side data (a rotation, say) follows on lines of its own.
    const qsizetype comma = line.indexOf(',');
    // Example: "video," becomes "video". Lines that match no kind, such as complaints, change
    // nothing.
    const QByteArray kind = (comma < 0 ? line : line.left(comma)).trimmed();
    if (kind == "video") {
        streams_.Picture = true;
        streams_.Known = true;
    } else if (kind == "audio") {
        streams_.Sound = true;
        streams_.Known = true;
    } else if (kind == "subtitle" || kind == "data" || kind == "attachment") {
        streams_.Known = true;
    }
}

TInputStreams TProbeReader::Result(quint32 exitCode) const {
    // A failed run yields defaults with Known false, so TargetRefusal gives no reason.
    return exitCode == 0 ? streams_ : TInputStreams();
}

TTargetNeeds TargetNeeds(const QByteArray& params) {
    TTargetNeeds needs;
    bool noPicture = false;
    // splitCommand honours quoting, so a quoted value is one word.
    for (const QString& word : QProcess::splitCommand(QString::fromUtf8(params))) {
        if (word == QLatin1String("-vn"))
            noPicture = true;
        else if (word == QLatin1String("-an") || word == QLatin1String("-target") ||
                 word == QLatin1String("-vcodec") || word.startsWith(QLatin1String("-c:v")) ||
                 word.startsWith(QLatin1String("-codec:v")))
            needs.Picture = true;
    }
    // -vn overrides whatever set Picture, wherever it stands. This makes Picture and Sound
    // mutually exclusive, so at most one reason can apply.
    if (noPicture) {
        needs.Picture = false;
        needs.Sound = true;
    }
    return needs;
}

QString TargetRefusal(const QByteArray& params, const QByteArray& ext, const TInputStreams& streams) {
    // Streams that are not known never refuse a target; the encoder decides.
    if (!streams.Known)
        return QString();
    const TTargetNeeds needs = TargetNeeds(params);
    const QString file =
        ext.isEmpty() ? QCoreApplication::translate("InputProbe", "a file of this format")
                      : QCoreApplication::translate("InputProbe", "a .%1 file").arg(QString::fromUtf8(ext));
    if (needs.Sound && !streams.Sound)
        return QCoreApplication::translate("InputProbe", "has no sound track to put in %1").arg(file);
    if (needs.Picture && !streams.Picture)
        return QCoreApplication::translate("InputProbe", "has no picture to put in %1").arg(file);
    return QString();
}
