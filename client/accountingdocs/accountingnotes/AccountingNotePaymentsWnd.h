#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Clientsales {
class TPaymentDialog;
} // namespace Clientsales

namespace Gxdataspace {
class TAccountingNote;
} // namespace Gxdataspace

namespace Ui {
class TAccountingNotePaymentsWnd;
} // namespace Ui

// The payments of the accounting note being edited: whether the note keeps them, the list, new
// (with the payment dialog, proposed with what remains), edit, delete (after a question) and the
// full payment of what remains at once; what is paid and what remains. Unticking the keep box
// clears the payments after a question; ticking keeps them. There is no Cancel: every change stays
// in the note, which reaches the server with the note window's save. The form is
// AccountingNotePaymentsWnd.ui; section ACCOUNTINGNOTEPAYMENTSWND. Made once and kept; GUI thread.
namespace Clientaccountingdocs {

class TAccountingNotePaymentsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // dialog: the caller's, kept for the window's life.
    explicit TAccountingNotePaymentsWnd(Clientsales::TPaymentDialog& dialog, QWidget* parent = nullptr);
    ~TAccountingNotePaymentsWnd() override;

    // Shows the note's payments modally; true when they were changed here. The note is the caller's.
    bool ShowPayments(Gxdataspace::TAccountingNote& note);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadFromNote();
    void UpdateControls();
    void KeepRecordsClicked();
    void EnsureStoreChecked();
    void AddPayment();
    void AddFullPayment();
    void EditPayment();
    void DeletePayments();
    std::string Text(const char* key) const;

    std::unique_ptr<Ui::TAccountingNotePaymentsWnd> FUi;
    Gxdataspace::TAccountingNote* FNote = nullptr;
    bool FModified = false;
};

} // namespace Clientaccountingdocs
