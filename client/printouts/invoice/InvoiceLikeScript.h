#pragma once

#include "client/printouts/designed/DesignedDocumentScript.h"
#include "client/printouts/invoice/RecordsTableParams.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicDocument;
class TRegularInvoiceRecordsListBase;
} // namespace Gxdataspace

// The layout script shared by invoices, orders and goods dispatched notes: the items section (the
// items table, the summary by VAT rate and the totals row, as renderer markup lines appended to
// the output) and the texts of VAT settled by the purchaser. In net (1) and gross (2) mode the
// summary is a separate right-aligned table; in mixed mode (3) its rows close the items table.
//
// A kind supplies its calculation mode and discount type, and sets the template and document
// before GenerateRecordsTable. Texts come from the kind's section of the active
// document language shell; amounts are formatted in it. GUI thread; errors of the data model
// propagate.
namespace Docoutput {

class TInvoiceLikeScript : public TDesignedDocumentScript
{
public:
    using TRecords = Gxdataspace::TRegularInvoiceRecordsListBase;

    using TDesignedDocumentScript::TDesignedDocumentScript;

    // The paragraph naming the currency, written by the kind before the items section.
    virtual void GenerateCurrencyParagraph() = 0;
    // The currencies whose ISO codes accompany the amounts, and of the second lines.
    virtual void PrepareCurrencies(const TRecords& list, TRegularRecordsTableParams& params);
    // The table element and its columns; sets the reduced font and the summary widths.
    virtual void GenerateItemsTable(const TRecords& list, TRegularRecordsTableParams& params);
    // The caption row, unless ShowHeaderRow is off.
    virtual void GenerateHeaderRow(const TRecords& list, TRegularRecordsTableParams& params);
    // One row per item not marked deleted, numbered from 1.
    virtual void GenerateItemRow(const TRecords& list, TRegularRecordsTableParams& params);
    // Modes 1 and 2: closes the items table and opens the summary table; the title and captions.
    virtual void GenerateVatTable(const TRecords& list, TRegularRecordsTableParams& params);
    // The rows of all VAT rates, highest first, when the rates summary is shown.
    virtual void GenerateVatTableRow(const TRecords& list, TRegularRecordsTableParams& params);
    // The totals row; closes the table.
    virtual void GenerateTotalSummary(const TRecords& list, TRegularRecordsTableParams& params);
    // The whole items section; clears Simplified unless the mode is 2.
    virtual void GenerateRecordsTable(const TRecords& list, TRegularRecordsTableParams& params);
    // 1 net, 2 gross, 3 mixed.
    virtual unsigned GetCalculationMode() const = 0;
    // 0 no discount; any other value a discount column may be shown.
    virtual unsigned GetDiscountType() const = 0;
    // Turns the leading placeholder of widths into the rest of the columns' width, rescales widths on
    // the columns' scale and drops it; sum becomes the share of the summary. Empty widths: nothing.
    virtual void AlignSummaryColumns(const std::vector<TColumnDescription>& columns,
                                     std::vector<double>& widths, double& sum) const;
    // The document's kind has territoriality and its data says the purchaser settles the VAT.
    virtual bool IsTaxedByCustomer() const;
    // The rate's cell text: "TaxByCustomer" for a sale not subject to VAT settled by the purchaser.
    virtual std::string TaxByCustomerText(double rate) const;
    // The footnote when the purchaser settles the VAT of some item not subject to it; else empty.
    virtual std::string TaxByCustomerNotice() const;

protected:
    bool HasDiscountColumn(const TRegularRecordsTableParams& params) const;
    // The borderless cell of mode 3 under the columns left of the amounts.
    std::string SpacerCell(const TRegularRecordsTableParams& params) const;
    // One summary row: of a rate, or the totals row with an empty rate cell.
    void WriteSummaryRow(const TRecords& list, const TRegularRecordsTableParams& params, double rate,
                         bool total);
    // The escaped text of a key of the kind's section.
    std::string Text(const char* key) const;
};

} // namespace Docoutput
