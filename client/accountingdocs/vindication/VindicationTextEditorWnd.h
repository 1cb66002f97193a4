#pragma once

#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TVindicationTextEditorWnd;
} // namespace Ui

namespace Gxdataspace {
class TVindicationDocument;
} // namespace Gxdataspace

// The leading and summary texts of a reminder, demand or interest note on two pages, the leading
// one shown first; Default puts in the texts the caller's OnDefault gives, OK and Cancel close it.
// The caller loads the texts from the document before and saves them, trimmed, after OK. Laid out
// by VindicationTextEditorWnd.ui; the section is the document kind's (REMINDERTEXTEDITORWND,
// INTERESTNOTETEXTEDITORWND), which include VINDICATIONTEXTEDITORWND. Made once and kept; GUI
// thread only.
namespace Clientaccountingdocs {

class TVindicationTextEditorWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TVindicationTextEditorWnd(std::string section, QWidget* parent = nullptr);
    ~TVindicationTextEditorWnd() override;

    std::function<void(TVindicationTextEditorWnd& sender)> OnDefault;

    void SetForeText(const std::string& text);
    void SetAfterText(const std::string& text);
    void LoadTexts(const Gxdataspace::TVindicationDocument& document);
    void SaveTexts(Gxdataspace::TVindicationDocument& document) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TVindicationTextEditorWnd> FUi;
};

} // namespace Clientaccountingdocs
