#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TNovitusPrinterInfoWindow;
}

// The vendor printer's information lines, read-only, with OK (NovitusPrinterInfoWindow.ui).
// Section [NOVITUSPRINTERINFOWND]. GUI thread only.
namespace Clientfiscal {

class TNovitusPrinterInfoWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNovitusPrinterInfoWindow(QWidget* parent = nullptr);
    ~TNovitusPrinterInfoWindow() override;

    // Shows the lines modally, the caret at the start.
    void Execute(const std::vector<std::string>& lines);

private:
    std::unique_ptr<Ui::TNovitusPrinterInfoWindow> FUi;
};

} // namespace Clientfiscal
