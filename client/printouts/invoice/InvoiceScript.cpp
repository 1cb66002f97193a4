/*
 * Builds one document as renderer markup lines: a header, the pages of the first language, then
 * optionally a page break and the pages of a second language, and a footer. Make drives
 * everything: it checks the input and casts the document to its concrete types through
 * MakeSpacing, activates the language, then lets GeneratePages call GeneratePage for the copies to
 * print. GeneratePage writes the title and parties, the item section that suits the document kind,
 * the closing blocks and the signatures. The methods share the output pointer, the current copy
 * caption and the cast pointers, so the page methods rely on Make having set these first. Texts
 * are looked up in whichever language is active when a method runs.
 */
#include "client/printouts/invoice/InvoiceScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/invoice/TableCells.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "client/render/scripts/PageDimensions.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cmath>
#include <iterator>

namespace Docoutput {

using TableCells::CaptionCell;
using TableCells::Cell;
using TableCells::Number;

namespace {

using Velmocommons::Currency;

std::string Trimmed(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text);
}

bool IsBlank(const std::string& text)
{
    return Trimmed(text).empty();
}

// The four arguments of a shell text.
std::string WithArgs(const std::string& section, const char* key, const std::vector<std::string>& args)
{
    // Without arguments the text is fetched by the plain lookup, so no substitution is attempted
    // on it.
    if (args.empty()) {
        return Velmocommons::GTL_LngStrW(section, key);
    }
    // Positions past the end of args become empty views: with two arguments, at(2) and at(3) are
    // empty. The views point into args, which therefore has to live until the lookup returns.
    auto at = [&](std::size_t i) { return i < args.size() ? std::string_view(args[i]) : std::string_view(); };
    return Velmocommons::GTL_LngStrW(section, key, Velmocommons::GTL_StrArgsW(at(0), at(1), at(2), at(3)),
                                     int(args.size()));
}

long long Day(Velmocommons::TDateTime value)
{
    return (long long)std::floor(value);
}

// Returns null for ccNone whatever the duplicate flag says, so the caller must test the result
// before looking the text up. Values without a case of their own take the combined original and
// copy caption.
const char* CopyCaptionKey(TCopyCaption caption, bool duplicate)
{
    switch (caption) {
    case ccOriginal:
        return duplicate ? "OriginalDup" : "Original";
    case ccCopy:
        return duplicate ? "CopyDup" : "Copy";
    case ccNone:
        return nullptr;
    default:
        return duplicate ? "OriginalCopyDup" : "OriginalCopy";
    }
}

} // namespace

// Joins with a line break only when text already holds something, so a block never starts with an
// empty line. Appending an empty line to a non-empty text still adds the break.
void AppendLine(std::string& text, const std::string& line)
{
    text = text.empty() ? line : text + "\r\n" + line;
}

// Copies the settings the script needs into a plain options value, so the script itself doesn't
// hold on to the settings object.
TInvoicePrintOptions InvoicePrintOptions(const Companysettings::TMySettings& settings)
{
    TInvoicePrintOptions options;
    // Make returns to the interface language shown now; the stored choice may be unset (-1).
    const Velmocommons::TLanguageRecord* shown = Velmocommons::GUILanguages().GetActive();
    options.GuiLanguage = shown != nullptr ? shown->Code() : settings.GUILanguage;
    options.EnforcePolishHeaders = settings.EnforcePolishHeaders;
    options.EnforcePolishHeadersIfNeeded = settings.EnforcePolishHeadersIfNeeded;
    options.SkipUnspecificDateOfSale = settings.SkipUnspecificDateOfSale;
    options.PaymentTimingAsDate = settings.PaymentTimingAsDate;
    options.Parties = PartyPrintSettings(settings);
    return options;
}

// The party settings are handed on at construction, before Make can build its first party block.
TInvoiceScript::TInvoiceScript(const TSheetSizeSource& sheets, TInvoicePrintOptions options)
    : TInvoiceLikeScript(sheets), FOptions(options)
{
    SetPartyPrintSettings(FOptions.Parties);
}

// Gives 0 when no document is set. That number has no section in GetTitle, which answers it with
// an empty string.
int TInvoiceScript::DocumentKind() const
{
    return FInvoice == nullptr ? 0 : int(FInvoice->Header<"document_type">().GetValue());
}

// Looks the key up in the section of the current document kind; use SectionText when the section
// is fixed or belongs to another kind.
std::string TInvoiceScript::KindText(const char* key, const std::vector<std::string>& args) const
{
    return WithArgs(TextSection(), key, args);
}

std::string TInvoiceScript::SectionText(const std::string& section, const char* key,
                                        const std::vector<std::string>& args)
{
    return WithArgs(section, key, args);
}

// Takes plain text, not markup, because the text is escaped here. The margin field is a ready-made
// attribute and goes into the tag as it stands.
void TInvoiceScript::AppendParagraph(const std::string& text)
{
    FOutput->push_back("<p transparent=\"on\" " + FParagraphMarginBottom + ">" + StrForRender(text) + "</p>");
}

void TInvoiceScript::AppendEmphasised(const std::string& text)
{
    FOutput->push_back("<p transparent=\"on\" " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       StrForRender(text) + "</p>");
}

// When MakeSpacing refuses, the method returns before output is cleared, so the caller's vector
// keeps its earlier contents. After a successful run the vector has been replaced completely.
void TInvoiceScript::Make(std::vector<std::string>& output)
{
    // Both are set before MakeSpacing and the table code run, since the base class works through
    // these fields and not through the invoice-specific ones.
    FTemplate = FInvoiceTemplate;
    FDocument = FInvoice;
    if (!MakeSpacing()) {
        return;
    }
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = FInvoice->Header<"serial_no">().GetValue();
    // The guard is given the interface language to go back to and lives until the end of the
    // method, so header, pages and footer are all produced under it.
    TDocumentLanguageGuard language(FOptions.GuiLanguage);
    FActiveLanguage = int(FInvoice->Header<"language">().GetValue());
    language.Activate(FActiveLanguage);
    GenerateHeader();
    GeneratePages();
    // The second language repeats all the pages and not just the texts: with two copies the order
    // is both copies in the first language, a break, then both in the second. The header is
    // written once under the first language, and the footer under whichever language was activated
    // last.
    if (FInvoice->Header<"use_language_2">().GetValue()) {
        FOutput->push_back("<pagebreak />");
        // The field and the guard have to change together, so that code reading the active
        // language agrees with the texts being looked up.
        FActiveLanguage = int(FInvoice->Header<"language_2">().GetValue());
        language.Activate(FActiveLanguage);
        GeneratePages();
    }
    GenerateFooter();
}

// Also the point where the document's concrete type is found out. A false result makes Make stop
// without writing anything.
bool TInvoiceScript::MakeSpacing()
{
    if (FInvoice == nullptr || FInvoiceTemplate == nullptr || !IsPaperA5(FSheets)) {
        return false;
    }
    // Each cast gives null when the document is not of that type, and later code tests these
    // pointers to choose its branch. Several may be set at once, as with an RR invoice that is
    // also a sale document. They are refreshed on each run, so none is left over from a previous
    // document, and they don't own it.
    FRegularInvoice = dynamic_cast<const Gxdataspace::TRegularInvoice*>(FInvoice);
    FRRInvoice = dynamic_cast<const Gxdataspace::TRRInvoice*>(FInvoice);
    FDailyReport = dynamic_cast<const Gxdataspace::TDailyReport*>(FInvoice);
    FReceipt = dynamic_cast<const Gxdataspace::TReceipt*>(FInvoice);
    FMarginInvoice = dynamic_cast<const Gxdataspace::TMarginInvoice*>(FInvoice);
    FCrtInvoice = dynamic_cast<const Gxdataspace::TCrtInvoice*>(FInvoice);
    FCrtNote = dynamic_cast<const Gxdataspace::TCrtNote*>(FInvoice);
    FSaleDocument = dynamic_cast<const Gxdataspace::TSaleDocument*>(FInvoice);
    return TDesignedDocumentScript::MakeSpacing();
}

// Maps the kind number to its text section, counting from 1: 1 gives "VAT", 3 gives "VATRR" and 10
// gives "DAILYREPORT". Numbers outside 1 to 10 give an empty string. The order of the array must
// follow the kind numbers.
std::string TInvoiceScript::GetTitle(int documentType) const
{
    static const char* const sections[] = {"VAT",      "VATMP",   "VATRR",    "CRTNOTE", "CRTINVOICE",
                                           "PROFORMA", "RECEIPT", "INTERNAL", "MARGIN",  "DAILYREPORT"};
    return documentType >= 1 && documentType <= 10 ? sections[documentType - 1] : "";
}

// Language 0 counts as Polish. With both options on, a document in language 3 alone gives true,
// while one in language 3 with language 0 as its enabled second language gives false, because
// Polish is printed anyway. With only the first option on, the result is true for any language.
bool TInvoiceScript::UsesPolishHeaders() const
{
    if (!FOptions.EnforcePolishHeaders) {
        return false;
    }
    // The second language counts only while its flag is on; a stored language_2 of 0 means nothing
    // otherwise.
    const bool polishPrinted =
        FInvoice->Header<"language">().GetValue() == 0 ||
        (FInvoice->Header<"use_language_2">().GetValue() && FInvoice->Header<"language_2">().GetValue() == 0);
    return !(FOptions.EnforcePolishHeadersIfNeeded && polishPrinted);
}

// The sale date is left out only if the option is on, it falls on the day of issue, and the sale
// is neither continuous nor periodical. Document type 3 keeps its date in any case. Missing sale
// data gives false, so callers still have to check for it themselves.
bool TInvoiceScript::IsSaleDateOmitted(const Gxdataspace::TSaleDocument& document) const
{
    const Gxdataspace::TSaleDocumentData* sale = document.GetSaleDocumentData();
    return FOptions.SkipUnspecificDateOfSale && sale != nullptr &&
           Day(sale->Prop<"date_of_sale">().GetValue()) ==
               Day(document.Header<"date_of_issue">().GetValue()) &&
           !sale->Prop<"continuous_sale">().GetValue() && !sale->Prop<"periodical_sale">().GetValue() &&
           document.Header<"document_type">().GetValue() != 3;
}

// A report without a sale date property gives false, meaning "not omitted", so a caller must test
// the property again before reading it.
bool TInvoiceScript::IsReportSaleDateOmitted(const Gxdataspace::TDailyReport& report) const
{
    return FOptions.SkipUnspecificDateOfSale && report.GetDateOfSaleProperty() != nullptr &&
           Day(report.GetDateOfSaleProperty()->GetValue()) ==
               Day(report.Header<"date_of_issue">().GetValue());
}

// Stacks the title lines in one text element: heading, margin procedure, reverse charge, split
// payment and copy caption. It reads FCopyCaption, so the caption must be set before the title is
// built.
std::string TInvoiceScript::GenerateDocHeader()
{
    const auto kind = static_cast<Protocol::TDocumentKind>(DocumentKind());
    std::string key = "Header";
    // VatMp documents issued on or after 1 January 2013 take the "HeaderCash" text; those issued
    // up to 31 December 2012 keep "Header". The date is a valid constant, so the dereference
    // always has a value.
    if (kind == Protocol::TDocumentKind::VatMp && Day(FInvoice->Header<"date_of_issue">().GetValue()) >=
                                                      Day(*Velmocommons::TryEncodeDate(2013, 1, 1))) {
        key = "HeaderCash";
    }
    // The suffix applies to the heading, procedure, reverse charge and split payment keys alike,
    // so a new key used here needs both a plain and a "2" variant in the language texts.
    const std::string suffix = UsesPolishHeaders() ? "" : "2";
    const std::string serial = FInvoice->Header<"serial_no">().GetValue();
    // The serial number fills all four argument places, so a text may refer to it through any of
    // them.
    std::string text = KindText((key + suffix).c_str(), {serial, serial, serial, serial});
    // A margin invoice names its procedure under the title, in the words the VAT act prescribes;
    // the legacy margin (0) has none.
    if (FMarginInvoice != nullptr && FMarginInvoice->GetMarginInvoiceData() != nullptr) {
        static const char* const procedures[] = {nullptr, "ProcedureTravelAgencies", "ProcedureUsedGoods",
                                                 "ProcedureWorksOfArt", "ProcedureCollectorsItems"};
        const unsigned procedure = FMarginInvoice->GetMarginInvoiceData()->Prop<"procedure">().GetValue();
        // The bound check comes first, as the stored number is used as an index. Procedure 2 adds
        // the "ProcedureUsedGoods" line, while 0 and anything from 5 up add nothing.
        if (procedure < std::size(procedures) && procedures[procedure] != nullptr) {
            AppendLine(text, KindText((procedures[procedure] + suffix).c_str()));
        }
    }
    const Gxdataspace::TDocumentType type = Protocol::Code(kind);
    // Invoice data may be absent, and the flags can be read only when it is there. A flag by
    // itself is not enough: the document type must also allow the annotation.
    if (FInvoice->GetBasicInvoiceData() != nullptr) {
        if (FInvoice->InvoiceData<"reverse_charge">().GetValue() &&
            Gxdataspace::DocumentTypeAllowsReverseCharge(type)) {
            AppendLine(text, KindText(("ReverseCharge" + suffix).c_str()));
        }
        if (FInvoice->InvoiceData<"split_payment">().GetValue() &&
            Gxdataspace::DocumentTypeAllowsSplitPayment(type)) {
            AppendLine(text, KindText(("SplitPayment" + suffix).c_str()));
        }
    }
    if (kind != Protocol::TDocumentKind::DailyReport) {
        const char* caption = CopyCaptionKey(FCopyCaption, FInvoice->Header<"duplicate">().GetValue());
        // An empty caption still takes its line, so that every page's title is as high.
        text += "\r\n" + (caption == nullptr ? std::string() : Velmocommons::GTL_LngStrW("Commons", caption));
    }
    return "<text fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + ">" +
           StrForRender(text) + "</text>";
}

// Builds the block of dates, agreement and place as lines of one text, then trims and escapes it
// as a whole.
std::string TInvoiceScript::GenerateDateAndPlace()
{
    using enum Protocol::TDocumentKind;
    const auto kind = static_cast<Protocol::TDocumentKind>(DocumentKind());
    std::string text;
    // A duplicate shows its own date and the original date of issue; any other document shows the
    // date of issue alone.
    if (FInvoice->Header<"duplicate">().GetValue()) {
        AppendLine(text, Velmocommons::GTL_LngStrW(
                             "Commons", "DuplicateDate",
                             Velmocommons::DateToLongText(FInvoice->Header<"duplicate_date">().GetValue())));
        AppendLine(text, Velmocommons::GTL_LngStrW(
                             "Commons", "OriginalDate",
                             Velmocommons::DateToLongText(FInvoice->Header<"date_of_issue">().GetValue())));
    } else {
        AppendLine(text, Velmocommons::GTL_LngStrW(
                             "Commons", "IssueDate",
                             Velmocommons::DateToLongText(FInvoice->Header<"date_of_issue">().GetValue())));
    }
    const bool correctionOrReceipt = kind == CorrectingNote || kind == CorrectingInvoice || kind == Receipt;
    // Both flags are needed: an exempt invoice without the legacy flag still prints its sale date.
    const bool legacyExempt = FInvoice->GetBasicInvoiceData() != nullptr &&
                              FInvoice->InvoiceData<"exempted">().GetValue() &&
                              FInvoice->InvoiceData<"legacy_exempted_dates">().GetValue();
    const Gxdataspace::TSaleDocumentData* sale =
        FSaleDocument == nullptr ? nullptr : FSaleDocument->GetSaleDocumentData();
    if (!correctionOrReceipt && !legacyExempt && sale != nullptr && !IsSaleDateOmitted(*FSaleDocument)) {
        // A periodical sale wins over a continuous one: it prints a start and an end date, whereas
        // the other branch prints one date and passes the continuous flag to the formatter.
        if (sale->Prop<"periodical_sale">().GetValue()) {
            AppendLine(text,
                       KindText("TransactionPeriod",
                                {Velmocommons::DateToLongText(sale->Prop<"date_of_sale">().GetValue()),
                                 Velmocommons::DateToLongText(sale->Prop<"date_of_sale_end">().GetValue())}));
        } else {
            AppendLine(text,
                       KindText("TransactionDate",
                                {Velmocommons::DateToLongText(sale->Prop<"date_of_sale">().GetValue(),
                                                              sale->Prop<"continuous_sale">().GetValue())}));
        }
    }
    // Leaves an empty line before the agreement and place: "date" becomes "date", a break, another
    // break, then the agreement. If neither follows, the trimming at the end removes the spare
    // break.
    if (!correctionOrReceipt) {
        text += "\r\n";
    }
    const std::string agreement = FInvoice->Header<"agreement">().GetValue();
    if (!agreement.empty() && kind != CorrectingNote && kind != CorrectingInvoice && kind != Internal) {
        AppendLine(text, KindText("Agreement", {agreement}));
    }
    const std::string place = FInvoice->Header<"place_of_issue">().GetValue();
    if (!IsBlank(place)) {
        AppendLine(text, Velmocommons::GTL_LngStrW("Commons", "IssuePlace", place));
    }
    return "<text>" + StrForRender(Trimmed(text)) + "</text>";
}

// Type 3 is the same number that GetTitle maps to "VATRR". The data is checked first because the
// corrected document's fields are read through it.
bool TInvoiceScript::CorrectsFarmerInvoice() const
{
    return FCrtInvoice != nullptr && FCrtInvoice->GetCrtDocumentData() != nullptr &&
           FCrtInvoice->Corrected<"ci_type">().GetValue() == 3;
}

// Finds the drawing party by document type. On an RR invoice the purchaser draws the document, so
// the roles are the reverse of an ordinary sale.
std::string TInvoiceScript::GenerateIssuer()
{
    std::string details;
    if (FCrtInvoice != nullptr) {
        details = DrawerBlockText(*FCrtInvoice, FCountries);
    } else {
        // The RR test must come before the sale document test: an RR invoice can be a sale
        // document as well, and would otherwise show its seller as the drawer.
        const Gxdataspace::TCustomer* party = FRRInvoice != nullptr      ? FRRInvoice->GetPurchaser()
                                              : FSaleDocument != nullptr ? FSaleDocument->GetSeller()
                                                                         : FInvoice->GetIssuer();
        // With no party the details stay empty, but the captioned block is still produced, along
        // with any further parties.
        if (party != nullptr) {
            const TPartyBlockContext context = PartyBlockContext(*party, *FInvoice);
            details = FRRInvoice != nullptr ? PartyBlocksTextEx(*party, context, FCountries)
                                            : PartyBlocksText(*party, context, FCountries);
        }
    }
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdAndAuthorizedParties(others);
    return PartyMarkup(KindText(CorrectsFarmerInvoice() ? "DrawerRR" : "Drawer"), Trimmed(details), others);
}

// The counterpart of GenerateIssuer, with the same order of tests: here an RR invoice shows its
// seller, and other sales show their purchaser.
std::string TInvoiceScript::GenerateRecipient()
{
    std::string details;
    if (FCrtInvoice != nullptr) {
        details = RecipientBlockText(*FCrtInvoice, FCountries);
    } else {
        const Gxdataspace::TCustomer* party = FRRInvoice != nullptr      ? FRRInvoice->GetSeller()
                                              : FSaleDocument != nullptr ? FSaleDocument->GetPurchaser()
                                                                         : FInvoice->GetRecipient();
        if (party != nullptr) {
            const TPartyBlockContext context = PartyBlockContext(*party, *FInvoice);
            details = FRRInvoice != nullptr ? DrawerContactsText(*party, context, FCountries)
                                            : PartyBlocksTextEx(*party, context, FCountries);
        }
    }
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdParties(others);
    return PartyMarkup(KindText(CorrectsFarmerInvoice() ? "RecipientRR" : "Recipient"), Trimmed(details),
                       others);
}

// Only two kinds of cell can be held back: a logo that is missing from the template or switched
// off there, and the recipient when the document leaves it undefined.
bool TInvoiceScript::IsCellPrintable(int column, int row) const
{
    const TDocItemType type = FTemplate->GetMatrix(column, row);
    if (type == diLogo) {
        const TDocumentTemplateItem* logo = FTemplate->FindItem(diLogo);
        return logo != nullptr && logo->Print;
    }
    return !(type == diRecipient && FInvoice->Header<"undefined_recipient">().GetValue());
}

bool TInvoiceScript::IsItemPrintable(TDocItemType type) const
{
    using enum Protocol::TDocumentKind;
    const auto kind = static_cast<Protocol::TDocumentKind>(DocumentKind());
    // An item missing from the template counts as switched off.
    auto prints = [&](TDocItemType block) {
        const TDocumentTemplateItem* item = FTemplate->FindItem(block);
        return item != nullptr && item->Print;
    };
    if (type == diNone || (kind == Internal && type == diRecipientSignature)) {
        return false;
    }
    // RR invoices and receipts keep the issuer's signature even when the template turns it off.
    // For example, with the item off a Vat document gets false here and a Receipt goes on to true.
    if (type == diIssuerSignature && !prints(diIssuerSignature) && kind != VatRr && kind != Receipt) {
        return false;
    }
    // The recipient's signature follows the template too, except on correcting and RR invoices,
    // where it is always kept. Other item types reach this line and give true.
    return !(type == diRecipientSignature && !prints(diRecipientSignature) && kind != CorrectingInvoice &&
             kind != VatRr);
}

namespace {

// The line under a signature, at top mm in its cell.
std::string SignatureLine(const std::string& color, const std::string& align, unsigned width, int top)
{
    // Width and top are in millimetres. The line is positioned absolutely within its cell, so the
    // cell needs an explicit height that leaves room for it.
    const std::string w = std::to_string(width) + "mm";
    return "<div position=\"absolute\" top=\"" + std::to_string(top) +
           "mm\" height=\"1mm\"><line pencolor=\"" + color + "\" align=\"" + align + "\" width=\"" + w +
           "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + w + "\" y2=\"0mm\" /></div>";
}

// Ends with the closing table tag, so the caller must have opened exactly one table and closed its
// previous row; a further row cannot be added afterwards.
std::string SignatureCaption(const std::string& caption, const std::string& align, unsigned width)
{
    return "<trow><tcell><text textalign=\"center\" width=\"" + std::to_string(width) + "mm\" align=\"" +
           align + "\">" + StrForRender(caption) + "</text></tcell></trow></table>";
}

} // namespace

std::string TInvoiceScript::GenerateIssuerSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diIssuerSignature);
    const TAlignment alignment = block != nullptr ? block->Align : TAlignment::taLeftJustify;
    // An image takes the place of both the line and the caption. Negative sizes are raised to 0
    // before the conversion to unsigned, where -1 would otherwise turn into a huge width.
    if (block != nullptr && block->PrintAsImage) {
        return MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                         unsigned(std::max(0, block->Image.Height)), block->Image.Quality, alignment);
    }
    const std::string align = AlignmentToRenderStr(alignment);
    // The line sits 1 mm above the bottom of the cell, at 25 mm for RR invoices and 20 mm for the
    // rest. GenerateRecipientSignature uses the same two positions, so change them together to
    // keep the two lines level.
    const int height = DocumentKind() == Protocol::Code(Protocol::TDocumentKind::VatRr) ? 26 : 21;
    return "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"" + std::to_string(height) +
           "mm\">" +
           SignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines), align, FSignatureWidth,
                         height - 1) +
           "</tcell></trow>" + SignatureCaption(KindText("DrawerSignature"), align, FSignatureWidth);
}

// Differs from the issuer's block in placing a declaration text above the line. It takes only the
// alignment from the template item, falling back to left when there is none.
std::string TInvoiceScript::GenerateRecipientSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diRecipientSignature);
    const std::string align =
        AlignmentToRenderStr(block != nullptr ? block->Align : TAlignment::taLeftJustify);
    const bool farmer = DocumentKind() == Protocol::Code(Protocol::TDocumentKind::VatRr);
    const int line = farmer ? 25 : 20;
    // On RR invoices the declaration is set in the small font, in a cell that is 5 mm taller.
    const int size = farmer ? FSmallFontSize : int(FBaseFontSize);
    return "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"" +
           std::to_string(line + 1) + "mm\"><text width=\"" + std::to_string(FSignatureWidth) +
           "mm\" align=\"" + align + "\" fontsize=\"" + std::to_string(size) + "pt\" >" +
           StrForRender(KindText("RecipientDeclaration")) + "</text>" +
           SignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines), align, FSignatureWidth,
                         line) +
           "</tcell></trow>" + SignatureCaption(KindText("RecipientSignature"), align, FSignatureWidth);
}

// A daily report replaces the two-column layout with one half-width column of three rows: title,
// dates and drawer. Other kinds use the inherited layout.
void TInvoiceScript::MakeTwoColumnTable()
{
    if (DocumentKind() != Protocol::Code(Protocol::TDocumentKind::DailyReport)) {
        TDesignedDocumentScript::MakeTwoColumnTable();
        return;
    }
    FOutput->push_back("<table transparent=\"on\" cellpadding-bottom=\"" +
                       Number(FTemplate->DocumentSpacing().VertSpacing) +
                       "ln\"><columns><col width=\"50%\" /></columns>");
    FOutput->push_back("<trow><tcell>" + GenerateDocHeader() + "</tcell></trow>");
    // The cell stays open over several pushes and is closed after the optional sale date, so
    // whatever is inserted in between ends up inside it.
    FOutput->push_back("<trow><tcell>");
    FOutput->push_back(StrForRender(Velmocommons::GTL_LngStrW(
        "DAILYREPORT", "IssueDate",
        Velmocommons::DateToLongText(FInvoice->Header<"date_of_issue">().GetValue()))));
    // The property is tested again because IsReportSaleDateOmitted also gives false when there is
    // no sale date at all.
    if (FDailyReport != nullptr && !IsReportSaleDateOmitted(*FDailyReport) &&
        FDailyReport->GetDateOfSaleProperty() != nullptr) {
        FOutput->push_back(StrForRender(Velmocommons::GTL_LngStrW(
            "DAILYREPORT", "TransactionDate",
            Velmocommons::DateToLongText(FDailyReport->GetDateOfSaleProperty()->GetValue()))));
    }
    FOutput->push_back("</tcell></trow>");
    std::string issuer;
    if (const Gxdataspace::TCustomer* party = FInvoice->GetIssuer()) {
        issuer = PartyBlocksText(*party, PartyBlockContext(*party, *FInvoice), FCountries);
    }
    FOutput->push_back("<trow><tcell><p " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
                       StrForRender(Velmocommons::GTL_LngStrW("DAILYREPORT", "Drawer")) + "</p><text>" +
                       StrForRender(Trimmed(issuer)) + "</text></tcell></trow>");
    FOutput->push_back("</table>");
}

// A daily report has only the drawer's signature, in the right half beside an empty cell. Other
// kinds get a blank text line and then the inherited table.
void TInvoiceScript::MakeTwoColumnTableWithPadding()
{
    if (DocumentKind() != Protocol::Code(Protocol::TDocumentKind::DailyReport)) {
        FOutput->push_back("<text>\r\n</text>");
        TDesignedDocumentScript::MakeTwoColumnTableWithPadding();
        return;
    }
    // The drawer's caption is escaped like every other signature caption.
    const std::string w = std::to_string(FSignatureWidth) + "mm";
    // The inner table is closed by SignatureCaption, so the closing tags that follow belong to the
    // outer table. The cell is 2.1 cm high with the line at 20 mm, as on the non-RR signatures.
    FOutput->push_back(
        "<table transparent=\"on\" cellpadding-bottom=\"1ln\" cellpadding-top=\"1.0ln\" margin-top=\"" +
        Number(FTemplate->DocumentSpacing().Interline) +
        "ln\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns><trow><tcell></tcell><tcell>"
        "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"2.1cm\">" +
        SignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines), "right", FSignatureWidth,
                      20) +
        "</tcell></trow>" +
        SignatureCaption(Velmocommons::GTL_LngStrW("DAILYREPORT", "DrawerSignature"), "right",
                         FSignatureWidth) +
        "</tcell></trow></table>");
    FOutput->push_back(GenerateTemplateTexts());
}

// Falls back to 1, the net mode, when there is no document or it carries no invoice data.
unsigned TInvoiceScript::GetCalculationMode() const
{
    return FInvoice != nullptr && FInvoice->GetBasicInvoiceData() != nullptr
               ? unsigned(FInvoice->InvoiceData<"calculation_mode">().GetValue())
               : 1;
}

// Falls back to 0, no discount, under the same conditions as the calculation mode.
unsigned TInvoiceScript::GetDiscountType() const
{
    return FInvoice != nullptr && FInvoice->GetBasicInvoiceData() != nullptr
               ? unsigned(FInvoice->InvoiceData<"discount_type">().GetValue())
               : 0;
}

// Daily reports always get this paragraph. Other kinds get it only if the document renders its
// recalculation and the visibility value is 1.
void TInvoiceScript::GenerateCurrencyParagraph()
{
    const bool rendered = FInvoice->RendersCurrencyRecalculation();
    if (DocumentKind() != Protocol::Code(Protocol::TDocumentKind::DailyReport) &&
        (!rendered || FInvoice->Header<"currency_recalc_visibility">().GetValue() != 1)) {
        return;
    }
    // An unknown currency id gives an empty name instead of an error, and the paragraph is still
    // written.
    auto caption = [](std::uint32_t id) {
        const Gxdataspace::TCurrency* currency =
            dynamic_cast<const Gxdataspace::TCurrency*>(Gxdataspace::Currencies().FindById(id));
        return currency == nullptr ? std::string() : currency->Prop<"iso">().GetValue();
    };
    const std::uint32_t base = FInvoice->Header<"base_currency">().GetValue();
    const std::uint32_t recalc = FInvoice->Header<"recalc_currency">().GetValue();
    std::string text;
    if (!FInvoice->IsRecalculatedBetweenCurrencies()) {
        text = WithArgs("Invoice", "Currency", {caption(base)});
    } else {
        const std::string d = std::to_string(FInvoice->Header<"denominator">().GetValue());
        const std::string r = Gxdataspace::FormatCurrencyAmount(
            Currency::FromDouble(FInvoice->Header<"exchange_rate">().GetValue()), 0, false, 4);
        const std::string table = FInvoice->Header<"exchange_rate_table_no">().GetValue();
        // Base currency id 1 selects the texts that begin with PLN and names the other currency;
        // any other base names itself. The ratio turns round as well: with a denominator of 100
        // and a rate text R it reads "R : 100" for id 1 and "100 : R" otherwise.
        const bool home = base == 1;
        const std::string rate = home ? r + " : " + d : d + " : " + r;
        const std::string name = caption(home ? recalc : base);
        // A document without an exchange rate table number uses separate texts that have no place
        // for one.
        if (!table.empty()) {
            text = WithArgs("Invoice", home ? "PLNCurrencyExchangeTbl" : "CurrencyPLNExchangeTbl",
                            {name, rate, table});
        } else {
            text = WithArgs("Invoice", home ? "PLNCurrencyExchangeNoTbl" : "CurrencyPLNExchangeNoTbl",
                            {name, rate});
        }
    }
    FOutput->push_back("<p " + FParagraphMarginBottom + " transparent=\"on\">" + StrForRender(text) + "</p>");
}

void TInvoiceScript::GeneratePages()
{
    // Daily reports use print mode 1 whatever was chosen, and this must be set before the copy
    // captions are worked out from it.
    if (DocumentKind() == Protocol::Code(Protocol::TDocumentKind::DailyReport)) {
        FPrintMode = 1;
    }
    WriteInvoiceCopies(*FOutput, InvoiceCopyCaptions(FPrintMode, FCopyCount, DocumentKind()),
                       [this](TCopyCaption caption) { GeneratePage(caption); });
}

// Writes one copy in a fixed order. A kind without a case, or one whose cast pointer or records
// are missing, still gets its title, closing blocks and signatures, just without items.
void TInvoiceScript::GeneratePage(TCopyCaption caption)
{
    // Has to come before the table, as the title built there prints this caption.
    FCopyCaption = caption;
    MakeTwoColumnTable();
    switch (static_cast<Protocol::TDocumentKind>(DocumentKind())) {
    case Protocol::TDocumentKind::Vat:
    case Protocol::TDocumentKind::VatMp:
    case Protocol::TDocumentKind::ProForma:
    case Protocol::TDocumentKind::Internal:
        if (FRegularInvoice != nullptr && FRegularInvoice->GetRecords() != nullptr) {
            // Exempt documents have an items table of their own, which goes round
            // GenerateItemsSection and so round its currency paragraph and table parameters.
            if (FInvoice->InvoiceData<"exempted">().GetValue()) {
                GenerateExemptItemsTable(*FRegularInvoice->GetRecords());
            } else {
                GenerateItemsSection(*FRegularInvoice->GetRecords());
            }
        }
        break;
    case Protocol::TDocumentKind::VatRr:
        if (FRRInvoice != nullptr && FRRInvoice->GetRecords() != nullptr) {
            GenerateItemsSection(*FRRInvoice->GetRecords());
        }
        break;
    case Protocol::TDocumentKind::Receipt:
        if (FReceipt != nullptr && FReceipt->GetRecords() != nullptr) {
            GenerateReceiptItemsTable(*FReceipt->GetRecords());
        }
        break;
    case Protocol::TDocumentKind::Margin:
        GenerateMarginItemsTable();
        break;
    case Protocol::TDocumentKind::DailyReport:
        GenerateDailyReportBody();
        break;
    case Protocol::TDocumentKind::CorrectingNote:
        if (FCrtNote != nullptr && FCrtNote->GetCrtDocumentData() != nullptr) {
            GenerateCorrectionNoteBody();
        }
        break;
    case Protocol::TDocumentKind::CorrectingInvoice:
        if (FCrtInvoice != nullptr && FCrtInvoice->GetRecords() != nullptr) {
            GenerateCorrectionLayout(*FCrtInvoice->GetRecords(), FInvoice->InvoiceData<"simplified">().GetValue(),
                                     FInvoice->InvoiceData<"exempted">().GetValue(),
                                     FCrtInvoice->IsMarginCorrection());
        }
        break;
    default:
        break;
    }
    GenerateClosingBlocks();
    GenerateOrderSpecification();
    MakeTwoColumnTableWithPadding();
}

// Sale documents and corrections each have their own totals; the blocks after the branch are
// produced for every kind, including those that are neither.
void TInvoiceScript::GenerateClosingBlocks()
{
    if (FSaleDocument != nullptr) {
        bool fund = false;
        if (FRRInvoice != nullptr && FRRInvoice->GetCompensateFundProperty() != nullptr &&
            FRRInvoice->GetCompensateFundProperty()->GetValue()) {
            // The amount is rounded to a whole number before the test: 0.4 becomes 0 and doesn't
            // count, while 0.6 becomes 1 and does.
            fund = std::nearbyint(FRRInvoice->GetFundAmount().ToDouble()) > 0;
        }
        // The fund block stands in place of the amount in words and the settlements; the payment
        // block follows in both cases.
        if (fund) {
            GenerateFundBlock();
        } else {
            GenerateAmountInWords();
            GenerateSettlements();
        }
        if (DocumentKind() == Protocol::Code(Protocol::TDocumentKind::Margin)) {
            GenerateNilRateAmount();
        }
        GeneratePaymentBlock();
    } else if (FCrtInvoice != nullptr) {
        GenerateCorrectionTotals();
    }
    GenerateExemptionTitle();
    GeneratePreviouslyIssued();
    GenerateProcedures();
    GenerateRemarks();
    GenerateKsefBlock();
}

// The common items path for regular and RR invoices. The currency paragraph goes first because it
// must stand above the table.
void TInvoiceScript::GenerateItemsSection(const TRecords& records)
{
    GenerateCurrencyParagraph();
    TRegularRecordsTableParams params;
    // ShowDiscount only permits the column; a document whose discount type is 0 still has none.
    params.ShowRatesSummary = params.ShowDiscount = params.ShowHeaderRow = true;
    params.UseTemplateSpacing = params.StatisticalCaption = true;
    // A request only: GenerateRecordsTable clears it again unless the calculation mode is 2.
    params.Simplified =
        FInvoice->GetBasicInvoiceData() != nullptr && FInvoice->InvoiceData<"simplified">().GetValue();
    GenerateRecordsTable(records, params);
}

} // namespace Docoutput
