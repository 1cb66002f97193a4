#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TNovitusPortWindow;
}

// The vendor printer's port (NovitusPortWindow.ui): a serial port, TCP/IP or the vendor's hub, one
// page each, turned into the port configuration string. A ";" or "=" in a name, which would break
// the string, is refused with a message and the window stays open. Section
// [NOVITUSFISCALDEVICECOMMPORTWND]. GUI thread only.
namespace Clientfiscal {

struct TPortConfig;

class TNovitusPortWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNovitusPortWindow(QWidget* parent = nullptr);
    ~TNovitusPortWindow() override;

    // Shows the string's values with the detected ports offered; the new string on OK.
    std::optional<std::string> Execute(const std::string& portString, const std::vector<std::string>& ports);

    void accept() override;

private:
    void Load(const TPortConfig& config);
    TPortConfig Values() const;

    std::unique_ptr<Ui::TNovitusPortWindow> FUi;
};

} // namespace Clientfiscal
