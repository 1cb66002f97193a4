#include "client/accountingdocs/corrections/CrtCheckQuestions.h"

#include "client/framework/forms/MessageBoxes.h"

namespace Clientaccountingdocs {

bool AskCrtChecks(
    const std::vector<TCrtInvoiceCheck>& checks, const std::function<std::string(const char*)>& text,
    const std::function<bool(const char* promptKey, const char* warningKey)>& confirmMissingData)
{
    for (const TCrtInvoiceCheck& check : checks) {
        bool passed = false;
        switch (check.answer) {
        case TCrtCheckAnswer::Error:
            Velmocommons::ErrorMsg(text(check.promptKey));
            break;
        case TCrtCheckAnswer::MissingData:
            passed = confirmMissingData(check.promptKey, check.warningKey);
            break;
        case TCrtCheckAnswer::InvalidVatNumber:
        case TCrtCheckAnswer::Warning:
            passed = Velmocommons::MsgBox(text(check.promptKey),
                                          Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
                     Velmocommons::IDYES;
            break;
        }
        if (!passed)
            return false;
    }
    return true;
}

} // namespace Clientaccountingdocs
