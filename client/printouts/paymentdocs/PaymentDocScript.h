#pragma once

#include "client/render/scripts/DocRendererScriptBase.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include <functional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TPaymentDocument;
} // namespace Gxdataspace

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
    // Fills output with the header, the body in the document's language and, when the document asks
    // for a second language, a page break and the body again in it, then the footer; the interface
    // language is active again on every way out.
    void WritePages(std::vector<std::string>& output, const Gxdataspace::TPaymentDocument& document,
                    const std::function<void()>& writeBody);

    const TDocumentTemplate* FTemplate = nullptr;
    int FGuiLanguage;
};

} // namespace Docoutput
