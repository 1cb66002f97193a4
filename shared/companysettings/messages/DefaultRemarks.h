#pragma once

#include "shared/companysettings/messages/DefaultRemarksItem.h"

#include "shared/foundation/text/CommonContainer.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Companysettings {

// The default remark text per document kind that new documents of the kind receive. Owns its items.
// No locking.
class TDefaultRemarks
{
public:
    TDefaultRemarks() = default;
    TDefaultRemarks(const TDefaultRemarks&) = delete;
    TDefaultRemarks& operator=(const TDefaultRemarks&) = delete;
    virtual ~TDefaultRemarks() = default;

    // Null for an index outside the list.
    TDefaultRemarksItem* GetItems(int index) const { return FItems.getPointer(index); }
    int GetItemCount() const { return FItems.getCount(); }
    void ClearItems() { FItems.Clear(); }
    // Appends an empty item.
    TDefaultRemarksItem* AddItem();
    // Sets the value of the kind's item, appending one when the kind has none.
    TDefaultRemarksItem* AddItem(std::uint32_t documentType, std::string_view value);
    // Erases the section, then writes each item numbered from 0.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Empties the list, then reads items while "DocumentType" + i exists; duplicates stay.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);
    // The kind's first item; null when none.
    TDefaultRemarksItem* FindItemByDocumentType(std::uint32_t documentType) const;
    // Sets value to the kind's remark; leaves it untouched when the kind has none.
    void FindValueByDocumentType(std::uint32_t documentType, std::string& value) const;
    void Copy(const TDefaultRemarks& src);

private:
    Velmocommons::TCommonContainer<TDefaultRemarksItem> FItems;
};

} // namespace Companysettings
