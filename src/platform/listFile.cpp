#include "platform/listFile.h"

#include "platform/bigAlloc.h"
#include "platform/errors.h"
#include "platform/itemList.h"
#include "platform/sharedFolderText.h"
#include "platform/strConvert.h"

#include <QStringEncoder>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// UTF-8 of a wide string in a buffer reused from row to row.
class TNarrowBuffer {
public:
    QByteArrayView Narrow(QStringView wide) {
        encoder_.resetState(); // a lone surrogate at the end of one name must not reach the next
        buffer_.resize(size_t(encoder_.requiredSpace(wide.size())));
        char* end = encoder_.appendToBuffer(buffer_.data(), wide);
        return QByteArrayView(buffer_.data(), end - buffer_.data());
    }

private:
    QStringEncoder encoder_{QStringEncoder::Utf8};
    std::string buffer_;
};

} // namespace

TListFile::TListFile(TItemList* tree) : tree_(tree) {}

void TListFile::Export(const QString& path) {
    const std::atomic_bool never{false};
    Export(path, never);
}

bool TListFile::Export(const QString& path, const std::atomic_bool& cancel) {
    // The list is written element by element in the document layout, straight into the file,
    // rather than built as a document first: a million rows then cost one pass and no copy.
    TSimpleXmlWriter writer(path);
    writer.StartElement("list");
    TNarrowBuffer fileName, folder;
    PVirtualNode node = tree_->GetFirst();
    for (quint32 i = 0; i < tree_->TotalCount() && node; ++i, node = tree_->GetNextSibling(node)) {
        if (cancel.load(std::memory_order_relaxed))
            return false; // the writer's file is discarded
        const TItemData& data = tree_->GetNodeData(node)->ItemData;
        char number[16];
        const auto [end, ec] = std::to_chars(number, number + sizeof number, data.FormatIndex);
        writer.StartElement("item");
        writer.TextElement("filename", fileName.Narrow(data.FileName));
        writer.TextElement("format", QByteArrayView(number, end - number));
        writer.TextElement("path", folder.Narrow(data.OutputFolder));
        writer.EndElement();
    }
    writer.EndElement();
    writer.Commit();
    return true;
}

void TListFile::Import(const QString& path) {
    // The file is read one item at a time, and each item becomes a row at once, hidden from the
    // view until the whole file has proved well-formed: a document error takes back every row
    // added, and a list of a million rows never exists as a whole document or as a second copy
    // beside the rows made from it.
    const quint32 before = tree_->TotalCount();
    TTreeUpdate update(tree_);
    std::optional<EConvertError> badFormat;
    TSharedFolderText folders;
    bool read = false;
    THugeHeapGrowth heap; // a million file names are a million small blocks
    try {
        read = document_.StreamFromFile(path, afMissingIsEmpty, [&](const TSimpleXmlElement& item) {
            if (badFormat || !item.IsElement())
                return;
            const TSimpleXmlElement fileName = item.FindChild("filename");
            if (!fileName)
                return;
            TItemData data;
            try {
                data.FormatIndex = StrToInt(item.ChildValue("format"));
            } catch (const EConvertError& error) {
                // The items before it are added; it and the ones after it are not.
                badFormat = error;
                return;
            }
            data.FileName = QString::fromUtf8(fileName.ValueView());
            data.OutputFolder = folders.Widen(item.ChildValue("path"));
            AppendItemRow(tree_, std::move(data));
            heap.Poll();
        });
    } catch (...) {
        tree_->DeleteFrom(before);
        document_.Clear("list");
        throw;
    }
    document_.Clear("list");
    if (read && badFormat)
        throw *badFormat;
}
