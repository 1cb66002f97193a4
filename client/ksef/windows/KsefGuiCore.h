#pragma once

#include <string>
#include <vector>

class QWidget;

// Saving one FA(3) document as a file the way the user sees it first: the generator's messages in
// the errors window's confirm mode (continue only on "Kontynuuj mimo wszystko"), then the XML in
// the confirm window, then the save dialog. Made by the calling window for one call, over windows
// kept by their owner. GUI thread only.
namespace Ksefwindows {

class TKsefInvoiceErrorsWnd;
class TKsefXmlConfirmWnd;

class TKsefGuiCore
{
public:
    TKsefGuiCore(TKsefInvoiceErrorsWnd& errorsWnd, TKsefXmlConfirmWnd& xmlWnd);

    // The document's messages; null or empty: none to confirm. Not owned.
    const std::vector<std::string>* Errors = nullptr;
    // The calling window, parent of the modal windows and of the save dialog.
    QWidget* ParentForm = nullptr;

    // A document just generated: the messages first, then as ConfirmAndSaveXml; a file saved
    // despite messages is told not valid. True when saved.
    bool SaveXmlChecked(const std::string& xml, bool sealed, const std::string& defaultFileName);
    // The XML in the confirm window, then the save dialog proposing defaultFileName (none when
    // empty); the file holds exactly these bytes. True when saved.
    bool ConfirmAndSaveXml(const std::string& xml, bool sealed, const std::string& defaultFileName);

private:
    TKsefInvoiceErrorsWnd& FErrorsWnd;
    TKsefXmlConfirmWnd& FXmlWnd;
};

} // namespace Ksefwindows
