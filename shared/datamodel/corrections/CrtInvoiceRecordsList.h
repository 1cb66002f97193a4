#pragma once

// The items of a correcting invoice (items TCrtInvoiceRecord, listed by query 45), owned by its
// data level on the items' invoice column. Not thread-safe, like every data object.

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtRecordsListBase.h"

#include <string>
#include <vector>

namespace Gxdataspace {

class TCrtInvoiceRecordsList : public TCrtRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 45;

    explicit TCrtInvoiceRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                    std::uint16_t linkColumn = TCrtInvoiceRecord::ColumnId<"invoice">())
        : TCrtRecordsListBase(TCrtInvoiceRecord::TypeId, owner, linkColumn, QueryId)
    {
    }

    TCrtInvoiceRecord* AddNew() override
    {
        return dynamic_cast<TCrtInvoiceRecord*>(TBasicObjectList::AddNew());
    }
    // Null outside a correcting invoice.
    virtual TCrtInvoice* GetCrtInvoice() const;
    // The i-th item not marked deleted; null when there are fewer.
    virtual TCrtInvoiceRecord* GetActiveCrtRecord(int index) const;
    // Item i, deleted ones included; null out of range.
    virtual TCrtInvoiceRecord* GetCrtRecord(int index) const;
};

// The stored names of the active items in list order, the list emptied first; with unique each name
// once.
void ListRecordNames(const TCrtInvoiceRecordsList& list, std::vector<std::string>& names, bool unique);

} // namespace Gxdataspace
