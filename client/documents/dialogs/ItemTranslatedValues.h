#pragma once

namespace Listcontrols {
class TSmartListItem;
} // namespace Listcontrols

// What the extended item options window asks of the translated values dialog that the items grid
// gives it: edit the row's translated names, drop the copy of them it keeps and take one of the
// row's (none without a row) when the options open, and put it back when they are cancelled, so
// that cancelling the options also cancels those edits. GUI thread only.
namespace Clientdocuments {

class TItemTranslatedValues
{
public:
    virtual ~TItemTranslatedValues() = default;

    // Shows the dialog modally for the row.
    virtual void Edit(Listcontrols::TSmartListItem& row) = 0;
    virtual void DropCopy(Listcontrols::TSmartListItem* row) = 0;
    virtual void PutBackCopy() = 0;
};

} // namespace Clientdocuments
