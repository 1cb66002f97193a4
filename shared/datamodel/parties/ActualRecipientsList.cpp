/*
 * Finds, adds and switches the separate receiver and payer of a customer. The payer and receiver
 * calls differ only in the type they pass to the shared private methods. Looking up never changes
 * the list; only the find-or-add calls create a record.
 */
#include "shared/datamodel/parties/ActualRecipientsList.h"

namespace Gxdataspace {

TActualRecipient* TActualRecipientsList::FindOfType(std::uint32_t type) const
{
    // The loop ends when GetVisibleItem returns null. If two records share a type, the first one
    // wins.
    for (int i = 0; TActualRecipient* record = GetVisibleItem(i); ++i)
        if (record->Prop<"type">().GetValue() == type)
            return record;
    return nullptr;
}

TActualRecipient* TActualRecipientsList::FindOrAddOfType(std::uint32_t type)
{
    if (TActualRecipient* found = FindOfType(type))
        return found;
    // May be null, which is passed on, so callers have to check.
    TActualRecipient* added = AddNew();
    if (added != nullptr) {
        // Without the type the next look-up would miss this record and add another.
        added->Prop<"type">().SetValue(type);
        added->SetInserted(true);
    }
    return added;
}

void TActualRecipientsList::SetUse(bool use)
{
    // Sets every visible record, whatever its type.
    for (int i = 0; TActualRecipient* record = GetVisibleItem(i); ++i)
        record->Prop<"use">().SetValue(use);
}

TActualRecipient* TActualRecipientsList::FindPayer() const
{
    return FindOfType(TActualRecipient::Payer);
}

TActualRecipient* TActualRecipientsList::FindReceiver() const
{
    return FindOfType(TActualRecipient::Receiver);
}

TActualRecipient* TActualRecipientsList::FindOrAddPayer()
{
    return FindOrAddOfType(TActualRecipient::Payer);
}

TActualRecipient* TActualRecipientsList::FindOrAddReceiver()
{
    return FindOrAddOfType(TActualRecipient::Receiver);
}

void TActualRecipientsList::UseNone()
{
    SetUse(false);
}

void TActualRecipientsList::UseAll()
{
    SetUse(true);
}

bool TActualRecipientsList::IsPayerUsed() const
{
    const TActualRecipient* payer = FindPayer();
    return payer != nullptr && payer->Prop<"use">().GetValue();
}

bool TActualRecipientsList::IsReceiverUsed() const
{
    const TActualRecipient* receiver = FindReceiver();
    return receiver != nullptr && receiver->Prop<"use">().GetValue();
}

} // namespace Gxdataspace
