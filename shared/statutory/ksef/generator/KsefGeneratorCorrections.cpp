// The correction data (Korekta), the partial advances (ZaliczkaCzesciowa) and the earlier advance
// invoices (FakturaZaliczkowa).
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace KsefGenerator {

namespace {

using namespace Codes;

using namespace KsefFa_v3_0;
using Gxdataspace::TCustomer;
using Velmocommons::Currency;


} // namespace

// Fills the parts of Fa that point back to earlier documents: the data of a correction, the down
// payments received and the advance invoices of the chain. Everything is read from Invoice and
// Correction, which the caller sets before Generate, and written into root. FillCorrection passes
// each corrected buyer to AddCorrectedBuyer; the partial advances and the advance invoices each
// test their own conditions and need nothing from it. Corrected buyers and partial advances grow
// by asking for the item after LastIndex, where null means that the schema's limit is reached and
// becomes a message.
void TKSeFGenerator::FillCorrection(TKsefFa_Faktura& root)
{
    auto& correction = root.Fa.Korekta;
    // Both tests are needed: the kind decides whether Korekta belongs in the document at all, and
    // the pointer is dereferenced just below.
    if (DocumentType() != KindCorrection || Correction == nullptr) {
        Omit(correction);
        return;
    }
    const auto& crt = *Correction;
    SetTrimmedOrOmit(correction.PrzyczynaKorekty, crt.CrtData<"crt_reason">().GetValue());
    // Mode 0 counts as not given and leaves TypKorekty unwritten; another value goes out
    // unchanged, so 2 gives 2.
    if (const std::uint32_t mode = crt.CrtData<"crt_mode">().GetValue(); mode != 0)
        SetNumber(correction.TypKorekty, mode);
    // Only item 0 is ever filled, so a document names a single corrected invoice.
    auto& corrected = Fresh(*correction.DaneFaKorygowanej.Item(0));
    SetDate(corrected.DataWystFaKorygowanej, crt.Corrected<"ci_date_of_issue">().GetValue());
    SetText(corrected.NrFaKorygowanej, crt.Corrected<"ci_serial_no">().GetValue());
    // The trimmed number picks the branch, so one made of spaces counts as missing. Without a
    // number NrKSeFN is 1; with one, the marker NrKSeF is 1 and the number follows it. The two are
    // alternatives, hence one Choose per branch.
    const std::string ksefNo = Trimmed(crt.Corrected<"ci_ksef_no">().GetValue());
    if (ksefNo.empty()) {
        Choose(corrected.NrKSeFN);
        SetNumber(corrected.NrKSeFN, 1);
    } else {
        Choose(corrected.NrKsefFaKorygowanejOpcje);
        SetNumber(corrected.NrKsefFaKorygowanejOpcje.NrKSeF, 1);
        SetText(corrected.NrKsefFaKorygowanejOpcje.NrKSeFFaKorygowanej, crt.Corrected<"ci_ksef_no">().GetValue());
    }
    SetTrimmedOrOmit(correction.NrFaKorygowany, crt.CrtData<"crt_serial_no">().GetValue());
    // The flag alone is not enough, since the corrected seller may be null. The address is
    // requested with always = true, unlike that of a corrected buyer.
    if (crt.CrtData<"adjust_issuer">().GetValue() && crt.GetCorrectedSeller() != nullptr) {
        const TCustomer& seller = *crt.GetCorrectedSeller();
        auto& subject = correction.Podmiot1K;
        if (SellerPrefixApplies())
            SetText(subject.PrefiksPodatnika, "PL");
        SetText(subject.DaneIdentyfikacyjne.NIP,
                Velmocommons::StripNonAlphanumericCopy(Trimmed(seller.Prop<"nip">().GetValue())));
        SetText(subject.DaneIdentyfikacyjne.Nazwa, Trimmed(seller.Prop<"name">().GetValue()));
        FillAddresses(subject.Adres, nullptr, seller, true);
    }
    if (crt.CrtData<"adjust_recipient">().GetValue() && crt.GetCorrectedPurchaser() != nullptr) {
        const TCustomer& buyer = *crt.GetCorrectedPurchaser();
        AddCorrectedBuyer(root, buyer);
        // The corrected purchaser is already in the list, so additional buyers come after it. A
        // third party counts only if it is not deleted, is in use, has that role and has a
        // customer behind it; other roles are passed over.
        if (const auto* parties = buyer.GetThirdParties())
            for (int i = 0; i < parties->GetItemCount(); ++i) {
                const auto* party = parties->GetItem(i);
                if (party != nullptr && !party->IsDeleted() && party->Prop<"role">().GetValue() == RoleAdditionalBuyer &&
                    party->Prop<"use">().GetValue() && party->GetParty() != nullptr)
                    AddCorrectedBuyer(root, *party->GetParty());
            }
    }
    const std::uint32_t scope = Invoice->InvoiceData<"scope">().GetValue();
    // The gross before the correction is given just for the two scopes that FillPartialAdvances
    // also accepts, and only when the correction changes records.
    if ((scope == 2 || scope == 3) && crt.CrtData<"adjust_records">().GetValue()) {
        SetAmount(correction.P_15ZK, crt.GetGrossBeforeTotal());
        if (ForeignCurrencyWithPln())
            SetDecimal(correction.KursWalutyZK, UnitExchangeRate(*Invoice), 6);
    }
}

// Podmiot2K is identified by the same method as Podmiot2, so a change to those rules affects both.
// At the limit the buyer is left out and the rest of the correction is still filled.
void TKSeFGenerator::AddCorrectedBuyer(TKsefFa_Faktura& root, const TCustomer& buyer)
{
    auto& buyers = root.Fa.Korekta.Podmiot2K;
    TKsefFa_FakturaFaKorektaPodmiot2K* item = buyers.Item(buyers.LastIndex() + 1);
    if (item == nullptr) {
        Messages.push_back(LimitMessage(PathOf(buyers), 101));
        return;
    }
    auto& subject = Fresh(*item);
    FillBuyerIdentification(buyer, subject.DaneIdentyfikacyjne);
    FillAddresses(subject.Adres, nullptr, buyer, false);
    // The document kind needs no test here, unlike in PurchaserIdOf, because FillCorrection has
    // checked it before calling.
    const std::string id = Trimmed(buyer.Prop<"purchaser_id">().GetValue());
    if (!id.empty() && IsRecipientCorrection)
        SetText(subject.IDNabywcy, buyer.Prop<"purchaser_id">().GetValue());
}

void TKSeFGenerator::FillPartialAdvances(TKsefFa_Faktura& root)
{
    const std::uint32_t scope = Invoice->InvoiceData<"scope">().GetValue();
    const auto* payments = Invoice->GetPayments();
    if ((scope != 2 && scope != 3) || payments == nullptr)
        return;
    auto& advances = root.Fa.ZaliczkaCzesciowa;
    for (int i = 0; i < payments->GetItemCount(); ++i) {
        // Entries of the list that are not TPayment give null from the cast and are skipped with
        // the deleted ones.
        const auto* payment = dynamic_cast<const Gxdataspace::TPayment*>(payments->GetItem(i));
        // A payment must be marked both for the invoice and as a down payment, and must not be
        // zero. Marked payments of 500, 0 and 300 thus give two items, 500 and 300.
        if (payment == nullptr || payment->IsDeleted() || !payment->Prop<"on_invoice">().GetValue() ||
            !payment->Prop<"downpayment">().GetValue() || payment->Prop<"amount">().GetValue() == Currency())
            continue;
        TKsefFa_FakturaFaZaliczkaCzesciowa* item = advances.Item(advances.LastIndex() + 1);
        if (item == nullptr) {
            Messages.push_back(LimitMessage(PathOf(advances), 31));
            // The loop goes on, so each further payment leaves its own message: 33 that qualify
            // give 31 items and 2 messages.
            continue;
        }
        auto& advance = Fresh(*item);
        SetDate(advance.P_6Z, payment->Prop<"date">().GetValue());
        SetAmount(advance.P_15Z, payment->Prop<"amount">().GetValue());
        if (ForeignCurrencyWithPln())
            SetDecimal(advance.KursWalutyZW, UnitExchangeRate(*Invoice), 6);
    }
}

void TKSeFGenerator::FillAdvanceInvoices(TKsefFa_Faktura& root)
{
    const auto* chain = Invoice->GetInvoiceChainItems();
    if (chain == nullptr)
        return;
    for (int i = 0; i < chain->GetItemCount(); ++i) {
        const auto* link = chain->GetItem(i);
        if (link == nullptr || link->IsDeleted())
            continue;
        const std::string number = Trimmed(link->Prop<"seq_no">().GetValue());
        const std::string ksefNo = Trimmed(link->Prop<"ksef_no">().GetValue());
        // This must precede AddItem, or a link without any number would leave an empty element in
        // the document.
        if (number.empty() && ksefNo.empty())
            continue;
        auto& item = Fresh(root.Fa.FakturaZaliczkowa.AddItem());
        // The KSeF number wins: when a link has both numbers, only that one is written and seq_no
        // is dropped.
        if (ksefNo.empty()) {
            Choose(item.NrKsefZNOpcje);
            SetNumber(item.NrKsefZNOpcje.NrKSeFZN, 1);
            SetText(item.NrKsefZNOpcje.NrFaZaliczkowej, number);
        } else {
            Choose(item.NrKSeFFaZaliczkowej);
            SetText(item.NrKSeFFaZaliczkowej, ksefNo);
        }
    }
}

} // namespace KsefGenerator
