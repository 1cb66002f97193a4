// Payment (what was paid, the due date, the form, the seller's accounts), settlements and the
// footer with the seller's registers.
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefPartyFilling.h"
#include "shared/statutory/ksef/generator/KsefPaymentFilling.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include <vector>

namespace KsefGenerator {

using namespace Codes;
using namespace KsefFa_v3_0;
using Velmocommons::Currency;

namespace {

// Gathers payments in list order, which FillPaymentsMade depends on when it takes the last element
// as the latest word on dates. Deleted payments, those not flagged for the invoice and those of
// amount zero are left out. The pointers are borrowed from the invoice's own list, so they must
// not be kept after that list changes.
std::vector<const Gxdataspace::TPayment*> PaymentsOnInvoice(const Gxdataspace::TBasicInvoice& invoice)
{
    std::vector<const Gxdataspace::TPayment*> collected;
    const auto* payments = invoice.GetPayments();
    if (payments == nullptr)
        return collected;
    for (int i = 0; i < payments->GetItemCount(); ++i) {
        const auto* payment = dynamic_cast<const Gxdataspace::TPayment*>(payments->GetItem(i));
        if (payment != nullptr && !payment->IsDeleted() && payment->Prop<"on_invoice">().GetValue() &&
            payment->Prop<"amount">().GetValue() != Currency())
            collected.push_back(payment);
    }
    return collected;
}

} // namespace

int TKSeFGenerator::PaymentFormKind(std::uint32_t mode) const
{
    return KsefPaymentFormOf(mode).Kind;
}

std::string TKSeFGenerator::PaymentFormText(std::uint32_t mode) const
{
    return KsefPaymentFormOf(mode).Text;
}

// Writes one of two choices, or nothing. A single payment that covers the amount due gives
// Zaplacono; anything else gives the list of partial payments with a marker. With 100 due, one
// payment of 100 is Zaplacono 1, one of 60 is marker 1 with one item, and 60 followed by 40 is
// marker 2 with two items.
void TKSeFGenerator::FillPaymentsMade(TKsefFa_Faktura& root)
{
    auto& status = root.Fa.Platnosc.PlatnoscOpcje;
    const std::vector<const Gxdataspace::TPayment*> paid = PaymentsOnInvoice(*Invoice);
    Currency sum;
    for (const auto* payment : paid)
        sum += payment->Prop<"amount">().GetValue();
    // The empty test must stand first, as back() on an empty vector is undefined. A last payment
    // with date 0 leaves out the whole paid status, whatever the earlier payments hold.
    if (paid.empty() || paid.back()->Prop<"date">().GetValue() == 0)
        return;
    // Absolute values let negative documents compare the same way: -100 paid against -100 due is
    // covered. Equality and overpayment both count as covered.
    const bool covered = !(Abs(sum) < Abs(Invoice->GetAmountDue()));
    if (paid.size() == 1 && covered) {
        Choose(status.ZaplaconoOpcje);
        SetNumber(status.ZaplaconoOpcje.Zaplacono, 1);
        SetDate(status.ZaplaconoOpcje.DataZaplaty, paid.back()->Prop<"date">().GetValue());
        return;
    }
    auto& partial = status.ZaplataCzesciowaOpcje;
    Choose(partial);
    SetNumber(partial.ZnacznikZaplatyCzesciowej, covered ? 2 : 1);
    for (const auto* payment : paid) {
        auto& item = Fresh(partial.ZaplataCzesciowa.AddItem());
        SetAmount(item.KwotaZaplatyCzesciowej, payment->Prop<"amount">().GetValue());
        SetDate(item.DataZaplatyCzesciowej, payment->Prop<"date">().GetValue());
        const std::uint32_t mode = payment->Prop<"payment_mode">().GetValue();
        // Only the form is skipped here; the item keeps the amount and date already written.
        if (mode == UnspecifiedPaymentMode)
            continue;
        ChooseForm(item.FormaPlatnosciOpcje, PaymentFormKind(mode), PaymentFormText(mode));
    }
}

void TKSeFGenerator::FillPaymentTerms(TKsefFa_Faktura& root)
{
    auto& payment = root.Fa.Platnosc;
    // Only a sale document has payment terms, so for other invoices the cast gives null and
    // neither a due date nor a form is written.
    const auto* sale = dynamic_cast<const Gxdataspace::TSaleDocument*>(Invoice);
    const Gxdataspace::TPaymentTerms* terms = sale != nullptr ? sale->GetPaymentTerms() : nullptr;
    if (terms == nullptr || terms->Prop<"mode">().GetValue() == UnspecifiedPaymentMode)
        return;
    const std::uint32_t mode = terms->Prop<"mode">().GetValue();
    const Velmocommons::TDateTime due = Gxdataspace::DueDateFromTerms(*terms, Invoice->Header<"date_of_issue">().GetValue());
    // The due date is limited to modes 0 and 1 and to terms that yield a date, while the form
    // below is written for every specified mode.
    if (due != 0 && (mode == 0 || mode == 1)) {
        auto& term = Fresh(*payment.TerminPlatnosci.Item(0));
        SetDate(term.Termin, due);
    }
    ChooseForm(payment.FormaPlatnosciOpcje, PaymentFormKind(mode), PaymentFormText(mode));
}

void TKSeFGenerator::FillBankAccounts(TKsefFa_Faktura& root)
{
    auto& accounts = root.Fa.Platnosc.RachunekBankowy;
    // The callback adds a new element at each call, so FillPartyBankAccounts alone decides how
    // many accounts appear. It holds a reference to the local name of the list and is meant for
    // use during this call.
    if (Invoice->GetIssuer() != nullptr)
        FillPartyBankAccounts(*Invoice->GetIssuer(), [&accounts] { return &Fresh(accounts.AddItem()); });
}

void TKSeFGenerator::FillSettlements(TKsefFa_Faktura& root)
{
    const auto* settlements = Invoice->GetSettlements();
    // A list with neither a positive nor a negative total writes no section at all, not even the
    // amount due.
    if (settlements == nullptr || (!settlements->HasPositive() && !settlements->HasNegative()))
        return;
    auto& section = root.Fa.Rozliczenie;
    for (int i = 0; i < settlements->GetItemCount(); ++i) {
        const auto* settlement = settlements->GetItem(i);
        if (settlement == nullptr || settlement->IsDeleted())
            continue;
        const Currency amount = settlement->Prop<"amount">().GetValue();
        if (amount == Currency())
            continue;
        const std::string reason = SettlementReason(*settlement);
        // The sign chooses the side: 50 goes to Obciazenia and -20 to Odliczenia. Zero was skipped
        // above, so the else branch holds only negative amounts.
        if (amount > Currency())
            AddSettlement(section.Obciazenia, amount, reason);
        else
            AddSettlement(section.Odliczenia, amount, reason);
    }
    // The sums come from the list's own totals, not from the loop, and are written without sign: a
    // negative total of -20 becomes SumaOdliczen 20. A side with no entries gets no sum.
    if (settlements->HasPositive())
        SetAmount(section.SumaObciazen, Abs(settlements->GetPositiveTotal()));
    if (settlements->HasNegative())
        SetAmount(section.SumaOdliczen, Abs(settlements->GetNegativeTotal()));
    SetAmountDue(section, Invoice->GetAmountDue());
}

void TKSeFGenerator::FillFooter(TKsefFa_Faktura& root)
{
    const std::string text = Trimmed(Invoice->InvoiceData<"ksef_footer">().GetValue());
    // Written before the issuer is tested, so that an invoice without an issuer still gets its
    // footer text.
    if (!text.empty())
        SetText(Fresh(*root.Stopka.Informacje.Item(0)).StopkaFaktury, text);
    if (Invoice->GetIssuer() == nullptr)
        return;
    const Gxdataspace::TCustomer& seller = *Invoice->GetIssuer();
    auto& footer = root.Stopka;
    const std::string krs = seller.Prop<"krs">().GetValue();
    const std::string regon = seller.Prop<"regon">().GetValue();
    const std::string bdo = seller.Prop<"bdo">().GetValue();
    // A name alone makes no Rejestry element; at least one of the three numbers must be more than
    // blanks. A seller with just a REGON gets one element with the name and that number.
    if (!Trimmed(krs).empty() || !Trimmed(regon).empty() || !Trimmed(bdo).empty()) {
        auto& registers = Fresh(footer.Rejestry.AddItem());
        SetTrimmedOrOmit(registers.PelnaNazwa, seller.Prop<"name">().GetValue());
        SetTrimmedOrOmit(registers.KRS, krs);
        SetTrimmedOrOmit(registers.REGON, regon);
        SetTrimmedOrOmit(registers.BDO, bdo);
    }
}

} // namespace KsefGenerator
