#include "shared/companysettings/messages/DefaultRemarks.h"

namespace Companysettings {

TDefaultRemarksItem* TDefaultRemarks::AddItem()
{
    auto* item = new TDefaultRemarksItem();
    FItems.Add(item);
    return item;
}

TDefaultRemarksItem* TDefaultRemarks::AddItem(std::uint32_t documentType, std::string_view value)
{
    TDefaultRemarksItem* item = FindItemByDocumentType(documentType);
    if (item == nullptr) {
        item = AddItem();
        item->DocumentType = documentType;
    }
    item->Value = value;
    return item;
}

void TDefaultRemarks::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
{
    ini.EraseSection(section);
    for (int i = 0; i < GetItemCount(); ++i) {
        GetItems(i)->WriteToIni(ini, section, i);
    }
}

void TDefaultRemarks::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
{
    ClearItems();
    for (int i = 0; ini.ValueExists(section, "DocumentType" + std::to_string(i)); ++i) {
        AddItem()->LoadFromIni(ini, section, i);
    }
}

TDefaultRemarksItem* TDefaultRemarks::FindItemByDocumentType(std::uint32_t documentType) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (GetItems(i)->DocumentType == documentType) {
            return GetItems(i);
        }
    }
    return nullptr;
}

void TDefaultRemarks::FindValueByDocumentType(std::uint32_t documentType, std::string& value) const
{
    if (const TDefaultRemarksItem* item = FindItemByDocumentType(documentType)) {
        value = item->Value;
    }
}

void TDefaultRemarks::Copy(const TDefaultRemarks& src)
{
    if (&src == this) {
        return;
    }
    ClearItems();
    for (int i = 0; i < src.GetItemCount(); ++i) {
        FItems.Add(new TDefaultRemarksItem(*src.GetItems(i)));
    }
}

} // namespace Companysettings
