#pragma once

// What the rows of reminders and interest notes share: each names an invoice by id and kind and
// carries its printed number; their lists sum money over the rows not marked deleted, exactly.
// Not thread-safe.

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

template <std::uint16_t Id, const auto& Table> class TVindicationRecord : public TTableObject<Id, Table>
{
public:
    using TTableObject<Id, Table>::TTableObject;

    virtual bool HasDocumentNumber() const { return !this->template Prop<"document_seq_no">().IsBlank(); }
    virtual bool RefersToDocument() const
    {
        return this->template Prop<"document_id">().GetValue() != 0 &&
               this->template Prop<"document_type">().GetValue() != 0;
    }
};

template <typename Record, std::uint16_t ItemType, std::uint32_t QueryId>
class TVindicationRecordsList : public Datacore::TItemsListBase<Record, ItemType, QueryId>
{
public:
    using Datacore::TItemsListBase<Record, ItemType, QueryId>::TItemsListBase;

    // True for an empty list.
    virtual bool AllRecordsHaveDocumentNumbers() const
    {
        for (int i = 0; const Record* record = this->GetVisibleItem(i); ++i)
            if (!record->HasDocumentNumber())
                return false;
        return true;
    }
    virtual bool HasDocumentRecords() const
    {
        for (int i = 0; const Record* record = this->GetVisibleItem(i); ++i)
            if (record->RefersToDocument())
                return true;
        return false;
    }
};

} // namespace Gxdataspace
