#pragma once

#include "manager/remotestorage/windows/AccountsSettingsWnd.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace Remotefilestorage {

// The account chooser of a storage browser: the label "LAccount" of the browser's section and a
// list of the accounts, whose chosen entry becomes the library's active account. GUI thread only.
class TRemoteFileStorageAccessAccountsFrame : public QWidget
{
    Q_OBJECT

public:
    TRemoteFileStorageAccessAccountsFrame(TAccessAccountsLib& accounts, TAccountCaption caption,
                                          QWidget* parent);

    QComboBox* CBAccounts;
    // After the user chose an entry.
    std::function<void()> OnAccountSelected;

    // Every account of the library, the active one selected.
    void ReloadAccounts();
    // Makes the selected entry's account the active one and answers it; null without a selection.
    TAccessAccount* ActivateSelected();

private:
    TAccessAccountsLib& FAccounts;
    TAccountCaption FCaption;
};

} // namespace Remotefilestorage
