// The document's nodes and the handles to them; reading is in simpleXmlReader.cpp, writing in
// simpleXmlWriter.cpp.

#include "platform/simpleXml.h"

#include "platform/errors.h"
#include "platform/simpleXmlCommon.h"

#include <QCoreApplication>

#include <limits>

using SimpleXml::SameName;

// Makes a document that holds only a root element named `rootName`.
TSimpleXmlDocument::TSimpleXmlDocument(QByteArrayView rootName) {
    Clear(rootName);
}

void TSimpleXmlDocument::Clear(QByteArrayView rootName) {
    // Give the memory of a large document back rather than keeping its capacity.
    TBigVector<Node>(1).swap(nodes_);
    // Swapping with fresh containers, rather than clearing, gives the memory back; `nodes_` keeps
    // one default node, the root.
    TBigString().swap(text_);
    // The remembered names point into the text just discarded, so none may be reused.
    for (auto& r : recentNames_)
        r = {};
    // Node ids start over from 0, so a cached child list of an old id would name the wrong nodes.
    invalidateIndex();
    nodes_[0].nameOff = store(rootName);
    nodes_[0].nameLen = quint32(rootName.size());
}

// Appends bytes to the shared text and returns their offset. Offsets and lengths are quint32, so
// the text must stay below 4 GiB; past that an EXmlError is raised and nothing is appended.
quint32 TSimpleXmlDocument::store(QByteArrayView bytes) {
    if (quint64(text_.size()) + quint64(bytes.size()) >= std::numeric_limits<quint32>::max())
        throw EXmlError(QCoreApplication::translate("SimpleXml", "Invalid Document: %1")
                            .arg(QCoreApplication::translate("SimpleXml", "The document is too large")));
    const auto off = quint32(text_.size());
    text_.append(bytes.data(), size_t(bytes.size()));
    return off;
}

// Looks through the eight most recently stored names first: adding 1000 children all named "Item"
// stores "Item" once. A ninth distinct name overwrites the oldest slot in turn.
quint32 TSimpleXmlDocument::storeName(QByteArrayView name) {
    for (const auto& r : recentNames_) {
        if (r.len == quint32(name.size()) && view(r.off, r.len) == name)
            return r.off;
    }
    const quint32 off = store(name);
    recentNames_[nextRecent_] = {off, quint32(name.size())};
    nextRecent_ = (nextRecent_ + 1) % int(std::size(recentNames_));
    return off;
}

// Caches the child ids of one parent at a time. Asking for another parent rebuilds the list, so
// alternating between two parents walks their children each time.
const std::vector<qint32>& TSimpleXmlDocument::childIndex(qint32 id) const {
    if (indexedParent_ != id) {
        index_.clear();
        for (qint32 c = nodes_[size_t(id)].firstChild; c >= 0; c = nodes_[size_t(c)].nextSibling)
            index_.push_back(c);
        indexedParent_ = id;
    }
    return index_;
}

// ---------------------------------------------------------------------------------------------
// Element handle

TSimpleXmlNodeKind TSimpleXmlElement::Kind() const {
    return doc_->nodes_[size_t(id_)].kind;
}

QByteArrayView TSimpleXmlElement::Name() const {
    if (!doc_)
        return {};
    const auto& n = doc_->nodes_[size_t(id_)];
    return doc_->view(n.nameOff, n.nameLen);
}

QByteArrayView TSimpleXmlElement::ValueView() const {
    if (!doc_)
        return {};
    const auto& n = doc_->nodes_[size_t(id_)];
    return doc_->view(n.valueOff, n.valueLen);
}

// The old name's bytes stay in the text until the document is cleared or reloaded; only the offset
// changes.
void TSimpleXmlElement::SetName(QByteArrayView name) {
    const quint32 off = doc_->storeName(name);
    auto& n = doc_->nodes_[size_t(id_)];
    n.nameOff = off;
    n.nameLen = quint32(name.size());
}

void TSimpleXmlElement::SetValue(QByteArrayView value) {
    const quint32 off = doc_->store(value);
    auto& n = doc_->nodes_[size_t(id_)];
    n.valueOff = off;
    n.valueLen = quint32(value.size());
}

qsizetype TSimpleXmlElement::ChildCount() const {
    if (!doc_)
        return 0;
    return qsizetype(doc_->childIndex(id_).size());
}

// Uses the cached child list, so reading a parent's children by position walks them only once.
TSimpleXmlElement TSimpleXmlElement::Child(qsizetype index) const {
    if (!doc_ || index < 0)
        return {};
    const auto& idx = doc_->childIndex(id_);
    if (size_t(index) >= idx.size())
        return {};
    return {doc_, idx[size_t(index)]};
}

TSimpleXmlElement TSimpleXmlElement::FirstChild() const {
    if (!doc_)
        return {};
    const qint32 c = doc_->nodes_[size_t(id_)].firstChild;
    return c < 0 ? TSimpleXmlElement{} : TSimpleXmlElement{doc_, c};
}

TSimpleXmlElement TSimpleXmlElement::NextSibling() const {
    if (!doc_)
        return {};
    const qint32 c = doc_->nodes_[size_t(id_)].nextSibling;
    return c < 0 ? TSimpleXmlElement{} : TSimpleXmlElement{doc_, c};
}

// Scans every child without stopping early, so among children with the same name the last one
// wins.
TSimpleXmlElement TSimpleXmlElement::FindChild(QByteArrayView name) const {
    if (!doc_)
        return {};
    qint32 found = -1;
    const auto& nodes = doc_->nodes_;
    for (qint32 c = nodes[size_t(id_)].firstChild; c >= 0; c = nodes[size_t(c)].nextSibling) {
        const auto& n = nodes[size_t(c)];
        if (n.kind == xnElement && SameName(doc_->view(n.nameOff, n.nameLen), name))
            found = c;
    }
    return found < 0 ? TSimpleXmlElement{} : TSimpleXmlElement{doc_, found};
}

QByteArrayView TSimpleXmlElement::ChildValue(QByteArrayView name) const {
    return FindChild(name).ValueView();
}

// The new node goes at the end of `nodes_` and at the end of its parent's child chain. Non-element
// values are stored as given; the node kind is always element.
TSimpleXmlElement TSimpleXmlElement::AddChild(QByteArrayView name, QByteArrayView value) {
    TSimpleXmlDocument::Node n;
    n.nameOff = doc_->storeName(name);
    n.nameLen = quint32(name.size());
    n.valueOff = doc_->store(value);
    n.valueLen = quint32(value.size());
    auto& nodes = doc_->nodes_;
    nodes.push_back(n);
    const auto child = qint32(nodes.size() - 1);
    // The parent is looked up only after push_back, because growing the vector may move every
    // node.
    auto& parent = nodes[size_t(id_)];
    if (parent.lastChild < 0)
        parent.firstChild = child;
    else
        nodes[size_t(parent.lastChild)].nextSibling = child;
    parent.lastChild = child;
    // Extends the cached list in place instead of dropping it, so adding rows while reading by
    // position stays cheap.
    if (doc_->indexedParent_ == id_)
        doc_->index_.push_back(child);
    return {doc_, child};
}

void TSimpleXmlElement::ClearChildren() {
    if (!doc_)
        return;
    if (id_ == 0) {
        // Emptying the root empties the document: reclaim the space of everything below it.
        const QByteArray name = Name().toByteArray();
        doc_->Clear(name);
        return;
    }
    // The removed nodes and their text stay in the document, unreachable; only emptying the root
    // reclaims their space.
    auto& n = doc_->nodes_[size_t(id_)];
    n.firstChild = n.lastChild = -1;
    doc_->invalidateIndex();
}
