#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TKsef2PrivateKeyWnd;
}

// The password of the KSeF private key (Ksef2PrivateKeyWnd.ui), hidden as it is typed and taken
// exactly as typed: blanks belong to a password. OK with an empty edit gives an empty password.
// Starts empty at every showing. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsef2PrivateKeyWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsef2PrivateKeyWnd(QWidget* parent = nullptr);
    ~TKsef2PrivateKeyWnd() override;

    // Shown modally over parent; none when cancelled.
    std::optional<std::string> Ask(QWidget* parent);

private:
    std::unique_ptr<Ui::TKsef2PrivateKeyWnd> FUi;
};

} // namespace Ksefwindows
