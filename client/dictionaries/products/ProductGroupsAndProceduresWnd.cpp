/*
 * Edits two bit sets and their two print flags of one document, an invoice or an order, on two
 * tabs. SetInvoice or SetOrder chooses the document, ObjectToControls copies its markings into the
 * controls and ControlsToObject copies them back. Between these two calls the document is not
 * touched, so closing the window by itself stores nothing. FInvoice and FOrder are never both set,
 * and each method that needs the document looks at the invoice first.
 */
#include "client/dictionaries/products/ProductGroupsAndProceduresWnd.h"

#include "client/dictionaries/products/ProceduresDictionaryFrame.h"
#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/dictionaries/rules/TaxMarkingsRules.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

// A tab with its check list above its print flag.
QWidget* ListTab(QTabWidget* tabs, const char* name, QWidget* list, QCheckBox* render)
{
    auto* tab = new QWidget(tabs);
    tab->setObjectName(QString::fromLatin1(name));
    // List and flag are created without a parent; from here on the tab owns them and deletes them
    // with itself.
    list->setParent(tab);
    render->setParent(tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(list, 1);
    layout->addWidget(render);
    tabs->addTab(tab, QString());
    return tab;
}

} // namespace

TProductGroupsAndProceduresWnd::TProductGroupsAndProceduresWnd(QWidget* parent)
    : TBaseForm("ProductGroupsAndProceduresWnd", parent)
{
    setObjectName(QStringLiteral("ProductGroupsAndProceduresWnd"));
    FDynamicPopup = true;
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    using Velmocommons::Naming::Named;
    PageControl = Named(new QTabWidget(this), "PageControl");
    ProductGroupsDictionaryFrame = Named(new TProductGroupsDictionaryFrame, "ProductGroupsDictionaryFrame");
    CBRenderProductGroups = Named(new QCheckBox, "CBRenderProductGroups");
    TSProductGroups = ListTab(PageControl, "TSProductGroups", ProductGroupsDictionaryFrame, CBRenderProductGroups);
    ProceduresDictionaryFrame = Named(new TProceduresDictionaryFrame, "ProceduresDictionaryFrame");
    CBRenderProcedures = Named(new QCheckBox, "CBRenderProcedures");
    TSProcedures = ListTab(PageControl, "TSProcedures", ProceduresDictionaryFrame, CBRenderProcedures);
    BOK = Named(new QPushButton(this), "BOK");
    // Enter presses OK. Switching off Cancel's auto-default below keeps it that way even while
    // Cancel has the focus.
    BOK->setDefault(true);
    BCancel = Named(new QPushButton(this), "BCancel");
    BCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    setMinimumSize(400, 500);
    // Wide enough for the longest procedure code in the code column.
    resize(600, 560);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, when the controls exist and carry their object names.
    Velmocommons::GTL_UpdateMe(*this);
}

// Clearing the other pointer keeps a document from an earlier use from being edited instead. The
// window does not own the document, which must stay alive until ControlsToObject has run or
// another document is set.
void TProductGroupsAndProceduresWnd::SetInvoice(Gxdataspace::TBasicInvoice* invoice)
{
    if (invoice != nullptr) {
        FInvoice = invoice;
        FOrder = nullptr;
    }
}

// Clearing FInvoice is essential here: the other methods prefer the invoice, so one left over
// would hide the order.
void TProductGroupsAndProceduresWnd::SetOrder(Gxdataspace::TOrder* order)
{
    if (order != nullptr) {
        FOrder = order;
        FInvoice = nullptr;
    }
}

// Switches just the two lists; the print flags stay usable even where a list is disabled.
void TProductGroupsAndProceduresWnd::UpdateEnabled()
{
    const TOwnTaxSets own = FInvoice != nullptr ? OwnTaxSetsOf(*FInvoice)
                            : FOrder != nullptr ? OwnTaxSetsOf(*FOrder)
                                                : TOwnTaxSets{};
    ProductGroupsDictionaryFrame->setEnabled(own.productGroups);
    ProceduresDictionaryFrame->setEnabled(own.procedures);
}

// Without a document the controls keep their present contents. The lists are filled before they
// are enabled or disabled, so a disabled list still shows the document's set.
void TProductGroupsAndProceduresWnd::ObjectToControls()
{
    if (FInvoice != nullptr || FOrder != nullptr) {
        const TTaxMarkings markings = FInvoice != nullptr ? MarkingsOf(*FInvoice) : MarkingsOf(*FOrder);
        ProductGroupsDictionaryFrame->SetValue(markings.productGroups);
        CBRenderProductGroups->setChecked(markings.renderProductGroups);
        ProceduresDictionaryFrame->SetValue(markings.procedures);
        CBRenderProcedures->setChecked(markings.renderProcedures);
    }
    UpdateEnabled();
}

void TProductGroupsAndProceduresWnd::ControlsToObject()
{
    // The values of a disabled list are handed over too; StoreMarkings receives the full set of
    // four. The narrowing to 32 bits loses no product group, as the highest group mask is 0x2000.
    const TTaxMarkings shown{
        .productGroups = static_cast<std::uint32_t>(ProductGroupsDictionaryFrame->GetValue()),
        .renderProductGroups = CBRenderProductGroups->isChecked(),
        .procedures = static_cast<std::uint32_t>(ProceduresDictionaryFrame->GetValue()),
        .renderProcedures = CBRenderProcedures->isChecked()};
    if (FInvoice != nullptr) {
        StoreMarkings(*FInvoice, shown);
    } else if (FOrder != nullptr) {
        StoreMarkings(*FOrder, shown);
    }
}

// The window is reused, so without this it would open on the tab left at its last use.
void TProductGroupsAndProceduresWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    PageControl->setCurrentWidget(TSProductGroups);
}

} // namespace Clientdictionaries
