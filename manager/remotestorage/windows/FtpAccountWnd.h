#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/rules/FtpAccountRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Remotefilestorage {

// The editor of one FTP account. It never writes the account itself: the caller calls SaveToAccount
// after OK. OK checks the fields in order (FtpAccountRules) and keeps the dialog open at the first
// faulty one. GUI thread only.
class TFtpAccountWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TFtpAccountWnd(QWidget* parent = nullptr);

    void LoadFromAccount(const TFtpAccount& account);
    void SaveToAccount(TFtpAccount& account) const;
    TFtpAccountInput Input() const;

    QLineEdit* ESessionName;
    QLineEdit* EHost;
    QLineEdit* EPort;
    QLineEdit* EUsername;
    QCheckBox* CBUseTLS;
    QComboBox* CBTLSMode;
    QComboBox* CBTLSVersion;
    QCheckBox* CBPassive;
    QCheckBox* CBNoop;
    QLineEdit* ENoopInterval;
    QLabel* LNoopInterval;
    QLineEdit* EDefaultDir;
    QCheckBox* CBAutoUseDefaultDir;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    void UpdateControlStates();
    void TlsChoiceChanged();
    void BOKClick();

    bool FLoading = false;
};

} // namespace Remotefilestorage
