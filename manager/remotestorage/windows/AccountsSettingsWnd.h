#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/core/AccessAccounts.h"

#include <functional>
#include <string>

class QComboBox;
class QPushButton;

namespace Remotefilestorage {

// The account caption the choosers show.
using TAccountCaption = std::function<std::string(const TAccessAccount& account)>;

// The accounts of one storage: new, edit, delete, close. A new account that the editor did not
// confirm is removed again; the first account becomes the active one. The storage's window gives
// the editor. GUI thread only.
class TAccountsSettingsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // windowName: the object name and the key of the window's shell section.
    TAccountsSettingsWnd(TAccessAccountsLib& accounts, TAccountCaption caption, const char* windowName,
                         QWidget* parent = nullptr);

    QComboBox* CBAccounts;
    QPushButton* BAdd;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BClose;

protected:
    // Shows the editor over the account; true when it was confirmed and saved into it.
    virtual bool EditAccount(TAccessAccount& account) = 0;
    // For the subclass's constructor, once its editor exists.
    void LoadAccounts(const TAccessAccount* selected);

private:
    void UpdateButtonStates();
    TAccessAccount* SelectedAccount() const;
    void BAddClick();
    void BEditClick();
    void BDeleteClick();

    TAccessAccountsLib& FAccounts;
    TAccountCaption FCaption;
};

// Fills the combo with the accounts' captions, each entry carrying its account, and selects one.
void FillAccountsCombo(QComboBox& combo, const TAccessAccountsLib& accounts, const TAccessAccount* selected,
                       const TAccountCaption& caption);

} // namespace Remotefilestorage
