#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <memory>

namespace Ui {
class TBankAccountsFrame;
} // namespace Ui

// The editable grid of one list of bank accounts: a check column, number, SWIFT, bank name, the
// default, print and KSeF flags and a description. Mode 0 edits a seller's accounts (the default
// flag fixed, saved accounts may be copied in through the pick window), mode 1 the default seller's
// accounts in the settings (the default flag editable), mode 2 only shows them for picking. Texts
// are stored with white space collapsed; a number is checked before it is stored and never cut
// (an empty or too long one is refused, an unusual length or SWIFT asks). The buttons beside Add
// (BankAccountsFrame.ui) are its own; tests find them by name (BDictionary, BUp, BDown, BDelete).
// GUI thread only.
namespace Clientdictionaries {

class TBankAccountsPickWnd;

class TBankAccountsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    explicit TBankAccountsFrame(QWidget* parent = nullptr);
    ~TBankAccountsFrame() override;

    int Mode() const { return FMode; }
    // Columns and buttons follow; the rows are made again at the next RefreshItems.
    void SetMode(int mode);
    // Not owned; mode 0's dictionary button opens it. Null hides the button.
    void SetSavedAccountsWindow(TBankAccountsPickWnd* window);

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a bank-accounts list is taken.
    void SetObjectList(Datacore::TBasicObjectList* list) override;

private:
    void UpdateButtons();
    void BDictionaryClick();

    std::unique_ptr<Ui::TBankAccountsFrame> FUi;
    int FMode = 0;
    TBankAccountsPickWnd* FSavedAccounts = nullptr;
};

} // namespace Clientdictionaries
