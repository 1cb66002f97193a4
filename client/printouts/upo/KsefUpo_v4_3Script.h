#pragma once

#include "client/render/scripts/DocRendererScriptBase.h"

#include <string>
#include <utility>
#include <vector>

namespace Ksef {
class TKsefUpo_v4_3;
}

// KSeF's official receipt (UPO 4-3) as renderer markup, to preview, print and save as PDF: a title
// and a two-column table of Polish labels and values; a label without a value is a bold heading
// across both columns. Dates read "yyyy-mm-dd", date-times "yyyy-mm-dd hh:nn:ss UTC", whatever
// the user's regional settings. Set Upo, Make once, free. No Qt; one thread at a time.
namespace Docoutput {

class TKsefUpo_v4_3Script : public TDocRendererScriptBase
{
public:
    explicit TKsefUpo_v4_3Script(const TSheetSizeSource& sheets);

    // Not owned; must outlive Make.
    const Ksef::TKsefUpo_v4_3* Upo = nullptr;

    void Make(std::vector<std::string>& output) override;
    // The body: the title paragraph and the table.
    virtual void WriteReceipt();

    // The label and value pairs of the receipt, in the order they are shown.
    static std::vector<std::pair<std::string, std::string>> ReceiptRows(const Ksef::TKsefUpo_v4_3& upo);
};

} // namespace Docoutput
