#pragma once

#include "client/accountingdocs/notelists/PayableNotesListWnd.h"

#include <memory>

// The saved accounting notes of one period of issue with their recipient, debits, credits and,
// with the payment information switch, their payment state (TPayableNotesListWnd). Filters of the
// recipient, the rows' titles and the VAT ID (its letters and digits), the period chosen in the
// side panel in the advanced view; the payment columns chosen under View...; the notes themselves
// printed as original, copy or both, or as the print window says (range and headers), a note with
// missing data skipped and told once. GUI thread
// only; the server's errors propagate to the command that ran.
namespace Clientaccountingdocs {

class TAccountingNotesPrinter;
class TPrintAccountingNotesWnd;

class TAccountingNotesListWnd : public TPayableNotesListWnd
{
    Q_OBJECT

public:
    // editor: the note window, kept by the caller; settings: the caller's.
    TAccountingNotesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                            Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TAccountingNotesListWnd() override;

    void UpdateActions() override;
    // Prints the selected notes (or all shown) with the headers (1 original, 2 copy, 3 both); how
    // many went to the printer.
    int PrintDocuments(int headers, bool selectedOnly = true);
    // Prints as the print window's range and headers say, once it closed with Print; Cancel prints
    // nothing. The window keeps its choice for the next run.
    int AdvancedPrintDocuments();
    TPrintAccountingNotesWnd& PrintWindow() const { return *FPrintWnd; }

private:
    std::unique_ptr<TAccountingNotesPrinter> FPrinter;
    // Children of the window.
    TPrintAccountingNotesWnd* FPrintWnd;
};

} // namespace Clientaccountingdocs
