#include "server/business/queries/QueryBuild.h"

#include "server/framework/db/DbValueConversions.h"
#include "server/framework/schema/FieldsArray.h"

#include <stdexcept>

namespace Gxserver {

namespace {

bool IsDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::size_t IndexOf(std::string_view digits)
{
    return static_cast<std::size_t>(std::stoul(std::string(digits)));
}

std::string Name(std::string_view name, const TQueryBuild& build, std::size_t branch)
{
    if (IsDigits(name)) {
        const auto fields = build.BranchFields.find(branch);
        if (fields != build.BranchFields.end()) {
            const auto own = fields->second.find(static_cast<std::uint32_t>(IndexOf(name)));
            if (own != fields->second.end()) {
                return ExpandTemplate(own->second, build, branch);
            }
        }
        const std::string& text = build.Context.Fields->GetField(static_cast<std::uint32_t>(IndexOf(name)));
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
    if (name.size() > 1 && IsDigits(name.substr(1))) {
        const std::size_t index = IndexOf(name.substr(1));
        switch (name.front()) {
        case 'N':
            return build.Params.NumberText(index);
        case 'T':
            return TQueryParameters::Slot(index);
        case 'R': {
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
    return " AS '" + std::to_string(column.Symbol) + "#" + Velmoserver::EscapeSqlQuotes(caption) + "#" +
           std::to_string(column.Type) + "'";
}

std::string WriteBranch(const TQueryDefinition& definition, const TQueryBuild& build, std::size_t branch,
                        bool labelled)
{
    std::string sql = "SELECT ";
    bool first = true;
    for (const TQueryColumn& column : definition.Columns) {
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
        out += Name(text.substr(open + 1, close - open - 1), build, branch);
        text.remove_prefix(close + 1);
    }
}

bool PrepareItemRows(TQueryBuild& build)
{
    build.Branches = {build.IsOn(Option) ? std::size_t{1} : std::size_t{0}};
    return true;
}

bool NeedsFirstParameter(TQueryBuild& build)
{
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
    if (!build.With.empty()) {
        sql = "WITH " + ExpandTemplate(build.With, build, branches.front()) + " ";
    }
    const std::size_t start = sql.size();
    for (const std::size_t branch : branches) {
        const bool first = sql.size() == start;
        if (!first) {
            sql += " UNION ALL ";
        }
        sql += WriteBranch(definition, build, branch, first);
    }
    return sql;
}

} // namespace Gxserver
