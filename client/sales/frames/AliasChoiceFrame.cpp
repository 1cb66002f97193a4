/*
 * Builds one list entry per given choice, pairing its value with the DBALIASES text under its key.
 */
#include "client/sales/frames/AliasChoiceFrame.h"

#include "client/documents/frames/SalesTexts.h"

namespace Clientsales {

TAliasChoiceFrame::TAliasChoiceFrame(std::span<const TAliasChoice> choices, QWidget* parent)
    : TStaticDictionaryListFrame(parent), FChoices(choices)
{
    Rebuild(false);
}

void TAliasChoiceFrame::FillItems()
{
    // A span owns no elements, so the array behind it must outlive the frame.
    for (const TAliasChoice& choice : FChoices)
        AddItem(choice.value, Clientdocuments::SalesText("DBALIASES", choice.key));
}

} // namespace Clientsales
