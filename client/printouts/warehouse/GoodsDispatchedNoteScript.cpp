/*
 * Lays out the page of a goods dispatched note and supplies what the shared note script asks of
 * this kind: the recipient to print, both signatures, and the calculation and discount modes.
 * GeneratePage puts the items section between two two-column tables. That section appends its
 * blocks straight to FOutput, so the order of calls is the order on paper.
 */
#include "client/printouts/warehouse/GoodsDispatchedNoteScript.h"

#include "client/printouts/warehouse/NotePrintoutBlocks.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

TGoodsDispatchedNoteScript::TGoodsDispatchedNoteScript(const TSheetSizeSource& sheets, int guiLanguage)
    : TGoodsNoteScript(sheets, guiLanguage, "GOODSDISPATCHEDNOTE")
{
}

void TGoodsDispatchedNoteScript::GeneratePage()
{
    MakeTwoColumnTable();
    GenerateItemsSection();
    MakeTwoColumnTableWithPadding();
}

// Each missing link falls back to the note's own recipient: no third parties, a receiver not used
// or not printed, or a receiver without a party. The result is null only when the note has no
// recipient.
const Gxdataspace::TCustomer* TGoodsDispatchedNoteScript::PrintedRecipient() const
{
    const Gxdataspace::TCustomer* recipient = FNote->GetRecipient();
    if (recipient == nullptr || recipient->GetThirdParties() == nullptr)
        return recipient;
    const Gxdataspace::TThirdPartiesList& parties = *recipient->GetThirdParties();
    if (!parties.IsRoleUsedAndPrinted(Gxdataspace::TThirdParty::RoleReceiver))
        return recipient;
    // FindByRole is dereferenced directly, relying on the role check above, so that check must
    // stay first.
    const Gxdataspace::TCustomer* receiver = parties.FindByRole(Gxdataspace::TThirdParty::RoleReceiver)->GetParty();
    return receiver != nullptr ? receiver : recipient;
}

// A signature image, when there is one, replaces the whole signature block; the recipient's
// signature has no such choice.
std::string TGoodsDispatchedNoteScript::GenerateIssuerSignature()
{
    if (const std::optional<std::string> image = IssuerSignatureImage())
        return *image;
    return NoteSignatureMarkup(Signature(diIssuerSignature, "DrawerSignature", false, nullptr));
}

std::string TGoodsDispatchedNoteScript::GenerateRecipientSignature()
{
    return NoteSignatureMarkup(Signature(diRecipientSignature, "RecipientSignature", true, "RecipientDeclaration"));
}

// Read from the note's data, which must exist, as for the discount type below.
unsigned TGoodsDispatchedNoteScript::GetCalculationMode() const
{
    return FNote->GetNoteData()->Prop<"calculation_mode">().GetValue();
}

unsigned TGoodsDispatchedNoteScript::GetDiscountType() const
{
    return FNote->GetNoteData()->Prop<"discount_type">().GetValue();
}

// The currency line precedes the table and the remarks follow it.
void TGoodsDispatchedNoteScript::GenerateItemsSection()
{
    const auto* currency = dynamic_cast<const Gxdataspace::TCurrency*>(
        Gxdataspace::Currencies().FindById(FNote->Header<"base_currency">().GetValue()));
    // An unknown currency doesn't stop the printout: the caption gets an empty code. Escaping
    // comes after the code is inserted, so it covers both, while the paragraph tags stay markup.
    FOutput->push_back(
        "<p>" + StrForRender(NoteText("Currency", currency == nullptr ? std::string() : currency->Prop<"iso">().GetValue())) +
        "</p>");
    TRegularRecordsTableParams params;
    params.ShowDiscount = params.ShowHeaderRow = params.UseTemplateSpacing = params.StatisticalCaption = true;
    GenerateRecordsTable(*FNote->GetNoteRecords(), params);
    GenerateRemarks();
}

} // namespace Docoutput
