#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Datacore {

// One entry of a light-weight list of (id, text, number): a price list, a country, a stored remark.
// It has no properties; its values travel in flat field lists under the column ids that its
// holder sets, and in the object XML always under the columns of TMemoDictItem.
class TDictionaryItem : public TBasicDataObject
{
public:
    explicit TDictionaryItem(std::uint16_t typeId);
    ~TDictionaryItem() override;

    // (textColumn, text) and, when the item has a number column, (numberColumn, number).
    void GetFields(TDBFields& fields) const override;
    void SetFields(const TDBFields& fields) override;
    // False unless the other object is a dictionary item; the ranges are not used.
    bool Assign(const TBasicDataObject& other, bool useRanges) override;
    bool AssignAsNew(const TBasicDataObject& other, bool useRanges) override;
    // The record alone, whatever the arguments, with the number under column 172 and the text
    // under 173, as stored remarks are written.
    void WriteXml(std::string& xml, bool withWrapper, bool fullForm) const override;
    // Items are never updated from a reply: the caches load them again instead.
    bool UpdateFromXmlText(std::string_view xml, bool inPlace) override;

    std::string text;
    // Column id of text in flat field lists.
    std::int32_t textColumn = 0;
    // For remark texts: the id of the remark dictionary.
    std::uint32_t number = 0;
    // Column id of number in flat field lists; 0: the item has no number.
    std::int32_t numberColumn = 0;

private:
    void CopyValues(const TDictionaryItem& other);
};

} // namespace Datacore
