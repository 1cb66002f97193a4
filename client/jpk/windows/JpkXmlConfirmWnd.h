#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/jpk/flows/JpkRunWindows.h"

#include <memory>

namespace Ui {
class TJpkXmlConfirmWnd;
}

// The finished JPK document before it is saved (JpkXmlConfirmWnd.ui), shown as read-only UTF-8
// text: no copy of the taxpayer's data is written anywhere to show it. "Zatwierdź" goes on; Cancel,
// Esc and the title bar's close stop. Polish texts in every language. GUI thread.
namespace Clientjpk {

class TJpkXmlConfirmWnd : public Velmocommons::TBaseForm, public TJpkConfirmWindow
{
    Q_OBJECT

public:
    explicit TJpkXmlConfirmWnd(QWidget* parent = nullptr);
    ~TJpkXmlConfirmWnd() override;

    void ShowXml(const std::string& xml);
    bool Confirm(const std::string& xml) override;

private:
    std::unique_ptr<Ui::TJpkXmlConfirmWnd> FUi;
};

} // namespace Clientjpk
