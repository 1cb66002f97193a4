/*
 * Shows a text as a QR code in a modal window and lets the user copy it, save it or open it as a
 * link. ShowCode turns the text into a module matrix, and the painting, the copied picture and the
 * saved file are all drawn from that matrix, so they show the same code. The paint box is a plain
 * widget: the window filters its events to paint it and to take its clicks.
 */
#include "client/framework/windows/QrCodePreviewWnd.h"

#include "client/framework/forms/ExternalLinks.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/QrCodePreviewRules.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_QrCodePreviewWnd.h" // made by uic from QrCodePreviewWnd.ui

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <stdexcept>

namespace Velmocommons {

namespace {

constexpr const char* QrCodeSection = "QrCodePreviewWnd";

QString Text(const char* key)
{
    return ToQString(GTL_LngStr(QrCodeSection, key));
}

// One pixel per module.
QImage ModulesImage(const Docoutput::TDotMatrix& matrix)
{
    // The matrix is stored row by row: with 29 modules a side, row 2 and column 3 are at 2 * 29 +
    // 3 = 61. setPixel takes x first, hence the column before the row.
    QImage image(matrix.Size, matrix.Size, QImage::Format_RGB32);
    for (int row = 0; row < matrix.Size; ++row)
        for (int column = 0; column < matrix.Size; ++column)
            image.setPixel(column, row,
                           matrix.Dark[std::size_t(row) * std::size_t(matrix.Size) + std::size_t(column)] != 0
                               ? qRgb(0, 0, 0)
                               : qRgb(255, 255, 255));
    return image;
}

} // namespace

TQrCodePreviewWnd::TQrCodePreviewWnd(QWidget* parent)
    : TBaseForm(QrCodeSection, parent)
    , FUi(std::make_unique<Ui::TQrCodePreviewWnd>())
{
    // Must come first: the event filter and the connections below use the widgets made here.
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FUi->PaintBox->installEventFilter(this);
    connect(FUi->BCopyImage, &QPushButton::clicked, this, Guarded(this, &TQrCodePreviewWnd::BCopyImageClick));
    connect(FUi->BSaveImage, &QPushButton::clicked, this, Guarded(this, &TQrCodePreviewWnd::BSaveImageClick));
    connect(FUi->BCopyText, &QPushButton::clicked, this, Guarded(this, &TQrCodePreviewWnd::BCopyTextClick));
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

// Defined here, where the Ui class is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TQrCodePreviewWnd::~TQrCodePreviewWnd() = default;

// Enlarges by a whole factor without smoothing, so the module edges stay sharp: 29 modules give
// 290 pixels a side.
QImage TQrCodePreviewWnd::CreatePngImage() const
{
    const QImage modules = ModulesImage(FBitmap);
    return modules
        .scaled(modules.width() * QrPngPixelsPerModule, modules.height() * QrPngPixelsPerModule,
                Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGBX64);
}

// To be called again whenever the fields change: the matrix is computed only here, while a click
// and the copying of the text read FText when they happen.
void TQrCodePreviewWnd::ShowCode()
{
    const QString title = ToQString(FTitle).trimmed();
    setWindowTitle(title.isEmpty()
                       ? Text("QrCodePreviewWnd")
                       : ToQString(GTL_LngStr(QrCodeSection, "QrCodePreviewWndEx", ToStdString(title))));
    // The same two conditions as in PaintBoxClick, so the hand appears only where a click leads to
    // the question. Change both together.
    const bool opens = FLinkActive && IsOpenableQrLink(FText);
    FUi->PaintBox->setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
    FBitmap = QrCodeWithQuietZone(FText);
    FUi->PaintBox->update();
}

void TQrCodePreviewWnd::ShowModal(QWidget* parent)
{
    // Declared before InitializeDynamicPopup, so the popup is also uninitialized when that call or
    // exec ends with an exception.
    struct TPopupScope
    {
        TQrCodePreviewWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->BClose->setFocus();
    exec();
}

bool TQrCodePreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FUi->PaintBox) {
        // Qt lets a painter work on a widget only during that widget's paint event, and the filter
        // runs within it. Returning true keeps the widget's own handler from running afterwards.
        if (event->type() == QEvent::Paint) {
            PaintBoxPaint();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guarded(this, &TQrCodePreviewWnd::PaintBoxClick)();
            return true;
        }
    }
    return TBaseForm::eventFilter(watched, event);
}

void TQrCodePreviewWnd::PaintBoxPaint()
{
    QPainter painter(FUi->PaintBox);
    painter.fillRect(FUi->PaintBox->rect(), Qt::white);
    // The fill above leaves white margins around the square when the area is not square itself.
    const TQrCodePlace place = QrCodePlace(FUi->PaintBox->width(), FUi->PaintBox->height(), FBitmap.Size);
    if (place.Side > 0)
        painter.drawImage(QRect(place.Left, place.Top, place.Side, place.Side), ModulesImage(FBitmap));
}

void TQrCodePreviewWnd::PaintBoxClick()
{
    // Tested from left to right, so the question appears only for a text that may be opened. The
    // cursor alone blocks no click, hence the repeated test.
    if (!FLinkActive || !IsOpenableQrLink(FText) || !ConfirmMsg(GTL_LngStr(QrCodeSection, "LinkOpenPrompt")))
        return;
    // Made after the question, so the user does not answer it under the hourglass; it lasts until
    // the method returns.
    const TWaitCursor wait;
    OpenExternalLink(QUrl(ToQString(FText).trimmed()));
}

void TQrCodePreviewWnd::BCopyImageClick()
{
    if (FBitmap.Size > 0)
        QApplication::clipboard()->setImage(CreatePngImage());
}

void TQrCodePreviewWnd::BSaveImageClick()
{
    if (FBitmap.Size == 0)
        return;
    QFileDialog dialog(this, QString(), ToQString(SanitizedFileName(ToStdString(ToQString(FTitle).trimmed()))),
                       QStringLiteral("Pliki PNG (*.png);;Wszystkie pliki (*.*)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "kod" becomes "kod.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    // The format is named, so the file is a PNG whatever suffix the user typed. save only returns
    // false on failure; the exception carries that to the Guarded wrapper of the button.
    if (!CreatePngImage().save(path, "PNG"))
        throw std::runtime_error(ToStdString(path) + ": nie można zapisać pliku.");
}

void TQrCodePreviewWnd::BCopyTextClick()
{
    QApplication::clipboard()->setText(ToQString(FText));
}

} // namespace Velmocommons
