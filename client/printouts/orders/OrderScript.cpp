/*
 * Writes an order as markup lines in one of four kinds of printout. Make checks its input, sets
 * the state shared by the generators (the output, the metrics, the active language) and has
 * GeneratePage write the page once for each printing language. The overrides supply the blocks,
 * captions and visibility rules for the inherited table code. Two independent choices steer the
 * texts: the kind of printout picks the title, the date caption and which sections appear, while
 * the order's own type picks the captions of parties and signatures. The generators that append
 * lines need the output pointer, so they may run only from within Make.
 */
#include "client/printouts/orders/OrderScript.h"

#include "client/printouts/designed/DocumentLanguageGuard.h"
#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/parties/LanguageFilter.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Docoutput {

namespace {

constexpr const char* Section = "ORDER";
// The order types TypeKey knows. They are compared as whole values, not as bits, so 3 would match
// none of them and get no caption key.
constexpr unsigned ServiceOrder = 1;
constexpr unsigned ManufacturingOrder = 2;
constexpr unsigned CommerceOrder = 4;
// The roles RoleContext writes into a party's context: 1 for the issuer, 2 for the recipient.
constexpr int OrderDrawerRole = 1;
constexpr int OrderRecipientRole = 2;
// The two payment forms that GenerateTerms follows with a maturity line.
constexpr unsigned PaymentInCash = 0;
constexpr unsigned PaymentByTransfer = 1;
// The payment form that prints no payment lines.
constexpr unsigned PaymentNotPrinted = 7;

std::string Trimmed(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text);
}

// Text keys of one kind of printout within the section. They point to string literals, so copies
// stay valid without owning anything.
struct TKindKeys
{
    const char* title;
    const char* date;
};

TKindKeys KeysOf(TOrderPrintoutKind kind)
{
    switch (kind) {
    case TOrderPrintoutKind::Estimate:
        return {"EstimateHeader", "EstimateDate"};
    case TOrderPrintoutKind::Offer:
        return {"OfferHeader", "OfferDate"};
    case TOrderPrintoutKind::Order:
        return {"OrderHeader", "OrderDate"};
    case TOrderPrintoutKind::Specification:
        return {"SpecificationHeader", "SpecificationDate"};
    }
    // Reached just for a value outside the enumeration. The empty title key makes
    // GenerateDocHeader print an empty heading instead of looking a text up.
    return {"", ""};
}

std::string SignatureLine(const std::string& color, const std::string& align, unsigned width)
{
    const std::string w = std::to_string(width) + "mm";
    return "<div position=\"absolute\" top=\"25mm\" height=\"1mm\"><line pencolor=\"" + color + "\" align=\"" +
           align + "\" width=\"" + w + "\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"" + w + "\" y2=\"0mm\" /></div>";
}

} // namespace

TOrderScript::TOrderScript(const TSheetSizeSource& sheets, TOrderPrintOptions options)
    : TInvoiceLikeScript(sheets), FOptions(options)
{
}

// An empty argument counts as none: asking for "Currency" with an empty code is the same lookup as
// asking for "Currency" alone.
std::string TOrderScript::OrderText(const char* key, const std::string& argument) const
{
    return argument.empty() ? Velmocommons::GTL_LngStrW(Section, key)
                            : Velmocommons::GTL_LngStrW(Section, key, argument);
}

// Escapes the text itself, so callers pass it plain; text escaped beforehand would be escaped
// twice.
void TOrderScript::AppendParagraph(const std::string& text)
{
    FOutput->push_back("<p transparent=\"on\" " + FParagraphMarginBottom + ">" + StrForRender(text) + "</p>");
}

// Writes the header, one page in the first language, on request a page break and the same page in
// the second language, and then the footer. The header and footer appear once, however many
// languages are printed. Call it after SetDocument and SetTemplate; the kind is Order unless
// SetKind changes it.
void TOrderScript::Make(std::vector<std::string>& output)
{
    // The inherited code works on its own pointers, so they are set before MakeSpacing or another
    // inherited step runs.
    FTemplate = FOrderTemplate;
    FDocument = FOrder;
    // The conditions are tested from left to right, so MakeSpacing runs only with both an order
    // and a template. On this way out the caller's vector keeps its old content, because it is
    // cleared further down.
    if (FOrder == nullptr || FOrderTemplate == nullptr || !MakeSpacing())
        return;
    output.clear();
    // Points to the caller's vector, so the lines appear there directly and the vector has to
    // outlive the run.
    FOutput = &output;
    SetMetrics();
    FTitle = FOrder->Header<"serial_no">().GetValue();
    TDocumentLanguageGuard language(FOptions.GuiLanguage);
    // The active language is kept in two places: the guard switches the texts that are looked up,
    // and FActiveLanguage tells GenerateItemsSection which language to filter the remarks for.
    // Both have to change together, as they do again before the second page.
    FActiveLanguage = int(FOrder->Header<"language">().GetValue());
    language.Activate(FActiveLanguage);
    GenerateHeader();
    GeneratePage();
    // With first language 0 and second language 1 the output is the header, the page in 0, the
    // break, the page in 1 and the footer.
    if (FOrder->Header<"use_language_2">().GetValue()) {
        FOutput->push_back("<pagebreak />");
        FActiveLanguage = int(FOrder->Header<"language_2">().GetValue());
        language.Activate(FActiveLanguage);
        GeneratePage();
    }
    GenerateFooter();
}

void TOrderScript::GeneratePage()
{
    MakeTwoColumnTable();
    GenerateItemsSection();
    MakeTwoColumnTableWithPadding();
}

// Gives the fixed section name whatever the document type. The printed heading comes from
// GenerateDocHeader.
std::string TOrderScript::GetTitle(int /*documentType*/) const
{
    return Section;
}

// Picks a caption key by the order's type: with the drawer keys, type 2 gives
// "DrawerManufacturing". An unknown type gives an empty key, not null, so callers can pass the
// result on unchecked.
const char* TOrderScript::TypeKey(const char* service, const char* manufacturing, const char* commerce) const
{
    switch (FOrder->GetOrderData()->Prop<"type">().GetValue()) {
    case ServiceOrder:
        return service;
    case ManufacturingOrder:
        return manufacturing;
    case CommerceOrder:
        return commerce;
    default:
        return "";
    }
}

// The serial number is filled into the title text of the kind. An order numbered Z/1/05/09 gets
// the Polish heading "ZAMÓWIENIE nr Z/1/05/09".
std::string TOrderScript::GenerateDocHeader()
{
    const char* key = KeysOf(FKind).title;
    const std::string title = *key == '\0' ? std::string() : OrderText(key, FOrder->Header<"serial_no">().GetValue());
    return "<p fontsize=\"" + std::to_string(FBigFontSize) + "pt\" " + FOuterHeaderTextFont + " " +
           FParagraphMarginBottom + ">" + StrForRender(title) + "</p>";
}

TPartyBlockContext TOrderScript::RoleContext(const Gxdataspace::TCustomer& party, int role) const
{
    // The order names its parties' roles itself: it is no sale document that could tell them.
    TPartyBlockContext context = PartyBlockContext(party, *FOrder);
    context.Role = role;
    return context;
}

// Without an issuer the details stay empty, but the block with its caption and further parties is
// still made.
std::string TOrderScript::GenerateIssuer()
{
    std::string details;
    if (const Gxdataspace::TCustomer* issuer = FOrder->GetIssuer())
        details = PartyBlocksText(*issuer, RoleContext(*issuer, OrderDrawerRole), FCountries);
    std::vector<TThirdPartyScriptParams> others;
    GenerateThirdAndAuthorizedParties(others);
    return PartyMarkup(OrderText(TypeKey("DrawerService", "DrawerManufacturing", "DrawerCommerce")), Trimmed(details),
                       others);
}

// The agreement gets a text element of its own after the date. It is left out when it is empty and
// on a specification.
std::string TOrderScript::GenerateDateAndPlace()
{
    std::string text = "<text>" +
                       StrForRender(OrderText(KeysOf(FKind).date,
                                              Velmocommons::DateToLongText(FOrder->Header<"date_of_issue">().GetValue()))) +
                       "</text>";
    const std::string agreement = FOrder->Header<"agreement">().GetValue();
    if (!agreement.empty() && FKind != TOrderPrintoutKind::Specification)
        text += "<text>" + StrForRender(OrderText("Agreement", agreement)) + "</text>";
    return text;
}

// Unlike GenerateIssuer, it uses the extended party text and collects third parties without
// authorized ones.
std::string TOrderScript::GenerateRecipient()
{
    std::string details;
    if (const Gxdataspace::TCustomer* recipient = FOrder->GetRecipient())
        details = PartyBlocksTextEx(*recipient, RoleContext(*recipient, OrderRecipientRole), FCountries);
    std::vector<TThirdPartyScriptParams> others;
    // A specification goes to production: it names no third parties.
    if (FKind != TOrderPrintoutKind::Specification)
        GenerateThirdParties(others);
    return PartyMarkup(OrderText(TypeKey("RecipientService", "RecipientManufacturing", "RecipientCommerce")),
                       Trimmed(details), others);
}

// Decides for one cell of the template's grid. A logo needs more than its place in the grid: its
// item must exist and be switched on. Types without a case of their own, signatures included, pass
// here; for signatures IsItemPrintable holds the rules.
bool TOrderScript::IsCellPrintable(int column, int row) const
{
    const TDocItemType type = FTemplate->GetMatrix(column, row);
    switch (type) {
    case diNone:
        return false;
    case diLogo: {
        const TDocumentTemplateItem* logo = FTemplate->FindItem(diLogo);
        return logo != nullptr && logo->Print;
    }
    case diRecipient:
        return !FOrder->Header<"undefined_recipient">().GetValue();
    // A specification leaves out the issuer's block, though IsItemPrintable still lets the
    // issuer's signature through.
    case diIssuer:
        return FKind != TOrderPrintoutKind::Specification;
    default:
        return true;
    }
}

bool TOrderScript::IsItemPrintable(TDocItemType type) const
{
    const auto prints = [this](TDocItemType block) {
        const TDocumentTemplateItem* item = FTemplate->FindItem(block);
        return item != nullptr && item->Print;
    };
    if (type == diNone)
        return false;
    if (type == diIssuerSignature)
        return prints(diIssuerSignature);
    // The recipient signs orders and specifications, not estimates or offers, and there has to be
    // a defined recipient. The template's switch can hide the signature but cannot force it past
    // these rules.
    if (type == diRecipientSignature)
        return prints(diRecipientSignature) && !FOrder->Header<"undefined_recipient">().GetValue() &&
               FKind != TOrderPrintoutKind::Estimate && FKind != TOrderPrintoutKind::Offer;
    return true;
}

// Builds two rows: a 26 mm cell with the declaration and the line, and the caption below. Line and
// caption share width and alignment, so the caption stays centred under the line wherever the
// template moves the block. The declaration goes in as finished markup and must already be
// escaped, while the caption is escaped here.
std::string TOrderScript::SignatureTable(TDocItemType block, const std::string& declaration,
                                         const char* captionKey) const
{
    const TDocumentTemplateItem* item = FTemplate->FindItem(block);
    const std::string align = AlignmentToRenderStr(item != nullptr ? item->Align : TAlignment::taLeftJustify);
    const std::string width = std::to_string(FSignatureWidth) + "mm";
    return "<table><columns><col width=\"100%\" /></columns><trow><tcell height=\"26mm\">" + declaration +
           SignatureLine(VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines), align, FSignatureWidth) +
           "</tcell></trow><trow><tcell><text textalign=\"center\" width=\"" + width + "\" align=\"" + align + "\">" +
           StrForRender(OrderText(captionKey)) + "</text></tcell></trow></table>";
}

std::string TOrderScript::GenerateIssuerSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diIssuerSignature);
    const bool specification = FKind == TOrderPrintoutKind::Specification;
    // A picture replaces the whole table, line and caption included. A specification ignores the
    // picture and keeps the table. Negative sizes are raised to 0 before the cast, since -1 would
    // turn into a huge unsigned number.
    if (block != nullptr && block->PrintAsImage && !specification)
        return MakeImage(block->Image.GetPath(), unsigned(std::max(0, block->Image.Width)),
                         unsigned(std::max(0, block->Image.Height)), block->Image.Quality, block->Align);
    return SignatureTable(diIssuerSignature, "",
                          specification ? "DrawerSignatureSpecification"
                                        : TypeKey("DrawerSignatureService", "DrawerSignatureManufacturing",
                                                  "DrawerSignatureCommerce"));
}

std::string TOrderScript::GenerateRecipientSignature()
{
    const TDocumentTemplateItem* block = FTemplate->FindItem(diRecipientSignature);
    const std::string align = AlignmentToRenderStr(block != nullptr ? block->Align : TAlignment::taLeftJustify);
    // Escaped here because SignatureTable inserts it as it stands. The other kinds get an empty
    // text element in the same place.
    const std::string declaration =
        FKind == TOrderPrintoutKind::Order ? StrForRender(OrderText("RecipientDeclarationOrder")) : std::string();
    const bool specification = FKind == TOrderPrintoutKind::Specification;
    return SignatureTable(diRecipientSignature,
                          "<text width=\"" + std::to_string(FSignatureWidth) + "mm\" align=\"" + align +
                              "\" fontsize=\"" + std::to_string(FBaseFontSize) + "pt\" >" + declaration + "</text>",
                          specification ? "RecipientSignatureSpecification"
                                        : TypeKey("RecipientSignatureService", "RecipientSignatureManufacturing",
                                                  "RecipientSignatureCommerce"));
}

void TOrderScript::GenerateCurrencyParagraph()
{
    // The cast gives null both for an id that is not found and for an object of another class. The
    // code is then empty and the paragraph is printed without one.
    const auto* currency = dynamic_cast<const Gxdataspace::TCurrency*>(
        Gxdataspace::Currencies().FindById(FOrder->Header<"base_currency">().GetValue()));
    const std::string code = currency == nullptr ? std::string() : currency->Prop<"iso">().GetValue();
    FOutput->push_back("<p>" + StrForRender(OrderText("Currency", code)) + "</p>");
}

unsigned TOrderScript::GetCalculationMode() const
{
    return FOrder->GetOrderData()->Prop<"calculation_mode">().GetValue();
}

unsigned TOrderScript::GetDiscountType() const
{
    return FOrder->GetOrderData()->Prop<"discount_type">().GetValue();
}

// Writes the middle of the page from top to bottom: the items, the completion date, the terms, the
// reverse-charge notice and the remarks. The order of the calls is the order on paper.
void TOrderScript::GenerateItemsSection()
{
    const Gxdataspace::TOrderData& data = *FOrder->GetOrderData();
    const bool specification = FKind == TOrderPrintoutKind::Specification;
    if (specification) {
        GenerateQuantityTable();
    } else if (FOrder->GetItems() != nullptr) {
        // The currency has to come before the table, since lines are appended as they are made.
        GenerateCurrencyParagraph();
        TRegularRecordsTableParams params;
        params.ShowRatesSummary = params.ShowDiscount = params.ShowHeaderRow = true;
        params.UseTemplateSpacing = params.StatisticalCaption = true;
        GenerateRecordsTable(*FOrder->GetItems(), params);
    }
    // A date of 0 means that none is set, and the line is left out.
    if (const Velmocommons::TDateTime completion = data.Prop<"completion_date">().GetValue(); completion != 0)
        AppendParagraph(OrderText("CompletionDate", Velmocommons::DateToLongText(completion)));
    if (FKind == TOrderPrintoutKind::Offer || FKind == TOrderPrintoutKind::Order)
        GenerateTerms();
    if (!specification) {
        if (const std::string notice = TaxByCustomerNotice(); !notice.empty())
            AppendParagraph(notice);
    }
    // A specification reads its own production remarks, so the remarks meant for the customer do
    // not appear on it.
    const std::string remarks = specification ? data.Prop<"production_remarks">().GetValue()
                                              : FOrder->Header<"remarks">().GetValue();
    if (!remarks.empty())
        AppendParagraph(OrderText(
            "Remarks", FilterTextForDocumentLanguage(int(FOrder->Header<"document_type">().GetValue()), remarks,
                                                     FActiveLanguage)));
}

// Mode 7 or missing terms print nothing. Modes 0 and 1 print the payment form, the maturity and,
// if set, the ownership clause. Another mode, such as 3, prints the form alone.
void TOrderScript::GenerateTerms()
{
    const Gxdataspace::TPaymentTerms* terms = FOrder->GetPaymentTerms();
    if (terms == nullptr)
        return;
    const unsigned mode = terms->Prop<"mode">().GetValue();
    if (mode == PaymentNotPrinted)
        return;
    AppendParagraph(OrderText("ModeOfPayment", Gxdataspace::PaymentFormName(mode)));
    if (mode != PaymentInCash && mode != PaymentByTransfer)
        return;
    // The issue date goes along as the day the term relates to, and the option chooses whether the
    // term is shown as a date.
    AppendParagraph(OrderText("PaymentMaturity",
                              Gxdataspace::PaymentTermToText(*terms, FOrder->Header<"date_of_issue">().GetValue(),
                                                             FOptions.PaymentTimingAsDate)));
    if (FOrder->GetOrderData()->Prop<"delayed_ownership_transfer">().GetValue())
        AppendParagraph(OrderText("DelayedOwnership"));
}

// Lists number, name, unit and quantity without prices. The heading and the rows write four cells
// each, matching the four columns of 5, 75, 10 and 10 %; a new column has to be added in all three
// places.
void TOrderScript::GenerateQuantityTable()
{
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    // The table draws its top and right edges, and the cells their left and bottom ones, so
    // neighbouring cells do not draw the same line twice.
    FOutput->push_back("<table transparent=\"on\" border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                       "cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\" margin-bottom=\"" +
                       Velmocommons::FloatToSqlText(FTemplate->DocumentSpacing().VertSpacing, -1) + "ln\">");
    FOutput->push_back("<columns><col width=\"5%\" textalign=\"center\" /><col width=\"75%\" /><col width=\"10%\" "
                       "textalign=\"center\" /><col width=\"10%\" textalign=\"center\" /></columns>");
    const auto cell = [](const std::string& text) { return "<tcell>" + StrForRender(text) + "</tcell>"; };
    FOutput->push_back("<trow transparent=\"off\" " + FHeaderTextFont + " bcgcolor=\"" +
                       VCLColorToHTMLColorStr(FTemplate->DocumentColors().HeaderBackground) + "\">" +
                       cell(OrderText("Itemno")) + "<tcell textalign=\"center\">" +
                       StrForRender(OrderText("ProductName")) + "</tcell>" + cell(OrderText("Measurement")) +
                       cell(OrderText("Quantity")) + "</trow>");
    const std::string rowStart = "<trow transparent=\"off\" " + FCellTextFont + " bcgcolor=\"" +
                                 VCLColorToHTMLColorStr(FTemplate->DocumentColors().CellBackground) + "\">";
    // Decided once for the whole table, so name, symbol and unit come from the same source, either
    // localized or as entered.
    const bool translated = Gxdataspace::IsSaleInternalOrDispatchDocumentType(
        Gxdataspace::TDocumentType(FOrder->Header<"document_type">().GetValue()));
    // Counts the records visited, not their places in the list, so the printed numbers run on from
    // 1 without gaps when inactive records are passed over.
    int number = 0;
    FOrder->GetItems()->ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
        const Gxdataspace::TProduct& product = *record.GetProduct();
        std::string name = translated ? product.GetLocalizedName() : product.Prop<"name">().GetValue();
        const std::string symbol = translated ? product.GetLocalizedSymbol() : product.Prop<"symbol">().GetValue();
        // A name "Zegar" with the symbol "Z1" prints as "Zegar | Z1"; without a symbol the bar is
        // left out too.
        if (!symbol.empty())
            name += " | " + symbol;
        const std::string unit = translated ? product.GetLocalizedUnitType() : product.Prop<"unit_type">().GetValue();
        FOutput->push_back(rowStart + cell(std::to_string(++number)) + cell(name) + cell(unit) +
                           cell(record.GetQuantityObject()->GetDocumentText()) + "</trow>");
    });
    FOutput->push_back("</table>");
}

} // namespace Docoutput
