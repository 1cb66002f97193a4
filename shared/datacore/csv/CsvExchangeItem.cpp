/*
 * Carries one object type's rows from a query result into CSV lines, and CSV lines into an import
 * request. For an export the caller runs PrepareExportQuery, sends the query, then hands the
 * result to WriteExportLines, which passes each value through CsvValueText, the charset conversion
 * and the CSV encoder. For an import it sends what ImportRequest builds and gives the reply to
 * ImportedCount. Both directions read separators, date pattern and charset from the owning
 * catalogue at the moment of the call, and take the column order from SelectedColumns.
 */
#include "shared/datacore/csv/CsvExchangeItem.h"

#include "shared/datacore/csv/CsvDateFormat.h"
#include "shared/datacore/csv/CsvExchangeUtility.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/DecimalDigits.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Datacore {

namespace {

// Used when the catalogue's own pattern is empty. Its DateFormat starts as YYYYMMDD, so this one
// applies after that setting has been cleared.
constexpr std::string_view DefaultDatePattern = "yyyy-mm-dd";
constexpr std::string_view DefaultTimePattern = "hh:nn:ss.zzz";

} // namespace

TCsvExchangeItem::TCsvExchangeItem(TCsvExchangeUtility& owner) : m_owner(&owner) {}

TCsvExchangeItem::~TCsvExchangeItem() = default;

// Limiting the value to 15 significant digits drops binary noise: 0.1 + 0.2 comes out as "0.3" and
// -2.0 / 3.0 as "-0.666666666666667".
std::string TCsvExchangeItem::FloatToCsvText(double value, char separator) const
{
    if (!std::isfinite(value))
        throw Velmocommons::EConvertError("A number that is not finite cannot be written to CSV.");
    // Positional notation, since a CSV reader would take an exponent form's digits for others.
    return Velmocommons::TDecimalDigits::FromDouble(value, 15).FixedText(-1, std::string_view(&separator, 1));
}

void TCsvExchangeItem::PrepareExportQuery(TSelectQuery& query) const
{
    query.SetQueryId(QueryId);
    query.SetParameters(&QueryParameters);
}

void TCsvExchangeItem::WriteExportLines(const TSelectResult& result, std::vector<std::string>& lines) const
{
    const TCsvExchangeUtility& settings = *m_owner;
    std::vector<std::string> values;
    // Header and rows share one buffer, which must be emptied after each line or the next line
    // would start with the old values.
    const auto appendLine = [&] {
        std::string line;
        Velmocommons::CSVEncodeValues(values, line, settings.FieldSeparator);
        lines.push_back(std::move(line));
        values.clear();
    };
    if (settings.IncludesHeaders) {
        for (const unsigned column : SelectedColumns) {
            // The header skips a column that the result lacks, just as the row loop does below, so
            // names and values stay aligned.
            const int index = result.IndexOfColumn(column);
            if (index < 0)
                continue;
            std::string name =
                Velmocommons::ConvertFromUnicode(result.GetColumnAlias(index), settings.Encoding);
            values.push_back(settings.FlattenMultiLineText ? Velmocommons::FlattenLineBreaks(name) : name);
        }
        appendLine();
    }
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        TSelectRecord& record = *result.GetRecord(i);
        for (const unsigned column : SelectedColumns) {
            const TSelectField* field = record.FindFieldBySymbol(column);
            // The conversion comes before the CSV encoding, so separators and quotes are added to
            // text that is already in the target charset.
            if (field != nullptr)
                values.push_back(Velmocommons::ConvertFromUnicode(CsvValueText(*field), settings.Encoding));
        }
        appendLine();
    }
}

std::string TCsvExchangeItem::CsvValueText(const TSelectField& field) const
{
    const TCsvExchangeUtility& settings = *m_owner;
    const auto orDefault = [](const std::string& pattern, std::string_view fallback) {
        return pattern.empty() ? std::string(fallback) : pattern;
    };
    switch (field.GetColumnType()) {
    case Velmocommons::ctDouble:
    // The received text is kept rather than parsed and formatted again, so trailing zeros survive:
    // "1234.500000" becomes "1234,500000" when the separator is a comma.
    case Velmocommons::ctCurrency: {
        std::string text = field.GetText();
        ApplyDecimalSeparator(text);
        return text;
    }
    case Velmocommons::ctDateTime: {
        const Velmocommons::TDateTime value = field.AsDateTime();
        // An empty date-time gives an empty CSV field instead of a formatted placeholder date.
        if (value == EmptyDateTime)
            return {};
        // With the default settings the pattern is "YYYYMMDD", a space and "hh:nn:ss.zzz", which
        // gives "20240305 14:07:09.000".
        const std::string pattern = settings.DateTimeFormat.empty()
                                        ? orDefault(settings.DateFormat, DefaultDatePattern) + ' ' +
                                              orDefault(settings.TimeFormat, DefaultTimePattern)
                                        : settings.DateTimeFormat;
        return FormatCsvDateTime(pattern, value);
    }
    case Velmocommons::ctDate:
        if (field.AsDate() == EmptyDate)
            return {};
        return FormatCsvDateTime(orDefault(settings.DateFormat, DefaultDatePattern), field.AsDateTime());
    case Velmocommons::ctTime: {
        const Velmocommons::TDateTime value = field.AsTime();
        if (value == EmptyTime)
            return {};
        return FormatCsvDateTime(orDefault(settings.TimeFormat, DefaultTimePattern), value);
    }
    // Flattening applies to this column type alone. Values of the types handled below keep their
    // line breaks and rely on CSV quoting.
    case Velmocommons::ctText:
        return settings.FlattenMultiLineText ? Velmocommons::FlattenLineBreaks(field.GetText())
                                             : field.GetText();
    default:
        return field.GetText();
    }
}

void TCsvExchangeItem::ApplyDecimalSeparator(std::string& text) const
{
    // Replaces each "." in the text, so it suits plain numbers and not free text.
    if (m_owner->DecimalSeparator != '.')
        std::replace(text.begin(), text.end(), '.', m_owner->DecimalSeparator);
}

TRequest TCsvExchangeItem::ImportRequest(const std::vector<std::string>& lines) const
{
    const TCsvExchangeUtility& settings = *m_owner;
    std::string bytes;
    // The last line gets its CR LF too. Line breaks inside a quoted value are part of the line and
    // stay as they are.
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionImportCsv));
    request.AddValue(Protocol::RequestFields::ObjectType, DecimalText(ObjectType));
    // The ids go in selection order, which is the field order of the lines, and are joined by ";"
    // whatever the CSV field separator is.
    request.AddValue(Protocol::RequestFields::Columns, Velmocommons::JoinNumbers(SelectedColumns, U';'));
    request.AddValue(Protocol::RequestFields::CsvFieldSeparator, std::string(1, settings.FieldSeparator));
    request.AddValue(Protocol::RequestFields::CsvDecimalSeparator, std::string(1, settings.DecimalSeparator));
    request.AddValue(Protocol::RequestFields::CsvDateFormat, settings.DateFormat);
    request.AddValue(Protocol::RequestFields::CsvImportMode, DecimalText(settings.ImportMode));
    // The presence of this field is the signal and its value is empty; without headers it is not
    // sent at all.
    if (settings.IncludesHeaders)
        request.AddValue(Protocol::RequestFields::CsvIncludesHeaders, "");
    // The bytes go as read, named by their character set: the server refuses a text that is not valid
    // in it, naming the line, where a conversion here would turn such bytes into U+FFFD unseen.
    request.AddValue(Protocol::RequestFields::CsvCharset, Velmocommons::CodeToCharset(settings.Encoding));
    request.AddValue(Protocol::RequestFields::CsvData, bytes);
    return request;
}

int TCsvExchangeItem::ImportedCount(std::string_view reply)
{
    const std::string count = Velmocommons::AnsiTrimText(reply);
    int value = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
    // The whole trimmed reply must be one non-negative int: " 0 " passes, while "12abc" leaves
    // characters unread, "99999999999" overflows and "-1" fails the sign test.
    if (count.empty() || error != std::errc() || end != count.data() + count.size() || value < 0)
        RaiseInvalidResponse("The import reply is no count of rows: " + count);
    return value;
}

bool TCsvExchangeItem::IsSelectionEmpty() const
{
    return SelectedColumns.empty();
}

void TCsvExchangeItem::SelectColumn(unsigned id)
{
    if (!IsColumnSelected(id))
        SelectedColumns.push_back(id);
}

void TCsvExchangeItem::DeselectColumn(unsigned id)
{
    std::erase(SelectedColumns, id);
}

bool TCsvExchangeItem::IsColumnSelected(unsigned id) const
{
    return std::find(SelectedColumns.begin(), SelectedColumns.end(), id) != SelectedColumns.end();
}

void TCsvExchangeItem::SelectAllColumns()
{
    ClearSelection();
    // PossibleColumns holds each id once, so no duplicate check is needed here. Display order 30,
    // 10, 20 ends up as 10, 20, 30 after the sort.
    for (const unsigned id : PossibleColumns) {
        if (id >= 1 && id <= MaxColumnId)
            SelectedColumns.push_back(id);
    }
    std::sort(SelectedColumns.begin(), SelectedColumns.end());
}

void TCsvExchangeItem::ClearSelection()
{
    SelectedColumns.clear();
}

void TCsvExchangeItem::SelectColumns(const TColsRange& set)
{
    std::vector<unsigned> members;
    set.GetMembers(members);
    // Earlier selections keep their places: 7 selected and the set {3, 7, 9} give 7, 3, 9. Id 0 is
    // skipped.
    for (const unsigned id : members) {
        if (id != 0)
            SelectColumn(id);
    }
}

void TCsvExchangeItem::SetQueryParameters(const std::vector<std::string>& params)
{
    QueryParameters = params;
}

} // namespace Datacore
