#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/companysettings/messages/MessageTemplates.h"

#include <memory>
#include <string>

namespace Ui {
class TMessageTemplatesWnd;
}

// The stored e-mail message templates edited on a copy (MessageTemplatesWnd.ui): the compose
// frame manages them (add, edit, delete, default); OK, after the frame's question about typed
// work, keeps the copy for the caller to take, Cancel and Esc drop it after the question before
// typed work is discarded. The e-mail settings page opens it. Made once and kept. GUI thread only.
namespace Velmocommons {

class TMessageTemplatesWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TMessageTemplatesWnd(QWidget* parent = nullptr);
    ~TMessageTemplatesWnd() override;

    // The font the frame's preview and pickers use.
    void SetFontFamily(const std::string& family);
    void SetFontSize(int size);
    // A copy of source is edited, none selected.
    void LoadTemplates(const Companysettings::TMessageTemplates& source);
    // destination becomes a copy of the edited templates.
    void SaveTemplates(Companysettings::TMessageTemplates& destination) const;
    // Shown modally over parent; true after OK.
    bool Execute(QWidget* parent);

public Q_SLOTS:
    void reject() override;

private:
    void Confirm();

    std::unique_ptr<Ui::TMessageTemplatesWnd> FUi;
    Companysettings::TMessageTemplates FEditedTemplates;
    // As loaded, to tell whether anything was edited.
    Companysettings::TMessageTemplates FLoadedTemplates;
};

} // namespace Velmocommons
