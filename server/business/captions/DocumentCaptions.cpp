#include "server/business/captions/DocumentCaptions.h"

namespace Gxserver {

namespace {

constexpr TCodeCaption DocumentTypes[] = {
    {1, "DOCUMENT_VAT"},
    {2, "DOCUMENT_VAT_MP"},
    {3, "DOCUMENT_VAT_RR"},
    {4, "DOCUMENT_NOTE"},
    {5, "DOCUMENT_CRT"},
    {6, "DOCUMENT_PROFORMA"},
    {7, "DOCUMENT_RECEIPT"},
    {8, "DOCUMENT_INTERNAL"},
    {9, "DOCUMENT_MARGIN"},
    {10, "DOCUMENT_DAILY"},
    {11, "DOCUMENT_KP"},
    {12, "DOCUMENT_KW"},
    {13, "DOCUMENT_REMITTANCE"},
    {14, "DOCUMENT_REMINDER"},
    {15, "DOCUMENT_DEMAND"},
    {16, "DOCUMENT_INTERESTNOTE"},
    {17, "DOCUMENT_ACCOUNTINGNOTE"},
    {18, "DOCUMENT_GDN"},
    {19, "DOCUMENT_GDN_CRT"},
    {20, "DOCUMENT_GRN"},
    {21, "DOCUMENT_GRN_CRT"},
};

constexpr TCodeCaption JpkInvoiceTypes[] = {
    {JpkInvoiceTypeNa, "JPKINVOICETYPE_NA"},
    {JpkInvoiceTypeVat, "JPKINVOICETYPE_VAT"},
    {JpkInvoiceTypeKorekta, "JPKINVOICETYPE_KOREKTA"},
    {JpkInvoiceTypeZal, "JPKINVOICETYPE_ZAL"},
    {JpkInvoiceTypePoz, "JPKINVOICETYPE_POZ"},
};

constexpr std::int64_t KindVat = 1;
constexpr std::int64_t KindVatMp = 2;
constexpr std::int64_t KindCorrectingInvoice = 5;
constexpr std::int64_t KindMargin = 9;
constexpr std::int64_t ScopeDownPayment = 2;
constexpr std::int64_t ScopeFinalize = 3;
constexpr std::int64_t AdvanceModeFinalizeAsAdvance = 2;

} // namespace

const TCaptionTable DocumentTypeCaptions{"DBALIASES", DocumentTypes};
const TCaptionTable JpkInvoiceTypeCaptions{"DBALIASES", JpkInvoiceTypes};

std::string DocumentTypeAlias(Velmocommons::TShellIndex shell, std::int64_t kind)
{
    return CodeCaption(DocumentTypeCaptions, kind, shell);
}

std::string JpkInvoiceTypeAlias(Velmocommons::TShellIndex shell, std::int64_t type)
{
    return CodeCaption(JpkInvoiceTypeCaptions, type, shell);
}

std::int32_t JpkInvoiceType(std::int64_t kind, std::int64_t scope, std::int64_t advanceMode)
{
    if (kind == KindVat || kind == KindVatMp || kind == KindMargin) {
        const bool advance = scope == ScopeDownPayment ||
                             (advanceMode == AdvanceModeFinalizeAsAdvance && scope == ScopeFinalize);
        return advance ? JpkInvoiceTypeZal : JpkInvoiceTypeVat;
    }
    return kind == KindCorrectingInvoice ? JpkInvoiceTypeKorekta : JpkInvoiceTypeNa;
}

} // namespace Gxserver
