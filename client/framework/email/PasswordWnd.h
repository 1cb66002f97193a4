#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TPasswordWnd;
}

// A password asked when it is needed (PasswordWnd.ui): hidden as it is typed and taken as typed.
// OK, and Enter, only once something is typed. Starts empty at every showing and keeps nothing
// after it. The kinds below name their section; each is made once and kept. GUI thread only.
namespace Velmocommons {

class TPasswordWnd : public TBaseForm
{
    Q_OBJECT

public:
    ~TPasswordWnd() override;

    // Shown modally over parent; none when cancelled.
    std::optional<std::string> Ask(QWidget* parent);

protected:
    TPasswordWnd(std::string section, QWidget* parent);

private:
    void UpdateButtons();
    std::unique_ptr<Ui::TPasswordWnd> FUi;
};

// The password of the certificate that signs a PDF file.
class TCertificatePasswordWnd : public TPasswordWnd
{
    Q_OBJECT

public:
    explicit TCertificatePasswordWnd(QWidget* parent = nullptr);
};

// The SMTP account's password, when the settings hold none.
class TSMTPPasswordWnd : public TPasswordWnd
{
    Q_OBJECT

public:
    explicit TSMTPPasswordWnd(QWidget* parent = nullptr);
};

} // namespace Velmocommons
