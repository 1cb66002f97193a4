#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {
class TInvoiceGroup;
struct GroupedInvoiceParams;
} // namespace Gxdataspace

// What the new invoice in an order's group decides without Qt: what the group allows and holds,
// the choices the dialog opens with (the scope the group allows first, the remaining amount and its
// share of the order, the generated line's texts, the settings' invoice kind), what each choice
// switches and enables, the warnings OK asks in order and its two refusals (a percent outside (0,
// 100], an amount not above 0), and the choices as the record the new invoice fills itself from.
// An order total of 0 shows no percent. Amounts and percents in the user's separators. Any thread.
namespace Clientsales {

enum class TGroupScope : std::int32_t { None = 0, Whole = 1, Downpayment = 2, Final = 3 };
enum class TOrderParsing : std::int32_t { None = 0, Single = 1, ByItems = 2 };
enum class TDownpaymentKind : std::int32_t { Amount = 1, Percent = 2 };
// The final settlement combo's entries: "tylko pozostała kwota", "ujemne pozycje".
enum class TFinalSettlement : std::int32_t { NegativeItems = 1, RemainingOnly = 2 };

struct TInvoiceGroupFacts
{
    bool canWhole = true;
    bool canDownpayment = true;
    bool canFinal = false;
    bool hasWhole = false;
    bool hasFinal = false;
    bool hasMargin = false;
    bool hasNonMargin = false;
    // 1 net, 2 gross, 3 mixed.
    std::uint32_t calculationMode = 1;
    Velmocommons::Currency orderTotal;
    Velmocommons::Currency remaining;
};

TInvoiceGroupFacts InvoiceGroupFactsOf(const Gxdataspace::TInvoiceGroup& group);

// The generated line's texts: the single item's, or the order's number with unit "zam.".
struct TOrderLineFacts
{
    int itemCount = 0;
    std::string itemName;
    std::string itemUnit;
    std::string itemSymbol;
    std::string orderNumber;
};

struct TGroupedInvoiceState
{
    TGroupScope scope = TGroupScope::None;
    TOrderParsing parsing = TOrderParsing::None;
    TDownpaymentKind downpaymentKind = TDownpaymentKind::Amount;
    // The combo indices: 0 VAT, 1 VAT MP, 2 margin, 3 pro forma; -1 none.
    int invoiceKindIndex = 0;
    // 0 "tylko pozostała kwota", 1 "ujemne pozycje"; -1 none (read as the remaining amount).
    int finalSettlementIndex = 0;
};

struct TGroupedInvoicePreset
{
    TGroupedInvoiceState state;
    std::string amountText;
    std::string percentText;
    std::string title;
    std::string unit;
    std::string symbol;
};

TGroupedInvoicePreset PresetFromGroup(const TInvoiceGroupFacts& group, const TOrderLineFacts& line,
                                      std::uint32_t defaultInvoiceKind);

// The document kind of a combo index (1, 2, 9, 6; 0 for none) and the index of the settings' kind.
std::uint32_t InvoiceKindOfIndex(int index);
int InvoiceKindIndexOf(std::uint32_t kind);
TFinalSettlement FinalSettlementOf(int index);

// A scope's radio button clicked: whole invoices item by item, a down payment in bulk, a final one
// by its settlement form (negative items item by item).
void ScopeChosen(TGroupedInvoiceState& state, TGroupScope scope);
// The settlement form chosen: negative items item by item, the remaining amount in bulk.
void FinalSettlementChosen(TGroupedInvoiceState& state, int index);

struct TGroupedInvoiceControls
{
    bool downpaymentKinds = false;
    bool amountEdit = false;
    bool percentEdit = false;
    // The title, unit and symbol with their labels.
    bool lineTexts = false;
    bool byItems = false;
    bool finalSettlement = false;
};

TGroupedInvoiceControls ControlsOf(const TGroupedInvoiceState& state);

struct TGroupedInvoiceOk
{
    // Keys of section NEWGROUPPEDINVOICEWND asked in order (Yes goes on).
    std::vector<const char*> warnings;
    // The refusal's key once the questions were answered, empty when OK closes; the field it names.
    std::string refusal;
    bool refusesPercent = false;
    // The percent field shows the typed value with two decimals after its refusal.
    std::string percentShown;
};

TGroupedInvoiceOk OkChecks(const TInvoiceGroupFacts& group, const TGroupedInvoiceState& state,
                           const std::string& amountText, const std::string& percentText);

// The record the new invoice fills itself from, but for the group and the order.
void FillGroupedInvoiceParams(const TGroupedInvoiceState& state, const std::string& amountText,
                              const std::string& percentText, const std::string& title, const std::string& unit,
                              const std::string& symbol, Gxdataspace::GroupedInvoiceParams& params);

} // namespace Clientsales
