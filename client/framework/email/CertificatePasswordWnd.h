#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TCertificatePasswordWnd;
}

// The password of the certificate that signs a PDF file (CertificatePasswordWnd.ui), hidden as it
// is typed and taken as typed. OK, and Enter, only once something is typed. Starts empty at every
// showing and keeps nothing after it. Made once and kept. GUI thread only.
namespace Velmocommons {

class TCertificatePasswordWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TCertificatePasswordWnd(QWidget* parent = nullptr);
    ~TCertificatePasswordWnd() override;

    // Shown modally over parent; none when cancelled.
    std::optional<std::string> Ask(QWidget* parent);

private:
    void UpdateButtons();
    std::unique_ptr<Ui::TCertificatePasswordWnd> FUi;
};

} // namespace Velmocommons
