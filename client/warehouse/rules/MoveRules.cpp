/*
 * Works in pure functions over the mode, the stock operation and the typed rows, keeping no state
 * between calls. MoveValue turns a row's text into a number, MoveFits compares it with the limit
 * as whole steps, and MovesRefusal runs that over the rows before summing them. Refusals and
 * prompts are returned as text keys, empty when there is nothing to say or the mode is unknown.
 */
#include "client/warehouse/rules/MoveRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"

#include <algorithm>
#include <cmath>

namespace Clientwarehouse {

namespace {

constexpr int MaxDecimals = 9;

std::string_view Prefix(TMoveMode mode)
{
    switch (mode) {
    case TMoveMode::Dispatch:
        return "Dispatch";
    case TMoveMode::Acceptance:
        return "Acceptance";
    case TMoveMode::OrderReturn:
        return "OrderReturn";
    case TMoveMode::DeliveryReturn:
        return "DeliveryReturn";
    }
    // A TMoveMode can hold an integer outside its enumerators; the empty prefix then makes
    // MoveModeKey return an empty key instead of the bare control name.
    return {};
}

// The decimals a value needs (at most MaxDecimals).
int NeededDecimals(double value)
{
    double scaled = std::fabs(value);
    for (int decimals = 0; decimals < MaxDecimals; ++decimals) {
        // The tolerance absorbs binary residue: 0.3 - 0.1 is slightly under 0.2, fails at 0
        // decimals and passes at 1 as nearly 2.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6)
            return decimals;
        scaled *= 10;
    }
    return MaxDecimals;
}

// The digits typed after the separator.
int TypedDecimals(std::string_view text)
{
    // Counts the characters after the first separator, so "1,250" gives 3; the cap keeps the power
    // of ten in MoveFits small.
    const std::size_t separator = text.find_first_of(".,");
    return separator == std::string_view::npos ? 0
                                               : std::min<int>(MaxDecimals, static_cast<int>(text.size() - separator - 1));
}

std::int64_t Steps(double value, double perUnit)
{
    return std::llround(value * perUnit);
}

} // namespace

std::string MoveModeKey(TMoveMode mode, std::string_view control)
{
    const std::string_view prefix = Prefix(mode);
    return prefix.empty() ? std::string() : std::string(prefix) + std::string(control);
}

TMoveControls MoveControlsOf(TMoveMode mode, int stockManagedItems)
{
    const bool stock = stockManagedItems > 0;
    // The values follow the field order of TMoveControls; the first three are bools, so swapping
    // them would still compile.
    return {stock, mode != TMoveMode::DeliveryReturn,
            stock && (mode == TMoveMode::Dispatch || mode == TMoveMode::DeliveryReturn),
            stock ? TStockOperation::MoveOnly : TStockOperation::Skip};
}

double MoveValue(const TMoveRow& row)
{
    return Gxdataspace::ParseTimeText(row.text);
}

bool MoveFits(const TMoveRow& row)
{
    const double value = MoveValue(row);
    // Minutes for a duration; else the finer of the typed and the limit's decimals.
    const double perUnit =
        !row.isDecimal ? 60.0 : std::pow(10.0, std::max(TypedDecimals(row.text), NeededDecimals(row.limit)));
    // Typing 0.2 against a limit of 0.3 - 0.1 compares 2 with 2 tenths and fits. Typing 0.24
    // raises the scale to hundredths, where 24 exceeds 20; at the limit's single decimal it would
    // round to 2 and pass.
    const std::int64_t move = Steps(value, perUnit);
    return move >= 0 && move <= Steps(row.limit, perUnit);
}

std::string_view MovesRefusal(TMoveMode mode, std::span<const TMoveRow> rows)
{
    struct TKeys
    {
        std::string_view tooBig, none;
    };
    const TKeys keys = mode == TMoveMode::Dispatch       ? TKeys{"ErrorTooBigDispatch", "ErrorNoDispatch"}
                       : mode == TMoveMode::OrderReturn  ? TKeys{"ErrorTooBigOrderReturn", "ErrorNoOrderReturn"}
                       : mode == TMoveMode::Acceptance   ? TKeys{"ErrorTooBigAcceptance", "ErrorNoAcceptance"}
                       : mode == TMoveMode::DeliveryReturn ? TKeys{"ErrorTooBigDeliveryReturn", "ErrorNoDeliveryReturn"}
                                                         : TKeys{};
    if (keys.tooBig.empty())
        return {};
    if (!std::all_of(rows.begin(), rows.end(), MoveFits))
        return keys.tooBig;
    // An empty list of rows also gets here and ends with the none key. Rows with a negative step
    // were refused above, so none can offset a positive move in the sum.
    double sum = 0;
    for (const TMoveRow& row : rows)
        sum += MoveValue(row);
    return sum > 0 ? std::string_view() : keys.none;
}

bool ChecksStockOnOk(TMoveMode mode, TStockOperation operation)
{
    return operation != TStockOperation::Skip && (mode == TMoveMode::Dispatch || mode == TMoveMode::DeliveryReturn);
}

std::string_view DocumentRefusal(TMoveMode mode, TStockOperation operation, bool autoNumbering,
                                 bool undefinedRecipient)
{
    if (operation != TStockOperation::MoveAndDocument)
        return {};
    if (!autoNumbering)
        return "ErrorNoAutoNumbering";
    if (mode == TMoveMode::Dispatch && undefinedRecipient)
        return "ErrorNoRecipient";
    return {};
}

std::string_view MovePrompt(TMoveMode mode, TStockOperation operation)
{
    static constexpr std::string_view prompts[3][4] = {
        {"DispatchPrompt", "AcceptancePrompt", "OrderReturnPrompt", "DeliveryReturnPrompt"},
        {"DispatchAndAcceptPrompt", "AcceptanceAndAcceptPrompt", "OrderReturnAndAcceptPrompt",
         "DeliveryReturnAndAcceptPrompt"},
        {"DispatchAndDocumentPrompt", "AcceptanceAndDocumentPrompt", "OrderReturnAndDocumentPrompt",
         "DeliveryReturnAndDocumentPrompt"},
    };
    // Both enums count from 1, the table from 0: OrderReturn (3) with MoveAndDocument (3) reads
    // prompts[2][2]. A value of 0 wraps to a huge unsigned index and fails the bound test.
    const auto modeIndex = static_cast<std::size_t>(mode) - 1;
    const auto operationIndex = static_cast<std::size_t>(operation) - 1;
    return modeIndex < 4 && operationIndex < 3 ? prompts[operationIndex][modeIndex] : std::string_view();
}

std::string MoveText(double value, bool isDecimal)
{
    return Gxdataspace::FormatQuantityText(value, -1, true, isDecimal);
}

} // namespace Clientwarehouse
