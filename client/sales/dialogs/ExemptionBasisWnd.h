#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/documents/options/ExemptionBasisCheck.h"

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TExemptionBasisWnd;
} // namespace Ui

// The legal basis of an invoice's VAT exemption, asked for when a save meets exempt rows without
// one (ExemptionBasisWnd.ui, section EXEMPTIONBASISWND): why it is asked, the title of the basis and
// the provision. OK takes a whole basis only; an incomplete one keeps the dialog open with a
// message and the focus on what is missing. Made per question; GUI thread only.
namespace Clientsales {

class TExemptionBasisWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TExemptionBasisWnd(QWidget* parent = nullptr);
    ~TExemptionBasisWnd() override;

    // Shown modally with the question and the basis the invoice holds; the basis entered, or none
    // when cancelled.
    std::optional<Clientdocuments::TExemptionBasis> Ask(const std::string& prompt, const Clientdocuments::TExemptionBasis& current);

    void accept() override;
    void OnShellLoaded() override;

private:
    Clientdocuments::TExemptionBasis Entered() const;

    std::unique_ptr<Ui::TExemptionBasisWnd> FUi;
};

} // namespace Clientsales
