/*
 * Edits the currency, recalculation and language settings of one accounting note, working on
 * widget state between a load and a save. LoadFromNote copies the note's header values into the
 * widgets, and SaveToNote copies them back, so edits made in between leave the note's header
 * fields alone. The OK button goes through accept, which can refuse and keep the dialog open.
 * UpdateVisibility runs after a load and whenever the currency frame or the recalculation check
 * box reports a change.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteAdvancedWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"
#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_AccountingNoteAdvancedWnd.h" // made by uic from AccountingNoteAdvancedWnd.ui

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

namespace {

constexpr const char* AdvancedSection = "ACCOUNTINGNOTEADVANCEDWND";

} // namespace

TAccountingNoteAdvancedWnd::TAccountingNoteAdvancedWnd(Clientdictionaries::TCurrencySelectWnd& currencies,
                                                       QWidget* parent)
    : TBaseForm("AccountingNoteAdvancedWnd", parent), FUi(std::make_unique<Ui::TAccountingNoteAdvancedWnd>())
{
    setObjectName(QStringLiteral("AccountingNoteAdvancedWnd"));
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    // Built by hand because it needs the currencies reference; its Qt parent deletes it, so the
    // member stays a plain pointer.
    FCurrencySelection = new Clientdictionaries::TCurrencySelectionFrame(currencies, FUi->GBTransaction);
    FCurrencySelection->setObjectName(QStringLiteral("CurrencySelectionFrame"));
    FUi->CurrencySelectionLayout->addWidget(FCurrencySelection);
    // The frame is created after setupUi, which would put it last in the tab chain; these two
    // calls place it between the headers frame and the check box.
    setTabOrder(FUi->AccountingNoteHeadersFrame, FCurrencySelection);
    setTabOrder(FCurrencySelection, FUi->CBRenderCurrencyRecalc);
    FCurrencySelection->OnChange = [this](Clientdictionaries::TCurrencySelectionFrame&) { UpdateVisibility(); };
    connect(FUi->CBRenderCurrencyRecalc, &QCheckBox::toggled, this, [this] { UpdateVisibility(); });
    // accept is virtual, so this connection reaches the override below with its checks, not just
    // the base version.
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here, where the Ui class is complete, because the unique_ptr must be able to delete it.
TAccountingNoteAdvancedWnd::~TAccountingNoteAdvancedWnd() = default;

TAccountingNoteHeadersFrame& TAccountingNoteAdvancedWnd::HeadersFrame() const
{
    return *FUi->AccountingNoteHeadersFrame;
}

void TAccountingNoteAdvancedWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FCurrencySelection->OnShellLoaded(AdvancedSection);
    FUi->CurrencyRecalcVisibilityFrame->Rebuild(true);
    FUi->AccountingNoteHeadersFrame->ApplyTexts();
}

void TAccountingNoteAdvancedWnd::LoadFromNote()
{
    FUi->DocLanguageFrame->Load();
    Velmocommons::GTL_UpdateMe(*this);
    // Without a note the languages and texts are still refreshed, but the widgets keep their
    // earlier values.
    if (FNote == nullptr) {
        return;
    }
    FCurrencySelection->SetDocument(FNote);
    FCurrencySelection->LoadFromDocument();
    FUi->CBRenderCurrencyRecalc->setChecked(FNote->Header<"render_currency_recalc">().GetValue());
    FUi->CurrencyRecalcVisibilityFrame->SelectValue(
        static_cast<std::int32_t>(FNote->Header<"currency_recalc_visibility">().GetValue()));
    FUi->DocLanguageFrame->SetSelection(static_cast<int>(FNote->Header<"language">().GetValue()));
    // Called explicitly because setChecked emits toggled only when the state changes: loading
    // false into a cleared box would signal nothing.
    UpdateVisibility();
}

bool TAccountingNoteAdvancedWnd::SaveToNote()
{
    if (FNote == nullptr) {
        return true;
    }
    // Goes first, so that a refusal returns before any of the header fields below is written.
    if (!FCurrencySelection->SaveToDocument()) {
        return false;
    }
    FNote->Header<"render_currency_recalc">().SetValue(FUi->CBRenderCurrencyRecalc->isChecked());
    // Zero or a negative value keeps the note's stored visibility. For the language below, 0 is a
    // valid choice and only a negative selection is skipped; cast to unsigned, -1 would be stored
    // as 4294967295.
    if (const std::int32_t visibility = FUi->CurrencyRecalcVisibilityFrame->GetSelectedValue(); visibility > 0) {
        FNote->Header<"currency_recalc_visibility">().SetValue(static_cast<std::uint32_t>(visibility));
    }
    if (FUi->DocLanguageFrame->Selection() >= 0) {
        FNote->Header<"language">().SetValue(static_cast<std::uint32_t>(FUi->DocLanguageFrame->Selection()));
    }
    return true;
}

void TAccountingNoteAdvancedWnd::UpdateVisibility()
{
    const TNoteAdvancedVisibility shown =
        NoteAdvancedVisibility(FCurrencySelection->IsRecalcActive(), FUi->CBRenderCurrencyRecalc->isChecked());
    // Hiding the box does not clear it: SaveToNote still stores its checked state.
    FUi->CBRenderCurrencyRecalc->setVisible(shown.renderRecalc);
    FUi->CurrencyRecalcVisibilityFrame->setVisible(shown.recalcVisibility);
}

void TAccountingNoteAdvancedWnd::accept()
{
    // A recalculation runs between the zloty and one other currency, at a rate that is a number:
    // refused here, so that the owner's SaveToNote after OK stores everything.
    if (FCurrencySelection->IsRecalcWithoutHomeCurrency()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(AdvancedSection, "ErrorCurrenciesTheSame"));
        return;
    }
    if (!FCurrencySelection->ConfirmTypedRate())
        return;
    TBaseForm::accept();
}

} // namespace Clientaccountingdocs
