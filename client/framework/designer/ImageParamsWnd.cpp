/*
 * Edits the picture of a template item: its path, printed size, proportions and quality. LoadData
 * and BrowseClick both go through SetUpImage, which reads the file, proposes a size and refreshes
 * the preview and controls. The item is changed by SaveData alone, which the caller runs after OK.
 * FChanging and signal blockers keep the two size fields from answering each other's changes.
 */
#include "client/framework/designer/ImageParamsWnd.h"

#include "client/commons/designer/TemplateDialogRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"
#include "ui_ImageParamsWnd.h" // made by uic from ImageParamsWnd.ui

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace Velmocommons {

namespace {

constexpr const char* ImageSection = "ImageParamsWnd";

std::string ImageText(const char* key)
{
    return GTL_LngStr(ImageSection, key);
}

} // namespace

TImageParamsWnd::TImageParamsWnd(QWidget* parent)
    : TBaseForm(ImageSection, parent)
    , FUi(std::make_unique<Ui::TImageParamsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The default chooser; a caller may put its own in ChooseFile before the window is shown. An
    // empty result means that nothing was chosen.
    ChooseFile = [](QWidget& owner, const QString& start) {
        return QFileDialog::getOpenFileName(
            &owner, QString(), start,
            QStringLiteral("Pliki graficzne (*.jpeg *.jpg *.bmp *.gif *.png *.tif *.tiff);;Wszystkie pliki (*.*)"));
    };
    connect(FUi->SBFile, &QToolButton::clicked, this, Guarded(this, &TImageParamsWnd::BrowseClick));
    connect(FUi->BDeleteImage, &QPushButton::clicked, this, Guarded(this, &TImageParamsWnd::DeleteClick));
    connect(FUi->B300dpi, &QPushButton::clicked, this, [this] { SetOneToOne(300); });
    connect(FUi->B600dpi, &QPushButton::clicked, this, [this] { SetOneToOne(600); });
    connect(FUi->EWidth, &QSpinBox::valueChanged, this, [this] { SizeChanged(true); });
    connect(FUi->EHeight, &QSpinBox::valueChanged, this, [this] { SizeChanged(false); });
    connect(FUi->TBQuality, &QSlider::valueChanged, this, &TImageParamsWnd::DrawPreview);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TImageParamsWnd::~TImageParamsWnd() = default;

bool TImageParamsWnd::GetPrint() const
{
    return FUi->CBPrint->isChecked();
}

void TImageParamsWnd::SetPrint(bool print)
{
    FUi->CBPrint->setChecked(print);
}

void TImageParamsWnd::LoadData(const Docoutput::TDocumentTemplateItem& item)
{
    FUi->GBPrint->setVisible(ShowPrintOption);
    // Comes first because it proposes a size of its own, which the stored one then replaces.
    SetUpImage(ToQString(item.Image.Path));
    // With proportions on, setting the stored width would recalculate the height, so the signals
    // are held back until both values are in.
    const QSignalBlocker width(FUi->EWidth);
    const QSignalBlocker height(FUi->EHeight);
    // The slider has two positions here: any stored quality other than 0 becomes 1.
    FUi->TBQuality->setValue(item.Image.Quality != 0 ? 1 : 0);
    // A stored size of 0 or less means none was set, and the size from SetUpImage stays.
    if (item.Image.Width > 0)
        FUi->EWidth->setValue(item.Image.Width);
    if (item.Image.Height > 0)
        FUi->EHeight->setValue(item.Image.Height);
    FUi->CBProportional->setChecked(item.Image.Proportional);
    FDeleted = false;
}

void TImageParamsWnd::SaveData(Docoutput::TDocumentTemplateItem& item) const
{
    const std::string path = ToStdString(FUi->EFile->text());
    // The checksum belongs to the old file, so it is cleared when the path changes. It is kept
    // when only the size or quality changed. Must run before the new path is stored.
    if (path != item.Image.Path)
        item.Image.ControlSum.clear();
    item.Image.Path = path;
    item.Image.Width = FUi->EWidth->value();
    item.Image.Height = FUi->EHeight->value();
    item.Image.Proportional = FUi->CBProportional->isChecked();
    item.Image.Quality = FUi->TBQuality->value();
    item.Image.Deleted = FDeleted;
}

void TImageParamsWnd::showEvent(QShowEvent* event)
{
    // A deletion counts for one showing only.
    FDeleted = false;
    TBaseForm::showEvent(event);
}

void TImageParamsWnd::done(int result)
{
    // The size fields cannot go below 1 themselves; the check stands for what is stored.
    if (result == QDialog::Accepted && (FUi->EWidth->value() < 1 || FUi->EHeight->value() < 1)) {
        ErrorMsg(ImageText("ErrorZeroSize"));
        // Returning without the base call keeps the window open, so the user can correct the size.
        return;
    }
    TBaseForm::done(result);
}

void TImageParamsWnd::SetUpImage(const QString& path)
{
    FUi->EFile->setText(path);
    FUi->EFile->setCursorPosition(int(path.size()));
    // Dropped before reading, so a failed read cannot leave the previous picture in the preview.
    FImage = QImage();
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        // No picture, so the fields fall to their minimum, and neither change should trigger a
        // proportional recalculation.
        const QSignalBlocker width(FUi->EWidth);
        const QSignalBlocker height(FUi->EHeight);
        FUi->EWidth->setValue(FUi->EWidth->minimum());
        FUi->EHeight->setValue(FUi->EHeight->minimum());
        FUi->CBPrint->setEnabled(false);
    } else {
        QImageReader reader(trimmed);
        FImage = reader.read();
        if (FImage.isNull()) {
            // The path stays in the field although no image is loaded, so it can still be deleted
            // or replaced, while UpdateScaleControls disables the size controls.
            ErrorMsg(ImageText("ErrorFileRead"));
        } else {
            SetOneToOne(300);
            FUi->CBPrint->setEnabled(true);
        }
    }
    DrawPreview();
    UpdateScaleControls();
}

void TImageParamsWnd::DrawPreview()
{
    if (FImage.isNull()) {
        FUi->Preview->clear();
        return;
    }
    // The preview imitates the choice: 1 scales smoothly, 0 takes the fast way.
    const Qt::TransformationMode mode = FUi->TBQuality->value() == 1 ? Qt::SmoothTransformation : Qt::FastTransformation;
    FUi->Preview->setPixmap(QPixmap::fromImage(FImage.scaled(FUi->Preview->size(), Qt::KeepAspectRatio, mode)));
}

void TImageParamsWnd::UpdateScaleControls()
{
    const bool loaded = !FImage.isNull();
    for (QWidget* control : std::initializer_list<QWidget*>{FUi->B300dpi, FUi->B600dpi, FUi->EWidth, FUi->EHeight,
                                                            FUi->LWidth, FUi->LHeight, FUi->CBProportional,
                                                            FUi->TBQuality, FUi->LEfficiency, FUi->LQuality})
        control->setEnabled(loaded);
    // Depends on the path and not on the image, so that a file that could not be read can still be
    // removed.
    FUi->BDeleteImage->setEnabled(!FUi->EFile->text().isEmpty());
}

void TImageParamsWnd::SetOneToOne(int dpi)
{
    if (FImage.isNull())
        return;
    // Both sides come from the pixels here; without the flag, setting the width would first
    // recalculate the height from the old proportions.
    FChanging = true;
    FUi->EWidth->setValue(Clientcommons::ImageMillimetresAtDpi(FImage.width(), dpi));
    FUi->EHeight->setValue(Clientcommons::ImageMillimetresAtDpi(FImage.height(), dpi));
    FChanging = false;
}

void TImageParamsWnd::SizeChanged(bool widthChanged)
{
    // Only a change by the user passes this check: those made below and in SetOneToOne run with
    // FChanging set.
    if (FChanging || FImage.isNull() || !FUi->CBProportional->isChecked())
        return;
    FChanging = true;
    if (widthChanged)
        FUi->EHeight->setValue(Clientcommons::ProportionalSide(FUi->EWidth->value(), FImage.width(), FImage.height()));
    else
        FUi->EWidth->setValue(Clientcommons::ProportionalSide(FUi->EHeight->value(), FImage.height(), FImage.width()));
    FChanging = false;
}

void TImageParamsWnd::BrowseClick()
{
    const QString path = ChooseFile(*this, FUi->EFile->text());
    if (path.isEmpty())
        return;
    // Checked before the file is read, so an oversized picture is never decoded and the current
    // one stays. A file of exactly the limit is accepted.
    if (static_cast<std::uintmax_t>(QFileInfo(path).size()) > Clientcommons::MaxDesignerImageBytes) {
        ErrorMsg(ImageText("ErrorTooBigImage"));
        return;
    }
    // Choosing a new picture takes back a deletion made in the same showing.
    FDeleted = false;
    SetUpImage(path);
}

void TImageParamsWnd::DeleteClick()
{
    if (FUi->EFile->text().isEmpty() || !ConfirmDeleteMsg(ImageText("ConfirmDeleteImage")))
        return;
    // Remembered because an empty path alone does not tell a removed picture from one that was
    // never set; SaveData passes the flag on.
    FDeleted = true;
    SetUpImage(QString());
}

void EditBlockPicture(QWidget& parent, Docoutput::TDocumentTemplateItem& item, const char* titleKey,
                      const std::function<QString(QWidget& parent, const QString& start)>& chooseFile)
{
    TImageParamsWnd image(&parent);
    image.setWindowTitle(ToQString(GTL_LngStr("ImageParamsWnd", titleKey)));
    // The print option is hidden and item.Print is not touched, so a caller that offers printing
    // has to handle the flag itself.
    image.ShowPrintOption = false;
    if (chooseFile)
        image.ChooseFile = chooseFile;
    image.LoadData(item);
    if (image.exec() == QDialog::Accepted)
        image.SaveData(item);
}

} // namespace Velmocommons
