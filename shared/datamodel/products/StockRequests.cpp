/*
 * Builds the field-by-field requests of two extended actions, passes them to the sender the caller
 * supplies, and turns single reply lines into values. The request functions return the reply lines
 * unparsed; the caller then gives each line to the matching parser. Names go out Base64-encoded,
 * while the other fields are plain text. Apart from one constant number format, nothing is kept
 * between calls, so what ties a reply line to its name is its position.
 */
#include "shared/datamodel/products/StockRequests.h"

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <string_view>

namespace Gxdataspace {

namespace {

constexpr std::string_view ProductNames = "productnames";
constexpr std::string_view AvailabilityOption = "stocksavailabilityoption";
constexpr std::string_view IncludeAvailability = "stocksincludeavailability";
constexpr std::string_view OrderedMode = "stocksavailabilityordered";
constexpr std::string_view OrderedStartDate = "stocksavailabilityorderedstartdate";
constexpr std::string_view OrderedEndDate = "stocksavailabilityorderedenddate";
constexpr std::string_view SuppliesMode = "stocksavailabilitysupplies";
constexpr std::string_view SuppliesStartDate = "stocksavailabilitysuppliesstartdate";
constexpr std::string_view SuppliesEndDate = "stocksavailabilitysuppliesenddate";

using Protocol::TExtendedAction;

// Numbers on the wire are plain decimal integers, whatever the user's regional settings.
const Velmocommons::TFormatSettings& WireFormat()
{
    // Built once, on the first call, and shared by the later ones.
    static const Velmocommons::TFormatSettings format = [] {
        Velmocommons::TFormatSettings settings;
        // Both separators are set here, so neither depends on what a default-constructed settings
        // object holds.
        settings.decimalSeparator = ".";
        settings.thousandSeparator = "";
        return settings;
    }();
    return format;
}

// Text that is not a number raises here and passes through the parsers, so one malformed integer
// ends the parsing of its line without a partial result.
std::int32_t WireInt(const std::string& text) { return Velmocommons::TextToInt(text, WireFormat()); }

// A new request of the extended action.
Datacore::TRequest StartRequest(TExtendedAction exaction)
{
    Datacore::TRequest request;
    // The action number goes in before the extended one and ahead of the fields the callers add.
    // PriceListTest compares the complete field list in order, so moving a field breaks it.
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(exaction)));
    return request;
}

// One name alone, or each name followed by CR LF.
std::string NamesField(const std::vector<std::string>& names)
{
    std::string text;
    // Order and duplicates are kept, because the reply is matched to the names by position. The
    // last name gets its CR LF too: "a" and "b" become "a", CR LF, "b", CR LF, which encodes to
    // YQ0KYg0K.
    for (const std::string& name : names)
        text += name + "\r\n";
    return Velmocommons::StrConv_Base64Encode(text);
}

// Adds the mode, start and end of one group as three adjacent fields. The group has no switch of
// its own: the caller decides whether it is sent, and a date of 0 is formatted like any other.
void AddDates(Datacore::TRequest& request, std::string_view modeField, std::int32_t mode,
              std::string_view startField, Velmocommons::TDateTime start, std::string_view endField,
              Velmocommons::TDateTime end)
{
    request.AddValue(modeField, std::to_string(mode));
    request.AddValue(startField, Velmocommons::DateToSqlText(start));
    request.AddValue(endField, Velmocommons::DateToSqlText(end));
}

} // namespace

std::vector<std::string> RequestStockInfo(const Datacore::TRequestSender& send,
                                          const std::string& productName, bool includeAvailability)
{
    Datacore::TRequest request = StartRequest(TExtendedAction::GetStockAvailability);
    // The bare name, with no CR LF after it: "a" goes out as YQ==, whereas a list holding just "a"
    // would give YQ0K.
    request.AddValue(ProductNames, Velmocommons::StrConv_Base64Encode(productName));
    // With option 0 neither counting bit is set, so no mode or date fields follow.
    request.AddValue(AvailabilityOption, "0");
    request.AddValue(IncludeAvailability, includeAvailability ? "1" : "0");
    return send(request);
}

std::vector<std::string> RequestStockInfo(const Datacore::TRequestSender& send,
                                          const std::vector<std::string>& productNames,
                                          const TStockAvailabilityOptions& options)
{
    Datacore::TRequest request = StartRequest(TExtendedAction::GetStockAvailability);
    request.AddValue(ProductNames, NamesField(productNames));
    // Here the include flag comes before the option, the reverse of the other two stock requests.
    request.AddValue(IncludeAvailability, options.includeAvailability ? "1" : "0");
    // Without the flag the option, modes and dates are left out altogether, even when the caller
    // filled them in.
    if (options.includeAvailability) {
        request.AddValue(AvailabilityOption, std::to_string(options.availabilityOption));
        // The two bits are tested independently. Option 6 (2 + 4) adds the ordered group and then
        // the supplies group, six more fields; option 4 adds only the supplies group. Other bits
        // travel in the option number but add no fields.
        if (options.availabilityOption & TStockAvailabilityOptions::CountOrdered)
            AddDates(request, OrderedMode, options.orderedMode, OrderedStartDate, options.orderedStartDate,
                     OrderedEndDate, options.orderedEndDate);
        if (options.availabilityOption & TStockAvailabilityOptions::CountPlannedSupplies)
            AddDates(request, SuppliesMode, options.suppliesMode, SuppliesStartDate, options.suppliesStartDate,
                     SuppliesEndDate, options.suppliesEndDate);
    }
    return send(request);
}

std::vector<std::string> RequestStockItemIds(const Datacore::TRequestSender& send,
                                             const std::vector<std::string>& productNames,
                                             bool includeAvailability)
{
    Datacore::TRequest request = StartRequest(TExtendedAction::GetStockAvailability);
    // Same action as RequestStockInfo, and the reply has the same line format; callers that need
    // just the ids can read it with StockItemIdOfLine.
    request.AddValue(ProductNames, NamesField(productNames));
    request.AddValue(AvailabilityOption, "0");
    request.AddValue(IncludeAvailability, includeAvailability ? "1" : "0");
    return send(request);
}

std::vector<std::string> RequestFiscalData(const Datacore::TRequestSender& send,
                                           const std::string& productName)
{
    Datacore::TRequest request = StartRequest(TExtendedAction::FindProductsByName);
    request.AddValue(ProductNames, Velmocommons::StrConv_Base64Encode(productName));
    return send(request);
}

std::vector<std::string> RequestFiscalData(const Datacore::TRequestSender& send,
                                           const std::vector<std::string>& productNames)
{
    // Unlike the stock requests, this one carries nothing but the names.
    Datacore::TRequest request = StartRequest(TExtendedAction::FindProductsByName);
    request.AddValue(ProductNames, NamesField(productNames));
    return send(request);
}

std::optional<TStockReplyLine> ParseStockReplyLine(const std::string& line)
{
    if (Velmocommons::AnsiTrimText(line).empty())
        return std::nullopt;
    std::vector<std::string> fields;
    const int count = Velmocommons::SplitText(U';', line, fields);
    // A lone id such as "7" gives nothing here, and its number is not even converted;
    // StockItemIdOfLine would return 7 for it.
    if (count < 2)
        return std::nullopt;
    TStockReplyLine reply;
    reply.stockItemId = static_cast<std::uint32_t>(WireInt(fields[0]));
    reply.availableQuantity = Velmocommons::SqlTextToFloat(fields[1]);
    // The trim is only for the test: a non-blank unit is stored with its surrounding blanks.
    if (count >= 3 && !Velmocommons::AnsiTrimText(fields[2]).empty())
        reply.unit = fields[2];
    // Price and decimals are taken together, so a four-field line leaves the price unset.
    // "4;1;szt;2;2" gives id 4, quantity 1, unit "szt", price 2 and 2 decimals.
    if (count >= 5) {
        reply.purchasePrice = Velmocommons::Currency::FromDouble(Velmocommons::SqlTextToFloat(fields[3]));
        reply.purchasePriceDecimals = static_cast<std::uint8_t>(WireInt(fields[4]));
    }
    return reply;
}

std::optional<TFiscalReplyLine> ParseFiscalReplyLine(const std::string& line)
{
    std::vector<std::string> fields;
    const int count = Velmocommons::SplitText(U';', line, fields);
    // This also covers blank lines. The first field, the product id, counts towards the three but
    // is never converted, so its content cannot raise.
    if (count < 3)
        return std::nullopt;
    TFiscalReplyLine reply;
    // Any non-zero number means fiscal. "5;1;23" gives true, rate 23 and no fiscal name.
    reply.fiscal = WireInt(fields[1]) != 0;
    reply.vatRate = Velmocommons::SqlTextToFloat(fields[2]);
    // Kept even when blank, unlike the unit of a stock line.
    if (count >= 4)
        reply.fiscalName = fields[3];
    return reply;
}

std::uint32_t StockItemIdOfLine(const std::string& line)
{
    // Blank text must be caught before the conversion, which raises on anything that is not a
    // number.
    if (Velmocommons::AnsiTrimText(line).empty())
        return 0;
    std::vector<std::string> fields;
    Velmocommons::SplitText(U';', line, fields);
    return fields.empty() ? 0 : static_cast<std::uint32_t>(WireInt(fields[0]));
}

} // namespace Gxdataspace
