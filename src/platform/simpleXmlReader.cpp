// Reading a document: the parser, whole or streaming, and the file reading around it.

#include "platform/errors.h"
#include "platform/pathNames.h"
#include "platform/simpleXml.h"
#include "platform/simpleXmlCommon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using SimpleXml::SameName;
using SimpleXml::SystemText;

namespace {

constexpr quint64 kMaxFileSize = 0x80000000u; // 2 GiB

// `what` is marked with QT_TRANSLATE_NOOP("SimpleXml", ...) where it is written.
[[noreturn]] void invalid(const char* what) {
    throw EXmlError(QCoreApplication::translate("SimpleXml", "Invalid Document: %1")
                        .arg(QCoreApplication::translate("SimpleXml", what)));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes skipped before the root element (and after it): blanks, line breaks, NUL and the bytes
// of UTF-8 and UTF-16 byte-order marks.
bool isPrologFiller(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0 || c == 0xEF || c == 0xBB || c == 0xBF ||
           c == 0xFE || c == 0xFF;
}

// Sixteen bytes at a time, in vector registers where the processor has them.
using TBytes16 = unsigned char __attribute__((vector_size(16)));
using TMask16 = signed char __attribute__((vector_size(16)));

TBytes16 load16(const char* p) {
    TBytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class Vector> bool isZero(Vector v) {
    quint64 words[2];
    std::memcpy(words, &v, sizeof words);
    return (words[0] | words[1]) == 0;
}

// Zero in the bytes that are blanks or line breaks.
TMask16 notBlank(TBytes16 v) {
    return ~((v == ' ') | (v == '\t') | (v == '\n') | (v == '\r'));
}

// The first byte from p on that is not a blank or line break, or `end`.
const char* skipBlanks(const char* p, const char* end) {
    while (end - p >= 32 && isZero(notBlank(load16(p)) | notBlank(load16(p + 16))))
        p += 32;
    while (p < end && isBlank(*p))
        ++p;
    return p;
}

// The first byte from p on that is not filler, or `end`. Runs of NUL bytes (a file of garbage, a
// sparse file) and of blanks are passed over sixteen bytes at a time, at about the speed of
// reading them.
const char* skipFiller(const char* p, const char* end) {
    for (;;) {
        while (end - p >= 64 && isZero(load16(p) | load16(p + 16) | load16(p + 32) | load16(p + 48)))
            p += 64;
        while (end - p >= 16 && isZero(load16(p)))
            p += 16;
        while (end - p >= 16 && isZero(notBlank(load16(p))))
            p += 16;
        const char* stop = std::min(end, p + 16);
        while (p < stop && isPrologFiller(static_cast<unsigned char>(*p)))
            ++p;
        if (p < stop || p == end)
            return p;
    }
}

bool allBlank(QByteArrayView s) {
    for (char c : s)
        if (!isBlank(c))
            return false;
    return true;
}

// A NUL byte ends a name; the caller then refuses it.
bool isNameEnd(char c) {
    return isBlank(c) || c == '/' || c == '>' || c == '<' || c == '=' || c == '"' || c == '\'' || c == '\0';
}

bool containsNul(QByteArrayView s) {
    return !s.isEmpty() && std::memchr(s.data(), 0, size_t(s.size())) != nullptr;
}

void appendUtf8(std::string& out, quint32 cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one reference starting at s[0] == '&'. Returns the number of bytes consumed, or 0 when
// the text is not a reference (the '&' then stays as written). Only "&#x" (a lower-case x) starts
// a hexadecimal reference; leading zeros are allowed in any number. Each call looks at no more
// than the digits that follow, so a text full of broken references still decodes in linear time.
qsizetype decodeReference(QByteArrayView s, std::string& out) {
    const qsizetype n = s.size();
    if (n >= 2 && s[1] == '#') {
        const bool hex = n >= 3 && s[2] == 'x';
        const qsizetype digitsStart = hex ? 3 : 2;
        qsizetype i = digitsStart;
        quint32 value = 0;
        bool tooLarge = false;
        for (; i < n; ++i) {
            const char c = s[i];
            quint32 d;
            if (c >= '0' && c <= '9')
                d = quint32(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                d = quint32(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                d = quint32(c - 'A' + 10);
            else
                break;
            if (!tooLarge) {
                value = value * (hex ? 16 : 10) + d;
                tooLarge = value > 0x10FFFF;
            }
        }
        if (i == digitsStart || i >= n || s[i] != ';' || tooLarge)
            return 0;
        if (value <= 0xFF)
            out += char(value);
        else if (value >= 0xD800 && value <= 0xDFFF)
            return 0;
        else
            appendUtf8(out, value);
        return i + 1;
    }
    qsizetype semi = 1;
    while (semi < n && semi <= 5 && s[semi] != ';')
        ++semi;
    if (semi >= n || s[semi] != ';')
        return 0;
    const QByteArrayView body = s.sliced(1, semi - 1);
    static const struct {
        const char* name;
        char ch;
    } named[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& r : named) {
        if (SameName(body, QByteArrayView(r.name))) {
            out += r.ch;
            return semi + 1;
        }
    }
    return 0;
}

void decodeInto(QByteArrayView s, std::string& out) {
    qsizetype i = 0;
    while (i < s.size()) {
        const void* amp = std::memchr(s.data() + i, '&', size_t(s.size() - i));
        if (!amp) {
            out.append(s.data() + i, size_t(s.size() - i));
            return;
        }
        const qsizetype a = static_cast<const char*>(amp) - s.data();
        out.append(s.data() + i, size_t(a - i));
        const qsizetype used = decodeReference(s.sliced(a), out);
        if (used == 0) {
            out += '&';
            i = a + 1;
        } else {
            i = a + used;
        }
    }
}

} // namespace

// Raised inside the parser when a streaming parse meets the end of its window before the end of
// the input: the window is refilled and the parse resumes from the last finished child of the root.
struct TNeedMore {};

class TSimpleXmlParser {
public:
    static constexpr quint32 kDecodedFlag = TSimpleXmlDocument::kDecodedFlag;

    // Parses the document's own text in place: names and plain values stay where they are.
    explicit TSimpleXmlParser(TSimpleXmlDocument& doc)
        : s_(doc.text_.data(), qsizetype(doc.text_.size())), doc_(doc) {}
    // Streaming: parses `text`, handing each finished child of the root to `visit` and dropping it.
    TSimpleXmlParser(TSimpleXmlDocument& doc, QByteArrayView text, const TSimpleXmlDocument::TVisitor& visit)
        : s_(text), doc_(doc), visit_(&visit) {}
    // Streaming from a reader: the input passes through a window of `window` bytes, which grows
    // only when one child of the root does not fit in half of it.
    TSimpleXmlParser(TSimpleXmlDocument& doc, const TSimpleXmlDocument::TReader& read,
                     const TSimpleXmlDocument::TVisitor& visit, size_t window)
        : doc_(doc), visit_(&visit), reader_(&read), final_(false), capacity_(std::max<size_t>(window, 1)),
          window_(new char[capacity_]) {}

    void run() {
        if (quint64(s_.size()) >= kDecodedFlag)
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
        doc_.nodes_.clear();
        if (visit_) {
            doc_.nodes_.reserve(64);
        } else {
            // At most one node per '<'; reserving (untouched memory) spares copying a growing vector.
            size_t markup = 1;
            for (const char *p = s_.data(), *end = p + s_.size();
                 (p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)))) != nullptr; ++p)
                ++markup;
            doc_.nodes_.reserve(std::min<size_t>(markup, size_t(1) << 26));
        }
        if (reader_)
            refill();
        for (;;) {
            try {
                parseFromCheckpoint();
                break;
            } catch (const TNeedMore&) {
                refill();
            }
        }
        if (visit_)
            return;
        if (!decoded_.empty()) {
            if (quint64(doc_.text_.size()) + decoded_.size() >= std::numeric_limits<quint32>::max())
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
            const auto base = quint32(doc_.text_.size());
            doc_.text_ += decoded_;
            for (auto& n : doc_.nodes_) {
                if (n.valueOff & kDecodedFlag)
                    n.valueOff = (n.valueOff & ~kDecodedFlag) + base;
            }
        }
    }

    const std::string& decoded() const { return decoded_; }

private:
    // Where a parse (re)starts: before the root element, just inside it, or after it.
    enum TPhase { kProlog, kContent, kEpilog };
    // A construct before or after the root element that a streaming parse is in the middle of.
    enum TMisc { kNoMisc, kMiscInstruction, kMiscComment, kMiscDoctype };

    // Parses from the last checkpoint to the end of the input. A streaming parse that runs out of
    // window raises TNeedMore and is called again, after a refill, with the state of that
    // checkpoint: no element below the root is open and every child before it was handed over.
    // Before and after the root element the checkpoint follows the parse, so filler, comments and
    // the like there never make the window grow.
    void parseFromCheckpoint() {
        switch (phase_) {
        case kProlog:
            p_ = checkpoint_;
            doc_.nodes_.clear();
            stack_.clear();
            runs_.clear();
            decoded_.clear();
            skipMisc(true);
            if (p_ >= s_.size())
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "No root element"));
            parseRoot();
            break;
        case kContent:
            p_ = checkpoint_;
            doc_.nodes_.resize(1);
            doc_.nodes_[0].firstChild = doc_.nodes_[0].lastChild = -1;
            doc_.invalidateIndex();
            stack_.assign(1, {0, rootHasChildElement_, 0});
            runs_.clear();
            decoded_.clear();
            break;
        case kEpilog:
            p_ = checkpoint_;
            break;
        }
        if (phase_ == kContent)
            parseContent();
        skipMisc(false);
        if (p_ < s_.size())
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "Unexpected text after the root element"));
    }

    // The end of the window: more input for a streaming parse, or the end of the document.
    [[noreturn]] void endOfInput() const {
        if (!final_)
            throw TNeedMore{};
        invalid(QT_TRANSLATE_NOOP("SimpleXml", "Unexpected end of file"));
    }

    // Moves what the parse still needs to the front of the window (the root's name and everything
    // from the checkpoint on) and fills the rest from the reader. The window doubles when what is
    // kept fills more than half of it, so each byte is parsed a bounded number of times.
    void refill() {
        char* data = window_.get();
        size_t keep = 0;
        const auto from = size_t(checkpoint_);
        if (phase_ != kProlog) {
            auto& root = doc_.nodes_[0];
            std::memmove(data, data + root.nameOff, root.nameLen);
            root.nameOff = 0;
            keep = root.nameLen;
        }
        checkpoint_ = qsizetype(keep);
        const size_t tail = length_ - from;
        std::memmove(data + keep, data + from, tail);
        length_ = keep + tail;
        if (length_ > capacity_ / 2) {
            if (capacity_ >= kMaxFileSize)
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
            capacity_ *= 2;
            std::unique_ptr<char[]> larger(new char[capacity_]);
            std::memcpy(larger.get(), data, length_);
            window_ = std::move(larger);
            data = window_.get();
        }
        while (length_ < capacity_) {
            const size_t got = (*reader_)(data + length_, capacity_ - length_);
            if (got == 0) {
                final_ = true;
                break;
            }
            length_ += std::min(got, capacity_ - length_);
        }
        s_ = QByteArrayView(data, qsizetype(length_));
        doc_.streamText_ = data;
    }

    // Streaming: hands the root's children met so far to the visitor, in document order, then
    // forgets them. Called whenever no element below the root is open; the place after them is
    // the new checkpoint.
    void deliver() {
        if (!visit_)
            return;
        doc_.invalidateIndex();
        for (qint32 c = doc_.nodes_[0].firstChild; c >= 0; c = doc_.nodes_[size_t(c)].nextSibling)
            (*visit_)(TSimpleXmlElement(&doc_, c));
        doc_.nodes_[0].firstChild = doc_.nodes_[0].lastChild = -1;
        doc_.nodes_.resize(1);
        doc_.invalidateIndex();
        decoded_.clear();
        checkpoint_ = p_;
        if (stack_.empty())
            phase_ = kEpilog;
        else
            rootHasChildElement_ = stack_[0].hasChildElement;
    }

    struct Frame {
        qint32 id;
        bool hasChildElement;
        size_t runsStart;
    };
    struct Run {
        quint32 off, len;
        qint32 after; // the last child node when the run was met (-1: none)
        bool cdata;
    };

    // The next `needle` from `from` on, inside an element. A NUL byte before it is refused as
    // `what`, where it stands, even before the end of the construct has been read.
    qsizetype find(QByteArrayView needle, qsizetype from, const char* what) const {
        const qsizetype at = s_.indexOf(needle, from);
        if (containsNul(s_.sliced(from, (at < 0 ? s_.size() : at) - from)))
            invalid(what);
        if (at < 0)
            endOfInput();
        return at;
    }
    bool startsWith(QByteArrayView prefix) const {
        if (!final_ && s_.size() - p_ < prefix.size())
            throw TNeedMore{};
        return s_.sliced(p_).startsWith(prefix);
    }
    // Streaming: the end of the window within a construct before or after the root element. The
    // parse resumes at p_, in the same construct.
    [[noreturn]] void needMoreFromHere() {
        if (final_)
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "Unexpected end of file"));
        checkpoint_ = p_;
        throw TNeedMore{};
    }

    // Declarations, processing instructions, comments, a document type declaration and filler
    // bytes before (prolog) or after the root element. Returns at the first other markup, or at the
    // end of the input. Each construct is read as it passes through the window, so none of them
    // has to fit in it.
    void skipMisc(bool prolog) {
        for (;;) {
            switch (misc_) {
            case kNoMisc:
                break;
            case kMiscInstruction:
                skipPast("?>", QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in processing instruction"));
                continue;
            case kMiscComment:
                skipPast("-->", QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in comment"));
                continue;
            case kMiscDoctype:
                skipDoctype();
                continue;
            }
            p_ = skipFiller(s_.data() + p_, s_.data() + s_.size()) - s_.data();
            checkpoint_ = p_;
            if (p_ >= s_.size()) {
                if (!final_)
                    throw TNeedMore{};
                return;
            }
            if (s_[p_] != '<')
                invalid(prolog ? QT_TRANSLATE_NOOP("SimpleXml", "Unexpected text in file prolog")
                               : QT_TRANSLATE_NOOP("SimpleXml", "Unexpected text after the root element"));
            if (startsWith("<?")) {
                p_ += 2;
                misc_ = kMiscInstruction;
            } else if (startsWith("<!--")) {
                p_ += 4;
                misc_ = kMiscComment;
            } else if (startsWith("<!")) {
                if (!prolog)
                    invalid(QT_TRANSLATE_NOOP("SimpleXml", "Unexpected text after the root element"));
                p_ += 2;
                misc_ = kMiscDoctype;
                doctypeBrackets_ = 0;
                doctypeQuote_ = 0;
            } else {
                return;
            }
        }
    }

    // Passes the end of the construct in misc_, which ends with `end`.
    void skipPast(QByteArrayView end, const char* what) {
        const qsizetype at = s_.indexOf(end, p_);
        if (containsNul(s_.sliced(p_, (at < 0 ? s_.size() : at) - p_)))
            invalid(what);
        if (at >= 0) {
            p_ = at + end.size();
            misc_ = kNoMisc;
            return;
        }
        // Keep the bytes that may be the start of the end, cut by the window's end.
        p_ = std::max(p_, s_.size() - (end.size() - 1));
        needMoreFromHere();
    }

    // A document type declaration ends at the first ">" outside quotes and brackets.
    void skipDoctype() {
        for (; p_ < s_.size(); ++p_) {
            const char c = s_[p_];
            if (c == '\0')
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in document type declaration"));
            if (doctypeQuote_ != 0) {
                if (c == doctypeQuote_)
                    doctypeQuote_ = 0;
            } else if (c == '"' || c == '\'') {
                doctypeQuote_ = c;
            } else if (c == '[') {
                ++doctypeBrackets_;
            } else if (c == ']') {
                if (doctypeBrackets_ > 0)
                    --doctypeBrackets_;
            } else if (c == '>' && doctypeBrackets_ == 0) {
                ++p_;
                misc_ = kNoMisc;
                return;
            }
        }
        needMoreFromHere();
    }

    qint32 newNode(TSimpleXmlNodeKind kind) {
        if (doc_.nodes_.size() >= size_t(std::numeric_limits<qint32>::max()))
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
        TSimpleXmlDocument::Node n;
        n.kind = kind;
        doc_.nodes_.push_back(n);
        return qint32(doc_.nodes_.size() - 1);
    }

    void link(qint32 parent, qint32 child) {
        auto& p = doc_.nodes_[size_t(parent)];
        if (p.lastChild < 0)
            p.firstChild = child;
        else
            doc_.nodes_[size_t(p.lastChild)].nextSibling = child;
        p.lastChild = child;
    }

    void insertAfter(qint32 parent, qint32 after, qint32 child) {
        auto& p = doc_.nodes_[size_t(parent)];
        if (after < 0) {
            doc_.nodes_[size_t(child)].nextSibling = p.firstChild;
            p.firstChild = child;
            if (p.lastChild < 0)
                p.lastChild = child;
        } else {
            auto& a = doc_.nodes_[size_t(after)];
            doc_.nodes_[size_t(child)].nextSibling = a.nextSibling;
            a.nextSibling = child;
            if (p.lastChild == after)
                p.lastChild = child;
        }
    }

    // Sets a node's value from a stretch of the input, decoding references when there are any.
    void setValue(qint32 id, quint32 off, quint32 len, bool decode) {
        auto& n = doc_.nodes_[size_t(id)];
        QByteArrayView raw = s_.sliced(off, len);
        if (!decode || !raw.contains('&')) {
            n.valueOff = off;
            n.valueLen = len;
            return;
        }
        const size_t start = decoded_.size();
        decodeInto(raw, decoded_);
        setDecoded(id, start);
    }
    void setDecoded(qint32 id, size_t start) {
        if (decoded_.size() >= kDecodedFlag)
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
        auto& n = doc_.nodes_[size_t(id)];
        n.valueOff = quint32(start) | kDecodedFlag;
        n.valueLen = quint32(decoded_.size() - start);
    }

    qint32 addLeaf(qint32 parent, TSimpleXmlNodeKind kind, quint32 off, quint32 len) {
        const qint32 id = newNode(kind);
        setValue(id, off, len, kind == xnText);
        link(parent, id);
        return id;
    }

    // Whether a text run inside an element with child elements becomes a child node: not when it
    // is all blanks. While streaming, text directly inside the root is taken without the blanks
    // and line breaks around it, so that blanks of any length there pass through the window.
    bool isTextNode(qint32 parent, quint32& off, quint32& len) const {
        if (!visit_ || parent != 0)
            return !allBlank(s_.sliced(off, len));
        while (len > 0 && isBlank(s_[off])) {
            ++off;
            --len;
        }
        while (len > 0 && isBlank(s_[off + len - 1]))
            --len;
        return len > 0;
    }

    // A text run or CDATA section met inside the element of the top frame.
    void addRun(quint32 off, quint32 len, bool cdata) {
        Frame& f = stack_.back();
        if (f.hasChildElement) {
            if (cdata)
                addLeaf(f.id, xnCData, off, len);
            else if (isTextNode(f.id, off, len))
                addLeaf(f.id, xnText, off, len);
            return;
        }
        runs_.push_back({off, len, doc_.nodes_[size_t(f.id)].lastChild, cdata});
    }

    // The first child element turns the runs met so far into child nodes at their places.
    void becomeContainer(Frame& f) {
        f.hasChildElement = true;
        // Runs met after the same child node follow one another.
        qint32 previousAfter = -2, lastInserted = -1;
        for (size_t i = f.runsStart; i < runs_.size(); ++i) {
            const Run& r = runs_[i];
            quint32 off = r.off, len = r.len;
            if (!r.cdata && !isTextNode(f.id, off, len))
                continue;
            const qint32 id = newNode(r.cdata ? xnCData : xnText);
            setValue(id, off, len, !r.cdata);
            insertAfter(f.id, r.after == previousAfter ? lastInserted : r.after, id);
            previousAfter = r.after;
            lastInserted = id;
        }
        runs_.resize(f.runsStart);
    }

    // The value of an element without child elements: all its runs, in order.
    void finishLeaf(const Frame& f) {
        const size_t count = runs_.size() - f.runsStart;
        if (count == 1) {
            const Run& r = runs_[f.runsStart];
            setValue(f.id, r.off, r.len, !r.cdata);
        } else if (count > 1) {
            const size_t start = decoded_.size();
            for (size_t i = f.runsStart; i < runs_.size(); ++i) {
                const Run& r = runs_[i];
                if (r.cdata)
                    decoded_.append(s_.data() + r.off, r.len);
                else
                    decodeInto(s_.sliced(r.off, r.len), decoded_);
            }
            setDecoded(f.id, start);
        }
        runs_.resize(f.runsStart);
    }

    // Reads a start tag at p_ ('<' seen). Returns true when it was self-closed.
    bool parseStartTag(qint32 id) {
        qsizetype i = p_ + 1;
        const qsizetype nameStart = i;
        while (i < s_.size() && !isNameEnd(s_[i]))
            ++i;
        if (i >= s_.size())
            endOfInput();
        if (s_[i] == '\0')
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid start tag"));
        if (i == nameStart)
            invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid element name"));
        auto& n = doc_.nodes_[size_t(id)];
        n.nameOff = quint32(nameStart);
        n.nameLen = quint32(i - nameStart);
        // Attributes: read and ignored.
        for (;;) {
            while (i < s_.size() && isBlank(s_[i]))
                ++i;
            if (i >= s_.size())
                endOfInput();
            const char c = s_[i];
            if (c == '>') {
                p_ = i + 1;
                return false;
            }
            if (c == '/') {
                if (i + 1 >= s_.size())
                    endOfInput();
                if (s_[i + 1] != '>')
                    invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid start tag"));
                p_ = i + 2;
                return true;
            }
            const qsizetype attrStart = i;
            while (i < s_.size() && !isNameEnd(s_[i]))
                ++i;
            if (i == attrStart || (i < s_.size() && s_[i] == '\0'))
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid attribute"));
            while (i < s_.size() && isBlank(s_[i]))
                ++i;
            if (i >= s_.size())
                endOfInput();
            if (s_[i] != '=')
                continue; // an attribute without a value
            ++i;
            while (i < s_.size() && isBlank(s_[i]))
                ++i;
            if (i >= s_.size())
                endOfInput();
            const char q = s_[i];
            if (q != '"' && q != '\'')
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid attribute"));
            const void* close = std::memchr(s_.data() + i + 1, q, size_t(s_.size() - i - 1));
            const qsizetype valueEnd = close ? static_cast<const char*>(close) - s_.data() : s_.size();
            if (containsNul(s_.sliced(i + 1, valueEnd - i - 1)))
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid attribute"));
            if (!close)
                endOfInput();
            i = valueEnd + 1;
        }
    }

    // The root's start tag; the first checkpoint follows it.
    void parseRoot() {
        const qint32 root = newNode(xnElement);
        const bool closed = parseStartTag(root);
        checkpoint_ = p_;
        rootHasChildElement_ = false;
        phase_ = closed ? kEpilog : kContent;
        if (!closed)
            stack_.push_back({root, false, 0});
    }

    void parseContent() {
        while (!stack_.empty()) {
            // Streaming: blanks between the root's children are passed over as they come through
            // the window, whatever their length (text there is taken without them anyway, and the
            // root's own value is not kept).
            if (visit_ && stack_.size() == 1 && runs_.empty()) {
                p_ = skipBlanks(s_.data() + p_, s_.data() + s_.size()) - s_.data();
                if (p_ >= s_.size() && !final_) {
                    deliver();
                    throw TNeedMore{};
                }
            }
            // Text up to the next markup.
            const void* lt = std::memchr(s_.data() + p_, '<', size_t(s_.size() - p_));
            const qsizetype at = lt ? static_cast<const char*>(lt) - s_.data() : s_.size();
            if (containsNul(s_.sliced(p_, at - p_)))
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in text"));
            if (!lt)
                endOfInput();
            if (at > p_)
                addRun(quint32(p_), quint32(at - p_), false);
            p_ = at;
            // The byte after '<' tells the kind of markup, so an element costs no string compares.
            if (!final_ && p_ + 1 >= s_.size())
                throw TNeedMore{};
            const char next = p_ + 1 < s_.size() ? s_[p_ + 1] : '\0';
            if (next == '/') {
                qsizetype i = p_ + 2;
                const qsizetype nameStart = i;
                while (i < s_.size() && !isNameEnd(s_[i]))
                    ++i;
                QByteArrayView name = s_.sliced(nameStart, i - nameStart);
                while (i < s_.size() && isBlank(s_[i]))
                    ++i;
                if (i >= s_.size())
                    endOfInput();
                if (s_[i] != '>')
                    invalid(QT_TRANSLATE_NOOP("SimpleXml", "Invalid end tag"));
                const Frame f = stack_.back();
                const auto& n = doc_.nodes_[size_t(f.id)];
                if (!SameName(name, s_.sliced(n.nameOff, n.nameLen)))
                    invalid(QT_TRANSLATE_NOOP("SimpleXml", "End tag does not match start tag"));
                if (!f.hasChildElement)
                    finishLeaf(f);
                stack_.pop_back();
                p_ = i + 1;
                if (stack_.size() <= 1)
                    deliver();
            } else if (next != '!' && next != '?') {
                Frame& parent = stack_.back();
                if (!parent.hasChildElement)
                    becomeContainer(parent);
                const qint32 parentId = parent.id;
                const qint32 id = newNode(xnElement);
                link(parentId, id);
                if (!parseStartTag(id))
                    stack_.push_back({id, false, runs_.size()});
                else if (stack_.size() == 1)
                    deliver();
            } else if (startsWith("<!--")) {
                const qsizetype end =
                    find("-->", p_ + 4, QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in comment"));
                addLeaf(stack_.back().id, xnComment, quint32(p_ + 4), quint32(end - p_ - 4));
                p_ = end + 3;
            } else if (startsWith("<![CDATA[")) {
                const qsizetype end =
                    find("]]>", p_ + 9, QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in CDATA section"));
                addRun(quint32(p_ + 9), quint32(end - p_ - 9), true);
                p_ = end + 3;
            } else if (startsWith("<?")) {
                const qsizetype end =
                    find("?>", p_ + 2,
                         QT_TRANSLATE_NOOP("SimpleXml", "Invalid character in processing instruction"));
                addLeaf(stack_.back().id, xnProcessingInstruction, quint32(p_ + 2), quint32(end - p_ - 2));
                p_ = end + 2;
            } else {
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "Unexpected markup"));
            }
        }
    }

    QByteArrayView s_;
    TSimpleXmlDocument& doc_;
    qsizetype p_ = 0;
    std::vector<Frame> stack_;
    std::vector<Run> runs_;
    std::string decoded_;
    const TSimpleXmlDocument::TVisitor* visit_ = nullptr;

    // Streaming from a reader.
    const TSimpleXmlDocument::TReader* reader_ = nullptr;
    bool final_ = true; // the window holds the input up to its end
    size_t capacity_ = 0, length_ = 0;
    std::unique_ptr<char[]> window_;
    TPhase phase_ = kProlog;
    TMisc misc_ = kNoMisc;
    qint64 doctypeBrackets_ = 0;
    char doctypeQuote_ = 0;
    qsizetype checkpoint_ = 0;
    bool rootHasChildElement_ = false;
};

void TSimpleXmlDocument::LoadFromBytes(QByteArrayView data) {
    adopt(TBigString(data.data(), size_t(data.size())));
}

void TSimpleXmlDocument::adopt(TBigString&& text) {
    TSimpleXmlDocument fresh;
    fresh.text_ = std::move(text);
    TSimpleXmlParser(fresh).run();
    nodes_ = std::move(fresh.nodes_);
    text_ = std::move(fresh.text_);
    for (auto& r : recentNames_)
        r = {};
    invalidateIndex();
}

namespace {

[[noreturn]] void cannotOpen(const QString& path, const QString& reason) {
    throw EFOpenError(QCoreApplication::translate("Texts", "Cannot open file \"%1\". %2")
                          .arg(QFileInfo(path).absoluteFilePath(), reason));
}

struct TFileCloser {
    int fd;
    ~TFileCloser() { ::close(fd); }
};

// Opens a file for reading without blocking (a FIFO without a writer must not hang the program)
// and checks that it is a regular file before anything is read. Returns -1 when `absent` lets the
// name count as absent; raises EFOpenError otherwise.
int openForReading(const QString& path, TAbsentFile absent, quint64& size) {
    const QByteArray name = PathToBytes(path);
    int fd = -1;
    errno = ENOENT;
    if (!name.isEmpty() && !name.contains('\0'))
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (absent != afRaise && (code == ENOENT || code == ENOTDIR))
            return -1;
        if (absent == afOnlyRegular && code == ENXIO) // a socket
            return -1;
        cannotOpen(path, SystemText(code));
    }
    TFileCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        cannotOpen(path, SystemText(errno));
    if (!S_ISREG(st.st_mode)) {
        if (absent == afOnlyRegular)
            return -1;
        cannotOpen(path, S_ISDIR(st.st_mode) ? SystemText(EISDIR) : QStringLiteral("Not a regular file"));
    }
    if (quint64(st.st_size) >= kMaxFileSize)
        invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
    size = quint64(st.st_size);
    closer.fd = -1;
    return fd;
}

// Reads the file to its end into `buffer`, which was sized one byte beyond the file's measured
// size, so that the read that finds the end needs no more room; it grows only when the file has
// grown since it was measured.
template <class Buffer> size_t readWhole(int fd, Buffer& buffer, const QString& path) {
    size_t got = 0;
    for (;;) {
        if (got == buffer.size()) {
            if (buffer.size() >= kMaxFileSize)
                invalid(QT_TRANSLATE_NOOP("SimpleXml", "The file is too large"));
            buffer.resize(buffer.size() + 65536);
        }
        const ssize_t r = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            cannotOpen(path, SystemText(errno));
        }
        if (r == 0)
            return got;
        got += size_t(r);
    }
}

} // namespace

bool TSimpleXmlDocument::LoadFromFile(const QString& path, TAbsentFile absent) {
    quint64 size = 0;
    const int fd = openForReading(path, absent, size);
    if (fd < 0)
        return false;
    TFileCloser closer{fd};
    TBigString data;
    data.resize(size_t(size) + 1);
    data.resize(readWhole(fd, data, path));
    adopt(std::move(data));
    return true;
}

bool TSimpleXmlDocument::StreamFromFile(const QString& path, TAbsentFile absent, const TVisitor& visit) {
    quint64 size = 0;
    const int fd = openForReading(path, absent, size);
    if (fd < 0)
        return false;
    TFileCloser closer{fd};
    StreamFromReader(
        [&](char* into, size_t room) -> size_t {
            for (;;) {
                const ssize_t r = ::read(fd, into, room);
                if (r >= 0)
                    return size_t(r);
                if (errno != EINTR)
                    cannotOpen(path, SystemText(errno));
            }
        },
        visit, std::min<size_t>(kStreamWindow, size_t(size) + 1));
    return true;
}

void TSimpleXmlDocument::StreamFromBytes(QByteArrayView data, const TVisitor& visit) {
    // The children live in a document of their own while they are handed over, so that a failure
    // leaves this one as it was.
    TSimpleXmlDocument work;
    TSimpleXmlParser parser(work, data, visit);
    work.streamText_ = data.data();
    work.streamDecoded_ = &parser.decoded();
    parser.run();
    Clear(work.Root().Name());
}

void TSimpleXmlDocument::StreamFromReader(const TReader& read, const TVisitor& visit, size_t window) {
    TSimpleXmlDocument work;
    TSimpleXmlParser parser(work, read, visit, window);
    work.streamDecoded_ = &parser.decoded();
    parser.run();
    Clear(work.Root().Name());
}
