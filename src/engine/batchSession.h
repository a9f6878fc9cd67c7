#pragma once

#include "engine/command.h"
#include "engine/folderSearch.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What the window and `quelvid --convert` do around the batch driver, decided once for both: loading
// the format catalogue, turning what the user hands in (files, folders, list files) into inputs with
// their files, checking that a run can start, and adding up how a run ended. Each front end keeps
// only how it shows these; pausing, resuming and stopping are the driver's own (TCommand).
namespace BatchSession {

// Loads the format catalogue into a new CommandManager, which the front end frees (one installed
// before, by a test, stays its owner's): the user's own catalogue, else the one shipped beside the
// program.
struct TCatalogueLoad {
    bool Found = false; // a catalogue file was there
    QString Error;      // it could not be read, or is not well-formed: the reader's words
    bool Loaded() const { return Found && Error.isEmpty(); }
};
TCatalogueLoad LoadCatalogue();
// "no format list found (looked for <user's> and <shipped>)", for a catalogue that is not Found.
QString CatalogueMissingText();

// Which catalogue entry a format given by a person means: its number, its whole name, an output
// extension ("mp4": the first entry with it; the catalogue lists the most common first), or a part of
// its name ("h.265"), letter case ignored in all but the number.
struct TFormatMatch {
    enum class THow { None, Number, Name, Extension, Part, SeveralParts } How = THow::None;
    qint32 Index = -1;        // the entry chosen, unless None or SeveralParts
    QList<qint32> Candidates; // SeveralParts: every entry whose name holds the part
};
TFormatMatch MatchFormat(const QString& given);

// Whether a name is a list file's (".rfl", in any letter case): it is read as a list, not converted.
bool IsListFile(const QString& path);

// One thing handed in, in the order given.
struct TInput {
    enum class TKind {
        ListFile,    // a list file, to be read as one
        File,        // a file to convert (Files holds it)
        Folder,      // a folder: Files holds its video and sound files, each below it
        EmptyFolder, // a folder that holds no video or sound file
        Missing,     // a name that does not exist (Files holds it, for a front end that lets it fail)
    };
    TKind Kind = TKind::File;
    QString Path; // absolute, as text of its bytes
    QList<TFoundFile> Files;
};
struct TInputs {
    QList<TInput> Inputs;
    QList<TFolderProblem> Unreadable; // subfolders that could not be read, of every folder
    bool Cancelled = false;           // a folder's search was cancelled: Inputs ends before it
};
// How a folder is searched: SearchFolder itself, or one that shows its progress and can be cancelled.
using TFolderSearcher = std::function<TFolderSearch(const QString& folder)>;
// Looks at each name handed in: list files by their extension, folders searched (each found file
// relative to the folder named), other names as files, missing or not.
TInputs ReadInputs(const QStringList& given, const TFolderSearcher& search = {});

// What is missing before any run can start: the encoder; empty when nothing is.
QString CheckBeforeRun();

// How a run ended, as both front ends count it.
struct TTally {
    quint32 Done = 0;                 // converted, or already there (skipped)
    quint32 NotDone = 0;              // failed, stopped, or never started
    quint32 Skipped = 0;              // of Done, those already there
    bool EncoderNeverStarted = false; // the encoder could not be started for any row it was to run
    bool AllDone(quint32 rows) const { return Done == rows; }
};
TTally Tally(const TCommand::TCounts& counts);

} // namespace BatchSession
