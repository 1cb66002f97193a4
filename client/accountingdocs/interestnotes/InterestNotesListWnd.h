#pragma once

#include "client/accountingdocs/notelists/PayableNotesListWnd.h"

#include <memory>

// The saved interest notes of one period of issue (in the advanced view chosen in the side panel's
// tree) with their recipient, interest and, with the payment information switch chosen under
// View..., their payment state (TPayableNotesListWnd). Filters of the recipient and the VAT ID (its
// letters and digits, also in the search); the notes themselves printed, the selected ones or, as
// the print-range window says, all shown, a note with missing data skipped and told once. GUI
// thread only; the server's errors propagate to the command that ran.
namespace Clientaccountingdocs {

class TVindicationListPrinting;

class TInterestNotesListWnd : public TPayableNotesListWnd
{
    Q_OBJECT

public:
    // editor: the note window, kept by the caller; settings: the caller's.
    TInterestNotesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TInterestNotesListWnd() override;

    void OnShellLoaded() override;
    void UpdateActions() override;
    // Prints the notes of the selected rows, or after the print-range window those it names; how
    // many went to the printer.
    int PrintDocuments();
    int PrintDocumentsWithSettings();

private:
    std::unique_ptr<TVindicationListPrinting> FPrinting;
};

} // namespace Clientaccountingdocs
