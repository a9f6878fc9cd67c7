/*
 * Checks TSimpleXmlDocument, a reader and writer of XML as raw bytes, through three paths. The
 * load calls build a whole tree, which is walked with Root, Child, FirstChild/NextSibling and
 * ChildValue. The stream calls hand each child of the root to a callback instead of keeping it.
 * The save calls write the tree back with a fixed layout. Parse failures arrive as EXmlError with
 * fixed message texts, and file failures as EFOpenError or EFCreateError. The helpers turn a
 * failure into its text so that rows compare messages directly, and the streaming tests compare
 * every path of reading against the whole-tree load.
 */
#include "platform/errors.h"
#include "platform/simpleXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace {

// A byte array of a literal's every byte, NUL bytes included.
template <size_t N> QByteArray bytes(const char (&literal)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every written byte, including the
    // embedded NULs at which QByteArray(const char*) would stop.
    return QByteArray(literal, N - 1);
}

// Parses and returns the error text, or an empty text when the document was accepted.
QString parseError(const QByteArray& bytes) {
    TSimpleXmlDocument doc;
    try {
        // Only EXmlError is caught, so any other exception escapes and fails the test instead of
        // passing as a message.
        doc.LoadFromBytes(bytes);
    } catch (const EXmlError& e) {
        return e.message();
    }
    return {};
}

QByteArray valueOf(const QByteArray& xml, const char* child) {
    TSimpleXmlDocument doc;
    doc.LoadFromBytes(xml);
    // ChildValue gives a view into the document, which ends at return, so the value is copied with
    // toByteArray first.
    return doc.Root().ChildValue(child).toByteArray();
}

} // namespace

class TestSimpleXml : public QObject {
    Q_OBJECT
private slots:
    void prologIsSkipped_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addRow("declaration") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r><a>x</a></r>");
        QTest::addRow("utf-8 byte-order mark")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?><r><a>x</a></r>");
        // The byte-order marks, NUL bytes and blanks before the root are filler, not text in the
        // prolog.
        QTest::addRow("utf-16 marks and NUL bytes") << bytes("\xFF\xFE\0\0 \t<r><a>x</a></r>");
        QTest::addRow("comment and stylesheet")
            << QByteArray("<!-- c --><?xml-stylesheet href=\"a.xsl\"?>\n<r><a>x</a></r>");
        // The internal subset holds a quoted ">", so the doctype must not end at the first ">".
        QTest::addRow("doctype with internal subset")
            << QByteArray("<!DOCTYPE r [ <!ELEMENT r ANY> <!ENTITY e \">\"> ]>\n<r><a>x</a></r>");
        // The comment, the line breaks and the final NUL byte after the root are all accepted.
        QTest::addRow("comment and blanks after the root") << bytes("<r><a>x</a></r>\r\n<!-- end -->\r\n\0");
    }
    void prologIsSkipped() {
        QFETCH(QByteArray, xml);
        QCOMPARE(valueOf(xml, "a"), QByteArray("x"));
    }

    void malformedInputIsAnError_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        // The prolog holds only markup and filler, so plain text fails before the root is reached.
        QTest::addRow("text before the root")
            << QByteArray("abc<r/>") << "Invalid Document: Unexpected text in file prolog";
        QTest::addRow("empty") << QByteArray() << "Invalid Document: No root element";
        // A declaration alone is no document, and it gives the same message as empty input.
        QTest::addRow("only a declaration")
            << QByteArray("<?xml version=\"1.0\"?>\r\n") << "Invalid Document: No root element";
        QTest::addRow("truncated start tag")
            << QByteArray("<list><item") << "Invalid Document: Unexpected end of file";
        QTest::addRow("truncated content")
            << QByteArray("<list><item>abc") << "Invalid Document: Unexpected end of file";
        QTest::addRow("unclosed root")
            << QByteArray("<list><a/>") << "Invalid Document: Unexpected end of file";
        QTest::addRow("truncated comment")
            << QByteArray("<list><!-- ") << "Invalid Document: Unexpected end of file";
        QTest::addRow("truncated attribute")
            << QByteArray("<list a=\"1>") << "Invalid Document: Unexpected end of file";
        // End tags must match their start tags, though case is ignored, as
        // namesIgnoreCaseAndLastOneCounts shows.
        QTest::addRow("mismatched end tag")
            << QByteArray("<list><a></b></list>") << "Invalid Document: End tag does not match start tag";
        // A blank right after "<" leaves the name empty.
        QTest::addRow("empty element name")
            << QByteArray("<list>< a/></list>") << "Invalid Document: Invalid element name";
        QTest::addRow("second root") << QByteArray("<a/><b/>")
                                     << "Invalid Document: Unexpected text after the root element";
        QTest::addRow("text after the root")
            << QByteArray("<a/>x") << "Invalid Document: Unexpected text after the root element";
        // The control bytes come first, so the prolog error is reported before the stray high
        // byte.
        QTest::addRow("binary garbage")
            << bytes("\x01\x02\x03<\x80") << "Invalid Document: Unexpected text in file prolog";
    }
    void malformedInputIsAnError() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        QCOMPARE(parseError(xml), message);
    }

    void valuesAreDecoded_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("value");
        QTest::addRow("named references") << QByteArray("&amp;&lt;&gt;&apos;&quot;") << QByteArray("&<>'\"");
        QTest::addRow("named references in any case")
            << QByteArray("&AMP;&Lt;&gT;&APOS;&Quot;") << QByteArray("&<>'\"");
        // A reference of up to 255 yields one raw byte, not its UTF-8 form, and hex digits may be
        // in either case.
        QTest::addRow("hex reference is one byte") << QByteArray("&#xFC;&#xfc;") << QByteArray("\xFC\xFC");
        // Only "&#x" starts a hex reference. With an upper-case X the text is kept as written.
        QTest::addRow("only a lower-case x starts a hex reference")
            << QByteArray("&#X41;&#XFC;") << QByteArray("&#X41;&#XFC;");
        // Leading zeros of any length are accepted, even more digits than an integer can hold, and
        // they do not change the value.
        QTest::addRow("leading zeros in any number")
            << QByteArray(
                   "&#0000065;&#x0000041;&#00000000000000000000000000000252;&#x0000000000000000000000FC;")
            << QByteArray("AA\xFC\xFC");
        // A reference whose digits are all zero puts a NUL byte into the value, unlike a literal
        // NUL, which is refused in text.
        QTest::addRow("zeros alone are the NUL byte") << QByteArray("a&#0;b&#x00;c") << bytes("a\0b\0c");
        QTest::addRow("decimal reference is one byte") << QByteArray("&#252;&#65;")
                                                       << QByteArray("\xFC"
                                                                     "A");
        // References to single bytes may spell UTF-8 byte by byte. The bytes are joined and not
        // decoded again.
        QTest::addRow("utf-8 as byte references") << QByteArray("&#xC3;&#xBC;ber")
                                                  << QByteArray("\xC3\xBC"
                                                                "ber");
        // Above 255, a reference gives the UTF-8 of its code point, three and four bytes here.
        QTest::addRow("reference above 255 gives utf-8")
            << QByteArray("&#x4E2D;&#128512;") << QByteArray("\xE4\xB8\xAD\xF0\x9F\x98\x80");
        // Anything that is not a complete, known reference stays as literal text without an error.
        // That includes surrogates, values past the Unicode range even when written with leading
        // zeros, and references with a blank or no digits.
        QTest::addRow("unknown and broken references stay")
            << QByteArray(
                   "&nbsp; & &#xZZ; &#; &amp &#xD800; &#x110000; &#0000000000000001114112; &#12 3; &#x;")
            << QByteArray(
                   "&nbsp; & &#xZZ; &#; &amp &#xD800; &#x110000; &#0000000000000001114112; &#12 3; &#x;");
        QTest::addRow("blanks and line breaks kept")
            << QByteArray("  a b\r\n\t") << QByteArray("  a b\r\n\t");
        QTest::addRow("only blanks") << QByteArray("   ") << QByteArray("   ");
        // CDATA is copied raw, so its "&amp;" stays, while the reference after the section is
        // decoded. Both parts join into one value.
        QTest::addRow("cdata is raw text")
            << QByteArray("a<![CDATA[&amp;<b>]]>&amp;") << QByteArray("a&amp;<b>&");
        // The comment is dropped and the text on both sides joined, so a path split by a comment
        // still reads whole.
        QTest::addRow("comment is not part of the value")
            << QByteArray("C:\\a<!-- note -->b") << QByteArray("C:\\ab");
        QTest::addRow("empty") << QByteArray() << QByteArray();
    }
    void valuesAreDecoded() {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, value);
        QCOMPARE(valueOf("<r><v>" + raw + "</v></r>", "v"), value);
    }

    void namesIgnoreCaseAndLastOneCounts() {
        TSimpleXmlDocument doc;
        // The quoted "1 > 2" does not end the start tag, a valueless attribute is accepted, and
        // end tags close start tags of a different case.
        doc.LoadFromBytes("<Root attr='1 > 2' b=\"x\"><EXT>a</ext><Ext flag>b</eXt><other/><ext/></ROOT>");
        const TSimpleXmlElement root = doc.Root();
        QCOMPARE(root.Name(), QByteArrayView("Root"));
        QCOMPARE(root.ChildCount(), 4);
        // Three children are named ext in some case. The last, the empty <ext/>, wins, not "a" or
        // "b".
        QCOMPARE(root.ChildValue("ext"), QByteArrayView(""));
        // Lookup by position still reaches the second of them.
        QCOMPARE(root.Child(1).Value(), QByteArray("b"));
        QVERIFY(!root.FindChild("missing"));
        // A missing child gives an empty view rather than an error.
        QCOMPARE(root.ChildValue("missing"), QByteArrayView());
        // An index outside 0..ChildCount()-1, on either side, gives a null element that tests
        // false.
        QVERIFY(!root.Child(4));
        QVERIFY(!root.Child(-1));
    }

    void nonElementNodesAreChildrenOfContainers() {
        TSimpleXmlDocument doc;
        doc.LoadFromBytes("<r>\r\n  <!-- c -->\r\n  text <a>1</a>\r\n  <![CDATA[x]]>\r\n  <b/>\r\n</r>");
        const TSimpleXmlElement root = doc.Root();
        // Comments, text runs and CDATA sections are children alongside elements. Runs of blanks
        // alone are not kept, which leaves five children here.
        QCOMPARE(root.ChildCount(), 5);
        QCOMPARE(root.Child(0).Kind(), xnComment);
        QCOMPARE(root.Child(1).Kind(), xnText);
        // A run that holds real text keeps its line break and blanks exactly.
        QCOMPARE(root.Child(1).Value(), QByteArray("\r\n  text "));
        QCOMPARE(root.Child(2).Name(), QByteArrayView("a"));
        QCOMPARE(root.Child(3).Kind(), xnCData);
        QCOMPARE(root.Child(4).Name(), QByteArrayView("b"));
        // An element with child nodes has an empty Value of its own, because its text lives only
        // in its text children.
        QCOMPARE(root.Value(), QByteArray());
    }

    // Text and CDATA before the first child element keep their order among the comments.
    void runsBeforeTheFirstElementKeepTheirOrder() {
        TSimpleXmlDocument doc;
        doc.LoadFromBytes("<r>a<![CDATA[b]]>c<!--d-->e<![CDATA[f]]><x/>g</r>");
        QStringList seen;
        for (TSimpleXmlElement c = doc.Root().FirstChild(); c; c = c.NextSibling())
            seen << QString::number(c.Kind()) + ":" +
                        QString::fromUtf8(c.IsElement() ? c.Name() : c.ValueView());
        // Kinds print as numbers: 0 is an element, 1 text, 2 CDATA and 3 a comment. Each run keeps
        // its own node and its place, and the text after the element is a child too.
        QCOMPARE(seen, QStringList({"1:a", "2:b", "1:c", "3:d", "1:e", "2:f", "0:x", "1:g"}));
        QCOMPARE(doc.Root().ChildCount(), 8);
        QCOMPARE(doc.Root().Child(7).Value(), QByteArray("g"));
    }

    // A million levels of nesting must neither overflow the stack nor take long.
    void deepNestingIsHandledWithoutRecursion() {
        constexpr int depth = 1000000;
        QByteArray xml;
        xml.reserve(depth * 8);
        for (int i = 0; i < depth; ++i)
            xml += "<a>";
        // Unclosed, the million levels must end in the end-of-file error rather than exhaust the
        // stack. The end tags are then appended to the same bytes.
        QCOMPARE(parseError(xml), QString("Invalid Document: Unexpected end of file"));
        for (int i = 0; i < depth; ++i)
            xml += "</a>";
        TSimpleXmlDocument doc;
        doc.LoadFromBytes(xml);
        TSimpleXmlElement e = doc.Root();
        int levels = 0;
        while (e.FirstChild()) {
            e = e.FirstChild();
            ++levels;
        }
        // The root is one of the levels, so the walk down from it takes depth - 1 steps.
        QCOMPARE(levels, depth - 1);
    }

    void deepDocumentIsWrittenWithoutRecursion() {
        constexpr int depth = 100000;
        // The document starts with the named root alone. Each AddChild returns the new child, so
        // the loop nests depth levels in all.
        TSimpleXmlDocument doc("a");
        TSimpleXmlElement e = doc.Root();
        for (int i = 1; i < depth; ++i)
            e = e.AddChild("a");
        const QByteArray bytes = doc.SaveToBytes();
        // The innermost element has no children and is written as "<a/>", which contains no "<a>".
        // That leaves depth - 1 start tags, and the root's end tag comes last, followed by CRLF.
        QVERIFY(bytes.endsWith("\r\n</a>\r\n"));
        QCOMPARE(bytes.count("<a>"), depth - 1);
    }

    void failedLoadKeepsTheDocument() {
        TSimpleXmlDocument doc("list");
        doc.Root().AddChild("item", "kept");
        // The mismatched end tag fails the load, and the earlier tree, with its item, must still
        // be in place afterwards.
        QVERIFY_THROWS_EXCEPTION(EXmlError, doc.LoadFromBytes("<a><b></a>"));
        QCOMPARE(doc.Root().ChildValue("item"), QByteArrayView("kept"));
    }

    void writerLayoutIsExact() {
        TSimpleXmlDocument doc("list");
        TSimpleXmlElement item = doc.Root().AddChild("item");
        // The value holds the five escaped characters, a backslash and a blank that stay as they
        // are, two high bytes and the 0x7F byte.
        item.AddChild("filename", "a&b<c>\"d'e\\f \xC3\xBC\x7F");
        item.AddChild("format", "-1");
        item.AddChild("path", "");
        // Two spaces per level and CRLF line ends. An empty value is written as a self-closed
        // element, bytes above 127 become hex references, and 0x7F is written raw.
        QCOMPARE(doc.SaveToBytes(),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                            "<list>\r\n"
                            "  <item>\r\n"
                            "    <filename>a&amp;b&lt;c&gt;&quot;d&apos;e\\f &#xC3;&#xBC;\x7F</filename>\r\n"
                            "    <format>-1</format>\r\n"
                            "    <path/>\r\n"
                            "  </item>\r\n"
                            "</list>\r\n"));
        // With no children left, the root itself is written self-closed.
        doc.Root().ClearChildren();
        QCOMPARE(doc.SaveToBytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list/>\r\n"));
    }

    void everyByteSurvivesWriteAndRead() {
        QByteArray all;
        // Every byte value from 1 to 255 goes into a single value.
        for (int b = 1; b < 256; ++b)
            all += char(b);
        TSimpleXmlDocument doc("r");
        doc.Root().AddChild("v", all);
        const QByteArray bytes = doc.SaveToBytes();
        // The written document is pure ASCII, so every byte above 127 must have become a
        // reference.
        for (char c : bytes)
            QVERIFY(static_cast<unsigned char>(c) < 128);
        // Reading back decodes those references to the same raw bytes.
        QCOMPARE(valueOf(bytes, "v"), all);
    }

    void fileErrorsCarryTheirTexts() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.rfl");
        TSimpleXmlDocument doc;
        try {
            doc.LoadFromFile(missing);
            QFAIL("no error");
        } catch (const EFOpenError& e) {
            // The message puts the path in quotes, followed by the system's text for the failure.
            QCOMPARE(e.message(), QString("Cannot open file \"%1\". No such file or directory").arg(missing));
        }
        // Trying to open a folder as a file is also an EFOpenError.
        QVERIFY_THROWS_EXCEPTION(EFOpenError, doc.LoadFromFile(dir.path()));
        const QString target = dir.filePath("no/such/folder/list.rfl");
        try {
            doc.SaveToFile(target);
            QFAIL("no error");
        } catch (const EFCreateError& e) {
            QVERIFY2(e.message().startsWith(QString("Cannot create file \"%1\". ").arg(target)),
                     qPrintable(e.message()));
            // The text after the quoted path is not fixed; the check only makes sure that some
            // text follows it.
            QVERIFY(e.message().size() > QString("Cannot create file \"%1\". ").arg(target).size());
        }
    }

    // Reading one child of the root at a time hands over exactly the children a whole document
    // holds (text without the blanks around it), and fails with the same text at the same inputs.
    void streamingSeesWhatTheDocumentHolds_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addRow("list file") << QByteArray(
            "<?xml version=\"1.0\"?>\r\n<list>\r\n  <item><filename>a&amp;b</filename><format>1</format>"
            "<path/></item>\r\n  <item><filename>&#xC3;&#xBC;</filename></item>\r\n</list>\r\n");
        QTest::addRow("runs and comments around elements")
            << QByteArray("<r>a<![CDATA[b]]>c<!--d-->e<x>1&lt;</x>g<?pi?><y/>h&amp;<z><w>2</w></z>tail</r>");
        QTest::addRow("leaf root") << QByteArray("<r>text<!--c-->more</r>");
        QTest::addRow("self-closed root") << QByteArray("<r/>");
        QTest::addRow("deep children") << QByteArray("<r><a><b><c>x</c></b></a><a><b>y</b></a>\n <a/></r>");
        // Two children are complete before the mismatch in the third, so a streaming read may hand
        // some over before it fails.
        QTest::addRow("error after some children") << QByteArray("<r><a>1</a><a>2</a><a>3</b></r>");
        QTest::addRow("truncated") << QByteArray("<r><a>1</a><a>2</a>");
        QTest::addRow("text after the root") << QByteArray("<r><a>1</a></r>x");
        QTest::addRow("text before the root") << QByteArray("x<r><a>1</a></r>");
        // The doctype's quoted "]>" and the attributes' quoted ">" and "/>" must not end their
        // markup early, and the end tag differs in case.
        QTest::addRow("prolog, attributes and epilog")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"]>\">]><!--p-->"
                          "<root k='>' n=\"/>\"><a x=\"1\"/><b>&#X41;&#0065;</b></ROOT><!--end--> \r\n");
        QTest::addRow("unclosed comment in the epilog") << QByteArray("<r><a/></r><!-- x");
        QTest::addRow("markup cut after <") << QByteArray("<r><a/><");
        QTest::addRow("text between children without its blanks")
            << QByteArray("<r>\r\n  a b \r\n<x/>  \t\r\n c &amp; \n<!--k-->\n d\n<y/>\n</r>");
        QTest::addRow("NUL filler around the root") << bytes("\0\0\0 <r>\n <a>1</a>\n</r>\0\0 \0");
        QTest::addRow("NUL in text") << bytes("<r>\n <a>1</a>\n <a>2\0</a></r>");
        QTest::addRow("NUL between children") << bytes("<r>\n <a>1</a>\n\0 <a>2</a></r>");
        QTest::addRow("NUL in a comment before the root") << bytes("<!-- \0 --><r><a>1</a></r>");
        QTest::addRow("NUL in a doctype") << bytes("<!DOCTYPE r [ \"\0\" ]><r><a>1</a></r>");
    }
    void streamingSeesWhatTheDocumentHolds() {
        QFETCH(QByteArray, xml);
        // Flattens an element and its direct children into kind, name and value, so that the
        // results of the different reading paths compare as byte arrays.
        auto describe = [](const TSimpleXmlElement& e) {
            QByteArray d = QByteArray::number(e.Kind()) + ':' + e.Name().toByteArray() + '=' + e.Value();
            for (TSimpleXmlElement c = e.FirstChild(); c; c = c.NextSibling())
                d +=
                    '(' + QByteArray::number(c.Kind()) + ':' + c.Name().toByteArray() + '=' + c.Value() + ')';
            return d;
        };
        QList<QByteArray> whole;
        QString wholeError;
        TSimpleXmlDocument doc;
        try {
            doc.LoadFromBytes(xml);
            // Builds the expected list from the whole tree. Text runs are trimmed of blanks at
            // both ends before they are compared.
            for (TSimpleXmlElement c = doc.Root().FirstChild(); c; c = c.NextSibling()) {
                if (c.Kind() != xnText) {
                    whole << describe(c);
                    continue;
                }
                QByteArray text = c.Value();
                while (text.size() > 0 && QByteArrayView(" \t\r\n").contains(text.front()))
                    text.remove(0, 1);
                while (text.size() > 0 && QByteArrayView(" \t\r\n").contains(text.back()))
                    text.chop(1);
                whole << QByteArray::number(xnText) + ":=" + text;
            }
        } catch (const EXmlError& e) {
            wholeError = e.Message();
        }
        QList<QByteArray> streamed;
        QString streamError;
        // The target starts with a root named "kept". After a stream, its root takes the
        // document's name but holds no children, because each child was only handed to the
        // callback.
        TSimpleXmlDocument target("kept");
        try {
            target.StreamFromBytes(xml, [&](const TSimpleXmlElement& child) { streamed << describe(child); });
            QCOMPARE(target.Root().Name(), doc.Root().Name());
            QCOMPARE(target.Root().ChildCount(), 0);
        } catch (const EXmlError& e) {
            streamError = e.Message();
            // After a failure, the target keeps its old root, as a failed load keeps its tree.
            QCOMPARE(target.Root().Name(), QByteArrayView("kept"));
        }
        // Both reading paths must fail with the same message, or both succeed.
        QCOMPARE(streamError, wholeError);
        // Children are compared only for valid input. Before an error, each path may have handed
        // over a different part of them.
        if (wholeError.isEmpty())
            QCOMPARE(streamed, whole);

        // Through a reader, with windows far smaller than a child and reads that give less than
        // asked, every cut through the markup still parses the same.
        for (const size_t window : {size_t(1), size_t(2), size_t(5), size_t(64)}) {
            for (const qsizetype chunk : {qsizetype(1), qsizetype(3)}) {
                qsizetype at = 0;
                QList<QByteArray> read;
                QString readError;
                TSimpleXmlDocument windowed("kept");
                try {
                    windowed.StreamFromReader(
                        [&](char* into, size_t room) {
                            // Each read gives at most chunk bytes, often less than the room
                            // offered, so the parser must handle short reads and cuts at every
                            // position.
                            const qsizetype n = std::min({qsizetype(room), chunk, xml.size() - at});
                            std::memcpy(into, xml.constData() + at, size_t(n));
                            at += n;
                            // Once at reaches the end of xml, the reader returns 0.
                            return size_t(n);
                        },
                        [&](const TSimpleXmlElement& child) { read << describe(child); }, window);
                    QCOMPARE(windowed.Root().Name(), doc.Root().Name());
                } catch (const EXmlError& e) {
                    readError = e.Message();
                }
                const QByteArray where = "window " + QByteArray::number(qulonglong(window)) + ", reads of " +
                                         QByteArray::number(chunk);
                QVERIFY2(readError == wholeError, where.constData());
                // On an error, the windowed read may hand over no more children than the plain
                // streaming read did before the same failure.
                if (wholeError.isEmpty())
                    QVERIFY2(read == whole, where.constData());
                else
                    QVERIFY2(streamed.size() >= read.size(), where.constData());
            }
        }
    }

    // A NUL byte is never part of a document's markup or text: before and after the root element
    // it is filler, anywhere else it is refused where it stands.
    void nulBytesAreRefusedWhereTheyStand_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message"); // empty: accepted, with "x" as the value of <a>
        // NUL bytes before and after the root are filler. With an empty message, the value of <a>
        // is checked too.
        QTest::addRow("before the root") << bytes("\0\0<r><a>x</a></r>") << QString();
        QTest::addRow("after the root") << bytes("<r><a>x</a></r>\r\n\0\0") << QString();
        QTest::addRow("only NUL bytes")
            << bytes("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0") << "Invalid Document: No root element";
        QTest::addRow("in the root's name")
            << bytes("<r\0><a>x</a></r>") << "Invalid Document: Invalid start tag";
        QTest::addRow("in an element name")
            << bytes("<r><a\0b>x</a\0b></r>") << "Invalid Document: Invalid start tag";
        QTest::addRow("starting a name")
            << bytes("<r><\0a>x</a></r>") << "Invalid Document: Invalid start tag";
        QTest::addRow("in an end tag") << bytes("<r><a>x</a\0></r>") << "Invalid Document: Invalid end tag";
        QTest::addRow("in an attribute value")
            << bytes("<r><a k=\"1\0\">x</a></r>") << "Invalid Document: Invalid attribute";
        QTest::addRow("in an attribute name")
            << bytes("<r><a k\0=\"1\">x</a></r>") << "Invalid Document: Invalid attribute";
        QTest::addRow("in place of an attribute")
            << bytes("<r><a \0>x</a></r>") << "Invalid Document: Invalid attribute";
        QTest::addRow("in text") << bytes("<r><a>x\0</a></r>")
                                 << "Invalid Document: Invalid character in text";
        QTest::addRow("between elements")
            << bytes("<r><a>x</a>\0<b/></r>") << "Invalid Document: Invalid character in text";
        QTest::addRow("right inside the root")
            << bytes("<r>\0<a>x</a></r>") << "Invalid Document: Invalid character in text";
        // Where it stands: not "Unexpected end of file" at the end of what follows.
        QTest::addRow("in unfinished text")
            << bytes("<r><a>x\0\0\0") << "Invalid Document: Invalid character in text";
        QTest::addRow("in a comment")
            << bytes("<r><a>x</a><!-- \0 --></r>") << "Invalid Document: Invalid character in comment";
        QTest::addRow("in an unfinished comment")
            << bytes("<r><a>x</a><!-- \0") << "Invalid Document: Invalid character in comment";
        QTest::addRow("in a comment before the root")
            << bytes("<!-- \0 --><r><a>x</a></r>") << "Invalid Document: Invalid character in comment";
        QTest::addRow("in a comment after the root")
            << bytes("<r><a>x</a></r><!-- \0 -->") << "Invalid Document: Invalid character in comment";
        QTest::addRow("in a CDATA section") << bytes("<r><a><![CDATA[\0]]></a></r>")
                                            << "Invalid Document: Invalid character in CDATA section";
        // A NUL byte inside the declaration is reported as one in a processing instruction.
        QTest::addRow("in the declaration")
            << bytes("<?xml version=\"1.0\"\0?><r><a>x</a></r>")
            << "Invalid Document: Invalid character in processing instruction";
        QTest::addRow("in a processing instruction")
            << bytes("<r><?pi \0?><a>x</a></r>")
            << "Invalid Document: Invalid character in processing instruction";
        QTest::addRow("in a document type declaration")
            << bytes("<!DOCTYPE r [\0]><r><a>x</a></r>")
            << "Invalid Document: Invalid character in document type declaration";
    }
    void nulBytesAreRefusedWhereTheyStand() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        QCOMPARE(parseError(xml), message);
        if (message.isEmpty())
            QCOMPARE(valueOf(xml, "a"), QByteArray("x"));
    }

    // A streaming read keeps its window, whatever length of filler lies before the root element,
    // between its children or after it, and refuses a NUL byte without reading on to the end.
    void fillerOfAnyLengthKeepsTheWindow_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<char>("filler");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("message"); // empty: two items a and b are handed over
        const QByteArray a = "<item><filename>a</filename></item>";
        const QByteArray b = "<item><filename>b</filename></item>";
        QTest::addRow("NUL bytes before the root")
            << QByteArray() << '\0' << "<list>" + a + b + "</list>" << QString();
        QTest::addRow("blanks before the root")
            << QByteArray() << ' ' << "<list>" + a + b + "</list>" << QString();
        QTest::addRow("line breaks between elements") << "<list>" + a << '\n' << b + "</list>" << QString();
        QTest::addRow("blanks right inside the root")
            << QByteArray("<list>") << ' ' << a + b + "</list>" << QString();
        QTest::addRow("NUL bytes after the root")
            << "<list>" + a + b + "</list>" << '\0' << QByteArray() << QString();
        QTest::addRow("blanks in a comment before the root")
            << QByteArray("<?xml version=\"1.0\"?><!--") << ' ' << "--><list>" + a + b + "</list>"
            << QString();
        QTest::addRow("blanks in a comment after the root")
            << "<list>" + a + b + "</list><!--" << ' ' << QByteArray("-->") << QString();
        QTest::addRow("blanks in a processing instruction")
            << QByteArray("<?pi") << '\t' << "?><list>" + a + b + "</list>" << QString();
        QTest::addRow("blanks in a document type declaration")
            << QByteArray("<!DOCTYPE list [") << '\r' << "]><list>" + a + b + "</list>" << QString();
        QTest::addRow("NUL bytes only")
            << QByteArray() << '\0' << QByteArray() << "Invalid Document: No root element";
        QTest::addRow("NUL bytes in a value") << QByteArray("<list><item><filename>") << '\0' << QByteArray()
                                              << "Invalid Document: Invalid character in text";
        QTest::addRow("NUL bytes in an attribute") << QByteArray("<list><item a=\"") << '\0' << QByteArray()
                                                   << "Invalid Document: Invalid attribute";
        QTest::addRow("NUL bytes in a comment in the root")
            << QByteArray("<list><!--") << '\0' << QByteArray()
            << "Invalid Document: Invalid character in comment";
    }
    void fillerOfAnyLengthKeepsTheWindow() {
        QFETCH(QByteArray, before);
        QFETCH(char, filler);
        QFETCH(QByteArray, after);
        QFETCH(QString, message);
        // The filler is 64 << 20 bytes, so each row feeds 64 MiB through the reader.
        const qint64 fillerSize = qint64(64) << 20;
        const qint64 total = before.size() + fillerSize + after.size();
        qint64 at = 0;
        size_t largestRead = 0;
        // Serves before, then the filler, then after, as a single stream that is never built in
        // memory. Each pass copies as much as the current part and the remaining room allow.
        TSimpleXmlDocument::TReader read = [&](char* into, size_t room) -> size_t {
            // Records the largest room asked for, which the check at the end compares with
            // kStreamWindow.
            largestRead = std::max(largestRead, room);
            size_t done = 0;
            // Unlike the reader in the streaming test, this one fills all of room while input
            // remains, and it returns less only at the end of the stream.
            while (done < room && at < total) {
                qint64 n;
                if (at < before.size()) {
                    n = std::min<qint64>(qint64(room - done), before.size() - at);
                    std::memcpy(into + done, before.constData() + at, size_t(n));
                } else if (at < before.size() + fillerSize) {
                    n = std::min<qint64>(qint64(room - done), before.size() + fillerSize - at);
                    std::memset(into + done, filler, size_t(n));
                } else {
                    const qint64 from = at - before.size() - fillerSize;
                    n = std::min<qint64>(qint64(room - done), after.size() - from);
                    std::memcpy(into + done, after.constData() + from, size_t(n));
                }
                done += size_t(n);
                at += n;
            }
            return done;
        };
        QByteArrayList names;
        QString error;
        TSimpleXmlDocument doc;
        try {
            // Text children from filler between the items are skipped, and the filename value of
            // each element is collected.
            doc.StreamFromReader(read, [&](const TSimpleXmlElement& child) {
                if (child.IsElement())
                    names << child.ChildValue("filename").toByteArray();
            });
        } catch (const EXmlError& e) {
            error = e.Message();
        }
        QCOMPARE(error, message);
        if (message.isEmpty()) {
            QCOMPARE(names, QByteArrayList({"a", "b"}));
            QCOMPARE(doc.Root().Name(), QByteArrayView("list"));
        } else {
            // Each error row puts its NUL bytes before or inside the first item, so no item is
            // complete before the failure.
            QVERIFY(names.isEmpty());
        }
        // No read may ask for more than kStreamWindow, on any row. For error rows with markup
        // before the filler, at must also stay below 1 MiB, showing that reading stopped at the
        // first NUL rather than running through the filler.
        QVERIFY2(largestRead <= TSimpleXmlDocument::kStreamWindow, qPrintable(QString::number(largestRead)));
        // A NUL byte is refused at once, not at the end of the run.
        if (!message.isEmpty() && before.size() > 0)
            QVERIFY2(at < qint64(1) << 20, qPrintable(QString::number(at)));
    }

    // Only regular files are read; a FIFO or a device would block or never end.
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addRow("folder") << "folder"
                                << "Is a directory";
        QTest::addRow("fifo") << "fifo"
                              << "Not a regular file";
        // The kind doubles as the path: any kind other than folder or fifo is opened as written,
        // here a character device.
        QTest::addRow("character device") << "/dev/zero"
                                          << "Not a regular file";
    }
    void onlyRegularFilesAreRead() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = kind;
        if (kind == "folder") {
            path = dir.filePath("folder.xml");
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "fifo") {
            path = dir.filePath("fifo.xml");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        TSimpleXmlDocument doc("kept");
        try {
            doc.LoadFromFile(path);
            QFAIL("no error");
        } catch (const EFOpenError& e) {
            QCOMPARE(e.Message(), QString("Cannot open file \"%1\". %2").arg(path, reason));
        }
        // Neither afRaise nor afMissingIsEmpty lets a file that is not regular through to
        // streaming; both throw EFOpenError.
        for (TAbsentFile absent : {afRaise, afMissingIsEmpty})
            QVERIFY_THROWS_EXCEPTION(EFOpenError,
                                     doc.StreamFromFile(path, absent, [](const TSimpleXmlElement&) {}));
        // With afOnlyRegular, both calls return false instead of throwing, the callback's QFAIL is
        // never reached, and the document keeps its "kept" root.
        QVERIFY(!doc.LoadFromFile(path, afOnlyRegular));
        QVERIFY(!doc.StreamFromFile(path, afOnlyRegular, [](const TSimpleXmlElement&) { QFAIL("read"); }));
        QCOMPARE(doc.Root().Name(), QByteArrayView("kept"));
        // A missing file returns false under both afMissingIsEmpty and afOnlyRegular rather than
        // throwing.
        QVERIFY(!doc.LoadFromFile(dir.filePath("missing.xml"), afMissingIsEmpty));
        QVERIFY(!doc.LoadFromFile(dir.filePath("missing.xml"), afOnlyRegular));
    }

    void savedFileReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.xml");
        TSimpleXmlDocument doc("list");
        doc.Root().AddChild("item").AddChild("filename", "x");
        doc.SaveToFile(path);
        TSimpleXmlDocument back;
        back.LoadFromFile(path);
        // The saved file loads back, and the lookup with an upper-case name finds the lower-case
        // child.
        QCOMPARE(back.Root().Child(0).ChildValue("FILENAME"), QByteArrayView("x"));
    }
};

QTEST_APPLESS_MAIN(TestSimpleXml)
#include "tst_simpleXml.moc"
