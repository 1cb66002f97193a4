#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Clientcommons {
class TRememberedSecrets;
} // namespace Clientcommons

// The order of an edit window's document outputs (print, preview, PDF), free of widgets: when the
// object is saved or only copied from the controls, where the printout comes from, and when the
// document counts as printed. The window supplies each step; a step that answers false ends the
// flow there. Exceptions of a step propagate. GUI thread only, like the windows that run it.
namespace Velmocommons {

// The certificate and the texts of one PDF signature, as the signature window gives them.
struct TSignatureRequest
{
    std::string CertificateFile;
    std::string Reason;
    std::string Location;
    std::string ContactInfo;
};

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
    // Writes the PDF under the name the user chooses; the file written, none when nothing was.
    virtual std::optional<std::string> WritePdf(const std::vector<std::string>& markup, bool asGraphics) = 0;
    // Opens a finished PDF when the settings ask for it.
    virtual void OpenWrittenPdf(const std::string& path) = 0;
    // The certificate and the signature's texts; none when the user went no further.
    virtual std::optional<TSignatureRequest> AskSignature() = 0;
    virtual std::optional<std::string> AskCertificatePassword() = 0;
    // Signs the file in place; false, after saying why, when it could not be signed.
    virtual bool SignPdf(const std::string& path, const TSignatureRequest& request, const std::string& password) = 0;
    // Removes a written file that was to be signed and is not.
    virtual void DiscardPdf(const std::string& path) = 0;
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
// The same, then the file is signed: the signature window comes after the save, the certificate's
// password is asked unless it signed with that very file before (secrets), and is remembered only
// once it signed (a remembered one that fails is forgotten). A file that is not signed in the end is removed, so that none is taken for
// signed, and nothing opens.
bool RunSaveSignedPdf(TDocumentOutputSteps& steps, Clientcommons::TRememberedSecrets& secrets, bool saveFirst,
                      bool switchToEdit, bool asGraphics);

// The parts the e-mail flow shares: the save (or the copy of the controls) before a printout, and
// the signature of a written file with the certificate's password remembered or asked.
bool PrepareOutput(TDocumentOutputSteps& steps, bool saveFirst, bool switchToEdit);
bool SignWrittenPdf(TDocumentOutputSteps& steps, Clientcommons::TRememberedSecrets& secrets, const std::string& path,
                    const TSignatureRequest& request);

} // namespace Velmocommons
