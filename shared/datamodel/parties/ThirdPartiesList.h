#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/parties/ThirdParty.h"

#include <string_view>

namespace Gxdataspace {

// The third parties of a customer or a document (query 121). Every operation looks only at the
// parties not marked deleted; "first" is first in list order.
class TThirdPartiesList : public Datacore::TItemsListBase<TThirdParty, 116, 121>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual int CountUsed() const;
    virtual void ClearUse();
    // Used or not; null when none.
    virtual TThirdParty* FindByRole(std::uint32_t role) const;
    virtual TThirdParty* FindUsedByRole(std::uint32_t role) const;
    virtual TThirdParty* FindPayer() const;
    // A receiver, else a local-government receiver, else a VAT-group receiver.
    virtual TThirdParty* FindReceiver() const;
    virtual TThirdParty* FindUsedPayer() const;
    virtual TThirdParty* FindUsedReceiver() const;
    // The first party whose customer's trimmed purchaser_id equals the trimmed text; null for a
    // blank text.
    virtual TThirdParty* FindByPurchaserId(std::string_view purchaserId) const;
    // Only the first party of the role is looked at.
    virtual bool IsRoleUsed(std::uint32_t role) const;
    virtual bool IsRoleUsedAndPrinted(std::uint32_t role) const;

private:
    TThirdParty* FindFirst(std::uint32_t role, bool usedOnly) const;
    TThirdParty* FindReceiverOf(bool usedOnly) const;
};

} // namespace Gxdataspace
