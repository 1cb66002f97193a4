/*
 * Works out the receipts list's commands, number texts and refusals from plain values. The refusal
 * functions return at the first reason that applies, so the order of their tests decides which
 * message the user sees. PadReceiptNumbers changes the result it is given in place.
 */
#include "client/invoicelists/list/FiscalReceiptListRules.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientinvoicelists {

TFiscalReceiptListCommands FiscalReceiptListCommandsOf(int selectedCount, bool inventoryWrite)
{
    const bool one = selectedCount == 1;
    return {one, one, one && inventoryWrite};
}

std::string PaddedReceiptNumber(const std::string& number)
{
    // "42" gets four zeros in front, an empty text becomes six zeros, and "1234567" is not cut.
    constexpr std::size_t Digits = 6;
    return number.size() < Digits ? std::string(Digits - number.size(), '0') + number : number;
}

void PadReceiptNumbers(Datacore::TSelectResult& result)
{
    constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TFiscalReceiptData, "ordinal_number">();
    const int column = result.IndexOfColumn(NumberColumn);
    if (column < 0)
        return;
    for (int index = 0; index < result.GetRecordCount(); ++index) {
        Datacore::TSelectField& field = *result.GetRecord(index)->GetField(column);
        if (field.GetText().size() < 6)
            field.SetText(PaddedReceiptNumber(field.GetText()));
    }
}

TReceiptInvoiceRefusal ReceiptInvoiceRefusal(bool invoiced, bool printed)
{
    if (invoiced)
        return TReceiptInvoiceRefusal::AlreadyInvoiced;
    if (!printed)
        return TReceiptInvoiceRefusal::NotPrinted;
    return TReceiptInvoiceRefusal::None;
}

// With one stock row and both attached and stocksUpdated true, the answer is
// ErrorGDNAlreadyExists.
const char* ReceiptGdnRefusalKey(const TReceiptGdnFacts& facts)
{
    if (facts.invoiced)
        return "ErrorReceiptInvoiceAssociated";
    if (facts.stockRecords == 0)
        return "ErrorNoStockManagedProducts";
    if (facts.attached)
        return "ErrorGDNAlreadyExists";
    if (facts.stocksUpdated)
        return "ErrorStocksAlreadyUpdated";
    return nullptr;
}

} // namespace Clientinvoicelists
