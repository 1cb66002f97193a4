#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the dispatch and return window decides without Qt, in each of its four modes: the keys of
// its texts, which stock choices it offers, whether the typed moves fit their rows' limits, which
// checks OK runs and which question it asks. Quantities are the data model's texts (a number with
// point or comma, or h:mm); a move and its limit are compared as whole steps of the finer of their
// resolutions, so that a pending 0.3 - 0.1 takes 0.2. Any thread; no failures.
namespace Clientwarehouse {

enum class TMoveMode : std::int32_t { Dispatch = 1, Acceptance = 2, OrderReturn = 3, DeliveryReturn = 4 };

// The radio buttons' result.
enum class TStockOperation : std::int32_t { Skip = 1, MoveOnly = 2, MoveAndDocument = 3 };

// The mode's prefix and the control's name: "DispatchBOK"; empty for another mode.
std::string MoveModeKey(TMoveMode mode, std::string_view control);

struct TMoveControls
{
    // The label and the three radio buttons.
    bool stockChoicesEnabled = false;
    bool makeDocumentShown = false;
    bool verifyShown = false;
    TStockOperation initial = TStockOperation::Skip;
};

TMoveControls MoveControlsOf(TMoveMode mode, int stockManagedItems);

struct TMoveRow
{
    std::string text;
    double limit = 0;
    // False: hours and minutes.
    bool isDecimal = true;
};

// The typed text as a quantity (empty 0).
double MoveValue(const TMoveRow& row);
// At least 0 and at most the limit.
bool MoveFits(const TMoveRow& row);

// The key of the refusal of the rows in the mode, empty when they go on: a row out of its range
// first, then no move above 0 at all.
std::string_view MovesRefusal(TMoveMode mode, std::span<const TMoveRow> rows);

// The modes that take goods out of the warehouse check the stock before OK, unless it is skipped.
bool ChecksStockOnOk(TMoveMode mode, TStockOperation operation);

// The refusal of making a document (empty when none): automatic numbering first, then the
// dispatch's recipient.
std::string_view DocumentRefusal(TMoveMode mode, TStockOperation operation, bool autoNumbering,
                                 bool undefinedRecipient);

// The question OK asks last.
std::string_view MovePrompt(TMoveMode mode, TStockOperation operation);

// A limit or move as the row shows it: decimals as the value needs, or h:mm.
std::string MoveText(double value, bool isDecimal);

} // namespace Clientwarehouse
