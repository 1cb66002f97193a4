#include "manager/remotestorage/windows/RemoteFileStorageAccessAccountsFrame.h"

#include "client/framework/forms/Named.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

TRemoteFileStorageAccessAccountsFrame::TRemoteFileStorageAccessAccountsFrame(TAccessAccountsLib& accounts,
                                                                             TAccountCaption caption,
                                                                             QWidget* parent)
    : QWidget(parent), FAccounts(accounts), FCaption(std::move(caption))
{
    setObjectName(QStringLiteral("AccountsFrame"));
    CBAccounts = Named(new QComboBox(this), "CBAccounts");
    CBAccounts->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CBAccounts->setMinimumContentsLength(30);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Named(new QLabel(this), "LAccount"));
    row->addWidget(CBAccounts, 1);
    connect(CBAccounts, &QComboBox::activated, this, [this] {
        ActivateSelected();
        if (OnAccountSelected) {
            OnAccountSelected();
        }
    });
}

void TRemoteFileStorageAccessAccountsFrame::ReloadAccounts()
{
    FillAccountsCombo(*CBAccounts, FAccounts, FAccounts.Active, FCaption);
}

TAccessAccount* TRemoteFileStorageAccessAccountsFrame::ActivateSelected()
{
    auto* selected = static_cast<TAccessAccount*>(CBAccounts->currentData().value<void*>());
    FAccounts.SetActive(selected);
    return selected;
}

} // namespace Remotefilestorage
