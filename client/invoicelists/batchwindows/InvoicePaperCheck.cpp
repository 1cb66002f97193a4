/*
 * Puts the current printer's sheet to the shared paper check for the invoice family, shows its
 * complaint in an error box and returns its verdict.
 */
#include "client/invoicelists/batchwindows/InvoicePaperCheck.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/render/sheets/CurrentPrinter.h"

namespace Clientinvoicelists {

bool CheckInvoicePaper()
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return Docoutput::CheckPaperSize(Docoutput::TPaperFamily::Invoice, sheets, [](const std::string& message) { Velmocommons::ErrorMsg(message); });
}

} // namespace Clientinvoicelists
