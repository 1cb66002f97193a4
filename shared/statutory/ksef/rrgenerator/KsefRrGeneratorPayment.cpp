// The settlement (Rozliczenie: the promotion-fund contribution and the invoice's charges and
// deductions with the amount due) and the payment (Platnosc: the form and both parties' accounts).
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"

#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefPartyFilling.h"
#include "shared/statutory/ksef/generator/KsefPaymentFilling.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"

#include <iterator>

namespace KsefGenerator {

using namespace KsefFaRr_v1_1;
using Velmocommons::Currency;

namespace {

// By the data model's fund code 0 to 9, the funds' names in the act on the promotion funds.
constexpr const char* FundReasons[] = {
    "Potrącenie na Fundusz Promocji Mleczarstwa",
    "Potrącenie na Fundusz Promocji Mięsa Wieprzowego",
    "Potrącenie na Fundusz Promocji Mięsa Wołowego",
    "Potrącenie na Fundusz Promocji Mięsa Końskiego",
    "Potrącenie na Fundusz Promocji Mięsa Owczego",
    "Potrącenie na Fundusz Promocji Ziarna Zbóż i Przetworów Zbożowych",
    "Potrącenie na Fundusz Promocji Owoców i Warzyw",
    "Potrącenie na Fundusz Promocji Mięsa Drobiowego",
    "Potrącenie na Fundusz Promocji Ryb",
    "Potrącenie na Fundusz Promocji Roślin Oleistych",
};

std::string FundReason(std::uint32_t fund)
{
    return fund < std::size(FundReasons) ? FundReasons[fund] : "Potrącenie na fundusz promocji";
}

// FA_RR(1) knows one form of its own, the transfer, which the Act asks for the refund.
constexpr int RrTransferForm = 1;

// The party's accounts for KSeF; a party typed into the invoice's own frame, which holds one account
// as a text and lists none, that one.
template <class TAccounts>
void FillAccounts(TAccounts& accounts, const Gxdataspace::TCustomer* party, int limit,
                  std::vector<std::string>& messages)
{
    if (party == nullptr)
        return;
    const auto next = [&accounts] {
        auto* item = accounts.Item(accounts.LastIndex() + 1);
        return item != nullptr ? &Fresh(*item) : nullptr;
    };
    if (!FillPartyBankAccounts(*party, next))
        messages.push_back(KsefLimitMessage(KsefPathOf(accounts), limit));
    if (const std::string typed = Trimmed(party->Prop<"account">().GetValue());
        !accounts.HasItems() && !typed.empty())
        SetText(next()->NrRB, typed);
}

} // namespace

void TKsefRrGenerator::FillSettlement(TKsefFaRr_Faktura& root)
{
    const Gxdataspace::TSettlementsList* settlements = m_rr->GetSettlements();
    const Currency fund = m_rr->GetFundAmount();
    const bool anySettlement =
        settlements != nullptr && (settlements->HasPositive() || settlements->HasNegative());
    if (fund == Currency() && !anySettlement)
        return;
    auto& section = root.FakturaRR.Rozliczenie;
    Currency charges, deductions;
    for (int i = 0; settlements != nullptr && i < settlements->GetItemCount(); ++i) {
        const Gxdataspace::TSettlement* settlement = settlements->GetItem(i);
        if (settlement == nullptr || settlement->IsDeleted())
            continue;
        const Currency amount = settlement->Prop<"amount">().GetValue();
        if (amount > Currency()) {
            AddSettlement(section.Obciazenia, amount, SettlementReason(*settlement));
            charges += amount;
        } else if (amount < Currency()) {
            AddSettlement(section.Odliczenia, amount, SettlementReason(*settlement));
            deductions += Abs(amount);
        }
    }
    // The contribution is kept back from what the farmer is paid.
    if (fund != Currency()) {
        AddSettlement(section.Odliczenia, fund, FundReason(m_rr->GetFundProperty()->GetValue()));
        deductions += Abs(fund);
    }
    if (charges != Currency())
        SetAmount(section.SumaObciazen, charges);
    if (deductions != Currency())
        SetAmount(section.SumaOdliczen, deductions);
    SetAmountDue(section, m_rr->GetAmountDue());
}

void TKsefRrGenerator::FillPayment(TKsefFaRr_Faktura& root)
{
    auto& payment = root.FakturaRR.Platnosc;
    // A correction has no terms of its own.
    const Gxdataspace::TPaymentTerms* terms = m_rr != nullptr ? m_rr->GetPaymentTerms() : nullptr;
    if (terms != nullptr && terms->Prop<"mode">().GetValue() != Codes::UnspecifiedPaymentMode) {
        const TKsefPaymentForm form = KsefPaymentFormOf(terms->Prop<"mode">().GetValue());
        ChooseForm(payment.FormaPlatnosciOpcje, form.Kind == KsefTransferForm ? RrTransferForm : 0,
                   form.Text);
    }
    FillAccounts(payment.RachunekBankowy1, Farmer(), 3, Messages);
    FillAccounts(payment.RachunekBankowy2, Buyer(), 3, Messages);
}

} // namespace KsefGenerator
