/*
 * Reuses the invoice item's translation window for receipts and narrows its columns through a hook
 * that leaves the choice to the dictionary rules.
 */
#include "client/documents/dialogs/ReceiptTranslatedValuesWnd.h"

#include "client/dictionaries/rules/TranslatedValuesRules.h"
#include "client/dictionaries/translations/TranslatedValuesFrame.h"

namespace Clientdocuments {

TReceiptTranslatedValuesWnd::TReceiptTranslatedValuesWnd(QWidget* parent)
    : TRegularTranslatedValuesWnd("ReceiptTranslatedValuesWnd", parent)
{
    Frame().OnIncludeColumn = [](std::uint32_t columnId, bool& include) {
        include = Clientdictionaries::ReceiptTranslatesColumn(columnId);
    };
}

} // namespace Clientdocuments
