#pragma once

// What the FA(3) and the FA_RR(1) generators write alike about paying: the payment form of a
// payment mode of the data model (a form of the structure, or "another form" with the mode's text)
// and the charges, deductions and amount due of the settlement.

#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>

namespace KsefGenerator {

struct TKsefPaymentForm
{
    // The FA(3) form: 1 cash, 2 card, 3 voucher, 4 cheque, 5 credit, 6 transfer, 7 mobile; 0 none.
    int Kind;
    // The mode's Polish text.
    const char* Text;
};

inline constexpr int KsefTransferForm = 6;

// By the data model's payment mode 0 to 12; any other mode has no form and the text
// "Nieokreślona".
TKsefPaymentForm KsefPaymentFormOf(std::uint32_t mode);

inline Velmocommons::Currency Abs(Velmocommons::Currency amount)
{
    return amount < Velmocommons::Currency() ? Velmocommons::Currency() - amount : amount;
}

// The structure's form when kind is one, else "another form" with the text.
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

// The reason of a charge or deduction in the document's language, else as typed; trimmed.
inline std::string SettlementReason(const Gxdataspace::TSettlement& settlement)
{
    const std::string reason = Trimmed(settlement.GetReasonText());
    return reason.empty() ? Trimmed(settlement.Prop<"reason">().GetValue()) : reason;
}

// One charge or deduction: the amount without its sign and the reason.
template <class TList>
void AddSettlement(TList& list, Velmocommons::Currency amount, const std::string& reason)
{
    auto& item = Fresh(list.AddItem());
    SetAmount(item.Kwota, Abs(amount));
    SetText(item.Powod, reason);
}

// What remains due after the charges and deductions, or what was paid over.
template <class TSettlement> void SetAmountDue(TSettlement& section, Velmocommons::Currency due)
{
    if (due > Velmocommons::Currency()) {
        Choose(section.DoZaplaty);
        SetAmount(section.DoZaplaty, due);
    } else if (due < Velmocommons::Currency()) {
        Choose(section.DoRozliczenia);
        SetAmount(section.DoRozliczenia, Abs(due));
    }
}

} // namespace KsefGenerator
