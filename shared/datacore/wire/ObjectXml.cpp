// The object XML of TBasicDataObject: the writer and the two readers.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <algorithm>
#include <charconv>
#include <optional>

using Velmocommons::XmlAttribute;
using Velmocommons::XmlElement;

namespace Datacore {

namespace {

// The writer's literals with their lengths: a reply writes them for every field of every object.
constexpr std::string_view ObjectLineEnd = "\r\n";
constexpr std::string_view FieldStart = "<fld column=\"";
constexpr std::string_view FieldValue = "\" value=\"";
constexpr std::string_view FieldEnd = " />\r\n";
constexpr std::string_view ValueAndFieldEnd = "\" />\r\n";
constexpr std::string_view RecordEnd = "</record>\r\n";

// The fixed text of a record's start or of a field, gathered on the stack and appended at once:
// each append to the reply costs a call, and a reply makes several for every field. It holds only
// the writer's literals and numbers, which the buffer takes with room to spare.
class TStackText
{
public:
    // Copies without a bounds check, so only short text of known length belongs here; a field's
    // value can be of any length and goes straight to the reply.
    TStackText& operator<<(std::string_view text)
    {
        m_end = std::copy(text.begin(), text.end(), m_end);
        return *this;
    }
    TStackText& operator<<(char c)
    {
        *m_end++ = c;
        return *this;
    }
    TStackText& Number(std::uint64_t number)
    {
        // to_chars writes no terminating zero and returns the place after the last digit, where
        // the next append continues.
        m_end = std::to_chars(m_end, m_buffer + sizeof m_buffer, number).ptr;
        return *this;
    }
    TStackText& Flag(std::string_view nameWithQuote, bool flag)
    {
        // The name brings its leading space, equals sign and opening quote: " deleted=\"" with
        // true gives deleted="1", preceded by a space.
        return *this << nameWithQuote << (flag ? '1' : '0') << '"';
    }
    void AppendTo(std::string& text) const
    {
        text.append(m_buffer, static_cast<std::size_t>(m_end - m_buffer));
    }

private:
    char m_buffer[192];
    // Points into this object's own buffer, so a copy would go on writing into the original's;
    // pass it by reference, as AppendFieldEnd does.
    char* m_end = m_buffer;
};

// What follows a field's value: in the full form the property's type too.
void AppendFieldEnd(TStackText& text, const TObjectProperty& property, bool fullForm)
{
    // The first quote written closes the value that is still open. ReadFromXml skips a field
    // without this type, so only the full form carries fields it can rebuild.
    if (fullForm) {
        text << "\" type=\"";
        text.Number(static_cast<std::uint64_t>(property.GetType())) << '"' << FieldEnd;
    } else {
        text << ValueAndFieldEnd;
    }
}

void AppendNumber(std::string& text, std::uint64_t number)
{
    // The largest 64-bit number has 20 digits, so the conversion cannot run out of room and its
    // error code needs no test.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    text.append(buffer, written.ptr);
}

void AppendObjectAttribute(std::string& text, std::string_view name, std::uint64_t number)
{
    text += ' ';
    text += name;
    text += std::string_view("=\"");
    AppendNumber(text, number);
    text += '"';
}

std::optional<std::string> ObjectAttributeText(XmlElement element, std::string_view name, bool raw = false)
{
    const XmlAttribute attribute = element.Attribute(name);
    if (!attribute)
        return std::nullopt;
    return Velmocommons::GetXmlAttributeText(attribute, raw);
}

std::int64_t WholeNumber(std::string_view text)
{
    return Velmocommons::TextToInt64(text, WireFormatSettings());
}

// A number of the record that must fit 0..limit.
std::int64_t NumberInRange(std::string_view name, std::string_view text, std::int64_t limit)
{
    // Checked at full width, so that the casts to 16 bits in the callers cannot silently cut off
    // high bits.
    const std::int64_t number = WholeNumber(text);
    if (number < 0 || number > limit)
        RaiseInvalidResponse("The " + std::string(name) + " " + std::string(text) + " lies outside 0.." +
                             std::to_string(limit) + ".");
    return number;
}

std::uint16_t ColumnOf(std::string_view text)
{
    return static_cast<std::uint16_t>(NumberInRange("column id", text, MaxColumnId));
}

// Any whole number but 0 is true.
std::optional<bool> FlagAttribute(XmlElement record, std::string_view name)
{
    // Missing and 0 are kept apart: callers use value_or to keep the object's present flag when
    // the record does not mention it.
    const std::optional<std::string> text = ObjectAttributeText(record, name);
    if (!text)
        return std::nullopt;
    return WholeNumber(*text) != 0;
}

// The first child element of the document's top element, which must be a record.
XmlElement RecordOfDocument(const Velmocommons::XmlDocument& document)
{
    // Only the first child counts. A document whose first child is something else is rejected even
    // if a record follows.
    const std::vector<XmlElement> children = document.Root().ChildElements();
    if (children.empty() || Velmocommons::GetXmlElementName(children.front()) != "record")
        RaiseInvalidResponse("The object element holds no record.");
    return children.front();
}

} // namespace

void TBasicDataObject::WriteRecordStart(std::string& text, bool fullForm) const
{
    TStackText start;
    // The attribute says writable while the member says read-only, hence the negation;
    // ReadCommonAttributes turns it round again.
    start.Flag("<record accessmode=\"", !m_readOnly);
    start << " type=\"";
    start.Number(m_typeId) << "\" id=\"";
    // Number writes digits only, so the closing quote of each attribute comes with the next
    // literal or has to be added by hand.
    start.Number(m_id) << '"';
    start.Flag(" inserted=\"", m_inserted).Flag(" deleted=\"", m_deleted).Flag(" selected=\"", m_selected);
    if (fullForm) {
        start.Flag(" referential=\"", m_referential) << " linkcolumn=\"";
        start.Number(m_linkColumn) << '"';
    }
    start << " >\r\n";
    start.AppendTo(text);
}

void TBasicDataObject::WriteXml(std::string& text, bool withWrapper, bool fullForm) const
{
    // Sub-objects are written below without a wrapper, so a nested object adds no second
    // declaration; an object without an owner is a document of its own and always gets one.
    const bool wrapper = withWrapper || m_owner == nullptr;
    if (wrapper) {
        text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        text += ObjectLineEnd;
        text += "<object";
        AppendObjectAttribute(text, "type", m_typeId);
        AppendObjectAttribute(text, "id", m_id);
        text += '>';
        text += ObjectLineEnd;
    }
    WriteRecordStart(text, fullForm);
    // A field's end goes out with the next field's start, in one append.
    const int count = GetPropertyCount();
    for (int i = 0; i < count; ++i) {
        const TObjectProperty* property = GetProperty(i);
        // For columns 7 and 9 the appends are: start of 7, value of 7, end of 7 with start of 9,
        // value of 9, and after the loop the end of 9. That is one append fewer per field than
        // writing starts and ends separately.
        TStackText start;
        if (i > 0)
            AppendFieldEnd(start, *GetProperty(i - 1), fullForm);
        start << FieldStart;
        start.Number(property->GetColumnId()) << FieldValue;
        start.AppendTo(text);
        property->AppendXmlValue(text);
    }
    // The loop closes each field only when the next one starts, so the last is still open here;
    // without properties there is nothing to close.
    if (count > 0) {
        TStackText end;
        AppendFieldEnd(end, *GetProperty(count - 1), fullForm);
        end.AppendTo(text);
    }
    for (int i = 0; i < GetSubObjectCount(); ++i)
        GetSubObject(i)->WriteXml(text, false, fullForm);
    text += RecordEnd;
    if (wrapper) {
        text += "</object>";
        text += ObjectLineEnd;
    }
}

// False covers malformed XML as well as a rejected record. The reading changes the object as it
// goes, so after false it may be partly filled and should not be used as if untouched.
bool TBasicDataObject::ReadFromXmlText(std::string_view text)
{
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        ReadFromXml(RecordOfDocument(document));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TBasicDataObject::UpdateFromXmlText(std::string_view text, bool inPlace)
{
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        // Passing false for skipSubRecordsWhenNew makes the sub-records count even when the id is
        // 0. As in ReadFromXmlText, a failure can leave earlier changes in place.
        UpdateFromXml(RecordOfDocument(document), false, inPlace);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TBasicDataObject::ReadCommonAttributes(XmlElement record)
{
    const std::optional<std::string> accessMode = ObjectAttributeText(record, "accessmode");
    // A missing access mode makes the object read-only, the stricter choice, whereas the three
    // flags below keep their present values when missing.
    m_readOnly = !accessMode || WholeNumber(*accessMode) == 0;
    m_inserted = FlagAttribute(record, "inserted").value_or(m_inserted);
    m_deleted = FlagAttribute(record, "deleted").value_or(m_deleted);
    m_selected = FlagAttribute(record, "selected").value_or(m_selected);
}

void TBasicDataObject::ReadFromXml(XmlElement record)
{
    // Only a generic object takes properties from XML; a class's own properties are its members,
    // which an owning container must never delete.
    if (GetPropertyCount() != 0)
        throw Velmocommons::Exception("Only an object without properties can be built from object XML.");
    // Both attributes are tested before anything is assigned, so a record lacking one leaves the
    // object unchanged.
    const std::optional<std::string> type = ObjectAttributeText(record, "type");
    const std::optional<std::string> id = ObjectAttributeText(record, "id");
    if (!type || !id)
        RaiseInvalidResponse("A record lacks its type or id.");
    m_typeId = static_cast<std::uint16_t>(NumberInRange("type id", *type, UINT16_MAX));
    m_id = LowBits<std::uint32_t>(WholeNumber(*id));
    ReadCommonAttributes(record);
    m_referential = FlagAttribute(record, "referential").value_or(m_referential);
    if (const std::optional<std::string> link = ObjectAttributeText(record, "linkcolumn"))
        m_linkColumn = ColumnOf(*link);

    // Fields and sub-records are gathered first, so a bad column id or type code in any field
    // raises before a single property has been created.
    TDBFields fields;
    std::vector<XmlElement> records;
    for (const XmlElement child : record.ChildElements()) {
        const std::string name = Velmocommons::GetXmlElementName(child);
        if (name == "record") {
            records.push_back(child);
        } else if (name == "fld") {
            const std::optional<std::string> column = ObjectAttributeText(child, "column");
            const std::optional<std::string> typeCode = ObjectAttributeText(child, "type");
            // An incomplete field is passed over without an error, but a complete one with a
            // column id out of range rejects the whole record.
            if (!column || !typeCode || !child.Attribute("value"))
                continue;
            const auto kind = LowBits<std::int32_t>(WholeNumber(*typeCode));
            // A blob's text is fetched raw, every other value in the normal way, so the type code
            // has to be known before the value is read.
            fields.push_back({ColumnOf(*column),
                              *ObjectAttributeText(child, "value", kind == TBlobProperty::TypeCode), kind});
        }
    }

    // The properties created next have no other owner, so the container must delete them. The
    // check for an empty object at the top ensures that no member property is among them.
    m_properties.SetOwnsObjects(true);
    // A type code for which no property is created drops its field, and the remaining fields are
    // still read.
    for (const TDBField& field : fields)
        if (TObjectProperty* property =
                CreatePropertyOfType(field.type, *this, static_cast<std::uint16_t>(field.column)))
            property->SetAsString(field.value);

    // Single sub-objects come first, then the lists; the first record out of that order ends the
    // reading. Only a non-zero link column attaches a new object to this one.
    std::size_t next = 0;
    // Both passes share next. For the records single, single, list, single the first pass takes
    // two, the second takes the list, and the fourth is left unread.
    const auto readRecords = [&]<typename T>(bool lists) {
        for (; next < records.size() && static_cast<bool>(records[next].Attribute("listcount")) == lists;
             ++next) {
            const std::optional<std::string> link = ObjectAttributeText(records[next], "linkcolumn");
            const std::uint16_t linkColumn = link ? ColumnOf(*link) : 0;
            // Without a link column the record is read into a temporary that is gone at the end of
            // the statement: its content is discarded, yet a malformed record still raises.
            if (linkColumn == 0) {
                T(0, this, 0).ReadFromXml(records[next]);
            } else {
                (new T(0, this, linkColumn))->ReadFromXml(records[next]);
            }
        }
    };
    // T appears in no parameter and cannot be deduced, so the call operator is named with its
    // type. The single objects must come first, as the second pass starts where this one stopped.
    readRecords.template operator()<TBasicDataObject>(false);
    readRecords.template operator()<TBasicObjectList>(true);
}

void TBasicDataObject::UpdateFromXml(XmlElement record, bool skipSubRecordsWhenNew, bool inPlace)
{
    const std::optional<std::string> type = ObjectAttributeText(record, "type");
    const std::optional<std::string> id = ObjectAttributeText(record, "id");
    if (!type || !id)
        RaiseInvalidResponse("A record lacks its type or id.");
    std::string ownType;
    AppendNumber(ownType, m_typeId);
    // Compared as text, so the record must spell the number just as the writer does: "07" does not
    // match an object of type 7.
    if (*type != ownType)
        RaiseInvalidResponse("A record of type " + *type + " cannot update an object of type " + ownType +
                             ".");
    m_id = LowBits<std::uint32_t>(WholeNumber(*id));
    ReadCommonAttributes(record);

    TDBFields fields;
    fields.reserve(static_cast<std::size_t>(GetPropertyCount()));
    std::vector<XmlElement> records;
    for (const XmlElement child : record.ChildElements()) {
        const std::string name = Velmocommons::GetXmlElementName(child);
        if (name == "record") {
            records.push_back(child);
        } else if (name == "fld") {
            const XmlAttribute column = child.Attribute("column");
            const XmlAttribute value = child.Attribute("value");
            if (!column || !value)
                continue;
            const std::uint16_t columnId = ColumnOf(Velmocommons::GetXmlAttributeText(column, false));
            // Fields mostly come in property order, so the property at the field's place is tried
            // before the search.
            const std::size_t place = fields.size();
            // With properties for columns 3, 5 and 8 and a record holding only 3 and 8, the field
            // for 8 is tried at place 1, meets 5 and falls back to the search. The shortcut
            // affects speed only.
            const TObjectProperty* property =
                place < static_cast<std::size_t>(GetPropertyCount()) &&
                        GetProperty(static_cast<int>(place))->GetColumnId() == columnId
                    ? GetProperty(static_cast<int>(place))
                    : FindProperty(columnId);
            // The property is looked up just to learn whether its text must be fetched raw. An
            // unknown column gives null, counts as no blob and is still handed to SetFields.
            const bool blob = dynamic_cast<const TBlobProperty*>(property) != nullptr;
            fields.push_back({columnId, Velmocommons::GetXmlAttributeText(value, blob), 0});
        }
    }
    // The object's own values are set before the sub-records are checked, so a wrong number of
    // them raises with the fields already updated.
    SetFields(fields);

    // For a record with id 0 the caller can ask to leave the sub-objects alone; their records are
    // then not even counted.
    if (m_id == 0 && skipSubRecordsWhenNew)
        return;
    // Each sub-object takes exactly one record in the loops below, so equal counts are what keeps
    // records[next++] within range.
    if (records.size() != static_cast<std::size_t>(GetSubObjectCount()))
        RaiseInvalidResponse(std::to_string(records.size()) + " sub-records cannot update " +
                             std::to_string(GetSubObjectCount()) + " sub-objects.");
    // Single sub-objects take the first records, lists the rest, each in sub-object order.
    std::size_t next = 0;
    // For the sub-objects A, list L and B, the records go to A, B and then L. IsObjectList is
    // matched in exactly one of the two passes, so none is updated twice.
    for (const bool lists : {false, true})
        for (int i = 0; i < GetSubObjectCount(); ++i)
            if (GetSubObject(i)->IsObjectList() == lists)
                GetSubObject(i)->UpdateFromXml(records[next++], skipSubRecordsWhenNew, inPlace);
}

} // namespace Datacore
