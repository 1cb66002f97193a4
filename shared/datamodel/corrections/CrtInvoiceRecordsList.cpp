/*
 * Narrows the base list's lookups to the correcting invoice's own types with dynamic_cast, so a
 * null or an object of another type comes back as null. It also collects the active items' names.
 */
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"

#include "shared/datamodel/corrections/CrtInvoice.h"

#include <algorithm>

namespace Gxdataspace {

TCrtInvoice* TCrtInvoiceRecordsList::GetCrtInvoice() const
{
    return dynamic_cast<TCrtInvoice*>(GetCrtDocument());
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetActiveCrtRecord(int index) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetActiveRecord(index));
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetCrtRecord(int index) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetRecordAt(index));
}

void ListRecordNames(const TCrtInvoiceRecordsList& list, std::vector<std::string>& names, bool unique)
{
    names.clear();
    list.ForEachActiveRecord([&](const TCrtRecordBase& record) {
        const auto* item = dynamic_cast<const TCrtInvoiceRecord*>(&record);
        const std::string name = item == nullptr ? std::string() : item->Prop<"name">().GetValue();
        // With unique the first occurrence keeps its place: A, B, A gives A, B. Without it there
        // is one entry per active item, blank names included.
        if (!unique || std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    });
}

} // namespace Gxdataspace
