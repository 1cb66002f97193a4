#pragma once

#include "client/printouts/invoice/CorrectionTablePlan.h"
#include "client/printouts/invoice/InvoiceCopies.h"
#include "client/printouts/invoice/InvoiceLikeScript.h"
#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
}
namespace Gxdataspace {
class TBasicInvoice;
class TRegularInvoice;
class TRRInvoice;
class TDailyReport;
class TReceipt;
class TMarginInvoice;
class TCrtInvoice;
class TCrtNote;
class TCrtDocument;
class TCrtInvoiceRecordsList;
class TSaleDocument;
class TGrossPricedRecordsList;
} // namespace Gxdataspace

// The layout script of invoices (document types 1 to 10): each language version of the document is
// a run of pages by the copy-caption print mode; a page is the template's upper blocks (title with
// its copy caption, dates, seller, buyer), the items of the document's kind with the VAT and total
// tables, the closing paragraphs (amount in words, payment, exemption, procedures, remarks, the
// KSeF number and QR codes), the order specification and the template's lower blocks (signatures).
//
// The caller sets the document, the print mode, the copy count and the template, calls Make once
// and frees the script; it owns neither the document nor the template. Make writes nothing when
// the sheet is smaller than A5. Texts come from the document language shells, which Make activates
// and leaves for the interface language on every way out. GUI thread; errors of the data model and
// of the QR pictures propagate.
namespace Docoutput {

// What the company's settings decide about invoice printouts.
struct TInvoicePrintOptions
{
    int GuiLanguage = -1;                     // the interface language Make returns to
    bool EnforcePolishHeaders = true;         // titles in Polish beside the document language
    bool EnforcePolishHeadersIfNeeded = true; // ...unless a Polish version is printed anyway
    bool SkipUnspecificDateOfSale = false;    // no sale date when it is the date of issue
    bool PaymentTimingAsDate = false;         // the payment term as its date
    TPartyPrintSettings Parties;              // country lines, the issuer's code, actual issuers
};

// The settings' options; Make returns to the interface language active now.
TInvoicePrintOptions InvoicePrintOptions(const Companysettings::TMySettings& settings);

class TInvoiceScript : public TInvoiceLikeScript
{
public:
    TInvoiceScript(const TSheetSizeSource& sheets, TInvoicePrintOptions options);

    void SetDocument(const Gxdataspace::TBasicInvoice& invoice) { FInvoice = &invoice; }
    // The copy-caption print mode (0-6) and the copies of mode 0.
    void SetPrintMode(int mode) { FPrintMode = mode; }
    void SetCopyCount(int count) { FCopyCount = count; }
    void SetTemplate(const TDocumentTemplate& layout) { FInvoiceTemplate = &layout; }

    void Make(std::vector<std::string>& output) override;
    // False below an A5 sheet; sets the typed views of the document.
    bool MakeSpacing() override;
    std::string GetTitle(int documentType) const override;
    std::string GenerateDocHeader() override;
    std::string GenerateIssuer() override;
    std::string GenerateDateAndPlace() override;
    std::string GenerateRecipient() override;
    std::string GenerateForeText() override { return {}; }
    std::string GenerateAfterText() override { return {}; }
    bool IsCellPrintable(int column, int row) const override;
    bool IsItemPrintable(TDocItemType type) const override;
    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override;
    // The daily report's fixed top block; the template's grid for every other kind.
    void MakeTwoColumnTable() override;
    // An empty line and the template's lower grid; the daily report's drawer signature.
    void MakeTwoColumnTableWithPadding() override;
    void GenerateCurrencyParagraph() override;
    unsigned GetCalculationMode() const override;
    unsigned GetDiscountType() const override;

    // All pages of one language version.
    virtual void GeneratePages();
    virtual void GeneratePage(TCopyCaption caption);
    virtual void GenerateClosingBlocks();
    virtual void GenerateItemsSection(const TRecords& records);
    // The items of a VAT-exempt invoice and of a receipt: no VAT columns.
    virtual void GenerateExemptItemsTable(const TRecords& records);
    virtual void GenerateReceiptItemsTable(const Gxdataspace::TGrossPricedRecordsList& records);
    virtual void GenerateMarginItemsTable();
    virtual void GenerateDailyReportBody();
    virtual void GenerateOrderSpecification();
    virtual void GenerateOrderSpecificationTable();
    virtual void GenerateExemptOrderSpecificationTable();
    virtual void GenerateMarginOrderSpecificationTable();
    virtual void GenerateAmountInWords();
    virtual void GenerateFundBlock();
    virtual void GenerateNilRateAmount();
    // The difference in words and, in the legacy layout, the typed settlement.
    virtual void GenerateCorrectionTotals();
    virtual void GeneratePaymentBlock();
    virtual void GenerateExemptionTitle();
    virtual void GenerateProcedures();
    virtual void GenerateRemarks();
    virtual void GenerateKsefBlock();
    // The charges and deductions with the amount due after them; nothing without any.
    virtual void GenerateSettlements();
    // The down-payment invoices an advance or final invoice settles, when it prints its chain.
    virtual void GeneratePreviouslyIssued();
    // A correction invoice's body: the invoice it refers to, its corrected number and parties, and
    // (when it corrects items) the items before, after and their differences with the totals.
    virtual void GenerateCorrectionLayout(const Gxdataspace::TCrtInvoiceRecordsList& records, bool simplified,
                                          bool exempted, bool margin);
    // A correction note's body: the invoice it refers to, its parties, the incorrect and correct texts.
    virtual void GenerateCorrectionNoteBody();

    // Titles with the Polish text beside the document language's.
    bool UsesPolishHeaders() const;
    bool IsSaleDateOmitted(const Gxdataspace::TSaleDocument& document) const;
    bool IsReportSaleDateOmitted(const Gxdataspace::TDailyReport& report) const;
    // The corrected invoice's sale date is its issue date (with the setting to skip it).
    bool IsCorrectedSaleDateOmitted(const Gxdataspace::TCrtDocument& correction) const;
    // ...or the correction invoice is in the current layout, which prints no sale date.
    bool IsCorrectedSaleDateOmittedForLayout(const Gxdataspace::TCrtInvoice& correction) const;

    // One row, and the columns, of a table without VAT columns (exempt invoices, receipts, margin
    // invoices).
    struct TAmountRow;
    struct TAmountTable;

protected:
    // The corrected invoice's date or period of sale.
    std::string CorrectedSaleDateText(const Gxdataspace::TCrtDocument& correction) const;
    // The correction invoice's items table, left open, and the totals that close it.
    void GenerateCorrectionItemsTable(const Gxdataspace::TCrtInvoiceRecordsList& records,
                                      TCorrectionTableParams& table);
    void GenerateCorrectionSummary(const Gxdataspace::TCrtInvoiceRecordsList& records,
                                   const TCorrectionTableParams& table);
    // The text of a key of the kind's section with up to four arguments, not escaped.
    std::string KindText(const char* key, const std::vector<std::string>& args = {}) const;
    // The same from a named section.
    static std::string SectionText(const std::string& section, const char* key,
                                   const std::vector<std::string>& args = {});
    // Paragraphs: plain, and in the outer header font.
    void AppendParagraph(const std::string& text);
    void AppendEmphasised(const std::string& text);
    void WriteAmountsTable(const TAmountTable& table, const std::vector<TAmountRow>& rows,
                           Velmocommons::Currency total, Velmocommons::Currency recalculatedTotal);
    // An amount in the items currency with, when both currencies print, its recalculated second line.
    std::string AmountWithRecalculation(Velmocommons::Currency amount, Velmocommons::Currency recalculated,
                                        unsigned decimals = 2) const;
    // The start of a caption row and of an item row.
    std::string HeaderRowStart() const;
    std::string ItemRowStart() const;
    int DocumentKind() const;
    // A correction of a farmer's (VAT RR) invoice: its parties under the farmer's captions.
    bool CorrectsFarmerInvoice() const;

    TInvoicePrintOptions FOptions;
    const Gxdataspace::TBasicInvoice* FInvoice = nullptr;
    const TDocumentTemplate* FInvoiceTemplate = nullptr;
    int FPrintMode = 0;
    int FCopyCount = 1;
    int FActiveLanguage = 0; // the document language being written
    TCopyCaption FCopyCaption = ccOriginal;
    const Gxdataspace::TRegularInvoice* FRegularInvoice = nullptr;
    const Gxdataspace::TRRInvoice* FRRInvoice = nullptr;
    const Gxdataspace::TDailyReport* FDailyReport = nullptr;
    const Gxdataspace::TReceipt* FReceipt = nullptr;
    const Gxdataspace::TMarginInvoice* FMarginInvoice = nullptr;
    const Gxdataspace::TCrtInvoice* FCrtInvoice = nullptr;
    const Gxdataspace::TCrtNote* FCrtNote = nullptr;
    const Gxdataspace::TSaleDocument* FSaleDocument = nullptr;
};

// Appends line to text after CR LF, or makes it the text when that is empty.
void AppendLine(std::string& text, const std::string& line);

} // namespace Docoutput
