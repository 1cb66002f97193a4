#pragma once

#include <string>
#include <vector>

// The order of an edit window's document outputs (print, preview, PDF), free of widgets: when the
// object is saved or only copied from the controls, where the printout comes from, and when the
// document counts as printed. The window supplies each step; a step that answers false ends the
// flow there. Exceptions of a step propagate. GUI thread only, like the windows that run it.
namespace Velmocommons {

class TDocumentOutputSteps
{
public:
    virtual ~TDocumentOutputSteps() = default;

    // Saves the object as the window's Save does, without the close query's checks mode.
    virtual bool SaveObjectFirst() = 0;
    // Opens the window again on the saved object by its id.
    virtual void SwitchToEdit() = 0;
    // Copies the controls into the object without checks and asks the extensions.
    virtual bool ApplyUnchecked() = 0;
    // The printout's markup lines: an extension's or the window's own; empty for none.
    virtual std::vector<std::string> Printout() = 0;
    // True when the document was printed (saved as PDF).
    virtual bool Print(const std::vector<std::string>& markup) = 0;
    virtual bool WritePdf(const std::vector<std::string>& markup, bool asGraphics) = 0;
    // True when the user chose to print from the preview.
    virtual bool Preview(std::vector<std::string>& markup) = 0;
    // Whether the machine has a printer to print on.
    virtual bool HasPrinter() const = 0;
    // Asked when there is none: true when the user takes a PDF file instead.
    virtual bool OfferPdfInstead() = 0;
};

// Each answers whether the document was printed (or saved as PDF).
// With saveFirst the object is saved (then, with switchToEdit, opened again) before the printout is
// made; without it the controls are only copied. Without a printer the user is offered a PDF file
// first, and nothing is saved unless he takes it.
bool RunPrintDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit);
// Nothing is saved before a preview; printing from it runs RunPrintDocument with the same flags,
// so a save asked for happens once, after the preview.
bool RunPreviewDocument(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit);
bool RunSavePdf(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit, bool asGraphics);

} // namespace Velmocommons
