#pragma once

#include "client/commons/email/SendEmailRules.h"
#include "client/framework/forms/BaseForm.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <memory>
#include <string>

namespace Ui {
class TSendEmailWnd;
}

// The window in which the user confirms one document's message (SendEmailWnd.ui): the address,
// the subject and the body on the compose frame (a saved template fills both; the default one is
// shown chosen), whether the PDF stays on disk and where, and whether it is signed. The caller
// fills it from a proposal, shows it and reads it after Send, which checks the address, the
// subject and the path in that order and refuses while no e-mail account is configured. The
// settings button opens the e-mail settings through the application's editor (hidden without
// one); the window then takes the templates and the account switch of the settings edited. Made
// once and kept: the texts stay for a retry. GUI thread.
namespace Velmocommons {

class TComposeEmailFrame;
class TEmailSettingsEditor;

class TSendEmailWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TSendEmailWnd(QWidget* parent = nullptr);
    ~TSendEmailWnd() override;

    // The application's e-mail settings, kept by the caller while set; null hides the button.
    static void SetSettingsEditor(TEmailSettingsEditor* editor);

    void Prepare(const Clientcommons::TSendEmailProposal& proposal);
    void SetTemplates(const Companysettings::TMessageTemplates& templates);
    void SetSignAllowed(bool allowed);
    void SetAccountConfigured(bool configured);
    // Shown modally over parent; true after Send passed its checks.
    bool Execute(QWidget* parent);

    std::string GetRecipient() const;
    std::string GetSubject() const;
    std::string GetMessage() const;
    bool GetStoreAttachment() const;
    std::string GetAttachmentPath() const;
    bool GetSign() const;
    const std::string& GetFontFamily() const;
    unsigned GetFontSize() const;
    int Priority() const { return FPriority; }
    bool ReturnReceipt() const { return FReturnReceipt; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControls();
    void ChooseAttachmentPath();
    void EditSettings();
    void Send();

    std::unique_ptr<Ui::TSendEmailWnd> FUi;
    // The settings' templates as the window was given them; nothing is written back.
    Companysettings::TMessageTemplates FTemplates;
    int FPriority = 1;
    bool FReturnReceipt = false;
    bool FSignAllowed = true;
    bool FAccountConfigured = false;
};

} // namespace Velmocommons
