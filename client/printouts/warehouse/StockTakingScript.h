#pragma once

#include "client/render/scripts/DocRendererScriptBase.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TStockTaking;
} // namespace Gxdataspace

// A stocktaking as renderer markup: the title "Inwentaryzacja nr" with its number, the date line,
// one table row per counted stock item (number, name, EAN, symbol, unit, book quantity, and in the
// report the counted quantity and the difference) and the signature line. The form is the blank
// count sheet: no date, empty count and difference cells, taller rows. Captions are fixed Polish
// texts; numbers take the active language shell's separators and the date its short form. Set the
// stocktaking and the mode, Make once, free. No Qt; one thread at a time.
namespace Docoutput {

class TStockTakingScript : public TDocRendererScriptBase
{
public:
    enum class TMode { Form, Report };

    explicit TStockTakingScript(const TSheetSizeSource& sheets);

    // Not owned; must outlive Make.
    const Gxdataspace::TStockTaking* StockTaking = nullptr;
    TMode Mode = TMode::Form;

    void SetMetrics() override;
    void Make(std::vector<std::string>& output) override;

    // The length of the signature line: 80 % of half the printable width, whole millimetres.
    unsigned SignatureWidth() const { return FSignatureWidth; }

private:
    void GenerateSheet();
    void WriteTableHead();
    void WriteRows();
    void WriteSignature();

    unsigned FSignatureWidth = 0;
};

} // namespace Docoutput
