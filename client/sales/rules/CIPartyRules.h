#pragma once

#include <string_view>

namespace Gxdataspace {
class TCrtInvoice;
class TCustomer;
class TThirdParty;
} // namespace Gxdataspace

// What the four windows of a correction's original parties decide, without Qt: which of them a
// corrected kind opens (an RR invoice is issued by its buyer, so there the seller is the
// correction's recipient and the purchaser its issuer), which party record and which "to be
// corrected" flag each edits, what is enabled by the box and by a simplified correction, what OK
// requires, and the reset from the correction's current party with its completeness test. The
// identifier (VAT ID) is never edited here. Any thread; no failures.
namespace Clientsales {

enum class TCIPartyWindow { Seller, Purchaser, RRSeller, RRPurchaser };

struct TCIPartyTraits
{
    // The window's section, also its object name.
    const char* section;
    // The object name (and key) of the "to be corrected" box.
    const char* checkBoxName;
    bool hasGln;
    bool hasPesel;
    // The VAT ID type and the additional purchasers.
    bool hasPurchaserExtras;
};

const TCIPartyTraits& CIPartyTraitsOf(TCIPartyWindow window);
// The seller's or the purchaser's window for the corrected kind.
TCIPartyWindow CISellerWindowFor(bool rrCorrection);
TCIPartyWindow CIPurchaserWindowFor(bool rrCorrection);

// Enabled states; the VAT ID and its type are never enabled.
struct TCIPartyControls
{
    // Name, address and country.
    bool identity = false;
    bool nipLabel = false;
    bool gln = false;
    bool pesel = false;
    bool thirdParties = false;

    bool operator==(const TCIPartyControls&) const = default;
};

TCIPartyControls CIPartyControlsOf(TCIPartyWindow window, bool checked, bool simplified);

// Which trimmed fields are filled.
struct TCIPartyInput
{
    bool name = false;
    bool address = false;
    bool country = false;
    bool nip = false;
};

// The key of the error that keeps the window open, or "" when OK may close it.
std::string_view CIPartyOkErrorKey(TCIPartyWindow window, bool checked, bool simplified, const TCIPartyInput& input);
// The purchaser's window leaves the party's fields of a simplified correction alone.
bool CIPartyWritesFields(TCIPartyWindow window, bool simplified);

// The original party record and its "to be corrected" flag.
Gxdataspace::TCustomer& CIPartyOf(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window);
bool CIPartyAdjusted(const Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window);
void SetCIPartyAdjusted(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window, bool adjusted);
// Whether the correction's current party is complete enough to reset the original from it, and
// the reset (which clears the flag).
bool CanResetCIParty(const Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window);
void ResetCIParty(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window);

// An original additional purchaser may be marked corrected unless its counterpart among the
// recipient's third parties (paired by the trimmed purchaser_id; an empty key pairs with none) is
// not in use.
bool MayMarkAdditionalPurchaserCorrected(const Gxdataspace::TThirdParty& original,
                                         const Gxdataspace::TCustomer& recipient);

} // namespace Clientsales
