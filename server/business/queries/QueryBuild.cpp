/*
 * Turns a definition and a prepared TQueryBuild into SQL text. WriteQuery picks the branches and
 * WriteBranch writes each SELECT, passing its texts through ExpandTemplate, which replaces each
 * braced name with what Name returns. Name and FieldText call ExpandTemplate again for values that
 * are templates themselves, so the recursion ends only if no value or own field text leads back to
 * itself. The branch index travels through all these calls, because "{B}", own fields and joins
 * differ by branch.
 */
#include "server/business/queries/QueryBuild.h"

#include "server/catalog/generated/ComputedFields.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/schema/FieldsArray.h"

#include <charconv>
#include <stdexcept>
#include <unordered_map>

namespace Gxserver {

namespace {

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The caller passes digits only; std::stoul raises std::out_of_range for a number too large for
// unsigned long.
std::size_t IndexOf(std::string_view digits)
{
    return static_cast<std::size_t>(std::stoul(std::string(digits)));
}

using TOwnFields = std::map<std::uint32_t, std::string>;

// The catalog's pattern of a computed field (the last registered, whose text the field keeps); empty
// for any other field.
std::string_view Pattern(std::uint32_t id)
{
    // Built once, on the first call, and only read afterwards. Assigning through byId lets a later
    // entry with the same id replace an earlier one.
    static const std::unordered_map<std::uint32_t, std::string_view> patterns = [] {
        std::unordered_map<std::uint32_t, std::string_view> byId;
        for (const Gxserverdatabase::TComputedField& field : Gxserverdatabase::ComputedFields()) {
            byId[field.Id] = field.Pattern;
        }
        return byId;
    }();
    const auto found = patterns.find(id);
    return found == patterns.end() ? std::string_view() : found->second;
}

// Calls use for every field reference "{n}" of a pattern, as the catalog composes them (anything
// else between braces is text).
template <typename TUse> void ForEachReference(std::string_view pattern, TUse use)
{
    // The search resumes one character after the opening brace, not after the closing one, so in
    // "{a{5}" the failed "{a{5}" does not hide the reference "{5}".
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open);
        std::uint32_t id = 0;
        const char* first = pattern.data() + open + 1;
        // Without a closing brace the range is empty, so from_chars reports an error and nothing
        // is used.
        const char* last = pattern.data() + (close == std::string_view::npos ? open + 1 : close);
        const auto [end, error] = std::from_chars(first, last, id);
        // The whole text between the braces must be a number: "{12}" gives 12, while "{12x}" stops
        // early at x and stays text.
        if (close != std::string_view::npos && error == std::errc() && end == last) {
            use(open, close, id);
        }
    }
}

// Whether the field is, or is made of (at any depth), one of the branch's own fields.
bool MadeOfOwnFields(std::uint32_t id, const TOwnFields& own, std::unordered_map<std::uint32_t, bool>& known)
{
    if (own.contains(id)) {
        return true;
    }
    if (const auto found = known.find(id); found != known.end()) {
        return found->second;
    }
    // Entered as false before the parts are visited, so patterns that refer to each other end the
    // recursion here instead of looping.
    known[id] = false;
    bool made = false;
    ForEachReference(Pattern(id), [&](std::size_t, std::size_t, std::uint32_t part) {
        made = made || MadeOfOwnFields(part, own, known);
    });
    known[id] = made;
    return made;
}

std::string FieldText(std::uint32_t id, const TQueryBuild& build, std::size_t branch);

// A catalog pattern composed as the catalog composes it, with the branch's own fields.
std::string ComposeInBranch(std::string_view pattern, const TQueryBuild& build, std::size_t branch)
{
    std::string text;
    std::size_t done = 0;
    // done is the position just after the last reference copied. For "{5}+{6}" the first call
    // appends field 5 and sets done to 3, the second appends "+" and field 6, and the text after
    // the last reference follows the loop.
    ForEachReference(pattern, [&](std::size_t open, std::size_t close, std::uint32_t id) {
        text.append(pattern.substr(done, open - done));
        text.append(FieldText(id, build, branch));
        done = close + 1;
    });
    text.append(pattern.substr(done));
    return text;
}

// A field's text in the branch: its own text there, or the catalog's; a computed field made of the
// branch's own fields is composed again from its pattern, so that it reads them too.
std::string FieldText(std::uint32_t id, const TQueryBuild& build, std::size_t branch)
{
    const auto fields = build.BranchFields.find(branch);
    if (fields != build.BranchFields.end()) {
        const auto own = fields->second.find(id);
        if (own != fields->second.end()) {
            // The own text is expanded in the same branch, so it can name other own fields of that
            // branch.
            return ExpandTemplate(own->second, build, branch);
        }
        std::unordered_map<std::uint32_t, bool> known;
        // Only fields that depend on an own text are composed again; the others take the catalog's
        // finished text below.
        if (MadeOfOwnFields(id, fields->second, known)) {
            return ComposeInBranch(Pattern(id), build, branch);
        }
    }
    return build.Context.Fields->GetField(id);
}

std::string Name(std::string_view name, const TQueryBuild& build, std::size_t branch)
{
    if (IsDigits(name)) {
        // All-digit names are field ids and are tested first, so a key of digits in Values is
        // never reached from a template.
        const std::string text = FieldText(static_cast<std::uint32_t>(IndexOf(name)), build, branch);
        if (text.empty()) {
            throw std::logic_error("no catalog field " + std::string(name));
        }
        return text;
    }
    if (name == "L") {
        return std::to_string(build.Context.Language);
    }
    if (name == "B") {
        const auto value = build.BranchValues.find(branch);
        return value == build.BranchValues.end() ? std::string() : ExpandTemplate(value->second, build, branch);
    }
    // One letter followed by digits is a parameter form, with the digits as the zero-based index.
    // Another letter, as in "X5", falls through to Values, but a key such as "N5" there would be
    // hidden by the parameter.
    if (name.size() > 1 && IsDigits(name.substr(1))) {
        const std::size_t index = IndexOf(name.substr(1));
        switch (name.front()) {
        case 'N':
            return build.Params.NumberText(index);
        case 'T':
            return TQueryParameters::Slot(index);
        case 'R': {
            // The range takes two parameters: "{R1}" reads 1 and 2. For 2024-01-01 and 2024-01-31
            // the bounds are 1704067200 and 1706659200, both midnights and both included.
            const auto [from, to] = build.Params.DateRange(index);
            return "tb_basicdocumentdata.date_of_issue >= " + std::to_string(from) +
                   " AND tb_basicdocumentdata.date_of_issue <= " + std::to_string(to);
        }
        default:
            break;
        }
    }
    const auto value = build.Values.find(name);
    if (value == build.Values.end()) {
        throw std::logic_error("no query value " + std::string(name));
    }
    return ExpandTemplate(value->second, build, branch);
}

// The piece of a '|'-separated source for the branch; the whole text when it has no separator.
std::string_view BranchSource(std::string_view source, std::size_t branch)
{
    if (source.find('|') == std::string_view::npos) {
        return source;
    }
    // Each pass drops one piece: for "a|b|c" and branch 1 it leaves "b|c", and the return cuts
    // that to "b". The split comes before the names are expanded, so a '|' inside an expanded
    // value does no harm, but one written in the source itself, as in the SQL operator ||,
    // separates pieces.
    for (std::size_t i = 0; i < branch; ++i) {
        const std::size_t separator = source.find('|');
        if (separator == std::string_view::npos) {
            throw std::logic_error("no source for branch " + std::to_string(branch));
        }
        source.remove_prefix(separator + 1);
    }
    return source.substr(0, source.find('|'));
}

std::string Label(const TQueryColumn& column, const TQueryBuild& build)
{
    const std::string caption = column.CaptionKey.empty() ? std::string() : build.Context.Caption(column.CaptionKey);
    // Symbol 12, caption Name and type 3 give AS '12#Name#3'. The caption is escaped because the
    // label stands in single quotes.
    return " AS '" + std::to_string(column.Symbol) + "#" + Velmoserver::EscapeSqlQuotes(caption) + "#" +
           std::to_string(column.Type) + "'";
}

std::string WriteBranch(const TQueryDefinition& definition, const TQueryBuild& build, std::size_t branch,
                        bool labelled)
{
    std::string sql = "SELECT ";
    bool first = true;
    for (const TQueryColumn& column : definition.Columns) {
        // When needs all of its switches, Unless drops the column if one of its switches is on.
        // The test does not depend on the branch, so the branches of a UNION ALL keep equal column
        // counts.
        if (!build.IsOn(column.When) || (column.Unless != Always && (build.Switches & column.Unless) != 0)) {
            continue;
        }
        if (!first) {
            sql += ", ";
        }
        first = false;
        sql += ExpandTemplate(BranchSource(column.Source, branch), build, branch);
        if (labelled && column.Type != 0) {
            sql += Label(column, build);
        }
    }
    // The index is not checked, so a preparation that fills Branches must stay within the
    // definition's branches.
    const TQueryBranch& text = definition.Branches[branch];
    sql += " FROM ";
    sql += ExpandTemplate(text.From, build, branch);
    const auto joins = build.BranchJoins.find(branch);
    if (joins != build.BranchJoins.end()) {
        sql += " " + ExpandTemplate(joins->second, build, branch);
    }
    const std::string where = ExpandTemplate(text.Where, build, branch);
    if (!where.empty()) {
        sql += " WHERE " + where;
    }
    return sql;
}

} // namespace

std::string ExpandTemplate(std::string_view text, const TQueryBuild& build, std::size_t branch)
{
    std::string out;
    out.reserve(text.size());
    for (;;) {
        const std::size_t open = text.find('{');
        out += text.substr(0, open);
        if (open == std::string_view::npos) {
            return out;
        }
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::logic_error("unclosed name in " + std::string(text));
        }
        // Name returns text already expanded, and it is appended to out rather than put back into
        // the input, so braces in a result are not read as names again.
        out += Name(text.substr(open + 1, close - open - 1), build, branch);
        text.remove_prefix(close + 1);
    }
}

bool PrepareItemRows(TQueryBuild& build)
{
    // The braces make a list holding one branch index, not a list of that size.
    build.Branches = {build.IsOn(Option) ? std::size_t{1} : std::size_t{0}};
    return true;
}

bool NeedsFirstParameter(TQueryBuild& build)
{
    // Tests presence only: an empty text sent as parameter 0 still passes.
    return build.Params.Has(0);
}

std::string WriteQuery(const TQueryDefinition& definition, const TQueryBuild& build)
{
    std::vector<std::size_t> branches = build.Branches;
    if (branches.empty()) {
        for (std::size_t i = 0; i < definition.Branches.size(); ++i) {
            branches.push_back(i);
        }
    }
    std::string sql;
    for (const std::size_t branch : branches) {
        // A written branch begins with SELECT and is never empty, so empty text marks the first
        // one written, which carries the labels even when it is not branch 0.
        const bool first = sql.empty();
        if (!first) {
            sql += " UNION ALL ";
        }
        sql += WriteBranch(definition, build, branch, first);
    }
    return sql;
}

} // namespace Gxserver
