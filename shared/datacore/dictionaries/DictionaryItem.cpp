/*
 * Moves an item's text and number between objects, flat field lists and record XML. Field lists go
 * by the column ids stored in the item, so these must be set before GetFields or SetFields,
 * whereas the XML uses two fixed columns. Copying carries the column ids along with the values.
 */
#include "shared/datacore/dictionaries/DictionaryItem.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrConv.h"

namespace Datacore {

namespace {

// The columns of TMemoDictItem (dictid, value), under which every dictionary item is written.
constexpr std::uint32_t XmlNumberColumn = 172;
constexpr std::uint32_t XmlTextColumn = 173;

} // namespace

TDictionaryItem::TDictionaryItem(std::uint16_t typeId) : TBasicDataObject(typeId) {}

TDictionaryItem::~TDictionaryItem() = default;

void TDictionaryItem::GetFields(TDBFields& fields) const
{
    fields.push_back({static_cast<std::uint32_t>(textColumn), text, 0});
    if (numberColumn != 0)
        fields.push_back({static_cast<std::uint32_t>(numberColumn), DecimalText(number), 0});
}

// Fields of other columns are ignored, and a value whose column is absent keeps its old content.
// When a column occurs twice, the last one wins.
void TDictionaryItem::SetFields(const TDBFields& fields)
{
    for (const TDBField& field : fields) {
        if (field.column == static_cast<std::uint32_t>(textColumn))
            text = field.value;
        else if (numberColumn != 0 && field.column == static_cast<std::uint32_t>(numberColumn))
            number = static_cast<std::uint32_t>(Velmocommons::TextToInt(field.value, WireFormatSettings()));
    }
}

void TDictionaryItem::CopyValues(const TDictionaryItem& other)
{
    text = other.text;
    textColumn = other.textColumn;
    number = other.number;
    numberColumn = other.numberColumn;
}

bool TDictionaryItem::Assign(const TBasicDataObject& other, bool /*useRanges*/)
{
    const auto* item = dynamic_cast<const TDictionaryItem*>(&other);
    if (item == nullptr)
        return false;
    // The type id is not copied: the item keeps the one it was constructed with.
    SetId(item->GetId());
    SetInserted(item->IsInserted());
    SetDeleted(item->IsDeleted());
    CopyValues(*item);
    return true;
}

bool TDictionaryItem::AssignAsNew(const TBasicDataObject& other, bool /*useRanges*/)
{
    const auto* item = dynamic_cast<const TDictionaryItem*>(&other);
    if (item == nullptr)
        return false;
    // Only the values and column ids carry over; the copy starts without the source's id and state
    // flags.
    SetId(0);
    SetInserted(false);
    SetDeleted(false);
    CopyValues(*item);
    return true;
}

void TDictionaryItem::WriteXml(std::string& xml, bool /*withWrapper*/, bool /*fullForm*/) const
{
    const auto flag = [](bool set) { return set ? "1" : "0"; };
    xml += "<record accessmode=\"";
    xml += IsReadOnly() ? "0" : "1";
    xml += "\" type=\"" + DecimalText(GetTypeId()) + "\" id=\"" + DecimalText(GetId()) + "\" inserted=\"" +
           flag(IsInserted()) + "\" deleted=\"" + flag(IsDeleted()) + "\" >\r\n";
    // Written even when numberColumn is 0, so such an item still yields its number, 0 by default.
    xml +=
        "<fld column=\"" + DecimalText(XmlNumberColumn) + "\" value=\"" + DecimalText(number) + "\" />\r\n";
    // The text is free-form, so characters special to XML must be filtered before it goes into the
    // attribute.
    xml += "<fld column=\"" + DecimalText(XmlTextColumn) + "\" value=\"" +
           Velmocommons::FilterEntitiesIn(text) + "\" />\r\n";
    xml += "</record>\r\n";
}

// Reports success without reading the XML; the item stays as it was.
bool TDictionaryItem::UpdateFromXmlText(std::string_view /*xml*/, bool /*inPlace*/)
{
    return true;
}

} // namespace Datacore
