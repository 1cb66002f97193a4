/*
 * Edits the extended options of one document item on three tabs: product codes and flags, product
 * group, and procedure. Showing the window loads the controls from the object behind the current
 * Item, and closing it with OK writes them back. Loading, enabling and storing all ask
 * ExtendedItemViewFor what applies to the row, so a page that does not apply is neither filled nor
 * stored. Translations and new means of transport are edited in windows of their own, opened by
 * the two buttons on the product page.
 */
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"

#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/documents/dialogs/ItemTranslatedValues.h"
#include "client/documents/dialogs/NewMeansOfTransportWnd.h"
#include "client/documents/itemframes/InvoiceItemProceduresDictionaryFrame.h"
#include "client/documents/options/ExtendedItemRules.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The product copy's code columns and the edit of each, in the form's order.
struct TCodeEdit
{
    const char* label;
    const char* edit;
};

// The order here is the order of the rows on the product page. The constructor finds each edit by
// its name, so an entry needs a QLineEdit already created under exactly that name. LoadControls
// and StoreControls do not use this table; a new code needs its own lines there too.
constexpr TCodeEdit CodeEdits[] = {
    {"LSymbol", "ESymbol"}, {"LEan", "EEan"},
    {"LCn", "ECn"},         {"LPkwiu", "EPkwiu"},
    {"LPkob", "EPkob"},     {"LProducersCode", "EProducersCode"},
    {"LOwnCode", "EOwnCode"},
};

} // namespace

// The initialisers rely on the declaration order of the members: PageControl comes before its
// pages, and each page before the controls that take it as their parent.
TExtendedItemOptionsWnd::TExtendedItemOptionsWnd(QWidget* parent)
    : TSmartListEditDialog(parent)
    , TTranslatedWindow("ExtendedItemOptionsWnd")
    , PageControl(new QTabWidget(this))
    , TSProduct(NamedWidget<QWidget>(PageControl, "TSProduct"))
    , TSProductGroups(NamedWidget<QWidget>(PageControl, "TSProductGroups"))
    , TSProcedures(NamedWidget<QWidget>(PageControl, "TSProcedures"))
    , LName(new QLabel(TSProduct))
    , EName(NamedWidget<QLineEdit>(TSProduct, "EName"))
    , SBTranslatedValues(new QToolButton(TSProduct))
    , ESymbol(NamedWidget<QLineEdit>(TSProduct, "ESymbol"))
    , EEan(NamedWidget<QLineEdit>(TSProduct, "EEan"))
    , ECn(NamedWidget<QLineEdit>(TSProduct, "ECn"))
    , EPkwiu(NamedWidget<QLineEdit>(TSProduct, "EPkwiu"))
    , EPkob(NamedWidget<QLineEdit>(TSProduct, "EPkob"))
    , EProducersCode(NamedWidget<QLineEdit>(TSProduct, "EProducersCode"))
    , EOwnCode(NamedWidget<QLineEdit>(TSProduct, "EOwnCode"))
    , CBAttachment15(NamedWidget<QCheckBox>(TSProduct, "CBAttachment15"))
    , LDeclaredExciseAmount(new QLabel(TSProduct))
    , EDeclaredExciseAmount(NamedWidget<QLineEdit>(TSProduct, "EDeclaredExciseAmount"))
    , CBNmtAccompanyingDocument(NamedWidget<QCheckBox>(TSProduct, "CBNmtAccompanyingDocument"))
    , BNmt(new QPushButton(TSProduct))
    , ProductGroupsDictionaryFrame(new Clientdictionaries::TProductGroupsDictionaryFrame(TSProductGroups))
    , InvoiceItemProceduresDictionaryFrame(new TInvoiceItemProceduresDictionaryFrame(TSProcedures))
    , CBProceduresApplyToAll(NamedWidget<QCheckBox>(TSProcedures, "CBProceduresApplyToAll"))
    , NewMeansOfTransportWnd(new TNewMeansOfTransportWnd(this))
{
    setObjectName(QStringLiteral("ExtendedItemOptionsWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(TSProduct, QString());
    PageControl->addTab(TSProductGroups, QString());
    PageControl->addTab(TSProcedures, QString());
    // Keeps the tabs at their natural width instead of stretching them across the window.
    PageControl->tabBar()->setExpanding(false);
    LName->setObjectName(QStringLiteral("LName"));
    // The item name is for display only: it is filled by LoadControls and has no counterpart in
    // StoreControls.
    LName->setEnabled(false);
    EName->setReadOnly(true);
    EName->setEnabled(false);
    SBTranslatedValues->setObjectName(QStringLiteral("SBTranslatedValues"));
    SBTranslatedValues->setText(QStringLiteral("..."));
    LDeclaredExciseAmount->setObjectName(QStringLiteral("LDeclaredExciseAmount"));
    EDeclaredExciseAmount->setAlignment(Qt::AlignRight);
    BNmt->setObjectName(QStringLiteral("BNmt"));
    // A push button in a dialog is auto-default unless told otherwise, so Enter could open the
    // transport window in place of pressing OK.
    BNmt->setAutoDefault(false);
    ProductGroupsDictionaryFrame->SetMultiSelect(false);
    ProductGroupsDictionaryFrame->setObjectName(QStringLiteral("ProductGroupsDictionaryFrame"));
    InvoiceItemProceduresDictionaryFrame->SetMultiSelect(false);
    CBProceduresApplyToAll->setText(QStringLiteral("Zastosuj do wszystkich pozycji w dokumencie"));

    auto* product = new QFormLayout(TSProduct);
    auto* name = new QHBoxLayout;
    name->addWidget(EName, 1);
    name->addWidget(SBTranslatedValues);
    product->addRow(LName, name);
    for (const TCodeEdit& code : CodeEdits) {
        auto* label = new QLabel(TSProduct);
        label->setObjectName(QString::fromLatin1(code.label));
        // Only the label is new here; the edit was made in the initialiser list and is looked up
        // by object name. Making it the buddy lets a mnemonic in the label's text move the focus
        // to it.
        QLineEdit* edit = TSProduct->findChild<QLineEdit*>(QString::fromLatin1(code.edit));
        label->setBuddy(edit);
        product->addRow(label, edit);
    }
    product->addRow(CBAttachment15);
    product->addRow(LDeclaredExciseAmount, EDeclaredExciseAmount);
    auto* nmt = new QHBoxLayout;
    nmt->addWidget(CBNmtAccompanyingDocument, 1);
    nmt->addWidget(BNmt);
    product->addRow(nmt);
    auto* groups = new QVBoxLayout(TSProductGroups);
    groups->addWidget(ProductGroupsDictionaryFrame);
    auto* procedures = new QVBoxLayout(TSProcedures);
    procedures->addWidget(InvoiceItemProceduresDictionaryFrame, 1);
    procedures->addWidget(CBProceduresApplyToAll);

    const TOkCancelButtons buttons = AddOkCancelButtons(*this);
    BOK = buttons.ok;
    BCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addWidget(buttons.box);
    resize(600, 520);

    connect(SBTranslatedValues, &QToolButton::clicked, this, &TExtendedItemOptionsWnd::EditTranslatedValues);
    connect(BNmt, &QPushButton::clicked, this, &TExtendedItemOptionsWnd::EditNewMeansOfTransport);
    Velmocommons::GTL_UpdateMe(*this);
}

// The object behind the current list line, or null when no line is set. The cast is unchecked, so
// Item->Data must point to a TBasicDataObject. Callers hand a null on to the lookup helpers
// instead of testing it first.
Datacore::TBasicDataObject* TExtendedItemOptionsWnd::RowObject() const
{
    return Item != nullptr ? static_cast<Datacore::TBasicDataObject*>(Item->Data) : nullptr;
}

void TExtendedItemOptionsWnd::LoadControls()
{
    // Comes before the first read of the row. The matching PutBackCopy is called in done when the
    // window closes without OK.
    if (FTranslatedValues != nullptr)
        FTranslatedValues->DropCopy(Item);
    Datacore::TBasicDataObject* row = RowObject();
    const TExtendedItemFacts facts = ExtendedItemFactsOf(row);
    const TExtendedItemView view = ExtendedItemViewFor(facts, FTranslatedValues != nullptr);
    EName->setText(ToQString(ItemNameOf(row)));
    const Gxdataspace::TProduct* product = ProductCopyOf(row);
    // Emptied first, so that a row without a product copy does not show the codes of the row
    // edited before it.
    for (QLineEdit* edit : {ESymbol, EEan, ECn, EPkwiu, EPkob, EProducersCode, EOwnCode})
        edit->clear();
    if (product != nullptr) {
        ESymbol->setText(ToQString(product->Prop<"symbol">().GetValue()));
        EEan->setText(ToQString(product->Prop<"ean">().GetValue()));
        ECn->setText(ToQString(product->Prop<"cn">().GetValue()));
        EPkwiu->setText(ToQString(product->Prop<"pkwiu">().GetValue()));
        EPkob->setText(ToQString(product->Prop<"pkob">().GetValue()));
        EProducersCode->setText(ToQString(product->Prop<"producers_code">().GetValue()));
        EOwnCode->setText(ToQString(product->Prop<"own_code">().GetValue()));
    }
    if (const Gxdataspace::TInvoiceItemOptions* options = ItemOptionsOf(row)) {
        EDeclaredExciseAmount->setText(
            ToQString(Velmocommons::CurrencyToText(options->Prop<"declared_excise_amount">().GetValue(), 2)));
        // The frame is set only when the page applies; StoreControls tests the same condition
        // before it reads the frame back.
        if (view.procedures)
            InvoiceItemProceduresDictionaryFrame->SetValue(options->Prop<"procedure">().GetValue());
        CBNmtAccompanyingDocument->setChecked(facts.intraCommunity && options->Prop<"nmt_accompanying_document">().GetValue());
    }
    if (view.groups && product != nullptr)
        ProductGroupsDictionaryFrame->SetValue(product->Prop<"groups">().GetValue());
    // The box is ticked only if the view allows it and the product has the flag. A product with
    // the flag set whose view does not allow it therefore shows an unticked box.
    CBAttachment15->setChecked(view.attachment15 && product != nullptr && product->Prop<"attachment_15">().GetValue());
    // The wish to apply to all items counts for one use of the window, so a tick from an earlier
    // row is not carried over.
    CBProceduresApplyToAll->setChecked(false);
    UpdateControls();
}

// Works from the row's data and not from what is typed in the controls. It runs at the end of
// loading and again after the transport window closes, when the data it depends on may have
// changed.
void TExtendedItemOptionsWnd::UpdateControls()
{
    const TExtendedItemView view = ExtendedItemViewFor(ExtendedItemFactsOf(RowObject()), FTranslatedValues != nullptr);
    SBTranslatedValues->setEnabled(view.translatedValues);
    CBAttachment15->setEnabled(view.attachment15);
    LDeclaredExciseAmount->setVisible(view.excise);
    EDeclaredExciseAmount->setVisible(view.excise);
    CBNmtAccompanyingDocument->setVisible(view.nmtVisible);
    BNmt->setVisible(view.nmtVisible);
    CBNmtAccompanyingDocument->setEnabled(view.nmtEnabled);
    BNmt->setEnabled(view.nmtEnabled);
    // The tab is found through its page widget, so the code does not depend on the order in which
    // the tabs were added. A hidden tab keeps its page and the controls on it.
    PageControl->setTabVisible(PageControl->indexOf(TSProcedures), view.procedures);
    PageControl->setTabVisible(PageControl->indexOf(TSProductGroups), view.groups);
}

// Writes the controls into the product copy and the item options, each only if the row has one.
// The view is worked out anew from the row before anything is written, so the later conditions do
// not shift as values are stored.
void TExtendedItemOptionsWnd::StoreControls()
{
    Datacore::TBasicDataObject* row = RowObject();
    const TExtendedItemFacts facts = ExtendedItemFactsOf(row);
    const TExtendedItemView view = ExtendedItemViewFor(facts, FTranslatedValues != nullptr);
    if (Gxdataspace::TProduct* product = ProductCopyOf(row)) {
        // Strips blanks at both ends: " AB1 " is stored as "AB1", and a text of blanks alone as an
        // empty string.
        const auto trimmed = [](const QLineEdit* edit) { return ToStdString(edit->text().trimmed()); };
        product->Prop<"symbol">().SetValue(trimmed(ESymbol));
        product->Prop<"ean">().SetValue(trimmed(EEan));
        product->Prop<"cn">().SetValue(trimmed(ECn));
        product->Prop<"pkwiu">().SetValue(trimmed(EPkwiu));
        product->Prop<"pkob">().SetValue(trimmed(EPkob));
        product->Prop<"producers_code">().SetValue(trimmed(EProducersCode));
        product->Prop<"own_code">().SetValue(trimmed(EOwnCode));
        // Stored as false when the view does not allow the flag, whatever the product held before.
        // The groups below are handled differently: if their page does not apply, the stored value
        // is left alone.
        product->Prop<"attachment_15">().SetValue(view.attachment15 && CBAttachment15->isChecked());
        if (view.groups)
            product->Prop<"groups">().SetValue(static_cast<std::uint32_t>(ProductGroupsDictionaryFrame->GetValue()));
    }
    if (Gxdataspace::TInvoiceItemOptions* options = ItemOptionsOf(row)) {
        // Rounded to two decimals, the same precision LoadControls displays. It is written even
        // while the edit is hidden, which then still holds its loaded text.
        options->Prop<"declared_excise_amount">().SetValue(
            Velmocommons::TextToCurrencyRounded(ToStdString(EDeclaredExciseAmount->text()), 2));
        if (view.procedures)
            options->Prop<"procedure">().SetValue(static_cast<std::uint32_t>(InvoiceItemProceduresDictionaryFrame->GetValue()));
        // Needs an intra-Community item as well as the tick, the same pairing that loading uses;
        // for other items false is stored.
        options->Prop<"nmt_accompanying_document">().SetValue(facts.intraCommunity && CBNmtAccompanyingDocument->isChecked());
    }
}

void TExtendedItemOptionsWnd::done(int result)
{
    // The values are stored before the base class finishes the dialog, so whatever reacts to its
    // closing already finds the new data in the row.
    if (result == Accepted) {
        StoreControls();
        TSmartListEditDialog::done(result);
        // The callback runs last, after storing and closing, and only if it is set, the box is
        // ticked and procedures apply to this row. The facts are read again because storing may
        // have changed them. The false stands for having no translated values, as only the
        // procedures answer is used here.
        if (CBProceduresApplyToAll->isChecked() && OnApplyToAll &&
            ExtendedItemViewFor(ExtendedItemFactsOf(RowObject()), false).procedures)
            OnApplyToAll(*this);
        return;
    }
    // Every result other than Accepted ends here. The controls are simply not stored, while the
    // translations have to be put back because they may already have been edited through their own
    // window.
    TSmartListEditDialog::done(result);
    if (FTranslatedValues != nullptr)
        FTranslatedValues->PutBackCopy();
}

void TExtendedItemOptionsWnd::showEvent(QShowEvent* event)
{
    TSmartListEditDialog::showEvent(event);
    LoadControls();
    // Chosen after loading, which may show or hide the other two tabs; the product page is the one
    // tab that UpdateControls does not hide.
    PageControl->setCurrentWidget(TSProduct);
}

void TExtendedItemOptionsWnd::EditTranslatedValues()
{
    // Takes the list item itself and not the object behind it, so it needs both an editor and a
    // current line; otherwise the click does nothing.
    if (FTranslatedValues != nullptr && Item != nullptr)
        FTranslatedValues->Edit(*Item);
}

// Opens the shared transport window on the product copy's own list, and does nothing when the row
// has no product copy or the copy has no such list. The list has to be set before LoadFromProduct
// reads it. OK stores the entries and any other result reverts them.
void TExtendedItemOptionsWnd::EditNewMeansOfTransport()
{
    Gxdataspace::TProduct* product = ProductCopyOf(RowObject());
    if (product == nullptr || product->GetNewMeansOfTransport() == nullptr)
        return;
    TNewMeansOfTransportWnd& window = *NewMeansOfTransportWnd;
    window.InitializeDynamicPopup(this);
    // Its destructor ends the popup and refreshes the controls on every way out of the method,
    // including an exception. It runs after StoreToProduct or Revert, so UpdateControls sees the
    // final state of the list.
    struct TRelease
    {
        TExtendedItemOptionsWnd& owner;
        ~TRelease()
        {
            owner.NewMeansOfTransportWnd->UninitializeDynamicPopup();
            owner.UpdateControls();
        }
    } release{*this};
    window.SetList(product->GetNewMeansOfTransport());
    window.LoadFromProduct();
    if (window.exec() == QDialog::Accepted)
        window.StoreToProduct();
    else
        window.Revert();
}

} // namespace Clientdocuments
