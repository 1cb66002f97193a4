#pragma once

namespace Gxdataspace {

class TCustomer;

// A document that names parties answers which side a party object stands on: 1 issuing, 2
// receiving, 0 neither. Only object identity counts, never equal values. Each document class
// answers by its own accessors.
class TPartyRoleSource
{
public:
    virtual ~TPartyRoleSource() = default;
    virtual int RoleOfParty(const TCustomer& party) const = 0;
};

} // namespace Gxdataspace
