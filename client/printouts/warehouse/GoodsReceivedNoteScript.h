#pragma once

#include "client/printouts/warehouse/GoodsNoteScript.h"

#include <string>

namespace Gxdataspace {
class TGoodsReceivedNote;
} // namespace Gxdataspace

// The printout of a goods received note (PZ) or its correction on the received note's layout
// template (section GOODSRECEIVEDNOTE): the receiving company under "ODBIORCA", the supplier under
// "DOSTAWCA"; the table of received goods, with purchase prices, values and their total under the
// value column when the note includes purchase prices; the remarks; the receiver's signature with
// "Towar przyjąłem" unless a correction, and the supplier's. The pages and blocks as every goods
// note prints them (GoodsNoteScript.h). GUI thread.
namespace Docoutput {

class TGoodsReceivedNoteScript : public TGoodsNoteScript<TDesignedDocumentScript, Gxdataspace::TGoodsReceivedNote>
{
public:
    TGoodsReceivedNoteScript(const TSheetSizeSource& sheets, int guiLanguage);

    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override;

protected:
    void GeneratePage() override;

private:
    void GenerateBodyTable();
};

} // namespace Docoutput
