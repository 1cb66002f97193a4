/*
 * Lists the kinds from RemarkDocumentKinds in that order, with the kind's number as the item's
 * value.
 */
#include "client/settings/remarks/RemarkDocumentsFrame.h"

#include "client/commons/numbering/DocumentKindNames.h"
#include "client/framework/forms/QtText.h"
#include "client/settings/rules/DefaultRemarksRules.h"

namespace Clientsettings {

TRemarkDocumentsFrame::TRemarkDocumentsFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("RemarkDocumentsFrame"));
    SetDropDownCount(20);
    // Called here and not left to the base constructor, from which the call would not reach this
    // class's FillItems.
    Rebuild(true);
}

void TRemarkDocumentsFrame::FillItems()
{
    for (const std::uint32_t kind : RemarkDocumentKinds()) {
        AddItem(static_cast<std::int32_t>(kind), Velmocommons::ToQString(Clientcommons::DocumentKindName(kind)));
    }
}

} // namespace Clientsettings
