// Writing a document: the byte-exact layout, into memory or a file replaced atomically.

#include "platform/errors.h"
#include "platform/pathNames.h"
#include "platform/simpleXml.h"
#include "platform/simpleXmlCommon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using SimpleXml::SystemText;

namespace {

// Deeper levels are indented like this one, so that a pathologically deep document is written in
// linear time.
constexpr size_t kMaxIndentDepth = 100;
// In file mode, the bytes gathered before each write.
constexpr size_t kWriteChunk = size_t(1) << 20;

// Bytes written as references: the five markup characters and everything from 128 up.
constexpr bool needsEscape(unsigned char c) {
    return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c >= 128;
}

void appendEscaped(std::string& out, QByteArrayView s) {
    static const char hexDigits[] = "0123456789ABCDEF";
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        const char* run = p;
        while (p < end && !needsEscape(static_cast<unsigned char>(*p)))
            ++p;
        out.append(run, size_t(p - run));
        if (p == end)
            break;
        const auto c = static_cast<unsigned char>(*p++);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default: {
            const char ref[6] = {'&', '#', 'x', hexDigits[c >> 4], hexDigits[c & 15], ';'};
            out.append(ref, 6);
        }
        }
    }
}

} // namespace

TSimpleXmlWriter::TSimpleXmlWriter() {
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
}

TSimpleXmlWriter::TSimpleXmlWriter(const QString& path) : TSimpleXmlWriter() {
    path_ = path;
    out_.reserve(kWriteChunk + 4096);
    const QByteArray name = PathToBytes(path);
    struct stat st {};
    const bool exists = ::stat(name.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        fail(EISDIR);
    // A list the user may not write stays as it is, even where the folder would let it be replaced.
    if (exists && ::access(name.constData(), W_OK) != 0)
        fail(errno);
    auto saveFile = std::make_unique<QSaveFile>(path);
    errno = 0;
    // Unbuffered, so that every failed or short write is seen here: a buffered QSaveFile can report
    // a commit as done after a short write at flush time (a full disk), replacing a good file with
    // a truncated one.
    if (saveFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        file_ = std::move(saveFile);
        return;
    }
    int code = errno;
    // A folder where no new file may be created, holding a list the user may write: the list is
    // rewritten in place, as deleting and creating it would.
    const QByteArray folder = PathToBytes(QFileInfo(path).absolutePath());
    if (exists && ::access(folder.constData(), W_OK) != 0) {
        inPlace_ = std::make_unique<QFile>(path);
        errno = 0;
        if (inPlace_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return;
        code = errno;
        inPlace_.reset();
    }
    errorString_ = saveFile->errorString();
    fail(code);
}

TSimpleXmlWriter::~TSimpleXmlWriter() {
    if (file_)
        file_->cancelWriting();
}

QFileDevice* TSimpleXmlWriter::device() const {
    return file_ ? static_cast<QFileDevice*>(file_.get()) : inPlace_.get();
}

void TSimpleXmlWriter::fail(int code) {
    QString reason = code ? SystemText(code) : errorString_;
    if (reason.isEmpty() && device())
        reason = device()->errorString();
    if (file_)
        file_->cancelWriting();
    file_.reset();
    inPlace_.reset();
    throw EFCreateError(QCoreApplication::translate("Texts", "Cannot create file \"%1\". %2")
                            .arg(QFileInfo(path_).absoluteFilePath(), reason));
}

void TSimpleXmlWriter::lineDone() {
    out_ += "\r\n";
    if (device() && out_.size() >= kWriteChunk)
        writeOut();
}

void TSimpleXmlWriter::writeOut() {
    size_t done = 0;
    while (done < out_.size()) {
        errno = 0;
        const qint64 written = device()->write(out_.data() + done, qint64(out_.size() - done));
        if (written <= 0)
            fail(errno);
        done += size_t(written);
    }
    out_.clear();
}

void TSimpleXmlWriter::Commit() {
    if (!device())
        return;
    writeOut();
    errno = 0;
    if (file_) {
        if (!file_->commit())
            fail(errno);
        file_.reset();
        return;
    }
    if (!inPlace_->flush() || ::fsync(inPlace_->handle()) != 0)
        fail(errno);
    inPlace_->close();
    if (inPlace_->error() != QFileDevice::NoError)
        fail(errno);
    inPlace_.reset();
}

void TSimpleXmlWriter::indent() {
    out_.append(std::min(open_.size(), kMaxIndentDepth) * 2, ' ');
}

void TSimpleXmlWriter::StartElement(QByteArrayView name) {
    indent();
    out_ += '<';
    out_.append(name.data(), size_t(name.size()));
    out_ += '>';
    open_.emplace_back(name.data(), size_t(name.size()));
    lineDone();
}

void TSimpleXmlWriter::EndElement() {
    if (open_.empty())
        return;
    const std::string name = std::move(open_.back());
    open_.pop_back();
    indent();
    out_ += "</";
    out_ += name;
    out_ += '>';
    lineDone();
}

void TSimpleXmlWriter::TextElement(QByteArrayView name, QByteArrayView value) {
    indent();
    out_ += '<';
    out_.append(name.data(), size_t(name.size()));
    if (value.isEmpty()) {
        out_ += "/>";
    } else {
        out_ += '>';
        appendEscaped(out_, value);
        out_ += "</";
        out_.append(name.data(), size_t(name.size()));
        out_ += '>';
    }
    lineDone();
}

void TSimpleXmlWriter::Text(QByteArrayView text) {
    indent();
    appendEscaped(out_, text);
    lineDone();
}

void TSimpleXmlWriter::CData(QByteArrayView text) {
    indent();
    out_ += "<![CDATA[";
    out_.append(text.data(), size_t(text.size()));
    out_ += "]]>";
    lineDone();
}

void TSimpleXmlWriter::Comment(QByteArrayView text) {
    indent();
    out_ += "<!--";
    out_.append(text.data(), size_t(text.size()));
    out_ += "-->";
    lineDone();
}

void TSimpleXmlWriter::ProcessingInstruction(QByteArrayView text) {
    indent();
    out_ += "<?";
    out_.append(text.data(), size_t(text.size()));
    out_ += "?>";
    lineDone();
}

void TSimpleXmlDocument::write(TSimpleXmlWriter& writer) const {
    // Iterative walk: each stack entry is an element whose start tag has been written, with the
    // next child to write.
    std::vector<std::pair<qint32, qint32>> stack;
    auto writeNode = [&](qint32 id) {
        const Node& n = nodes_[size_t(id)];
        const QByteArrayView name = view(n.nameOff, n.nameLen);
        const QByteArrayView value = view(n.valueOff, n.valueLen);
        switch (n.kind) {
        case xnElement:
            if (n.firstChild >= 0) {
                writer.StartElement(name);
                stack.emplace_back(id, n.firstChild);
            } else {
                writer.TextElement(name, value);
            }
            break;
        case xnText:
            writer.Text(value);
            break;
        case xnCData:
            writer.CData(value);
            break;
        case xnComment:
            writer.Comment(value);
            break;
        case xnProcessingInstruction:
            writer.ProcessingInstruction(value);
            break;
        }
    };
    writeNode(0);
    while (!stack.empty()) {
        const qint32 child = stack.back().second;
        if (child < 0) {
            writer.EndElement();
            stack.pop_back();
            continue;
        }
        stack.back().second = nodes_[size_t(child)].nextSibling;
        writeNode(child);
    }
}

QByteArray TSimpleXmlDocument::SaveToBytes() const {
    TSimpleXmlWriter writer;
    write(writer);
    return writer.Bytes();
}

void TSimpleXmlDocument::SaveToFile(const QString& path) const {
    TSimpleXmlWriter writer(path);
    write(writer);
    writer.Commit();
}
