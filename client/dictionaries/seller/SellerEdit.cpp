/*
 * Keeps two states of a document's seller, one edited and one accepted, and copies whole states
 * between them. Load fills the accepted state and BeginEdit copies it to the edited one; the
 * Accept methods and ClearBankAccounts touch only the edited state, until Commit makes it the
 * accepted one that Apply writes out. Calling BeginEdit after a cancel therefore also drops lists
 * that a dialog's own OK had already handed over.
 */
#include "client/dictionaries/seller/SellerEdit.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"

namespace Clientdictionaries {

namespace {

// A copy of every item of source that is not marked deleted, as new items; an absent source
// leaves the list empty.
void CopyItems(Datacore::TBasicObjectList& target, const Datacore::TBasicObjectList* source)
{
    if (source != nullptr) {
        target.AssignAsNew(*source, false);
    } else {
        target.Clear();
    }
}

// The target's stored items marked deleted, its unstored ones dropped, then copies of the source.
void ReplaceItems(Datacore::TBasicObjectList* target, const Datacore::TBasicObjectList& source)
{
    if (target != nullptr) {
        target->AssignValuesDeep(source, false);
    }
}

// The kind of the corrected invoice decides, not that of the document itself. A document that is
// not a TCrtInvoice gives false.
bool IsRrCorrection(const Gxdataspace::TBasicDocument& document)
{
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtInvoice*>(&document);
    return correction != nullptr && correction->Corrected<"ci_type">().GetValue() == Gxdataspace::TRRInvoice::Kind;
}

} // namespace

TSellerButtons SellerButtonsFor(const Gxdataspace::TBasicDocument& document)
{
    // Tested first, because the predicates below see only the document's own type and not what it
    // corrects.
    if (IsRrCorrection(document)) {
        return {};
    }
    const Gxdataspace::TDocumentType kind = document.Header<"document_type">().GetValue();
    // The order follows the fields of TSellerButtons: the first predicate switches details, the
    // second customFields.
    return {Gxdataspace::DocumentTypeHasSellerParties(kind), Gxdataspace::DocumentTypeHasSellerDetails(kind)};
}

// The flags travel with their lists, so a later Apply still knows which ones a dialog changed.
// Items marked deleted stay behind in the source.
void TSellerEdit::TState::CopyFrom(const TState& other)
{
    data = other.data;
    customFieldsChanged = other.customFieldsChanged;
    detailsChanged = other.detailsChanged;
    bankAccountsChanged = other.bankAccountsChanged;
    CopyItems(customFields, &other.customFields);
    CopyItems(thirdParties, &other.thirdParties);
    CopyItems(authorizedParties, &other.authorizedParties);
    CopyItems(bankAccounts, &other.bankAccounts);
}

void TSellerEdit::Load(const Gxdataspace::TCustomer& issuer, const Gxdataspace::TBasicDocument& document)
{
    FAccepted.data = SellerDataOf(issuer);
    FAccepted.customFieldsChanged = false;
    FAccepted.detailsChanged = false;
    FAccepted.bankAccountsChanged = false;
    CopyItems(FAccepted.customFields, issuer.GetCustomFields());
    CopyItems(FAccepted.thirdParties, document.GetThirdParties());
    CopyItems(FAccepted.authorizedParties, document.GetAuthorizedParties());
    CopyItems(FAccepted.bankAccounts, issuer.GetBankAccounts());
    // The edited state is usable right after loading, without a separate BeginEdit.
    BeginEdit();
}

void TSellerEdit::BeginEdit()
{
    FEdited.CopyFrom(FAccepted);
}

void TSellerEdit::Commit(const TSellerData& data)
{
    // The controls' data must go in before the copy, or the accepted state would keep the data
    // from the last BeginEdit.
    FEdited.data = data;
    FAccepted.CopyFrom(FEdited);
}

void TSellerEdit::AcceptCustomFields(const Gxdataspace::TCustomFieldsList& edited)
{
    CopyItems(FEdited.customFields, &edited);
    // Set on every OK of the dialog, without comparing the lists, so an unchanged list is also
    // replaced by Apply.
    FEdited.customFieldsChanged = true;
}

void TSellerEdit::AcceptDetails(const Gxdataspace::TThirdPartiesList& thirdParties,
                                const Gxdataspace::TAuthorizedPartiesList& authorizedParties)
{
    CopyItems(FEdited.thirdParties, &thirdParties);
    CopyItems(FEdited.authorizedParties, &authorizedParties);
    // One flag covers both lists, since one dialog edits them together.
    FEdited.detailsChanged = true;
}

void TSellerEdit::AcceptBankAccounts(const Gxdataspace::TBankAccountsList& edited)
{
    CopyItems(FEdited.bankAccounts, &edited);
    FEdited.bankAccountsChanged = true;
}

void TSellerEdit::ClearBankAccounts()
{
    // With three accounts loaded, Commit then copies none of them, and Apply replaces the issuer's
    // accounts with an empty list. The flag is needed for that: without it Apply would leave the
    // stored accounts alone.
    FEdited.bankAccounts.MarkAllDeletedOrRemove();
    FEdited.bankAccountsChanged = true;
}

void TSellerEdit::Apply(Gxdataspace::TCustomer& issuer, Gxdataspace::TBasicDocument& document) const
{
    if (FAccepted.customFieldsChanged) {
        ReplaceItems(issuer.GetCustomFields(), FAccepted.customFields);
    }
    if (FAccepted.detailsChanged) {
        ReplaceItems(document.GetThirdParties(), FAccepted.thirdParties);
        ReplaceItems(document.GetAuthorizedParties(), FAccepted.authorizedParties);
    }
    if (FAccepted.bankAccountsChanged) {
        ReplaceItems(issuer.GetBankAccounts(), FAccepted.bankAccounts);
    }
    // The data have no flag and are written each time, even if nothing was edited.
    ApplySellerData(FAccepted.data, issuer);
}

} // namespace Clientdictionaries
