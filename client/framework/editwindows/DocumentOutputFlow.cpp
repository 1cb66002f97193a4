#include "client/framework/editwindows/DocumentOutputFlow.h"

namespace Velmocommons {

namespace {

bool Prepare(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!saveFirst) {
        return steps.ApplyUnchecked();
    }
    if (!steps.SaveObjectFirst()) {
        return false;
    }
    if (switchToEdit) {
        steps.SwitchToEdit();
    }
    return true;
}

} // namespace

bool RunPrintDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!steps.HasPrinter()) {
        return steps.OfferPdfInstead() && RunSavePdf(steps, saveFirst, switchToEdit, false);
    }
    if (!Prepare(steps, saveFirst, switchToEdit)) {
        return false;
    }
    const std::vector<std::string> markup = steps.Printout();
    return !markup.empty() && steps.Print(markup);
}

bool RunPreviewDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit)
{
    if (!steps.ApplyUnchecked()) {
        return false;
    }
    std::vector<std::string> markup = steps.Printout();
    if (markup.empty() || !steps.Preview(markup)) {
        return false;
    }
    return RunPrintDocument(steps, saveFirst, switchToEdit);
}

bool RunSavePdf(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit, bool asGraphics)
{
    if (!Prepare(steps, saveFirst, switchToEdit)) {
        return false;
    }
    const std::vector<std::string> markup = steps.Printout();
    return !markup.empty() && steps.WritePdf(markup, asGraphics);
}

} // namespace Velmocommons
