#pragma once

#include "client/fiscal/novitus/PrintoutHeader.h"
#include "client/fiscal/rules/PrintoutHeaderEditing.h"
#include "client/framework/forms/BaseForm.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class TNovitusPrintoutHeaderLineWindow;
}

// One printout header line (NovitusPrintoutHeaderLineWindow.ui): its font attributes and alignment
// on the first page, up to eight data fields on the second, each a field row. Opens on the
// attributes; Esc cancels. Section [NOVITUSPRINTOUTHEADERLINEWND]. GUI thread only.
namespace Clientfiscal {

class TNovitusPrintoutHeaderFieldFrame;

class TNovitusPrintoutHeaderLineWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNovitusPrintoutHeaderLineWindow(QWidget* parent = nullptr);
    ~TNovitusPrintoutHeaderLineWindow() override;

    // Shows the line modally, centred on the desktop; on OK saves the window into it. True on OK.
    bool Execute(TPrintoutHeaderLine& line);

private:
    void Load(const TPrintoutHeaderLine& line);
    TPrintoutHeaderLineValues Values() const;

    std::unique_ptr<Ui::TNovitusPrintoutHeaderLineWindow> FUi;
    // In attribute bit order, 0x01 first.
    std::array<QCheckBox*, PrintoutHeaderFontAttributes> FAttributeBoxes{};
    std::array<TNovitusPrintoutHeaderFieldFrame*, PrintoutHeaderFieldRows> FFieldFrames{};
};

} // namespace Clientfiscal
