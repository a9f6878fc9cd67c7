// libFuzzer target for list import: any file must either add its rows or end with one of the known
// error texts, never crash, hang or read out of bounds. The list manager works on a real list
// control, as in the program. A whole-document reading of the same bytes tells what Import must
// do: the same rows in the same order, or the same error with only the rows before a bad format.
// A list that imports is exported and imported into a fresh list, which must give the same rows.
// The same bytes read through a tiny window must give what the whole document gives.

#include "items/saveManager.h"
#include "items/treeManager.h"
#include "platform/errors.h"
#include "platform/simpleXml.h"
#include "platform/strConvert.h"
#include "platform/widgets/VirtualStringTree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

struct TRow {
    QString fileName;
    qint32 formatIndex;
    QString outputFolder;
    bool operator==(const TRow&) const = default;
};

struct TOutcome {
    QList<TRow> rows;
    QString error;
};

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

// A child of the root as bytes: its kind, name and value, and those of its children.
QByteArray describe(const TSimpleXmlElement& e) {
    QByteArray d = QByteArray::number(e.Kind()) + ':' + e.Name().toByteArray() + '=' + e.Value();
    for (TSimpleXmlElement c = e.FirstChild(); c; c = c.NextSibling())
        d += '(' + describe(c) + ')';
    return d;
}

// Reading through a tiny window, with reads that give less than asked, must hand over the
// children of the whole document or fail with its text: every cut through the markup is tried
// somewhere in the corpus.
void windowedMatchesWhole(QByteArrayView data) {
    QList<QByteArray> whole;
    QString wholeError;
    TSimpleXmlDocument doc;
    try {
        doc.LoadFromBytes(data);
        for (TSimpleXmlElement c = doc.Root().FirstChild(); c; c = c.NextSibling())
            whole << describe(c);
    } catch (const EXmlError& e) {
        wholeError = e.Message();
    }
    const size_t window = 1 + size_t(data.size()) % 13;
    const qsizetype chunk = 1 + data.size() % 3;
    qsizetype at = 0;
    QList<QByteArray> read;
    QString readError;
    TSimpleXmlDocument windowed;
    try {
        windowed.StreamFromReader(
            [&](char* into, size_t room) {
                const qsizetype n = std::min({qsizetype(room), chunk, data.size() - at});
                std::memcpy(into, data.data() + at, size_t(n));
                at += n;
                return size_t(n);
            },
            [&](const TSimpleXmlElement& child) { read << describe(child); }, window);
    } catch (const EXmlError& e) {
        readError = e.Message();
    }
    if (readError != wholeError)
        fault("a windowed reading fails differently from the whole document");
    if (wholeError.isEmpty() && read != whole)
        fault("a windowed reading hands over other children than the whole document holds");
}

// What Import must give, worked out from the whole document.
TOutcome expectedImport(QByteArrayView data) {
    TOutcome out;
    TSimpleXmlDocument doc;
    try {
        doc.LoadFromBytes(data);
    } catch (const EXmlError& e) {
        out.error = e.Message();
        return out;
    }
    for (TSimpleXmlElement item = doc.Root().FirstChild(); item; item = item.NextSibling()) {
        if (!item.IsElement())
            continue;
        const TSimpleXmlElement fileName = item.FindChild("FileName");
        if (!fileName)
            continue;
        qint32 format = 0;
        try {
            format = StrToInt(item.ChildValue("FORMAT"));
        } catch (const EConvertError& e) {
            out.error = e.Message();
            return out;
        }
        out.rows.append(
            {QString::fromUtf8(fileName.ValueView()), format, QString::fromUtf8(item.ChildValue("Path"))});
    }
    return out;
}

QList<TRow> rowsOf(TVirtualStringTree& tree, quint32 from) {
    QList<TRow> rows;
    for (PVirtualNode n = tree.NodeAt(from); n; n = tree.GetNextSibling(n)) {
        const TItemNodeData* d = tree.GetNodeData(n);
        if (d->Status != stWaiting || d->NodeKind != 1 || d->ItemData.Running)
            fault("imported row not waiting");
        rows.append({d->ItemData.FileName, d->ItemData.FormatIndex, d->ItemData.OutputFolder});
    }
    return rows;
}

bool knownForm(const QString& text) {
    return text.startsWith(QStringLiteral("Invalid Document: ")) ||
           (text.startsWith(QLatin1Char('\'')) &&
            text.endsWith(QStringLiteral("' is not a valid integer value")));
}

void writeFile(const QString& path, QByteArrayView data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(data.data(), data.size()) != data.size())
        fault("cannot write the input file");
}

QApplication* makeApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_listImport";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

// Created once: the application comes first, before any widget.
struct TWorld {
    TWorld() {
        const QString base = QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        folder = QStringLiteral("%1/fuzz_listImport.%2").arg(base).arg(::getpid());
        QDir().mkpath(folder);
    }
    QApplication* app = makeApplication();
    QString folder;
    TVirtualStringTree tree, fresh;
    TTreeManager manager{&tree};
    TSaveManager saver{&tree};
    TSaveManager freshSaver{&fresh};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static TWorld* world = new TWorld;
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const QString in = world->folder + QStringLiteral("/in.rfl");
    const QString out = world->folder + QStringLiteral("/out.rfl");
    writeFile(in, data);

    TVirtualStringTree& tree = world->tree;
    tree.Clear();
    PVirtualNode first = tree.AddChild();
    tree.GetNodeData(first)->NodeKind = 1;
    tree.GetNodeData(first)->ItemData.FileName = QStringLiteral("/already/there.mp4");
    const TOutcome expected = expectedImport(data);
    windowedMatchesWhole(data);

    QString error;
    try {
        world->saver.Import(in);
    } catch (const EQuelvidError& e) {
        error = e.Message();
        if (!knownForm(error))
            fault("unknown error text");
    }
    if (error != expected.error)
        fault("error differs from the whole-document reading");
    if (tree.UpdateCount() != 0 || tree.GetFirst() != first)
        fault("list left in an update or its first row changed");
    if (rowsOf(tree, 1) != expected.rows)
        fault("rows differ from the whole-document reading");
    if (!error.isEmpty() && !error.startsWith(QLatin1Char('\'')) && tree.TotalCount() != 1)
        fault("rows added despite a document error");
    if (!error.isEmpty())
        return 0;

    world->saver.Export(out);
    QFile written(out);
    if (!written.open(QIODevice::ReadOnly))
        fault("export wrote nothing");
    for (char c : written.readAll())
        if (static_cast<unsigned char>(c) >= 128)
            fault("export wrote a byte above 127");
    TVirtualStringTree& fresh = world->fresh;
    fresh.Clear();
    world->freshSaver.Import(out);
    if (rowsOf(fresh, 0) != rowsOf(tree, 0))
        fault("export and import changed the rows");
    return 0;
}
