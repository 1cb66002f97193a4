#pragma once

#include "client/commons/email/SendEmailRules.h"
#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TSendEmailWnd;
}

namespace Clientsettings {
class TMessageTemplates;
} // namespace Clientsettings

// The window in which the user confirms one document's message (SendEmailWnd.ui): the address,
// the subject and the body in the bracket markup (a saved template fills both), whether the PDF
// stays on disk and where, and whether it is signed. The caller fills it from a proposal, shows
// it and reads it after Send, which checks the address, the subject and the path in that order
// and refuses while no e-mail account is configured; Preview shows the body's HTML in its font. The settings button waits for the e-mail
// settings window and stays hidden. Made once and kept: the texts stay for a retry. GUI thread.
namespace Velmocommons {

class TPreviewEmailWnd;

class TSendEmailWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TSendEmailWnd(QWidget* parent = nullptr);
    ~TSendEmailWnd() override;

    void Prepare(const Clientcommons::TSendEmailProposal& proposal);
    void SetTemplates(const Clientsettings::TMessageTemplates& templates);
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
    const std::string& GetFontFamily() const { return FFontFamily; }
    unsigned GetFontSize() const { return FFontSize; }
    int Priority() const { return FPriority; }
    bool ReturnReceipt() const { return FReturnReceipt; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateControls();
    void ChooseAttachmentPath();
    void ApplyTemplate(int index);
    void Send();
    void Preview();

    std::unique_ptr<Ui::TSendEmailWnd> FUi;
    std::unique_ptr<TPreviewEmailWnd> FPreview;
    struct TTemplate
    {
        std::string Title;
        std::string Content;
    };
    std::vector<TTemplate> FTemplates;
    std::string FFontFamily = "Arial";
    unsigned FFontSize = 10;
    int FPriority = 1;
    bool FReturnReceipt = false;
    bool FSignAllowed = true;
    bool FAccountConfigured = false;
};

} // namespace Velmocommons
