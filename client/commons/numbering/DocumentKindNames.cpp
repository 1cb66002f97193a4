#include "client/commons/numbering/DocumentKindNames.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <array>
#include <string_view>

namespace Clientcommons {

namespace {

// The keys of the kinds 1-23, in kind order.
constexpr std::array<std::string_view, 23> KindKeys{
    "DOCUMENT_VAT",           "DOCUMENT_VAT_MP",      "DOCUMENT_VAT_RR",         "DOCUMENT_NOTE",
    "DOCUMENT_CRT",           "DOCUMENT_PROFORMA",    "DOCUMENT_RECEIPT",        "DOCUMENT_INTERNAL",
    "DOCUMENT_MARGIN",        "DOCUMENT_DAILY",       "DOCUMENT_KP",             "DOCUMENT_KW",
    "DOCUMENT_REMITTANCE",    "DOCUMENT_REMINDER",    "DOCUMENT_DEMAND",         "DOCUMENT_INTERESTNOTE",
    "DOCUMENT_ACCOUNTINGNOTE", "DOCUMENT_GDN",        "DOCUMENT_GDN_CRT",        "DOCUMENT_GRN",
    "DOCUMENT_GRN_CRT",       "DOCUMENT_FISCAL_RECEIPT", "DOCUMENT_ORDER",
};

} // namespace

std::string DocumentKindName(Gxdataspace::TDocumentType kind)
{
    if (kind < 1 || kind > KindKeys.size()) {
        return {};
    }
    return Velmocommons::GTL_LngStrW("DBALIASES", KindKeys[kind - 1]);
}

} // namespace Clientcommons
