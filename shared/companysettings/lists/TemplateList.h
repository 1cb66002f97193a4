#pragma once

#include "shared/foundation/text/CommonContainer.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <string>
#include <string_view>

namespace Companysettings {

// A list of settings templates of one item class, stored in one INI section: every field of the
// item at position i is its key followed by i. The item class gives PresenceKey (the key whose
// existence marks an item), WriteToIni and LoadFromIni (which applies its load rules). Owns its
// items. No locking.
template <class TItem> class TTemplateList
{
public:
    TTemplateList() = default;
    TTemplateList(const TTemplateList&) = delete;
    TTemplateList& operator=(const TTemplateList&) = delete;
    virtual ~TTemplateList() = default;

    // Null for an index outside the list.
    TItem* GetItems(int index) const { return FItems.getPointer(index); }
    int GetItemCount() const { return FItems.getCount(); }

    // Erases the section and writes the items; an empty list leaves no section.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
    {
        ini.EraseSection(section);
        for (int i = 0; i < GetItemCount(); ++i) {
            GetItems(i)->WriteToIni(ini, section, i);
        }
    }
    // Empties the list and reads items until the first position without the presence key.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
    {
        ClearItems();
        for (int i = 0; ini.ValueExists(section, std::string(TItem::PresenceKey) + std::to_string(i)); ++i) {
            AddItem()->LoadFromIni(ini, section, i);
        }
    }
    void ClearItems() { FItems.Clear(); }
    // Appends an item with its defaults.
    TItem* AddItem()
    {
        auto* item = new TItem();
        FItems.Add(item);
        return item;
    }

private:
    Velmocommons::TCommonContainer<TItem> FItems;
};

} // namespace Companysettings
