#pragma once

// Copies between a correction's current parties and its corrected ones: the identity of a party
// (name, address, country, NIP, NIP type, and GLN or PESEL where asked) and the additional
// purchasers (third parties of role 4, matched by the purchaser_id of their entities). Third parties
// taken away are removed when never saved, else marked deleted; new ones are marked inserted.
// Not thread-safe, like every data object.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Gxdataspace {

class TCustomer;

// The named customer columns of from into to.
void CopyPartyColumns(const TCustomer& from, TCustomer& to, std::initializer_list<std::string_view> columns);
// Name, address, country, NIP and nip_type.
void CopyPartyIdentity(const TCustomer& from, TCustomer& to);
// Name and address not blank.
bool HasNameAndAddress(const TCustomer& party);

// The corrected purchaser's third parties dropped; the recipient's active additional purchasers
// copied to it in list order, the copies and the originals numbered "1", "2", ...
void CopyAdditionalPurchasers(TCustomer& recipient, TCustomer& correctedPurchaser);
// The corrected purchaser's numbered additional purchasers take the use of the recipient's of the
// same number or are dropped; the recipient's unnumbered ones are numbered after the highest; those
// the corrected purchaser lacks are copied to it.
void SyncAdditionalPurchasers(TCustomer& recipient, TCustomer& correctedPurchaser);

} // namespace Gxdataspace
