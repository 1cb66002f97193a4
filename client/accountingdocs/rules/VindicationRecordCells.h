#pragma once

#include "client/accountingdocs/rules/AccountingNoteRecordColumns.h"
#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// The cells the records of reminders and interest notes show and take alike, for either record
// class: the invoice's number (typed only into a row of no invoice, trimmed), the rate (its mode's
// text, typed only in the mode of a rate per row), money with two decimals; and the document's
// rate that a new row starts with. Free of Qt, GUI thread like the data objects.
namespace Clientaccountingdocs {

// The document above a record or its list; null while they belong to none.
Gxdataspace::TVindicationDocument* DocumentOf(const Datacore::TBasicDataObject& object);

template <typename TRecord> std::uint32_t InterestModeOf(const TRecord& record)
{
    const Gxdataspace::TVindicationDocument* document = DocumentOf(record);
    return document != nullptr ? document->GetVindicationData()->template Prop<"interest_mode">().GetValue()
                               : 0;
}

template <typename TRecord> std::string NumberText(const TRecord& record)
{
    return record.template Prop<"document_seq_no">().GetValue();
}

// A linked row keeps its invoice's number.
template <typename TRecord> bool TakeNumber(TRecord& record, const std::string& typed)
{
    if (record.RefersToDocument())
        return false;
    record.template Prop<"document_seq_no">().SetValue(Velmocommons::AnsiTrimText(typed));
    return true;
}

template <typename TRecord> bool NumberTypable(const TRecord& record)
{
    return RecordEditing(record.RefersToDocument(), InterestModeOf(record)).number;
}

template <typename TRecord> std::string RateText(const TRecord& record)
{
    const Gxdataspace::TVindicationDocument* document = DocumentOf(record);
    const double documentRate =
        document != nullptr ? document->GetVindicationData()->template Prop<"interest_rate">().GetValue() : 0;
    return InterestRateCell(InterestModeOf(record), record.template Prop<"interest_rate">().GetValue(),
                            documentRate);
}

template <typename TRecord> bool RateTypable(const TRecord& record)
{
    return RecordEditing(record.RefersToDocument(), InterestModeOf(record)).rate;
}

// A typed rate in the modes that read it; a text that is no rate leaves the row's.
template <typename TRecord> bool TakeRate(TRecord& record, const std::string& typed, bool modeReadsRate)
{
    if (!modeReadsRate)
        return false;
    const std::optional<double> rate = ReadInterestRate(typed);
    if (!rate)
        return false;
    record.template Prop<"interest_rate">().SetValue(*rate);
    return true;
}

// The rate the sort by rate orders by: the row's in the mode of a rate per row, the document's in
// its mode; none in the statutory mode, where nothing moves.
template <typename TRecord> std::optional<double> SortedRate(const TRecord& record)
{
    const Gxdataspace::TVindicationDocument* document = DocumentOf(record);
    const std::uint32_t mode = InterestModeOf(record);
    if (mode == Gxdataspace::InterestModeStatutory)
        return std::nullopt;
    if (mode == Gxdataspace::InterestModeRowRate || document == nullptr)
        return record.template Prop<"interest_rate">().GetValue();
    return document->GetVindicationData()->template Prop<"interest_rate">().GetValue();
}

// A sort key that is a number.
inline std::optional<TRecordSortValue> SortNumber(double number)
{
    return TRecordSortValue{{}, number};
}

// The rate's sort key; none in the statutory mode.
template <typename TRecord> std::optional<TRecordSortValue> RateSortValue(const TRecord& record)
{
    const std::optional<double> rate = SortedRate(record);
    return rate ? SortNumber(*rate) : std::nullopt;
}

template <typename TRecord> std::string InterestText(const TRecord& record)
{
    return RecordAmountText(record.GetInterest());
}

// A row of no invoice whose number is blank and whose amounts are all zero: nothing was typed
// into it, and it is not stored.
bool RowLeftEmpty(bool refersToDocument, const std::string& number,
                  std::initializer_list<Velmocommons::Currency> amounts);

// A new row charges its document's rate until one of its own is typed.
template <typename TRecord>
void ChargeDocumentRate(Datacore::TBasicDataObject& row, const Datacore::TBasicObjectList& rows)
{
    if (const Gxdataspace::TVindicationDocument* document = DocumentOf(rows))
        static_cast<TRecord&>(row).template Prop<"interest_rate">().SetValue(
            document->GetVindicationData()->template Prop<"interest_rate">().GetValue());
}

} // namespace Clientaccountingdocs
