/*
 * A chain of windows that ends in a file on disk, where a refusal or failure at one step stops the
 * rest. SaveXmlChecked puts the message list in front and a warning behind; ConfirmAndSaveXml
 * shows the XML, asks for the path and writes, and can be called alone. Errors and ParentForm are
 * read during the call, so the caller sets them first.
 */
#include "client/ksef/windows/KsefGuiCore.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/ksef/operations/KsefTexts.h"
#include "client/ksef/windows/KsefFiles.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/KsefXmlConfirmWnd.h"

namespace Ksefwindows {

TKsefGuiCore::TKsefGuiCore(TKsefInvoiceErrorsWnd& errorsWnd, TKsefXmlConfirmWnd& xmlWnd)
    : FErrorsWnd(errorsWnd)
    , FXmlWnd(xmlWnd)
{
}

bool TKsefGuiCore::SaveXmlChecked(const std::string& xml, bool sealed, const std::string& defaultFileName)
{
    if (Errors != nullptr && !Errors->empty() && !FErrorsWnd.Show(ParentForm, *Errors, true)) {
        return false;
    }
    if (!ConfirmAndSaveXml(xml, sealed, defaultFileName)) {
        return false;
    }
    // Saved on "Kontynuuj mimo wszystko": the file holds what the structure refused.
    if (Errors != nullptr && !Errors->empty()) {
        Velmocommons::WarnMsg(Ksef2operations::KsefCommonsText("KsefXmlSavedInvalid"));
    }
    return true;
}

bool TKsefGuiCore::ConfirmAndSaveXml(const std::string& xml, bool sealed, const std::string& defaultFileName)
{
    if (!FXmlWnd.Confirm(ParentForm, xml, sealed)) {
        return false;
    }
    const std::string path =
        AskSaveFileName(ParentForm, defaultFileName, "Struktury XML (*.xml);;Wszystkie pliki (*.*)", "xml");
    // Cancelling gives false without a word; a failed write gives the same false after an error
    // message.
    if (path.empty()) {
        return false;
    }
    std::string error;
    if (!WriteFileWhole(path, xml, error)) {
        Velmocommons::ErrorMsg(path + ": " + error);
        return false;
    }
    return true;
}

} // namespace Ksefwindows
