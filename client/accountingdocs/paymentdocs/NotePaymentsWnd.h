#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Clientsales {
class TPaymentDialog;
} // namespace Clientsales

namespace Datacore {
class TBooleanProperty;
} // namespace Datacore

namespace Gxdataspace {
class TPaymentsListBase;
} // namespace Gxdataspace

namespace Ui {
class TNotePaymentsWnd;
} // namespace Ui

// The payments of the note being edited (an accounting or an interest note): whether the note
// keeps them, the list, new (with the payment dialog, proposed with what remains), edit, delete
// (after a question) and the full payment of what remains at once; what is paid and what remains,
// in the note's currency. Unticking the keep box clears the payments after a question; ticking
// keeps them. There is no Cancel: every change stays in the note, which reaches the server with
// the note window's save. The form is NotePaymentsWnd.ui; the section is the note's
// (ACCOUNTINGNOTEPAYMENTSWND, INTERESTNOTEPAYMENTSWND). Made once and kept; GUI thread.
namespace Clientaccountingdocs {

class TNotePaymentsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // name: the window's object name, whose upper case is its section; dialog: the caller's, kept
    // for the window's life.
    TNotePaymentsWnd(const std::string& name, Clientsales::TPaymentDialog& dialog, QWidget* parent = nullptr);
    ~TNotePaymentsWnd() override;

    // Shows the note's payments modally; true when they were changed here. keep is the note's
    // store-payment flag; both are the caller's.
    bool ShowPayments(Datacore::TBooleanProperty& keep, Gxdataspace::TPaymentsListBase& payments);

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

    std::unique_ptr<Ui::TNotePaymentsWnd> FUi;
    Datacore::TBooleanProperty* FKeep = nullptr;
    Gxdataspace::TPaymentsListBase* FPayments = nullptr;
    bool FModified = false;
};

} // namespace Clientaccountingdocs
