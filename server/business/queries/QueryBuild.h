#pragma once

// Writing a predefined query's statement from its definition (QueryDefinition.h): the request's
// context and parameters, the switches and values its preparation sets, and the template texts.
// Template names: "{278}" the catalog's text of field 278; "{L}" the language number; "{R0}" the
// issue-date range of parameters 0 and 1 (likewise "{R1}"); "{N0}" parameter 0 as a number;
// "{T2}" the slot bound to parameter 2; "{B}" the branch's own value; "{name}" a value the
// preparation set (itself a template); a field the build gives the branch a text of its own
// (BranchFields) stands for that text, and a computed field made of such fields (at any depth) is
// composed again from its catalog pattern, as the catalog composes it, with them. Column labels
// are 'S#C#T' and stand in the first branch. A template naming something unknown is a fault of
// the tables: std::logic_error.
#include "server/business/queries/QueryDefinition.h"
#include "server/business/queries/QueryParameters.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmoserver {
class TFieldsArray;
}

namespace Gxserver {

// What a statement depends on besides the parameters.
struct TQueryContext
{
    const Velmoserver::TFieldsArray* Fields = nullptr;
    std::uint32_t Language = 0;
    // The session asks for the object history columns.
    bool History = false;
    // The server's local date and time, as seconds since 1970.
    std::int64_t Now = 0;
    std::int64_t SessionTimeout = 0;
    // The caption of a DBALIASES key in the request's language (UTF-8).
    std::function<std::string(std::string_view key)> Caption;
};

class TQueryBuild
{
public:
    TQueryBuild(const TQueryContext& context, const TQueryParameters& params) : Context(context), Params(params) {}

    const TQueryContext& Context;
    const TQueryParameters& Params;
    std::uint32_t Switches = Always;
    // Indexes of the definition's branches to write, in order; empty for all.
    std::vector<std::size_t> Branches;
    // "{B}" of each branch, by the branch's index in the definition.
    std::map<std::size_t, std::string> BranchValues;
    std::map<std::string, std::string, std::less<>> Values;
    // Texts (templates) that stand in one branch for catalog fields, by the branch's index and the
    // field's id: columns of the joins below in place of the fields' per-row sub-selects.
    std::map<std::size_t, std::map<std::uint32_t, std::string>> BranchFields;
    // Joins written after the FROM list of a branch, by the branch's index (a template).
    std::map<std::size_t, std::string> BranchJoins;

    void Set(std::uint32_t switches, bool on) { Switches = on ? Switches | switches : Switches & ~switches; }
    bool IsOn(std::uint32_t switches) const { return (Switches & switches) == switches; }
};

// The preparation of the exports with an item form: branch 0 when the Option switch is off (one
// row per document), branch 1 when it is on (one row per item).
bool PrepareItemRows(TQueryBuild& build);

// The preparation of the queries that make no statement without parameter 0.
bool NeedsFirstParameter(TQueryBuild& build);

// The statement of the definition as the build prepared it.
std::string WriteQuery(const TQueryDefinition& definition, const TQueryBuild& build);
// A template with its names replaced; branch picks the "{B}" value.
std::string ExpandTemplate(std::string_view text, const TQueryBuild& build, std::size_t branch = 0);

} // namespace Gxserver
