#pragma once

#include "client/render/scripts/DocRendererScriptBase.h"
#include "client/render/templates/DocumentTemplate.h"

// The base of the payment documents' printouts (cash slips, transfer forms): the layout template
// they are given and the page footer they write under each slip. The template must outlive Make.
// GUI thread (the language shells).
namespace Docoutput {

class TPaymentDocScript : public TDocRendererScriptBase
{
public:
    // guiLanguage: the interface language Make leaves active.
    TPaymentDocScript(const TSheetSizeSource& sheets, int guiLanguage) : TDocRendererScriptBase(sheets), FGuiLanguage(guiLanguage) {}

    void SetTemplate(const TDocumentTemplate& layout) { FTemplate = &layout; }

protected:
    // The template's page footer as a block whose top edge lies top millimetres down the page;
    // nothing when the footer is not printed or printed as a picture. Inside Make only.
    virtual void WritePageFooter(unsigned top);

    const TDocumentTemplate* FTemplate = nullptr;
    int FGuiLanguage;
};

} // namespace Docoutput
