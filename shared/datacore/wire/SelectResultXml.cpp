// The select-result XML of TSelectResult: the writer and the streaming reader.
//
// Results run to tens of thousands of rows, so the reader takes the document in one SAX pass
// straight into records instead of building a DOM first.

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/text/StrConv.h"

#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

namespace Datacore {

namespace {

constexpr std::size_t SliceSize = 256 * 1024;
// XML_PARSE_NOENT is left out on purpose of the values: DecodeAttribute expects the "&#38;" that
// the parser hands on without it. The huge option lifts libxml2's built-in size limits, and the
// last two options silence its messages, so Read has to check wellFormed itself.
constexpr int ParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// A prefixed name never matches, whatever its local part. An element in a default namespace does
// match, since its prefix is null too.
bool IsNamed(const xmlChar* localName, const xmlChar* prefix, const char* name)
{
    return prefix == nullptr && std::strcmp(reinterpret_cast<const char*>(localName), name) == 0;
}

// Without entity substitution the parser hands "&" on as "&#38;" and has decoded every other
// reference; entity declarations are refused, so nothing else can follow an "&".
std::string DecodeAttribute(std::string_view raw)
{
    constexpr std::string_view Ampersand = "&#38;";
    std::string text;
    text.reserve(raw.size());
    // Each "&#38;" is decoded once and its result is not scanned again. For "a&#38;b", found is 1,
    // "a" and "&" are appended and at becomes 6; the next search finds nothing, substr clamps the
    // huge length to the end, and "b" completes the text.
    for (std::size_t at = 0;;) {
        const std::size_t found = raw.find(Ampersand, at);
        text.append(raw.substr(at, found - at));
        if (found == std::string_view::npos)
            return text;
        text += '&';
        at = found + Ampersand.size();
    }
}

// The attribute's text from SAX2's list of (local name, prefix, URI, value, end) entries.
std::optional<std::string> AttributeText(int count, const xmlChar** attributes, const char* name)
{
    // Each attribute takes five pointers. The value is not null-terminated: it runs from entry 3
    // up to entry 4, so its length is their difference.
    for (int i = 0; i < count; ++i, attributes += 5)
        if (IsNamed(attributes[0], attributes[1], name))
            return DecodeAttribute(std::string_view(reinterpret_cast<const char*>(attributes[3]),
                                                    static_cast<std::size_t>(attributes[4] - attributes[3])));
    // An absent attribute gives nullopt, while value="" gives an empty string; Start fails on the
    // first and accepts the second.
    return std::nullopt;
}

// The value goes in as it stands, so a caller passes text through FilterEntitiesIn first; plain
// numbers need no escaping.
void AppendAttribute(std::string& line, std::string_view name, std::string_view value)
{
    line += ' ';
    line += name;
    line += "=\"";
    line += value;
    line += '"';
}

} // namespace

// Gathers columns and records in its own members and passes them to the result only after the last
// check in Read, so a refused document never reaches Replace. Depth, columns and failure are not
// reset, so one reader serves one document.
class TSelectResult::TXmlReader
{
public:
    explicit TXmlReader(TSelectResult& result) : m_result(result) {}

    void Read(std::string_view text)
    {
        // The library's first initialisation is not safe to race from request threads.
        static std::once_flag initialised;
        std::call_once(initialised, [] { xmlInitParser(); });

        // xmlSAXVersion fills in the default handlers, which would build a tree. The two element
        // handlers are replaced, and text, comments and the like are dropped, because the data
        // sits in attributes alone.
        xmlSAXHandler sax{};
        xmlSAXVersion(&sax, 2);
        sax.startElementNs = StartElement;
        sax.endElementNs = EndElement;
        sax.characters = nullptr;
        sax.ignorableWhitespace = nullptr;
        sax.cdataBlock = nullptr;
        sax.comment = nullptr;
        sax.processingInstruction = nullptr;
        // Entities are the way in for outside files and for exponential expansion.
        sax.entityDecl = RefuseEntity;
        sax.unparsedEntityDecl = RefuseUnparsedEntity;

        // The first bytes tell the parser the encoding.
        const std::size_t head = std::min<std::size_t>(text.size(), 4);
        // With null as user data, libxml2 passes the parser context itself to the handlers. The
        // unique_ptr frees that context also when a check below throws.
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctxt(
            xmlCreatePushParserCtxt(&sax, nullptr, text.data(), static_cast<int>(head), nullptr),
            &xmlFreeParserCtxt);
        if (!ctxt)
            throw std::bad_alloc();
        m_ctxt = ctxt.get();
        // Has to be set before the first xmlParseChunk, because the handlers find their reader
        // through it.
        ctxt->_private = this;
        xmlCtxtUseOptions(m_ctxt, ParseOptions);
        // Fed in slices, the parser holds a slice of the text at a time rather than a copy of it all.
        for (std::size_t at = head; at < text.size() && !m_failure && ctxt->disableSAX == 0; at += SliceSize)
            xmlParseChunk(m_ctxt, text.data() + at, static_cast<int>(std::min(SliceSize, text.size() - at)),
                          0);
        // The closing call marks the end of input; without it a document cut off in the middle
        // would not be reported as malformed.
        xmlParseChunk(m_ctxt, nullptr, 0, 1);
        // The default start-of-document handler still creates an empty document, and freeing the
        // context does not free it.
        xmlFreeDoc(ctxt->myDoc);
        ctxt->myDoc = nullptr;

        // Comes before the general check: Fail stops the parser, which also sets disableSAX, and
        // the vaguer message would hide the real reason.
        if (m_failure)
            RaiseInvalidResponse(*m_failure);
        if (!ctxt->wellFormed || ctxt->disableSAX != 0)
            RaiseInvalidResponse("The select result is no well-formed XML document.");
        if (!m_columnsSeen || m_columns.symbols.empty())
            RaiseInvalidResponse("The select result has no columns.");
        // An empty record read before the columns passed its own check.
        for (const std::unique_ptr<TSelectRecord>& record : m_records)
            if (record->GetFieldCount() != static_cast<int>(m_columns.symbols.size()))
                RaiseInvalidResponse("A record of " + std::to_string(record->GetFieldCount()) +
                                     " fields does not fit " + std::to_string(m_columns.symbols.size()) +
                                     " columns.");
        m_result.Replace(std::move(m_columns), std::move(m_records));
    }

private:
    // Which kind of depth 2 element is open. Children of Other are skipped, so unknown elements do
    // no harm to the reading.
    enum class TPlace { Other, Columns, Record };

    static TXmlReader& Of(void* ctx)
    {
        return *static_cast<TXmlReader*>(static_cast<xmlParserCtxt*>(ctx)->_private);
    }

    // No exception may cross the parser's C frames: every failure stops the parser instead.
    static void StartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int,
                             const xmlChar**, int attributeCount, int, const xmlChar** attributes)
    {
        TXmlReader& reader = Of(ctx);
        // What Start throws as a std::exception is kept as text in m_failure and raised by Read
        // after the parser has returned.
        try {
            reader.Start(localName, prefix, attributeCount, attributes);
        } catch (const std::exception& error) {
            reader.Fail(error.what());
        }
    }

    static void EndElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        TXmlReader& reader = Of(ctx);
        // The depth drops for every element, and the comparison sees the value from before the
        // drop, so 2 means a child of the root is closing. With three columns read, a record
        // closing with two fields fails here.
        if (reader.m_depth-- == 2 && reader.m_place == TPlace::Record &&
            reader.m_record->GetFieldCount() != static_cast<int>(reader.m_columns.symbols.size()))
            reader.Fail("A record does not hold one field per column.");
    }

    static void RefuseEntity(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
    {
        Of(ctx).Fail("XML documents that declare entities are not accepted.");
    }

    static void RefuseUnparsedEntity(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*,
                                     const xmlChar*)
    {
        RefuseEntity(ctx, nullptr, 0, nullptr, nullptr, nullptr);
    }

    void Start(const xmlChar* localName, const xmlChar* prefix, int attributeCount,
               const xmlChar** attributes)
    {
        // The root has depth 1, and its name is not looked at.
        ++m_depth;
        if (m_depth == 2) {
            m_place = TPlace::Other;
            if (IsNamed(localName, prefix, "columns")) {
                m_place = TPlace::Columns;
                m_columnsSeen = true;
                // A second columns element replaces the first; records already read are then
                // measured against the new list at the end of Read.
                m_columns = {};
            } else if (IsNamed(localName, prefix, "record")) {
                m_place = TPlace::Record;
                // The vector owns the record. The raw pointer stays valid when the vector grows,
                // as only the unique_ptrs move.
                m_record = m_records.emplace_back(std::make_unique<TSelectRecord>(m_result)).get();
                m_record->ReserveFields(m_columns.symbols.size());
            }
        } else if (m_depth == 3 && m_place == TPlace::Columns && IsNamed(localName, prefix, "column")) {
            std::optional<std::string> symbol = AttributeText(attributeCount, attributes, "symbol");
            std::optional<std::string> alias = AttributeText(attributeCount, attributes, "alias");
            if (!symbol || !alias)
                return Fail("A column lacks its symbol or alias.");
            const std::optional<std::string> type = AttributeText(attributeCount, attributes, "type");
            // The three lists grow together, so one index describes one column. A missing type is
            // stored as 0, whereas symbol and alias are required.
            m_columns.symbols.push_back(WholeNumberOfText<std::uint32_t>(*symbol));
            m_columns.aliases.push_back(std::move(*alias));
            m_columns.types.push_back(type ? WholeNumberOfText<std::uint32_t>(*type) : 0);
        } else if (m_depth == 3 && m_place == TPlace::Record && IsNamed(localName, prefix, "fld")) {
            std::optional<std::string> value = AttributeText(attributeCount, attributes, "value");
            if (!value)
                return Fail("A field lacks its value.");
            m_record->AddField(std::move(*value));
        }
    }

    void Fail(std::string reason)
    {
        // The first reason is kept, as later ones may only follow from it.
        if (!m_failure)
            m_failure = std::move(reason);
        xmlStopParser(m_ctxt);
    }

    TSelectResult& m_result;
    xmlParserCtxt* m_ctxt = nullptr;
    TColumns m_columns;
    bool m_columnsSeen = false;
    std::vector<std::unique_ptr<TSelectRecord>> m_records;
    TSelectRecord* m_record = nullptr;
    int m_depth = 0;
    TPlace m_place = TPlace::Other;
    std::optional<std::string> m_failure;
};

void TSelectResult::ReadXml(std::string_view stream)
{
    TXmlReader(*this).Read(stream);
}

// Turns only EInvalidResponse into false; other exceptions, such as std::bad_alloc, still reach
// the caller.
bool TSelectResult::ReadXmlText(std::string_view text)
{
    try {
        ReadXml(text);
        return true;
    } catch (const EInvalidResponse&) {
        return false;
    }
}

// Puts one tag on each line, without line breaks, and discards what the vector held before.
void TSelectResult::WriteXml(std::vector<std::string>& lines) const
{
    lines.clear();
    // A record takes one line per column plus its two tags; the 5 are the declaration and the
    // opening and closing tags of select and columns. Two records of three columns need 2 * 5 + 3
    // + 5 = 18 lines.
    lines.reserve(static_cast<std::size_t>(Count()) * (m_columns.symbols.size() + 2) +
                  m_columns.symbols.size() + 5);
    lines.emplace_back(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    lines.emplace_back("<select>");
    lines.emplace_back("<columns>");
    for (std::size_t i = 0; i < m_columns.symbols.size(); ++i) {
        // The reference holds only until the next emplace_back, so the line is finished before
        // another is added.
        std::string& line = lines.emplace_back("<column");
        AppendAttribute(line, "symbol", DecimalText(m_columns.symbols[i]));
        AppendAttribute(line, "alias", Velmocommons::FilterEntitiesIn(m_columns.aliases[i]));
        AppendAttribute(line, "type", DecimalText(m_columns.types[i]));
        line += " />";
    }
    lines.emplace_back("</columns>");
    for (int i = 0; i < Count(); ++i) {
        const TSelectRecord& record = *(*this)[static_cast<std::uint32_t>(i)];
        lines.emplace_back("<record>");
        for (int field = 0; field < record.GetFieldCount(); ++field) {
            std::string& line = lines.emplace_back("<fld");
            AppendAttribute(line, "value", Velmocommons::FilterEntitiesIn(record.GetField(field)->GetText()));
            line += " />";
        }
        lines.emplace_back("</record>");
    }
    lines.emplace_back("</select>");
}

} // namespace Datacore
