/*
 * Lets the user choose rows, copies and payment documents for a batch print, and change the
 * printer's page setup on the way. The constructor builds the controls once, each showing reloads
 * the copy choices from the settings, and the caller reads the getters after exec was accepted.
 * Print accepts the dialog only when the paper check passes.
 */
#include "client/invoicelists/batchwindows/PrintDocsWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/invoicelists/batchwindows/InvoicePaperCheck.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "shared/companysettings/MySettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientinvoicelists {

using Clientdocuments::NamedWidget;

TPrintDocsWnd::TPrintDocsWnd(const Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm("PrintDocsWnd", parent), FSettings(settings)
{
    setObjectName(QStringLiteral("PrintDocsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;

    GBRange = NamedWidget<QGroupBox>(this, "GBRange");
    // Both radio buttons share the parent GBRange, which makes them exclude each other; AllVisible
    // can therefore look at RBAll alone.
    RBAll = NamedWidget<QRadioButton>(GBRange, "RBAll");
    RBSelected = NamedWidget<QRadioButton>(GBRange, "RBSelected");
    RBSelected->setChecked(true);
    CBNoKP = NamedWidget<QCheckBox>(GBRange, "CBNoKP");
    CBNoKW = NamedWidget<QCheckBox>(GBRange, "CBNoKW");
    CBNoRemittances = NamedWidget<QCheckBox>(GBRange, "CBNoRemittances");
    auto* range = new QVBoxLayout(GBRange);
    for (QWidget* control : std::initializer_list<QWidget*>{RBAll, RBSelected, CBNoKP, CBNoKW, CBNoRemittances}) {
        range->addWidget(control);
    }
    // The skip boxes start checked, so payment documents are printed along only after the user
    // clears a box.
    for (QCheckBox* box : {CBNoKP, CBNoKW, CBNoRemittances}) {
        box->setChecked(true);
    }

    GBCopies = NamedWidget<QGroupBox>(this, "GBCopies");
    CopyHeadersFrame = new Clientsales::TCopyHeadersFrame(GBCopies);
    CopyHeadersFrame->SetShowCopyCount(true);
    auto* copies = new QVBoxLayout(GBCopies);
    copies->addWidget(CopyHeadersFrame);

    BPrinter = NamedWidget<QPushButton>(this, "BPrinter");
    BPrint = NamedWidget<QPushButton>(this, "BPrint");
    // Lets Enter start the print.
    BPrint->setDefault(true);
    BCancel = NamedWidget<QPushButton>(this, "BCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BPrinter);
    buttons->addStretch(1);
    buttons->addWidget(BPrint);
    buttons->addWidget(BCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBRange);
    layout->addWidget(GBCopies);
    layout->addLayout(buttons);
    // Ties the dialog to the size its contents need, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BPrinter, &QPushButton::clicked, this, &TPrintDocsWnd::PrinterClick);
    connect(BPrint, &QPushButton::clicked, this, &TPrintDocsWnd::PrintClick);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, when the widgets whose texts it sets exist under their names.
    Velmocommons::GTL_UpdateMe(*this);
}

void TPrintDocsWnd::showEvent(QShowEvent* event)
{
    // Each showing starts from the settings again, dropping copy choices made last time. The range
    // and the skip boxes are not touched here and keep their state between showings.
    CopyHeadersFrame->SetCopyHeaders(FSettings.CopyHeaders);
    CopyHeadersFrame->SetCopyCount(static_cast<int>(FSettings.CopyCount));
    TBaseForm::showEvent(event);
}

bool TPrintDocsWnd::SkipIncomingReceipts() const
{
    return CBNoKP->isChecked();
}

bool TPrintDocsWnd::SkipOutgoingReceipts() const
{
    return CBNoKW->isChecked();
}

bool TPrintDocsWnd::SkipRemittances() const
{
    return CBNoRemittances->isChecked();
}

bool TPrintDocsWnd::AllVisible() const
{
    return RBAll->isChecked();
}

int TPrintDocsWnd::GetCopyHeaders() const
{
    return CopyHeadersFrame->GetCopyHeaders();
}

int TPrintDocsWnd::GetCopyCount() const
{
    return CopyHeadersFrame->GetCopyCount();
}

void TPrintDocsWnd::PrinterClick()
{
    // Works on the shared current printer, the one the paper check reads, so a sheet chosen here
    // counts for the next click on Print and for later output too.
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

void TPrintDocsWnd::PrintClick()
{
    // With unsuitable paper the dialog stays open after the error box, so the user can pick
    // another sheet through BPrinter and try again. An accepted dialog thus means the paper has
    // been checked, and the caller does not repeat it.
    if (CheckInvoicePaper()) {
        accept();
    }
}

} // namespace Clientinvoicelists
