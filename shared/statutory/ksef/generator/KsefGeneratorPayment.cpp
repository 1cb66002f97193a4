// Payment (what was paid, the due date, the form, the seller's accounts), settlements and the
// footer with the seller's registers.
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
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

constexpr std::uint32_t UnspecifiedMode = 7;

struct TPaymentForm
{
    int Kind;
    const char* Text;
};

// By the data model's payment mode 0 to 12.
constexpr TPaymentForm PaymentForms[] = {{1, "Gotówka"},  {6, "Przelew"},     {1, "Gotówka"}, {6, "Przelew"},
                                         {2, "Karta"},    {0, "Pobranie"},    {0, "Potrącenie"},
                                         {0, "Nieokreślona"}, {3, "Bon"},     {4, "Czek"},    {5, "Kredyt"},
                                         {0, "Online"},   {7, "Mobilna"}};

Currency Abs(Currency amount)
{
    return amount < Currency() ? Currency() - amount : amount;
}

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

// The FA(3) form when the mode has one, else "another form" with the mode's text.
template <class TForm> void ChooseForm(TForm& form, int kind, const std::string& text)
{
    if (kind != 0) {
        Choose(form.FormaPlatnosci);
        SetNumber(form.FormaPlatnosci, kind);
    } else {
        Choose(form.PlatnoscInnaOpcje);
        SetNumber(form.PlatnoscInnaOpcje.PlatnoscInna, 1);
        SetText(form.PlatnoscInnaOpcje.OpisPlatnosci, text);
    }
}

template <class TList> void AddSettlement(TList& list, Currency amount, const std::string& reason)
{
    auto& item = Fresh(list.AddItem());
    SetAmount(item.Kwota, Abs(amount));
    SetText(item.Powod, reason);
}

} // namespace

int TKSeFGenerator::PaymentFormKind(std::uint32_t mode) const
{
    return mode < std::size(PaymentForms) ? PaymentForms[mode].Kind : 0;
}

std::string TKSeFGenerator::PaymentFormText(std::uint32_t mode) const
{
    return mode < std::size(PaymentForms) ? PaymentForms[mode].Text : "Nieokreślona";
}

void TKSeFGenerator::FillPaymentsMade(TKsefFa_Faktura& root)
{
    auto& status = root.Fa.Platnosc.PlatnoscOpcje;
    const std::vector<const Gxdataspace::TPayment*> paid = PaymentsOnInvoice(*Invoice);
    Currency sum;
    for (const auto* payment : paid)
        sum += payment->Prop<"amount">().GetValue();
    if (paid.empty() || paid.back()->Prop<"date">().GetValue() == 0)
        return;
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
        if (mode == UnspecifiedMode)
            continue;
        ChooseForm(item.FormaPlatnosciOpcje, PaymentFormKind(mode), PaymentFormText(mode));
    }
}

void TKSeFGenerator::FillPaymentTerms(TKsefFa_Faktura& root)
{
    auto& payment = root.Fa.Platnosc;
    const auto* sale = dynamic_cast<const Gxdataspace::TSaleDocument*>(Invoice);
    const Gxdataspace::TPaymentTerms* terms = sale != nullptr ? sale->GetPaymentTerms() : nullptr;
    if (terms == nullptr || terms->Prop<"mode">().GetValue() == UnspecifiedMode)
        return;
    const std::uint32_t mode = terms->Prop<"mode">().GetValue();
    const Velmocommons::TDateTime due = Gxdataspace::DueDateFromTerms(*terms, Invoice->Header<"date_of_issue">().GetValue());
    if (due != 0 && (mode == 0 || mode == 1)) {
        auto& term = Fresh(*payment.TerminPlatnosci.Item(0));
        SetDate(term.Termin, due);
    }
    ChooseForm(payment.FormaPlatnosciOpcje, PaymentFormKind(mode), PaymentFormText(mode));
}

void TKSeFGenerator::FillBankAccounts(TKsefFa_Faktura& root)
{
    auto& accounts = root.Fa.Platnosc.RachunekBankowy;
    if (Invoice->GetIssuer() == nullptr)
        return;
    const Gxdataspace::TCustomer& seller = *Invoice->GetIssuer();
    const std::string single = Trimmed(seller.Prop<"account">().GetValue());
    const bool legacy = seller.Prop<"legacy_account">().GetValue();
    if (legacy) {
        if (!single.empty())
            SetText(Fresh(accounts.AddItem()).NrRB, single);
        return;
    }
    const auto* list = seller.GetBankAccounts();
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetItemCount(); ++i) {
        const auto* account = list->GetItem(i);
        if (account == nullptr || account->IsDeleted() || !account->Prop<"ksef">().GetValue())
            continue;
        auto& item = Fresh(accounts.AddItem());
        SetText(item.NrRB, Trimmed(account->Prop<"number">().GetValue()));
        SetTrimmedOrOmit(item.SWIFT, account->Prop<"swift">().GetValue());
        SetTrimmedOrOmit(item.NazwaBanku, account->Prop<"bank_name">().GetValue());
        SetTrimmedOrOmit(item.OpisRachunku, account->Prop<"description">().GetValue());
    }
}

void TKSeFGenerator::FillSettlements(TKsefFa_Faktura& root)
{
    const auto* settlements = Invoice->GetSettlements();
    if (settlements == nullptr || (!settlements->HasPositive() && !settlements->HasNegative()))
        return;
    auto& section = root.Fa.Rozliczenie;
    const bool rr = IsRRDocument();
    for (int i = 0; i < settlements->GetItemCount(); ++i) {
        const auto* settlement = settlements->GetItem(i);
        if (settlement == nullptr || settlement->IsDeleted())
            continue;
        const Currency amount = settlement->Prop<"amount">().GetValue();
        if (amount == Currency())
            continue;
        std::string reason = Trimmed(settlement->GetReasonText());
        if (reason.empty())
            reason = Trimmed(settlement->Prop<"reason">().GetValue());
        // On an RR document the farmer's charges are the buyer's deductions and the other way round.
        if ((amount > Currency()) != rr)
            AddSettlement(section.Obciazenia, amount, reason);
        else
            AddSettlement(section.Odliczenia, amount, reason);
    }
    if (rr ? settlements->HasNegative() : settlements->HasPositive())
        SetAmount(section.SumaObciazen, Abs(rr ? settlements->GetNegativeTotal() : settlements->GetPositiveTotal()));
    if (rr ? settlements->HasPositive() : settlements->HasNegative())
        SetAmount(section.SumaOdliczen, Abs(rr ? settlements->GetPositiveTotal() : settlements->GetNegativeTotal()));
    const Currency due = Invoice->GetAmountDue();
    if (due > Currency()) {
        Choose(section.DoZaplaty);
        SetAmount(section.DoZaplaty, due);
    } else if (due < Currency()) {
        Choose(section.DoRozliczenia);
        SetAmount(section.DoRozliczenia, Abs(due));
    }
}

void TKSeFGenerator::FillFooter(TKsefFa_Faktura& root)
{
    const std::string text = Trimmed(Invoice->InvoiceData<"ksef_footer">().GetValue());
    if (!text.empty())
        SetText(Fresh(*root.Stopka.Informacje.Item(0)).StopkaFaktury, text);
    if (Invoice->GetIssuer() == nullptr)
        return;
    const Gxdataspace::TCustomer& seller = *Invoice->GetIssuer();
    auto& footer = root.Stopka;
    const std::string krs = seller.Prop<"krs">().GetValue();
    const std::string regon = seller.Prop<"regon">().GetValue();
    const std::string bdo = seller.Prop<"bdo">().GetValue();
    if (!Trimmed(krs).empty() || !Trimmed(regon).empty() || !Trimmed(bdo).empty()) {
        auto& registers = Fresh(footer.Rejestry.AddItem());
        SetTrimmedOrOmit(registers.PelnaNazwa, seller.Prop<"name">().GetValue());
        SetTrimmedOrOmit(registers.KRS, krs);
        SetTrimmedOrOmit(registers.REGON, regon);
        SetTrimmedOrOmit(registers.BDO, bdo);
    }
}

} // namespace KsefGenerator
