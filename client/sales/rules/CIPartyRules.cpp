/*
 * Answers the questions of four party windows by switching on the window value, so the windows
 * need no role logic of their own. Two independent splits drive it: which customer record a window
 * edits (seller or purchaser) and which flag marks it (issuer or recipient). The layout, control
 * and OK rules work on plain values, while the later functions read or change the correction
 * object passed in. Nothing is kept between calls.
 */
#include "client/sales/rules/CIPartyRules.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

namespace Clientsales {

namespace {

// Rows stand in the order of the TCIPartyWindow enumerators, because the enumerator's value is the
// index. Inserting or reordering an enumerator without its row would give a window another one's
// section and check box.
constexpr TCIPartyTraits Traits[] = {
    {"CISellerWnd", "CBAdjustSeller", true, false, false},
    {"CIPurchaserWnd", "CBAdjustPurchaser", true, false, true},
    {"CIRRSellerWnd", "CBAdjustSeller", false, true, false},
    {"CIRRPurchaserWnd", "CBAdjustPurchaser", false, false, false},
};

// The seller's record is the corrected seller in both layouts of roles; which flag marks it
// follows who issued the corrected invoice.
bool EditsSeller(TCIPartyWindow window)
{
    return window == TCIPartyWindow::Seller || window == TCIPartyWindow::RRSeller;
}

// Pairs the windows crosswise: the ordinary seller and the RR purchaser use the issuer's flag, the
// other two the recipient's. This differs from EditsSeller, so the RR seller edits the seller's
// record but sets adjust_recipient.
bool FlagIsIssuers(TCIPartyWindow window)
{
    return window == TCIPartyWindow::Seller || window == TCIPartyWindow::RRPurchaser;
}

} // namespace

const TCIPartyTraits& CIPartyTraitsOf(TCIPartyWindow window)
{
    return Traits[static_cast<int>(window)];
}

TCIPartyWindow CISellerWindowFor(bool rrCorrection)
{
    return rrCorrection ? TCIPartyWindow::RRSeller : TCIPartyWindow::Seller;
}

TCIPartyWindow CIPurchaserWindowFor(bool rrCorrection)
{
    return rrCorrection ? TCIPartyWindow::RRPurchaser : TCIPartyWindow::Purchaser;
}

TCIPartyControls CIPartyControlsOf(TCIPartyWindow window, bool checked, bool simplified)
{
    // A simplified correction narrows just the ordinary purchaser and the RR seller. For a
    // checked, simplified purchaser the NIP label alone stays enabled; the ordinary seller's
    // controls ignore the simplified argument.
    const bool notSimplified = checked && !simplified;
    switch (window) {
    case TCIPartyWindow::Seller:
        return {.identity = checked, .nipLabel = checked, .gln = checked};
    case TCIPartyWindow::Purchaser:
        return {.identity = notSimplified, .nipLabel = checked, .gln = notSimplified, .thirdParties = notSimplified};
    case TCIPartyWindow::RRSeller:
        return {.identity = notSimplified, .nipLabel = checked, .pesel = checked};
    case TCIPartyWindow::RRPurchaser:
        return {.identity = checked, .nipLabel = checked};
    }
    return {};
}

std::string_view CIPartyOkErrorKey(TCIPartyWindow window, bool checked, bool simplified, const TCIPartyInput& input)
{
    // An unticked box requires nothing, so blank fields can't keep the window open.
    if (!checked)
        return {};
    switch (window) {
    case TCIPartyWindow::Seller:
        return input.name && input.address && input.country ? "" : "ErrorEmptyFields";
    case TCIPartyWindow::Purchaser:
        // A simplified purchaser is judged by the NIP alone, so a blank name passes; otherwise the
        // name alone counts and a blank NIP passes.
        if (simplified)
            return input.nip ? "" : "ErrorEmptyNIP";
        return input.name ? "" : "ErrorEmptyName";
    case TCIPartyWindow::RRSeller:
        return input.name && input.address ? "" : "ErrorEmptyNAR";
    case TCIPartyWindow::RRPurchaser:
        return input.name && input.address ? "" : "ErrorEmptyFields";
    }
    return {};
}

bool CIPartyWritesFields(TCIPartyWindow window, bool simplified)
{
    return window != TCIPartyWindow::Purchaser || !simplified;
}

Gxdataspace::TCustomer& CIPartyOf(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window)
{
    // Both getters are dereferenced unchecked, so the correction must already hold the corrected
    // party that is asked for.
    return EditsSeller(window) ? *correction.GetCorrectedSeller() : *correction.GetCorrectedPurchaser();
}

bool CIPartyAdjusted(const Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window)
{
    return FlagIsIssuers(window) ? correction.CrtData<"adjust_issuer">().GetValue()
                                 : correction.CrtData<"adjust_recipient">().GetValue();
}

void SetCIPartyAdjusted(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window, bool adjusted)
{
    if (FlagIsIssuers(window))
        correction.CrtData<"adjust_issuer">().SetValue(adjusted);
    else
        correction.CrtData<"adjust_recipient">().SetValue(adjusted);
}

bool CanResetCIParty(const Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window)
{
    // The RR windows have their own reset methods, and these cases must match those in
    // ResetCIParty, or the test would vouch for a different reset than the one that runs.
    switch (window) {
    case TCIPartyWindow::Seller:
        return correction.CanResetCorrectedSeller();
    case TCIPartyWindow::Purchaser:
        return correction.CanResetCorrectedPurchaser();
    case TCIPartyWindow::RRSeller:
        return correction.CanResetRRCorrectedSeller();
    case TCIPartyWindow::RRPurchaser:
        return correction.CanResetRRCorrectedPurchaser();
    }
    return false;
}

void ResetCIParty(Gxdataspace::TCrtInvoice& correction, TCIPartyWindow window)
{
    switch (window) {
    case TCIPartyWindow::Seller:
        correction.ResetCorrectedSeller();
        break;
    case TCIPartyWindow::Purchaser:
        correction.ResetCorrectedPurchaser();
        break;
    case TCIPartyWindow::RRSeller:
        correction.ResetRRCorrectedSeller();
        break;
    case TCIPartyWindow::RRPurchaser:
        correction.ResetRRCorrectedPurchaser();
        break;
    }
}

bool MayMarkAdditionalPurchaserCorrected(const Gxdataspace::TThirdParty& original,
                                         const Gxdataspace::TCustomer& recipient)
{
    // With no party to take a key from, or no list to search, there is no counterpart that could
    // forbid the mark.
    if (original.GetParty() == nullptr || recipient.GetThirdParties() == nullptr)
        return true;
    const Gxdataspace::TThirdParty* counterpart =
        recipient.GetThirdParties()->FindByPurchaserId(original.GetParty()->Prop<"purchaser_id">().GetValue());
    return counterpart == nullptr || counterpart->Prop<"use">().GetValue();
}

} // namespace Clientsales
