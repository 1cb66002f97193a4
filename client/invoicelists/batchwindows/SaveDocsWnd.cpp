/*
 * Builds the dialog's widgets, wires their signals and reads the user's choices straight back from
 * the widgets, so no second copy of them has to be kept in step. The folder is read from the
 * settings during construction and the copies in showEvent. Edits to the folder flow through
 * textChanged into UpdateButtons, which governs Start. Pressing Start runs in a fixed order: check
 * the folder, store it in the shared settings, check the paper, then accept. The getters read live
 * widgets, so the batch can call them after the dialog has closed.
 */
#include "client/invoicelists/batchwindows/SaveDocsWnd.h"

#include "client/framework/forms/FolderPicker.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/invoicelists/batch/SaveFolderRules.h"
#include "client/invoicelists/batchwindows/InvoicePaperCheck.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientinvoicelists {

using Clientdocuments::NamedWidget;
using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The settings are kept by reference: they must outlive the window, which reads them at each
// showing and writes the folder into them.
TSaveDocsWnd::TSaveDocsWnd(Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm("SaveDocsWnd", parent), FSettings(settings)
{
    setObjectName(QStringLiteral("SaveDocsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;

    GBRange = NamedWidget<QGroupBox>(this, "GBRange");
    CopyHeadersFrame = new Clientsales::TCopyHeadersFrame(GBRange);
    CopyHeadersFrame->SetShowCopyCount(true);
    RBAll = NamedWidget<QRadioButton>(GBRange, "RBAll");
    RBSelected = NamedWidget<QRadioButton>(GBRange, "RBSelected");
    // The two radio buttons share the parent GBRange, so Qt keeps them exclusive: checking one
    // unchecks the other, and GetAllVisible and GetSelectedOnly stay opposites.
    RBSelected->setChecked(true);
    auto* range = new QVBoxLayout(GBRange);
    range->addWidget(CopyHeadersFrame);
    range->addWidget(RBAll);
    range->addWidget(RBSelected);

    GBDirectory = NamedWidget<QGroupBox>(this, "GBDirectory");
    LDirectory = NamedWidget<QLabel>(GBDirectory, "LDirectory");
    EDirectory = NamedWidget<QLineEdit>(GBDirectory, "EDirectory");
    // Room for about 48 average characters, measured in the current font so that it grows with the
    // font size.
    EDirectory->setMinimumWidth(EDirectory->fontMetrics().averageCharWidth() * 48);
    LDirectory->setBuddy(EDirectory);
    SBDirectory = NamedWidget<QToolButton>(GBDirectory, "SBDirectory");
    SBDirectory->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    CBSignDigitally = NamedWidget<QCheckBox>(GBDirectory, "CBSignDigitally");
    CBOverwritePrompt = NamedWidget<QCheckBox>(GBDirectory, "CBOverwritePrompt");
    CBOverwritePrompt->setChecked(true);
    auto* directory = new QGridLayout(GBDirectory);
    directory->addWidget(LDirectory, 0, 0);
    directory->addWidget(EDirectory, 0, 1);
    directory->addWidget(SBDirectory, 0, 2);
    directory->addWidget(CBSignDigitally, 1, 0, 1, 3);
    directory->addWidget(CBOverwritePrompt, 2, 0, 1, 3);
    directory->setColumnStretch(1, 1);

    GBLayout = NamedWidget<QGroupBox>(this, "GBLayout");
    LLayout = NamedWidget<QLabel>(GBLayout, "LLayout");
    LLayout->setWordWrap(true);
    BPrinter = NamedWidget<QPushButton>(GBLayout, "BPrinter");
    auto* printer = new QHBoxLayout(GBLayout);
    printer->addWidget(LLayout, 1);
    printer->addWidget(BPrinter, 0, Qt::AlignTop);

    BStart = NamedWidget<QPushButton>(this, "BStart");
    // Makes Enter in the folder field press Start, as long as Start is enabled.
    BStart->setDefault(true);
    BCancel = NamedWidget<QPushButton>(this, "BCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BStart);
    buttons->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBRange);
    layout->addWidget(GBDirectory);
    layout->addWidget(GBLayout);
    layout->addLayout(buttons);

    connect(SBDirectory, &QToolButton::clicked, this, &TSaveDocsWnd::DirectoryClick);
    // Fires for typed text and for setText alike, so Start follows the folder however it is
    // changed.
    connect(EDirectory, &QLineEdit::textChanged, this, &TSaveDocsWnd::UpdateButtons);
    connect(BPrinter, &QPushButton::clicked, this, &TSaveDocsWnd::PrinterClick);
    connect(BStart, &QPushButton::clicked, this, &TSaveDocsWnd::StartClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(&CopyHeadersFrame->LastField(), RBAll);

    EDirectory->setText(ToQString(InitialSaveFolder(
        settings.PDFMultipleSaveDirectory,
        ToStdString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))));
    // Setting a text equal to the current one emits no textChanged, so the first state of Start is
    // set here explicitly.
    UpdateButtons();
    Velmocommons::GTL_UpdateMe(*this);
}

void TSaveDocsWnd::showEvent(QShowEvent* event)
{
    // Overwrites what was typed at an earlier showing: with 3 in the settings, a 5 typed last time
    // is 3 again now.
    CopyHeadersFrame->SetCopyHeaders(FSettings.CopyHeaders);
    CopyHeadersFrame->SetCopyCount(static_cast<int>(FSettings.CopyCount));
    TBaseForm::showEvent(event);
}

std::string TSaveDocsWnd::GetDirectory() const
{
    return SaveFolderOf(ToStdString(EDirectory->text()));
}

bool TSaveDocsWnd::GetOverwritePrompt() const
{
    return CBOverwritePrompt->isChecked();
}

bool TSaveDocsWnd::GetSignDigitally() const
{
    return CBSignDigitally->isChecked();
}

bool TSaveDocsWnd::GetAllVisible() const
{
    return RBAll->isChecked();
}

bool TSaveDocsWnd::GetSelectedOnly() const
{
    return RBSelected->isChecked();
}

int TSaveDocsWnd::GetCopyHeaders() const
{
    return CopyHeadersFrame->GetCopyHeaders();
}

int TSaveDocsWnd::GetCopyCount() const
{
    return CopyHeadersFrame->GetCopyCount();
}

void TSaveDocsWnd::UpdateButtons()
{
    // Looks at the text alone. A folder that does not exist leaves Start enabled and is caught in
    // StartClick.
    BStart->setEnabled(StartEnabled(ToStdString(EDirectory->text())));
}

void TSaveDocsWnd::DirectoryClick()
{
    std::string folder = GetDirectory();
    // The browser starts from the folder now in the field; when it returns false, the field stays
    // as it was.
    if (Velmocommons::BrowseForFolder(this, ToStdString(windowTitle()), folder, folder)) {
        EDirectory->setText(ToQString(folder));
        UpdateButtons();
    }
}

void TSaveDocsWnd::PrinterClick()
{
    // The page setup dialog writes accepted changes into the shared current printer itself, so its
    // result is not needed here.
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

void TSaveDocsWnd::StartClick()
{
    // Taken once, so the folder that is checked is the very text that is stored.
    const std::string folder = GetDirectory();
    if (!FolderExists(folder)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("SAVEDOCSWND", "DirectoryDoesntExist"));
        return;
    }
    // Stands after the existence check, so a missing folder cannot replace the remembered one.
    FSettings.PDFMultipleSaveDirectory = folder;
    // When the paper check fails the dialog stays open; another Start goes through the folder
    // check again.
    if (CheckInvoicePaper()) {
        accept();
    }
}

} // namespace Clientinvoicelists
