/*
 * Follows a payment document's link to its stored invoice and builds copies that carry the
 * invoice's present values. LoadLinkedParent asks the store about the link, has
 * LinkedParentOfReply check the answer and loads the invoice; AttachCopy puts a copy of a document
 * into such an invoice. ClonePaymentDocument chains these steps and ends with a separate, unlinked
 * document. The caller owns the loaded invoice and has to keep it for as long as it uses an
 * attached copy.
 */
#include "client/commons/paymentdocs/StoredParent.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include <charconv>
#include <string_view>

namespace Clientcommons {

using namespace Gxdataspace;

std::optional<TLinkedParent> LinkedParentOfReply(const std::string& reply)
{
    const std::size_t separator = reply.find(';');
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view text) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be digits that fit 64 bits. In "1;2;3" the second part is "2;3",
        // where parsing stops at the semicolon before the end, so the reply is refused.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    };
    const std::optional<std::uint64_t> type = number(std::string_view(reply).substr(0, separator));
    const std::optional<std::uint64_t> id = number(std::string_view(reply).substr(separator + 1));
    // The upper limits are tested before the casts below, which would otherwise wrap: type 65537
    // would turn into 1.
    if (!type || !id || *type == 0 || *id == 0 || *type > 0xFFFF || *id > 0xFFFFFFFF) {
        return std::nullopt;
    }
    return TLinkedParent{static_cast<std::uint16_t>(*type), static_cast<std::uint32_t>(*id)};
}

std::unique_ptr<TBasicInvoice> LoadLinkedParent(TObjectStore& store, std::uint32_t parentLink)
{
    if (parentLink == 0) {
        return nullptr;
    }
    const std::vector<std::string> reply =
        store.Extended(Protocol::TExtendedAction::GetDocumentLinks, {{"id", std::to_string(parentLink)}});
    // An empty reply becomes empty text, which has no separator and so counts as no parent.
    const std::optional<TLinkedParent> parent = LinkedParentOfReply(reply.empty() ? std::string() : reply.front());
    if (!parent || !store.Exists(parent->typeId, parent->id)) {
        return nullptr;
    }
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(parent->typeId, false);
    // Tested while object still owns the instance, so one of another class is freed on return.
    if (dynamic_cast<TBasicInvoice*>(object.get()) == nullptr) {
        return nullptr;
    }
    std::unique_ptr<TBasicInvoice> invoice(static_cast<TBasicInvoice*>(object.release()));
    invoice->SetId(parent->id);
    store.Load(*invoice, TLoadMode::Read);
    // With both lists empty, a copy attached later does not stand beside its own stored version.
    invoice->GetPaymentReceipts()->Clear();
    invoice->GetRemittanceForms()->Clear();
    return invoice;
}

std::uint32_t ParentLinkOf(const TPaymentDocument& document)
{
    if (const auto* receipt = dynamic_cast<const TPaymentReceipt*>(&document)) {
        return receipt->Prop<"payment_receipt_invoice">().GetValue();
    }
    if (const auto* form = dynamic_cast<const TRemittanceForm*>(&document)) {
        return form->Prop<"remittance_form_invoice">().GetValue();
    }
    // LoadLinkedParent answers 0 with null, without asking the server.
    return 0;
}

TPaymentDocument& AttachCopy(TBasicInvoice& parent, const TPaymentDocument& document)
{
    // Whatever is not a transfer form goes to the receipts, so KP and KW share one list.
    Datacore::TBasicDataObject* added = dynamic_cast<const TRemittanceForm*>(&document) != nullptr
                                            ? parent.AddRemittanceForm()
                                            : static_cast<Datacore::TBasicDataObject*>(parent.GetPaymentReceipts()->AddNew());
    auto& copy = dynamic_cast<TPaymentDocument&>(*added);
    copy.AssignValues(document, false, false);
    return copy;
}

std::unique_ptr<TPaymentDocument> ClonePaymentDocument(TObjectStore& store, std::uint16_t typeId, std::uint32_t id,
                                                       std::uint32_t parentLink, Velmocommons::TDateTime today)
{
    const auto make = [typeId]() -> std::unique_ptr<TPaymentDocument> {
        std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
        if (dynamic_cast<TPaymentDocument*>(object.get()) == nullptr) {
            return nullptr;
        }
        return std::unique_ptr<TPaymentDocument>(static_cast<TPaymentDocument*>(object.release()));
    };
    std::unique_ptr<TPaymentDocument> stored = make();
    if (stored == nullptr) {
        return nullptr;
    }
    stored->SetId(id);
    store.Load(*stored, TLoadMode::Read);
    const std::unique_ptr<TBasicInvoice> parent = LoadLinkedParent(store, parentLink);
    // Points into parent once a copy is attached, so parent must stay alive until AssignAsNew has
    // read it. Without a parent the stored values serve as they are.
    TPaymentDocument* source = stored.get();
    if (parent != nullptr) {
        source = &AttachCopy(*parent, *stored);
        source->StoreParentValues();
    }
    std::unique_ptr<TPaymentDocument> copy = make();
    copy->AssignAsNew(*source, false);
    // The resets follow AssignAsNew so that it cannot put the source's values back.
    copy->Header<"serial_no">().SetValue(std::string());
    copy->Header<"date_of_issue">().SetValue(today);
    TPaymentDocumentData& payment = *copy->GetPaymentDocumentData();
    // The clone has no parent to read from, so it must hold the values itself.
    payment.Prop<"amount_from_parent">().SetValue(false);
    payment.Prop<"remitter_from_parent">().SetValue(false);
    payment.Prop<"recipient_from_parent">().SetValue(false);
    if (auto* receipt = dynamic_cast<TPaymentReceipt*>(copy.get())) {
        receipt->Prop<"payment_receipt_invoice">().SetValue(0u);
    } else if (auto* form = dynamic_cast<TRemittanceForm*>(copy.get())) {
        form->Prop<"remittance_form_invoice">().SetValue(0u);
    }
    return copy;
}

} // namespace Clientcommons
