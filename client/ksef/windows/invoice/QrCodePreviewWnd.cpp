/*
 * Shows a link as a QR code with the link's text below it and a label in the title. Show loads the
 * picture made for the printouts, shrinks it, paints it onto a white ground that forms the margin,
 * and then runs the window modally.
 */
#include "client/ksef/windows/invoice/QrCodePreviewWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/printouts/designed/QrCodeImage.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_QrCodePreviewWnd.h" // made by uic from QrCodePreviewWnd.ui

#include <QPainter>
#include <QPixmap>

namespace Ksefwindows {

namespace {

constexpr const char* QrSection = "QrCodePreviewWnd";
// The picture's modules shown at a third of the printout's size, crisp at any scale.
constexpr int ShownPixelsPerModule = 5;
constexpr int QuietZoneModules = 4;

} // namespace

TQrCodePreviewWnd::TQrCodePreviewWnd(QWidget* parent)
    : TBaseForm(QrSection, parent)
    , FUi(std::make_unique<Ui::TQrCodePreviewWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

TQrCodePreviewWnd::~TQrCodePreviewWnd() = default;

void TQrCodePreviewWnd::Show(QWidget* parent, const std::string& link, const std::string& label)
{
    const QPixmap picture(Velmocommons::ToQString(Docoutput::MakeQrCodeImage(link).string()));
    // Dividing first gives the number of modules, so each becomes exactly 5 pixels. At 15 pixels a
    // module a picture 375 wide has 25 modules: side is 125, margin 4 * 5 = 20, and the whole 165.
    const int side = picture.width() / Docoutput::QrPixelsPerModule * ShownPixelsPerModule;
    // The picture has no quiet zone; readers want four white modules around the code.
    const int margin = QuietZoneModules * ShownPixelsPerModule;
    QPixmap shown(side + 2 * margin, side + 2 * margin);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    // FastTransformation does not smooth, so the modules' edges stay sharp black on white.
    painter.drawPixmap(margin, margin, picture.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
    // The painter must let go of the pixmap before the pixmap is handed on.
    painter.end();
    FUi->QrImage->setPixmap(shown);
    FUi->EText->setPlainText(Velmocommons::ToQString(link));
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(QrSection, "QrCodePreviewWndEx", label)));
    struct TPopupScope
    {
        TQrCodePreviewWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->BClose->setFocus();
    exec();
}

} // namespace Ksefwindows
