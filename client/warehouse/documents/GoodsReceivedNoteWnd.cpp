/*
 * Joins the supplier header and the goods list in one form and carries a received note into them
 * and back. The constructor binds the form's widgets to the base, which handles the header and
 * runs the acceptance. ShowDocument and TakeDocument call the base first and then move the goods
 * and the price switch, and AfterAccepted redraws the list once the base has booked the goods. The
 * note must exist before any of these run, since they dereference it.
 */
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/rules/NoteChecks.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

#include "ui_GoodsReceivedNoteWnd.h" // made by uic from GoodsReceivedNoteWnd.ui

#include <QPushButton>

namespace Clientwarehouse {

namespace {

// The pick's relation range of a supplier.
constexpr int SuppliersRange = 2;

} // namespace

TGoodsReceivedNoteWnd::TGoodsReceivedNoteWnd(Clientcommons::TServerConnection& connection,
                                             Companysettings::TMySettings& settings,
                                             Clientdictionaries::TProductsPickWnd& productsPick,
                                             Clientdictionaries::TCustomersPickWnd* suppliersPick, QWidget* parent)
    : TInventoryDocumentBaseWnd("GoodsReceivedNoteWnd", ReceivedNoteKinds, connection, settings, parent),
      FUi(std::make_unique<Ui::TGoodsReceivedNoteWnd>())
{
    FObjectType = Gxdataspace::TGoodsReceivedNote::TypeId;
    // The form comes first: the binding calls below take references to the widgets it creates.
    FUi->setupUi(&AddFormBody());
    // The last argument is the currency window; null makes the advanced settings those of a
    // received note, without currency and calculation method.
    BindNoteHeader(*FUi, *FUi->GBInvoice, *FUi->SupplierFrame, suppliersPick, nullptr);
    FUi->SupplierFrame->FPickRelationRange = SuppliersRange;
    BindAccept(*FUi->BAccept, true);
    // GBGoods is the Qt parent and deletes the frame, which is why the member is a plain pointer.
    FRecordsFrame = new TGoodsReceivedNoteRecordsFrame(productsPick, FUi->GBGoods);
    FUi->GoodsLayout->addWidget(FRecordsFrame);
    Velmocommons::GTL_UpdateMe(*this);
    resize(980, 720);
}

TGoodsReceivedNoteWnd::~TGoodsReceivedNoteWnd() = default;

void TGoodsReceivedNoteWnd::OnShellLoaded()
{
    TInventoryDocumentBaseWnd::OnShellLoaded();
    // The goods frame is given its texts separately, after the base has handled the window's own.
    FRecordsFrame->ApplyTexts();
}

Gxdataspace::TGoodsReceivedNote* TGoodsReceivedNoteWnd::Note() const
{
    return DocumentAs<Gxdataspace::TGoodsReceivedNote>();
}

bool TGoodsReceivedNoteWnd::FillCorrection(std::uint32_t id)
{
    // The stored note is loaded into a temporary one first, so a failing load leaves the edited
    // note untouched.
    return FillCorrectionOf(*Note(), id);
}

void TGoodsReceivedNoteWnd::ShowDocument(bool firstTime)
{
    TInventoryDocumentBaseWnd::ShowDocument(firstTime);
    Gxdataspace::TGoodsReceivedNote& note = *Note();
    FRecordsFrame->SetObjectList(note.GetNoteRecords());
    // The switch is set after the list. If it already has the note's value no toggled signal
    // comes, so the RefreshItems below is what makes sure the new rows are shown with the right
    // columns.
    FRecordsFrame->SetIncludePurchasePrices(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue());
    FRecordsFrame->RefreshItems();
}

bool TGoodsReceivedNoteWnd::TakeDocument(bool validate)
{
    // The base's result can be dropped because it is true in every case.
    TInventoryDocumentBaseWnd::TakeDocument(validate);
    FRecordsFrame->ValidateItems(false);
    // The switch is kept in the note, so the next showing starts with the same columns.
    Note()->GetNoteData()->Prop<"include_purchase_prices">().SetValue(FRecordsFrame->GetIncludePurchasePrices());
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TGoodsReceivedNoteWnd::DocumentChecks() const
{
    return FailingNoteChecks(NoteCheckFactsOf(*Note()));
}

void TGoodsReceivedNoteWnd::AfterAccepted()
{
    // The list is drawn again because the base has just refreshed the rows' stock information, and
    // an accepted note's cells and rows can no longer be changed.
    FRecordsFrame->RefreshItems();
}

bool TGoodsReceivedNoteWnd::EscapeStaysInWindow() const
{
    // An accepted note holds nothing to lose: Escape closes it as Anuluj does.
    return FRecordsFrame->IsListFocused() && !ControlFacts().accepted;
}

int TGoodsReceivedNoteWnd::DefaultPrintHeaders() const
{
    return Settings().GRNHeader;
}

} // namespace Clientwarehouse
