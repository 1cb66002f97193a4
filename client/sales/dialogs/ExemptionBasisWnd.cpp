/*
 * Asks for the exemption basis in a modal dialog and hands the entered pair of title and provision
 * back to the caller. Ask fills the widgets, runs the dialog and, when it ends accepted, reads
 * them through Entered; accept reads them the same way to decide whether the dialog may close. The
 * widgets are the only place where the values live, so the check and the result see the same
 * state.
 */
#include "client/sales/dialogs/ExemptionBasisWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>

#include "ui_ExemptionBasisWnd.h" // made by uic from ExemptionBasisWnd.ui

#include <algorithm>

namespace Clientsales {

TExemptionBasisWnd::TExemptionBasisWnd(QWidget* parent)
    : TBaseForm("ExemptionBasisWnd", parent), FUi(std::make_unique<Ui::TExemptionBasisWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The frame takes no focus itself: the label's letter leads to its list.
    FUi->LExemptionTitle->setBuddy(&FUi->ExemptionTitleFrame->CBDictionary());
    connect(FUi->BOK, &QPushButton::clicked, this, &TExemptionBasisWnd::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TExemptionBasisWnd::~TExemptionBasisWnd() = default;

void TExemptionBasisWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FUi->ExemptionTitleFrame->Rebuild(true);
}

std::optional<Clientdocuments::TExemptionBasis> TExemptionBasisWnd::Ask(const std::string& prompt, const Clientdocuments::TExemptionBasis& current)
{
    FUi->LPrompt->setText(Velmocommons::ToQString(prompt));
    FUi->ExemptionTitleFrame->SelectValue(static_cast<std::int32_t>(current.title));
    FUi->EExemptionTitleDescription->setText(Velmocommons::ToQString(current.provision));
    (current.title == 0 ? static_cast<QWidget*>(FUi->ExemptionTitleFrame) : FUi->EExemptionTitleDescription)
        ->setFocus();
    if (exec() != Accepted)
        return std::nullopt;
    // Closing the dialog only hides the widgets, so they can still be read, and accept has already
    // found this basis complete.
    return Entered();
}

Clientdocuments::TExemptionBasis TExemptionBasisWnd::Entered() const
{
    // A negative selection is raised to 0 before the cast: -1 would otherwise become 4294967295
    // and no longer count as a missing title where title is compared with 0.
    return {static_cast<std::uint32_t>(std::max(0, FUi->ExemptionTitleFrame->GetSelectedValue())),
            Velmocommons::ToStdString(FUi->EExemptionTitleDescription->text())};
}

void TExemptionBasisWnd::accept()
{
    const Clientdocuments::TExemptionBasis basis = Entered();
    if (!Clientdocuments::IsCompleteExemptionBasis(basis)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ShellSection(), "ErrorIncompleteBasis"));
        (basis.title == 0 ? static_cast<QWidget*>(FUi->ExemptionTitleFrame) : FUi->EExemptionTitleDescription)
            ->setFocus();
        // Returning without the base call leaves exec in Ask running, with the entered values
        // still in place.
        return;
    }
    TBaseForm::accept();
}

} // namespace Clientsales
