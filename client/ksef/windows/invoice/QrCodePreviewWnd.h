#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Ui {
class TQrCodePreviewWnd;
}

// A verification link as its QR code (QrCodePreviewWnd.ui) with the link under it, the caption
// naming the link ("Kod QR [ONLINE]"). Made once and kept. GUI thread only.
namespace Ksefwindows {

class TQrCodePreviewWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TQrCodePreviewWnd(QWidget* parent = nullptr);
    ~TQrCodePreviewWnd() override;

    // Shown modally over parent; the encoder's failure (a text too long) passes on.
    void Show(QWidget* parent, const std::string& link, const std::string& label);

private:
    std::unique_ptr<Ui::TQrCodePreviewWnd> FUi;
};

} // namespace Ksefwindows
