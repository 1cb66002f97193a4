#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/parties/ActualRecipient.h"

namespace Gxdataspace {

// A customer's actual recipients (query 102). Only records not marked deleted count, first in list
// order.
class TActualRecipientsList : public Datacore::TItemsListBase<TActualRecipient, 92, 102>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual TActualRecipient* FindPayer() const;
    virtual TActualRecipient* FindReceiver() const;
    // The record, added (inserted) when missing.
    virtual TActualRecipient* FindOrAddPayer();
    virtual TActualRecipient* FindOrAddReceiver();
    virtual void UseNone();
    virtual void UseAll();
    // False when there is no such record.
    virtual bool IsPayerUsed() const;
    virtual bool IsReceiverUsed() const;

private:
    TActualRecipient* FindOfType(std::uint32_t type) const;
    TActualRecipient* FindOrAddOfType(std::uint32_t type);
    void SetUse(bool use);
};

} // namespace Gxdataspace
