#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/rules/EmailAccountRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace Remotefilestorage {

// The editor of one mailbox account on three pages (general, SMTP, POP3). It never writes the
// account itself: the caller calls SaveToAccount after OK. OK walks the findings of EmailAccountRules
// in order and stays open on the page and field of the first fault. GUI thread only.
class TEmailAccountWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TEmailAccountWnd(QWidget* parent = nullptr);

    void LoadFromAccount(const TEmailAccount& account);
    void SaveToAccount(TEmailAccount& account) const;
    TEmailAccountInput Input() const;

    QTabWidget* PageControl;
    QLineEdit* ESenderAddress;
    QLineEdit* ESenderName;
    QLineEdit* ESmtpHost;
    QLineEdit* ESmtpPort;
    QLineEdit* ESmtpUsername;
    QCheckBox* CBSmtpUseTLS;
    QComboBox* CBSmtpTLSMode;
    QComboBox* CBSmtpTLSVersion;
    QLineEdit* EPop3Host;
    QLineEdit* EPop3Port;
    QLineEdit* EPop3Username;
    QCheckBox* CBCommonUser;
    QCheckBox* CBPop3UseTLS;
    QComboBox* CBPop3TLSMode;
    QComboBox* CBPop3TLSVersion;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControlStates();
    void BOKClick();
    QLineEdit* FieldOf(TEmailAccountFinding finding) const;

    bool FLoading = false;
};

} // namespace Remotefilestorage
