/*
 * Lets the user choose a note's printing language and printed headers, and for a dispatched note
 * also its currency and calculation mode. One class serves both kinds of note: the currencies
 * pointer given to the constructor decides which, and FCurrencyFrame stays null for a received
 * one. The owner calls LoadFromNote before showing the dialog and ApplyToNote after OK; the
 * buttons themselves only close it. The headers bypass the note and are set and read directly
 * through ResetHeaders and Headers.
 */
#include "client/warehouse/documents/InventoryDocumentAdvancedWnd.h"

#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteData.h"

#include "ui_InventoryDocumentAdvancedWnd.h" // made by uic from InventoryDocumentAdvancedWnd.ui

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientwarehouse {

namespace {

// Null for a note that is not a dispatched one, which the callers use as their test of the kind.
// The data comes back writable even from a const note, so loading and applying can share this.
Gxdataspace::TGoodsDispatchedNoteData* DispatchedData(const Gxdataspace::TInventoryDocument& note)
{
    const auto* dispatched = dynamic_cast<const Gxdataspace::TGoodsDispatchedNote*>(&note);
    return dispatched != nullptr ? dispatched->GetNoteData() : nullptr;
}

} // namespace

TInventoryDocumentAdvancedWnd::TInventoryDocumentAdvancedWnd(Clientdictionaries::TCurrencySelectWnd* currencies,
                                                             QWidget* parent)
    : TBaseForm(currencies != nullptr ? "GoodsDispatchedNoteAdvancedWnd" : "GoodsReceivedNoteAdvancedWnd", parent),
      FUi(std::make_unique<Ui::TInventoryDocumentAdvancedWnd>())
{
    // setupUi below names the body widget, not the dialog, so the dialog gets its name here, equal
    // to its section.
    setObjectName(currencies != nullptr ? QStringLiteral("GoodsDispatchedNoteAdvancedWnd")
                                        : QStringLiteral("GoodsReceivedNoteAdvancedWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    (new QVBoxLayout(this))->addWidget(body);
    // Built only for a dispatched note. The currency frame needs a currency window to pick from,
    // and without one there is nothing to put in the group, which is hidden below.
    if (currencies != nullptr) {
        FCurrencyFrame = new Clientdictionaries::TCurrencyFrame(*currencies, FUi->GBCurrency);
        FCurrencyFrame->setObjectName(QStringLiteral("CurrencyFrame"));
        FUi->CurrencyLayout->addWidget(FCurrencyFrame);
        // The currency frame is created after the form's widgets and would otherwise come last in
        // the tab order.
        setTabOrder(FCurrencyFrame, FUi->DocLanguageFrame);
        FUi->InvoiceModeFrame->SetInfoWindow(new Clientdocuments::TInvoiceModeInfoWnd(this));
    }
    FUi->GBCurrency->setVisible(currencies != nullptr);
    FUi->GBAccountance->setVisible(currencies != nullptr);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TInventoryDocumentAdvancedWnd::~TInventoryDocumentAdvancedWnd() = default;

TInventoryDocumentHeadersFrame& TInventoryDocumentAdvancedWnd::HeadersFrame() const
{
    return *FUi->HeadersFrame;
}

void TInventoryDocumentAdvancedWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    FUi->HeadersFrame->ApplyTexts();
    FUi->InvoiceModeFrame->ApplyTexts();
}

void TInventoryDocumentAdvancedWnd::LoadFromNote(const Gxdataspace::TInventoryDocument& note)
{
    // The languages are loaded before SetSelection at the end, which needs them in place to select
    // the note's one.
    FUi->DocLanguageFrame->Load();
    Velmocommons::GTL_UpdateMe(*this);
    if (FCurrencyFrame != nullptr)
        FCurrencyFrame->SetCurrencyId(note.Header<"base_currency">().GetValue());
    // For a received note the cast gives null and the mode frame, hidden with its group, is left
    // alone.
    if (const Gxdataspace::TGoodsDispatchedNoteData* pricing = DispatchedData(note))
        FUi->InvoiceModeFrame->SetInvoiceMode(pricing->Prop<"calculation_mode">().GetValue());
    FUi->DocLanguageFrame->SetSelection(static_cast<int>(note.Header<"language">().GetValue()));
}

// Writes only what was really chosen. A selection of -1 leaves the note's language as it was,
// while 0 is a valid choice and is stored. For currency and mode it is 0 that means nothing
// chosen.
void TInventoryDocumentAdvancedWnd::ApplyToNote(Gxdataspace::TInventoryDocument& note) const
{
    // The language prints the note, as every other document's advanced settings store it.
    if (const int language = FUi->DocLanguageFrame->Selection(); language >= 0)
        note.Header<"language">().SetValue(static_cast<std::uint32_t>(language));
    Gxdataspace::TGoodsDispatchedNoteData* pricing = DispatchedData(note);
    // Both are needed: a dialog built without currencies must not price a dispatched note, and a
    // received note has no field for the mode.
    if (FCurrencyFrame == nullptr || pricing == nullptr)
        return;
    // An id of 0 would wipe the note's currency, so it is skipped; the mode below is treated
    // alike.
    if (FCurrencyFrame->CurrencyId() != 0)
        note.Header<"base_currency">().SetValue(FCurrencyFrame->CurrencyId());
    if (const std::uint32_t mode = FUi->InvoiceModeFrame->GetInvoiceMode(); mode != 0)
        pricing->Prop<"calculation_mode">().SetValue(mode);
}

void TInventoryDocumentAdvancedWnd::ResetHeaders(int headers)
{
    FUi->HeadersFrame->SetValue(headers);
}

int TInventoryDocumentAdvancedWnd::Headers() const
{
    // Read from the frame at the moment of asking, so the value is the one last set there, by the
    // user or by ResetHeaders.
    return FUi->HeadersFrame->GetValue();
}

} // namespace Clientwarehouse
