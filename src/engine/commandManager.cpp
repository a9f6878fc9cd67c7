/*
 * Loads the XML format catalogue and answers questions about it by entry position. Load empties
 * the document and the cached names, reads the file, and caches each root child's "format" text,
 * so that names and positions stay aligned. The getters find the entry again in the document on
 * every call and read one named child of it. After a failed Load, no index is valid and every
 * getter returns empty text or 0.
 */
#include "engine/commandManager.h"

#include "platform/programFolder.h"

#include <QStandardPaths>

TCommandManager* CommandManager = nullptr;

TCommandManager::TCommandManager() {
    LoadDefault();
}

TCommandManager::TCommandManager(const QString& commandFilePath) {
    Load(commandFilePath);
}

QString TCommandManager::UserCatalogueFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quelvid/command");
}

QString TCommandManager::ShippedCatalogueFile() {
    return ProgramFolder() + QStringLiteral("command");
}

// The shipped catalogue is tried only when loading the user's one returns false.
bool TCommandManager::LoadDefault() {
    return Load(UserCatalogueFile()) || Load(ShippedCatalogueFile());
}

bool TCommandManager::Load(const QString& path) {
    // Emptied first, so a failed load or an empty path leaves an empty catalogue rather than the
    // previous one.
    document_.Clear({});
    formatNames_.clear();
    if (path.isEmpty())
        return false;
    // Only a regular file is a catalogue: a missing name, a folder, a FIFO or a device count as no
    // file at all, and nothing is read from them. On failure the document stays empty.
    if (!document_.LoadFromFile(path, afOnlyRegular))
        return false;
    const TSimpleXmlElement root = document_.Root();
    QStringList names;
    names.reserve(root.ChildCount());
    // A child that is not an element still gets an empty name, so formatNames_[n] always belongs
    // to Root().Child(n).
    for (TSimpleXmlElement entry = root.FirstChild(); entry; entry = entry.NextSibling())
        names.append(QString::fromUtf8(entry.IsElement() ? entry.ChildValue("format") : QByteArrayView()));
    formatNames_ = std::move(names);
    return true;
}

QByteArray TCommandManager::childText(qint32 index, QByteArrayView name) const {
    // The range check uses the cached names, which were filled from the same children of the root.
    if (!IsValidIndex(index))
        return {};
    const TSimpleXmlElement entry = document_.Root().Child(index);
    if (!entry.IsElement())
        return {};
    return entry.ChildValue(name).toByteArray();
}

QByteArray TCommandManager::GetParams(qint32 index) const {
    return childText(index, "params");
}

QByteArray TCommandManager::GetExt(qint32 index) const {
    return childText(index, "ext");
}

QByteArray TCommandManager::GetCopy(qint32 index) const {
    return childText(index, "copy");
}

qint64 TCommandManager::GetMaxSize(qint32 index) const {
    bool ok = false;
    // Example: " 10000000 " trims to 10000000. Text such as "10 MB", "0" or "-5" gives 0, which
    // means no limit.
    const qint64 bytes = childText(index, "maxsize").trimmed().toLongLong(&ok);
    return ok && bytes > 0 ? bytes : 0;
}
