#pragma once

namespace Listcontrols {
class TSmartListItem;
} // namespace Listcontrols

// What the extended item options window asks of the translated values dialog that the items grid
// gives it: edit the row's translated names, and drop or put back the copy of them it keeps, so
// that cancelling the options also cancels those edits. GUI thread only.
namespace Clientsales {

class TItemTranslatedValues
{
public:
    virtual ~TItemTranslatedValues() = default;

    // Shows the dialog modally for the row.
    virtual void Edit(Listcontrols::TSmartListItem& row) = 0;
    virtual void DropCopy() = 0;
    virtual void PutBackCopy() = 0;
};

} // namespace Clientsales
