/*
 * Feeds a translated-values window with the translations of the correction row behind the current
 * line, and takes each column's caption, width weight and alignment from the single lookup
 * CrtTranslatedColumnLook.
 */
#include "client/documents/dialogs/CrtTranslatedValuesWnd.h"

#include "client/dictionaries/rules/CrtTranslatedColumns.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdocuments {

TCrtTranslatedValuesWnd::TCrtTranslatedValuesWnd(QWidget* parent)
    : TItemTranslatedValuesWnd("CrtTranslatedValuesWnd", parent)
{
    setObjectName(QStringLiteral("CrtTranslatedValuesWnd"));
}

Gxdataspace::TTranslatedValuesList* TCrtTranslatedValuesWnd::GetValuesList()
{
    // The dynamic_cast gives null when the line holds another kind of object. Each later step
    // passes a null on, so a line without a subrecord, or a subrecord without an invoice record,
    // ends in a null list.
    const auto* side = Item != nullptr ? dynamic_cast<Gxdataspace::TCrtSubrecord*>(
                                             static_cast<Datacore::TBasicDataObject*>(Item->Data))
                                       : nullptr;
    const Gxdataspace::TCrtInvoiceRecord* row = side != nullptr ? side->GetCrtInvoiceRecord() : nullptr;
    return row != nullptr ? row->GetTranslatedValues() : nullptr;
}

void TCrtTranslatedValuesWnd::GetColumnCaption(std::uint32_t columnId, std::string& caption)
{
    // An id for which the lookup finds nothing leaves the caption as the caller passed it. The
    // weight and alignment overrides below keep the same rule, so the caller's preset values
    // stand.
    if (const auto look = Clientdictionaries::CrtTranslatedColumnLook(columnId))
        caption = Velmocommons::GTL_LngStr(ShellSection(), look->captionKey);
}

void TCrtTranslatedValuesWnd::GetColumnWeights(std::uint32_t columnId, int& weight, int& base)
{
    if (const auto look = Clientdictionaries::CrtTranslatedColumnLook(columnId)) {
        weight = look->weight.weight;
        base = look->weight.base;
    }
}

void TCrtTranslatedValuesWnd::GetColumnAlignment(std::uint32_t columnId,
                                                 Clientdictionaries::TTranslatedAlignment& alignment)
{
    if (const auto look = Clientdictionaries::CrtTranslatedColumnLook(columnId))
        alignment = look->alignment;
}

} // namespace Clientdocuments
