#include "client/ksef/windows/Ksef2ContextWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/rules/KsefEntryRules.h"
#include "client/ksef/windows/KsefMessageWnd.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_Ksef2ContextWnd.h" // made by uic from Ksef2ContextWnd.ui

namespace Ksefwindows {

namespace {

using Ksef2client::TKsef2Mode;
using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The context types' combo: values 1, 2, 3 with their texts, no empty item.
void FillContextTypes(QComboBox& combo)
{
    static constexpr const char* keys[] = {"KSEFCONTEXTTYPE_NIP", "KSEFCONTEXTTYPE_NIPVATUE",
                                           "KSEFCONTEXTTYPE_INTERNAL"};
    combo.clear();
    for (int type = 0; type < 3; ++type) {
        combo.addItem(ToQString(Velmocommons::GTL_LngStr("KSEF2DBALIASES", keys[type])),
                      Ksefrules::ComboValueOfContextType(type));
    }
}

} // namespace

TKsef2ContextWnd::TKsef2ContextWnd(const char* section, bool withSession, QWidget* parent)
    : TBaseForm(section, parent)
    , FUi(std::make_unique<Ui::TKsef2ContextWnd>())
    , FSection(section)
{
    FUi->setupUi(this);
    setObjectName(QString::fromLatin1(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FUi->GBSession->setVisible(withSession);
    FUi->CBStoreSession->setMinimumWidth(FUi->CBStoreSession->fontMetrics().averageCharWidth() * 40);
    FillContextTypes(*FUi->ContextTypeFrame);
    connect(FUi->BOK, &QPushButton::clicked, this, &TKsef2ContextWnd::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsef2ContextWnd::~TKsef2ContextWnd() = default;

int TKsef2ContextWnd::GetMode() const
{
    const TKsef2Mode mode = FUi->RBDemo->isChecked()       ? TKsef2Mode::Demo
                            : FUi->RBDeployed->isChecked() ? TKsef2Mode::Production
                                                           : TKsef2Mode::Test;
    return static_cast<int>(mode);
}

void TKsef2ContextWnd::SetMode(int mode)
{
    if (mode == static_cast<int>(TKsef2Mode::Demo)) {
        FUi->RBDemo->setChecked(true);
    } else if (mode == static_cast<int>(TKsef2Mode::Production)) {
        FUi->RBDeployed->setChecked(true);
    }
}

int TKsef2ContextWnd::GetContextType() const
{
    return Ksefrules::ContextTypeOfComboValue(FUi->ContextTypeFrame->currentData().toInt());
}

std::string TKsef2ContextWnd::GetIdentifier() const
{
    return Ksefrules::TakenIdentifier(ToStdString(FUi->EIdentifier->text()));
}

void TKsef2ContextWnd::InitializeContext(const std::string& defaultIdentifier)
{
    FillContextTypes(*FUi->ContextTypeFrame);
    FUi->ContextTypeFrame->setCurrentIndex(0);
    FUi->EIdentifier->setText(ToQString(Ksefrules::DefaultContextIdentifier(defaultIdentifier)));
    FUi->EIdentifier->setEnabled(true);
}

bool TKsef2ContextWnd::Execute(QWidget* parent)
{
    struct TPopupScope
    {
        TKsef2ContextWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->EIdentifier->setFocus();
    return exec() == Accepted;
}

void TKsef2ContextWnd::accept()
{
    if (GetIdentifier().empty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(FSection, "ErrorNoIdentifier"));
        FUi->EIdentifier->setFocus();
        return;
    }
    if (ConfirmEnvironment()) {
        TBaseForm::accept();
    }
}

TKsef2NewServerSideSessionWnd::TKsef2NewServerSideSessionWnd(QWidget* parent)
    : TKsef2ContextWnd("Ksef2NewServerSideSessionWnd", true, parent)
    , FDemoConfirm(new TKsef2MessageWnd(NewSessionDemoConfirm(), this))
    , FProductionConfirm(new TKsef2MessageWnd(NewSessionProductionConfirm(), this))
{
}

TKsef2NewServerSideSessionWnd::~TKsef2NewServerSideSessionWnd() = default;

bool TKsef2NewServerSideSessionWnd::GetStoreSession() const
{
    return FUi->CBStoreSession->isChecked();
}

void TKsef2NewServerSideSessionWnd::SetStoreSession(bool store)
{
    FUi->CBStoreSession->setChecked(store);
}

bool TKsef2NewServerSideSessionWnd::ConfirmEnvironment()
{
    TKsef2MessageWnd* confirm = FUi->RBDemo->isChecked()       ? FDemoConfirm
                                : FUi->RBDeployed->isChecked() ? FProductionConfirm
                                                               : nullptr;
    return confirm == nullptr || confirm->Ask(this) == Velmocommons::IDYES;
}

TKsef2MakeServerSideOfflineInvoiceWnd::TKsef2MakeServerSideOfflineInvoiceWnd(QWidget* parent)
    : TKsef2ContextWnd("Ksef2MakeServerSideOfflineInvoiceWnd", false, parent)
{
    FUi->BOK->setText(QString::fromUtf8("Utwórz fakturę offline..."));
    setWindowTitle(QString::fromUtf8("Utwórz fakturę KSeF offline"));
    Velmocommons::GTL_UpdateMe(*this);
}

} // namespace Ksefwindows
