#include "client/ksef/windows/Ksef2InvoicePresendPreviewWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/XmlTree.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_Ksef2InvoicePresendPreviewWnd.h" // made by uic from Ksef2InvoicePresendPreviewWnd.ui

namespace Ksefwindows {

namespace {

constexpr const char* PreviewSection = "Ksef2InvoicePresendPreviewWnd";
constexpr const char* StructureSection = "KsefInvoicePreviewWnd";
constexpr int ExpandDepth = 3;

} // namespace

TKsef2InvoicePresendPreviewWnd::TKsef2InvoicePresendPreviewWnd(TKsefInvoiceErrorsWnd& errors, QWidget* parent)
    : TBaseForm(PreviewSection, parent)
    , FUi(std::make_unique<Ui::TKsef2InvoicePresendPreviewWnd>())
    , FErrors(errors)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    resize(624, 601);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BErrors, &QPushButton::clicked, this, &TKsef2InvoicePresendPreviewWnd::ShowErrorReport);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsef2InvoicePresendPreviewWnd::~TKsef2InvoicePresendPreviewWnd() = default;

bool TKsef2InvoicePresendPreviewWnd::Confirm(QWidget* parent, const std::string& xml,
                                             const std::vector<std::string>& messages, bool offline)
{
    FStructureView = false;
    FSealed = false;
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(PreviewSection, offline ? "OfflineCaption" : "OnlineCaption")));
    FUi->BErrors->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(PreviewSection, "BErrors")));
    FUi->BClose->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(PreviewSection, "BClose")));
    return ShowDocument(parent, xml, messages, true);
}

void TKsef2InvoicePresendPreviewWnd::ShowStructure(QWidget* parent, const std::string& xml,
                                                   const std::vector<std::string>& messages, bool sealed)
{
    FStructureView = true;
    FSealed = sealed;
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(StructureSection, "KsefInvoicePreviewWnd")));
    FUi->BErrors->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(StructureSection, "BErrors")));
    FUi->BClose->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(StructureSection, "BClose")));
    ShowDocument(parent, xml, messages, false);
}

bool TKsef2InvoicePresendPreviewWnd::ShowDocument(QWidget* parent, const std::string& xml,
                                                  const std::vector<std::string>& messages, bool confirm)
{
    struct TShowingScope
    {
        TKsef2InvoicePresendPreviewWnd& Window;
        ~TShowingScope()
        {
            // The caller frees the messages and the document after the showing.
            Window.FMessages = nullptr;
            Window.FUi->XsdFrame->clear();
            Window.UninitializeDynamicPopup();
        }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FMessages = &messages;
    FShownOnce = false;
    FillXmlTree(*FUi->XsdFrame, xml, ExpandDepth);
    FUi->BErrors->setEnabled(!messages.empty());
    FUi->BOK->setVisible(confirm);
    FUi->BClose->setDefault(!confirm);
    FUi->BOK->setDefault(confirm);
    (confirm ? FUi->BOK : FUi->BClose)->setFocus();
    return exec() == Accepted && confirm;
}

void TKsef2InvoicePresendPreviewWnd::ShowErrorReport()
{
    if (FMessages != nullptr && !FMessages->empty()) {
        FErrors.Show(this, *FMessages, false);
    }
}

void TKsef2InvoicePresendPreviewWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Once per showing: the window shown again after the warning or the report closed stays quiet.
    if (!FStructureView || FShownOnce) {
        return;
    }
    FShownOnce = true;
    if (FSealed) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(StructureSection, "SealedWarn"));
    }
    ShowErrorReport();
}

} // namespace Ksefwindows
