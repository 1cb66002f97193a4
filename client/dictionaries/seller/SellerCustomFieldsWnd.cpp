/*
 * Builds a dialog with one grid per category tab and passes a single custom field list through all
 * of them. LoadCustomFields gives each grid the same pointer, so they all work on the caller's
 * list, and ApplyCustomFields has each grid validate its rows. OK only accepts the dialog, so the
 * caller has to call ApplyCustomFields itself afterwards.
 */
#include "client/dictionaries/seller/SellerCustomFieldsWnd.h"

#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/WindowTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

struct TCategoryTab
{
    const char* tab;
    const char* frame;
    const char* caption;
};

// The position of a row decides its category, so swapping rows would show stored fields under
// another tab. The constructor indexes this table by the size of Frames, so both need the same
// length, now 4.
constexpr TCategoryTab Tabs[] = {
    {"TSRegister", "RegisterFrame", "Rejestry"},
    {"TSContact", "ContactFrame", "Kontakt"},
    {"TSBanking", "BankingFrame", "Bankowość"},
    {"TSOther", "OtherFrame", "Inne"},
};

} // namespace

TSellerCustomFieldsWnd::TSellerCustomFieldsWnd(QWidget* parent) : TBaseForm("SellerCustomFieldsWnd", parent)
{
    setObjectName(QStringLiteral("SellerCustomFieldsWnd"));
    PageControl = Named(new QTabWidget(this), "PageControl");
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        auto* tab = Named(new QWidget(PageControl), Tabs[i].tab);
        Frames[i] = Named(new TCustomFieldsFrame(tab), Tabs[i].frame);
        // Categories count from 1: TSContact, at index 1, gets category 2.
        Frames[i]->FCategory = static_cast<std::uint32_t>(i + 1);
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(Frames[i], 1);
        PageControl->addTab(tab, QString::fromUtf8(Tabs[i].caption));
    }
    BOK = Named(new QPushButton(QStringLiteral("OK"), this), "BOK");
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in another
    // control could then click one.
    BOK->setAutoDefault(false);
    BCancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BCancel");
    BCancel->setAutoDefault(false);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    setFixedWidth(780);
    setMinimumHeight(400);
    resize(780, 460);
    Velmocommons::GTL_UpdateMe(*this);
}

void TSellerCustomFieldsWnd::LoadCustomFields()
{
    for (TCustomFieldsFrame* frame : Frames) {
        frame->SetObjectList(FCustomFields);
        frame->RefreshItems();
    }
}

void TSellerCustomFieldsWnd::ApplyCustomFields()
{
    for (TCustomFieldsFrame* frame : Frames) {
        frame->ValidateItems(true);
    }
}

void TSellerCustomFieldsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The window is reused, so without this it would open on the tab last left.
    PageControl->setCurrentIndex(0);
    for (TCustomFieldsFrame* frame : Frames) {
        frame->Rearrange();
    }
}

} // namespace Clientdictionaries
