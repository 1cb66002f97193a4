#include "client/settings/remarks/RemarkDocumentsFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/settings/rules/DefaultRemarksRules.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <utility>

namespace Clientsettings {

namespace {

// The kinds' names in section DBALIASES, in the order of RemarkDocumentKinds.
constexpr std::array<const char*, RemarkDocumentKinds.size()> KindNameKeys{
    "DOCUMENT_VAT",      "DOCUMENT_VAT_MP",  "DOCUMENT_VAT_RR",   "DOCUMENT_CRT",    "DOCUMENT_PROFORMA",
    "DOCUMENT_RECEIPT",  "DOCUMENT_INTERNAL", "DOCUMENT_MARGIN",  "DOCUMENT_DAILY",  "DOCUMENT_ACCOUNTINGNOTE",
    "DOCUMENT_GDN",      "DOCUMENT_GDN_CRT", "DOCUMENT_GRN",      "DOCUMENT_GRN_CRT", "DOCUMENT_ORDER",
};

} // namespace

TRemarkDocumentsFrame::TRemarkDocumentsFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("RemarkDocumentsFrame"));
    SetDropDownCount(20);
    Rebuild(true);
}

void TRemarkDocumentsFrame::FillItems()
{
    for (std::size_t i = 0; i < RemarkDocumentKinds.size(); ++i) {
        AddItem(static_cast<std::int32_t>(RemarkDocumentKinds[i]),
                Velmocommons::ToQString(Velmocommons::GTL_LngStr("DBALIASES", KindNameKeys[i])));
    }
}

} // namespace Clientsettings
