/*
 * Helpers that both front ends use around a batch run: loading the format catalogue into the
 * global CommandManager, mapping a typed format to a catalogue entry, sorting each name handed in
 * into an input with its files, checking for the encoder, and summing a run's counts. MatchFormat
 * reads the CommandManager that LoadCatalogue sets, and returns no match while none is set.
 */
#include "engine/batchSession.h"

#include "engine/commandManager.h"
#include "platform/errors.h"
#include "platform/pathNames.h"

#include <QCoreApplication>

namespace BatchSession {

TCatalogueLoad LoadCatalogue() {
    // A new manager replaces whatever CommandManager pointed to on each call.
    CommandManager = new TCommandManager(QString());
    TCatalogueLoad load;
    try {
        // LoadDefault returns whether a catalogue file was found; a throw means one was there but
        // failed to load.
        load.Found = CommandManager->LoadDefault();
    } catch (const std::exception& error) {
        // A file was there, but it could not be read or is not well-formed.
        load.Found = true;
        load.Error = ErrorText(error);
    }
    return load;
}

QString CatalogueMissingText() {
    return QCoreApplication::translate("Console", "no format list found (looked for %1 and %2)")
        .arg(TCommandManager::UserCatalogueFile(), TCommandManager::ShippedCatalogueFile());
}

TFormatMatch MatchFormat(const QString& given) {
    TFormatMatch match;
    const QString word = given.trimmed();
    if (!CommandManager || word.isEmpty())
        return match;
    bool number = false;
    const qint32 index = word.toInt(&number);
    // A number is only ever tried as an index: "3" with no entry 3 returns None, even when some
    // name is "3".
    if (number) {
        if (CommandManager->IsValidIndex(index)) {
            match.How = TFormatMatch::THow::Number;
            match.Index = index;
        }
        return match;
    }
    const QStringList& names = CommandManager->FormatNames();
    for (qint32 i = 0; i < names.size(); ++i)
        if (names[i].compare(word, Qt::CaseInsensitive) == 0) {
            match.How = TFormatMatch::THow::Name;
            match.Index = i;
            return match;
        }
    // ".mp4" and "mp4" alike.
    const QString extension = word.startsWith(u'.') ? word.sliced(1) : word;
    for (qint32 i = 0; i < names.size(); ++i)
        if (!extension.isEmpty() &&
            QString::fromUtf8(CommandManager->GetExt(i)).compare(extension, Qt::CaseInsensitive) == 0) {
            match.How = TFormatMatch::THow::Extension;
            match.Index = i;
            return match;
        }
    // Example: if "265" occurs in two names, the result is SeveralParts with both indexes and
    // Index still -1.
    for (qint32 i = 0; i < names.size(); ++i)
        if (names[i].contains(word, Qt::CaseInsensitive))
            match.Candidates << i;
    if (match.Candidates.size() == 1) {
        match.How = TFormatMatch::THow::Part;
        match.Index = match.Candidates.first();
        match.Candidates.clear();
    } else if (match.Candidates.size() > 1) {
        match.How = TFormatMatch::THow::SeveralParts;
    }
    return match;
}

bool IsListFile(const QString& path) {
    return path.endsWith(QStringLiteral(".rfl"), Qt::CaseInsensitive);
}

TInputs ReadInputs(const QStringList& given, const TFolderSearcher& search) {
    TInputs result;
    result.Inputs.reserve(given.size());
    for (const QString& name : given) {
        TInput input;
        input.Path = AbsolutePath(name);
        if (PathIsDir(input.Path)) {
            // An empty std::function tests false, so the default argument falls back to
            // SearchFolder.
            TFolderSearch found = search ? search(input.Path) : SearchFolder(input.Path);
            if (found.Cancelled) {
                // The cancelled folder is not appended, and the names after it are not looked at.
                result.Cancelled = true;
                break;
            }
            // A folder with no files whose subfolders could not be read counts as Folder, not
            // EmptyFolder.
            input.Kind = found.Files.isEmpty() && found.Problems.isEmpty() ? TInput::TKind::EmptyFolder
                                                                           : TInput::TKind::Folder;
            input.Files = std::move(found.Files);
            result.Unreadable << found.Problems;
        } else if (IsListFile(input.Path)) {
            input.Kind = TInput::TKind::ListFile;
        } else {
            input.Kind = PathExists(input.Path) ? TInput::TKind::File : TInput::TKind::Missing;
            input.Files = {TFoundFile::Loose(input.Path)};
        }
        result.Inputs << std::move(input);
    }
    return result;
}

QString CheckBeforeRun() {
    return TCommand::FindEncoder().isEmpty() ? TCommand::EncoderMissingMessage() : QString();
}

TTally Tally(const TCommand::TCounts& counts) {
    TTally tally;
    tally.Done = counts.Converted + counts.Skipped;
    tally.NotDone = counts.Failed + counts.Stopped + counts.NotStarted;
    tally.Skipped = counts.Skipped;
    // False when no encoder run was counted, since 0 == 0 alone would otherwise claim it.
    tally.EncoderNeverStarted = counts.EncoderRuns > 0 && counts.EncoderStartFailures == counts.EncoderRuns;
    return tally;
}

} // namespace BatchSession
