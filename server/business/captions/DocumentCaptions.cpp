/*
 * Maps document kinds and JPK invoice types to translation keys and builds captions from them.
 * Both tables use the same shell section and are read through CodeCaption. JpkInvoiceType derives
 * the type from a document's kind, scope and advance mode, and its result is a code that
 * JpkInvoiceTypeAlias can caption.
 */
#include "server/business/captions/DocumentCaptions.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxserver {

namespace {

using enum Protocol::TDocumentKind;
using Protocol::Code;

// A kind without a row here, such as Order or Supply, gets an empty caption, and its title is then
// the bare number.
constexpr TCodeCaption DocumentTypes[] = {
    {Code(Vat), "DOCUMENT_VAT"},
    {Code(VatMp), "DOCUMENT_VAT_MP"},
    {Code(VatRr), "DOCUMENT_VAT_RR"},
    {Code(CorrectingNote), "DOCUMENT_NOTE"},
    {Code(CorrectingInvoice), "DOCUMENT_CRT"},
    {Code(ProForma), "DOCUMENT_PROFORMA"},
    {Code(Receipt), "DOCUMENT_RECEIPT"},
    {Code(Internal), "DOCUMENT_INTERNAL"},
    {Code(Margin), "DOCUMENT_MARGIN"},
    {Code(DailyReport), "DOCUMENT_DAILY"},
    {Code(IncomingPaymentReceipt), "DOCUMENT_KP"},
    {Code(OutgoingPaymentReceipt), "DOCUMENT_KW"},
    {Code(RemittanceForm), "DOCUMENT_REMITTANCE"},
    {Code(Reminder), "DOCUMENT_REMINDER"},
    {Code(Demand), "DOCUMENT_DEMAND"},
    {Code(InterestNote), "DOCUMENT_INTERESTNOTE"},
    {Code(AccountingNote), "DOCUMENT_ACCOUNTINGNOTE"},
    {Code(GoodsDispatchedNote), "DOCUMENT_GDN"},
    {Code(GoodsDispatchedCorrection), "DOCUMENT_GDN_CRT"},
    {Code(GoodsReceivedNote), "DOCUMENT_GRN"},
    {Code(GoodsReceivedCorrection), "DOCUMENT_GRN_CRT"},
};

// Every value that JpkInvoiceType returns has a row here; JpkInvoiceTypePoz has one too, though
// that function does not return it.
constexpr TCodeCaption JpkInvoiceTypes[] = {
    {JpkInvoiceTypeNa, "JPKINVOICETYPE_NA"},
    {JpkInvoiceTypeVat, "JPKINVOICETYPE_VAT"},
    {JpkInvoiceTypeKorekta, "JPKINVOICETYPE_KOREKTA"},
    {JpkInvoiceTypeZal, "JPKINVOICETYPE_ZAL"},
    {JpkInvoiceTypePoz, "JPKINVOICETYPE_POZ"},
};

constexpr std::int64_t ScopeDownPayment = 2;
constexpr std::int64_t ScopeFinalize = 3;
constexpr std::int64_t AdvanceModeFinalizeAsAdvance = 2;

} // namespace

// The tables only view the arrays above, which live as long as the program, so the spans stay
// valid.
const TCaptionTable DocumentTypeCaptions{"DBALIASES", DocumentTypes};
const TCaptionTable JpkInvoiceTypeCaptions{"DBALIASES", JpkInvoiceTypes};

std::string DocumentTypeAlias(Velmocommons::TShellIndex shell, std::int64_t kind)
{
    return CodeCaption(DocumentTypeCaptions, kind, shell);
}

std::string DocumentTitle(Velmocommons::TShellIndex shell, std::int64_t kind, const std::string& number)
{
    const std::string caption = DocumentTypeAlias(shell, kind);
    // The space is added only between two non-empty parts, so a missing caption or number leaves
    // no stray blank.
    return caption.empty() || number.empty() ? caption + number : caption + " " + number;
}

std::string JpkInvoiceTypeAlias(Velmocommons::TShellIndex shell, std::int64_t type)
{
    return CodeCaption(JpkInvoiceTypeCaptions, type, shell);
}

std::int32_t JpkInvoiceType(std::int64_t kind, std::int64_t scope, std::int64_t advanceMode)
{
    if (kind == Code(Vat) || kind == Code(VatMp) || kind == Code(Margin)) {
        // A down payment counts as an advance in every mode, a final document only in mode 2.
        // Scope 3 with mode 2 gives JpkInvoiceTypeZal, scope 3 with mode 0 gives
        // JpkInvoiceTypeVat.
        const bool advance = scope == ScopeDownPayment ||
                             (advanceMode == AdvanceModeFinalizeAsAdvance && scope == ScopeFinalize);
        return advance ? JpkInvoiceTypeZal : JpkInvoiceTypeVat;
    }
    // Scope and advance mode play no part here: a correcting invoice gets JpkInvoiceTypeKorekta,
    // and the remaining kinds, such as a pro forma, get JpkInvoiceTypeNa.
    return kind == Code(CorrectingInvoice) ? JpkInvoiceTypeKorekta : JpkInvoiceTypeNa;
}

} // namespace Gxserver
