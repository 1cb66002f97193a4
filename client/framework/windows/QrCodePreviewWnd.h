#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/printouts/designed/PngImage.h"

#include <QImage>

#include <memory>
#include <string>

namespace Ui {
class TQrCodePreviewWnd;
}

// A text, in practice a link, as its QR code (QrCodePreviewWnd.ui): copied as a picture, saved as
// PNG, its text copied, and an https link opened by a click after a question. The caller sets
// FText, FTitle and FLinkActive, calls ShowCode and shows it with ShowModal. Made once and kept.
// GUI thread only.
namespace Velmocommons {

class TQrCodePreviewWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TQrCodePreviewWnd(QWidget* parent = nullptr);
    ~TQrCodePreviewWnd() override;

    // 10 pixels per module, the quiet zone included, 16-bit RGB.
    virtual QImage CreatePngImage() const;
    // Encodes FText (std::runtime_error when it cannot be) and titles the window.
    virtual void ShowCode();
    // Modal over parent.
    void ShowModal(QWidget* parent);

    std::string FText;
    std::string FTitle;
    bool FLinkActive = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BCopyImageClick();
    void BSaveImageClick();
    void BCopyTextClick();
    void PaintBoxClick();
    void PaintBoxPaint();

    std::unique_ptr<Ui::TQrCodePreviewWnd> FUi;
    // One dot per module, the quiet zone included; empty until ShowCode.
    Docoutput::TDotMatrix FBitmap;
};

} // namespace Velmocommons
