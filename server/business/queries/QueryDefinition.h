#pragma once

// The tables that define the predefined queries. A query is one SELECT, or a UNION ALL of branches
// that share one column list. Texts are templates (QueryTemplate.h): "{278}" stands for the
// catalog's text of field 278, "{L}" for the language number, other names for values the query's
// parameters give. Constant data, read from any thread.
#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Gxserver {

class TQueryBuild;

// Conditions a column may need; a column is present when every switch it names is on.
enum TQuerySwitch : std::uint32_t {
    Always = 0,
    Option = 1 << 0,  // the query's option flag (payment columns, or one row per item)
    History = 1 << 1, // the session asks for the object history columns
    SwitchA = 1 << 2, // query-specific switches, set by the query's own preparation
    SwitchB = 1 << 3,
    SwitchC = 1 << 4,
    OrderTerms = 1 << 5, // the order a sales document was made from
    Accounting = 1 << 6, // the transaction, VAT date, procedures and GTU of a sales document
};

// The symbol of a column without a label.
inline constexpr std::uint32_t NoSymbol = 0;

struct TQueryColumn
{
    std::uint32_t Symbol;
    // The DBALIASES key of the caption; empty for none.
    std::string_view CaptionKey;
    // The column type code; 0 for a column without a label.
    std::uint32_t Type;
    // The value, one template per branch separated by '|' (one for all branches when it has none).
    std::string_view Source;
    std::uint32_t When = Always;
    // Absent when any switch named here is on.
    std::uint32_t Unless = Always;
};

struct TQueryBranch
{
    std::string_view From;
    // Without " WHERE "; empty for none.
    std::string_view Where;
};

// Sets switches, values and branches from the parameters; false when the parameters do not make a
// statement (the empty text).
using TQueryPreparation = bool (*)(TQueryBuild& build);

// A switch that a "1" in a parameter turns on.
struct TSwitchParameter
{
    TQuerySwitch Switch;
    int Parameter;
};

struct TQueryDefinition
{
    Protocol::TPredefinedQuery Id;
    std::span<const TQueryColumn> Columns;
    std::span<const TQueryBranch> Branches;
    // The parameter that turns the Option switch on; -1 for none.
    int OptionParameter = -1;
    // Switches on for every statement of the query.
    std::uint32_t Switches = Always;
    TQueryPreparation Prepare = nullptr;
    // Switches other than Option that parameters turn on.
    std::span<const TSwitchParameter> SwitchParameters = {};
};

} // namespace Gxserver
