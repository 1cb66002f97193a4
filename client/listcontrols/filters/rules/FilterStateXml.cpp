/*
 * Turns the state of a list's filters into XML text and back. The header filters are written
 * first, and the period is then inserted into that finished text as another child of the root. The
 * two readers parse the same text independently and each passes over the other's elements, by
 * missing attributes or by element name. Text that cannot be parsed gives an empty result, not an
 * exception.
 */
#include "client/listcontrols/filters/rules/FilterStateXml.h"

#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <exception>
#include <optional>

namespace Listcontrols {

namespace {

constexpr std::string_view LineEnd = "\r\n";

void AppendValue(std::string& text, const QString& value)
{
    text += "<value>";
    // Converted for XML first, since a value may contain characters that have a meaning in markup.
    text += Velmocommons::FilterEntitiesIn(value.toStdString());
    text += "</value>";
    text += LineEnd;
}

} // namespace

std::string WriteFilterState(const std::vector<TFilterStateEntry>& filters)
{
    std::string text = "<filters>";
    text += LineEnd;
    for (const auto& entry : filters) {
        const auto& window = *entry.Window;
        const unsigned accepted = window.GetValueCount();
        const unsigned excluded = window.GetExcludedCount();
        // With 3 accepted and 7 excluded values the 3 accepted are listed and positive is 1; with
        // 7 and 3 the 3 excluded are listed and positive is 0. At 5 and 5 the accepted ones are
        // listed. rows is 10 in each case.
        const bool positive = excluded >= accepted;
        text += "<filter column=\"" + std::to_string(entry.Column) + "\" rows=\"" +
                std::to_string(accepted + excluded) + "\" positive=\"" + (positive ? "1" : "0") + "\" >";
        text += LineEnd;
        for (unsigned i = 0; i < (positive ? accepted : excluded); ++i)
            AppendValue(text, positive ? window.GetValue(i) : window.GetExcludedValue(i));
        text += "</filter>";
        text += LineEnd;
    }
    text += "</filters>";
    text += LineEnd;
    return text;
}

namespace {

std::optional<Velmocommons::XmlDocument> ParsedState(std::string_view text)
{
    // A parse failure becomes nullopt here, so a damaged saved state does not stop the caller.
    try {
        return Velmocommons::XmlDocument::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsPeriodStart(const std::string& first)
{
    // The conversion gives 0 for text that is no date, so the empty text, which stands for the
    // whole range, has to be let through separately.
    return first.empty() || Velmocommons::SqlTextToDate(first) != 0;
}

} // namespace

std::vector<TSavedFilter> ReadFilterState(std::string_view text)
{
    std::vector<TSavedFilter> saved;
    const std::optional<Velmocommons::XmlDocument> document = ParsedState(text);
    if (!document)
        return saved;
    for (const auto& element : document->Root().ChildElements()) {
        const auto column = element.Attribute("column");
        const auto rows = element.Attribute("rows");
        const auto positive = element.Attribute("positive");
        // This also skips the period element, which has none of these three attributes.
        if (!column || !rows || !positive)
            continue;
        TSavedFilter filter;
        filter.Column = static_cast<std::uint32_t>(FilterTextToInt(GetXmlAttributeText(column, false)));
        filter.Rows = static_cast<int>(FilterTextToInt(GetXmlAttributeText(rows, false)));
        filter.Positive = FilterTextToInt(GetXmlAttributeText(positive, false)) != 0;
        for (const auto& value : element.ChildElements()) {
            std::string content;
            // A value's text may be split into several content pieces; they are joined in order.
            for (int i = 0; i < value.ContentCount(); ++i)
                content += Velmocommons::GetXmlContentText(value, i);
            filter.Values.append(QString::fromStdString(content));
        }
        // rows counts accepted and excluded values together, so a list longer than that
        // contradicts itself: rows 2 with three values drops this filter, and reading goes on with
        // the next.
        if (filter.Rows < filter.Values.size())
            continue;
        saved.push_back(std::move(filter));
    }
    return saved;
}

std::string WithSavedPeriod(std::string_view state, const TSavedPeriod& period)
{
    const std::string line = "<period type=\"" + std::to_string(period.Type) + "\" first=\"" +
                             Velmocommons::FilterEntitiesIn(period.First) + "\" />" + std::string(LineEnd);
    std::string text(state);
    // The last closing tag is the root's, so the period becomes the root's last child. Without
    // such a tag the line goes at the end of the text.
    const std::size_t end = text.rfind("</filters>");
    text.insert(end == std::string::npos ? text.size() : end, line);
    return text;
}

std::optional<TSavedPeriod> ReadSavedPeriod(std::string_view text)
{
    const std::optional<Velmocommons::XmlDocument> document = ParsedState(text);
    if (!document)
        return std::nullopt;
    for (const auto& element : document->Root().ChildElements()) {
        const auto type = element.Attribute("type");
        const auto first = element.Attribute("first");
        if (element.LocalName() != "period" || !type || !first)
            continue;
        TSavedPeriod period;
        period.Type = static_cast<int>(FilterTextToInt(GetXmlAttributeText(type, false)));
        period.First = GetXmlAttributeText(first, false);
        // An unknown type or a bad date does not end the search; a later valid period element is
        // still found, and the first valid one wins.
        if ((period.Type == 0 || period.Type == 1) && IsPeriodStart(period.First))
            return period;
    }
    return std::nullopt;
}

} // namespace Listcontrols
