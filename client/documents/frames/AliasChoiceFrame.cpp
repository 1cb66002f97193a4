/*
 * Adds one entry per table row, in table order, under its text from DBALIASES.
 */
#include "client/documents/frames/AliasChoiceFrame.h"

#include "client/documents/frames/FrameTexts.h"

namespace Clientdocuments {

TAliasChoiceFrame::TAliasChoiceFrame(std::span<const TAliasChoice> choices, QWidget* parent)
    : TStaticDictionaryListFrame(parent), FChoices(choices)
{
    // Called here because a virtual call in the base constructor would not reach this class's
    // FillItems.
    Rebuild(false);
}

void TAliasChoiceFrame::FillItems()
{
    for (const TAliasChoice& choice : FChoices)
        AddItem(choice.value, Clientdocuments::FrameText("DBALIASES", choice.key));
}

} // namespace Clientdocuments
