/*
 * Puts the third parties and the authorised party on two tabs and closes on OK only when the
 * authorised party passes its check. LoadLists hands both frames the caller's lists and has them
 * load; ApplyLists has them apply their changes. OK does not call ApplyLists, so the caller must
 * do so after the dialog is accepted and before it takes the lists back.
 */
#include "client/dictionaries/seller/SellerDetailsWnd.h"

#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/parties/ThirdPartiesFrame.h"
#include "client/dictionaries/seller/AuthorizedPartyFrame.h"
#include "client/framework/forms/WindowTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

TSellerDetailsWnd::TSellerDetailsWnd(QWidget* parent) : TBaseForm("SellerDetailsWnd", parent)
{
    setObjectName(QStringLiteral("SellerDetailsWnd"));
    setWindowFlag(Qt::Tool);
    PageControl = Named(new QTabWidget(this), "PageControl");
    TSThirdParties = Named(new QWidget(PageControl), "TSThirdParties");
    TSAuthorizedParty = Named(new QWidget(PageControl), "TSAuthorizedParty");
    PageControl->addTab(TSThirdParties, QStringLiteral("Podmioty trzecie"));
    PageControl->addTab(TSAuthorizedParty, QStringLiteral("Podmiot upoważniony"));
    LThirdPartiesHdr = Named(new QLabel(TSThirdParties), "LThirdPartiesHdr");
    ThirdPartiesFrame = Named(new TThirdPartiesFrame(TSThirdParties), "ThirdPartiesFrame");
    auto* thirdParties = new QVBoxLayout(TSThirdParties);
    thirdParties->addWidget(LThirdPartiesHdr);
    thirdParties->addWidget(ThirdPartiesFrame, 1);
    AuthorizedPartyFrame = new TAuthorizedPartyFrame(TSAuthorizedParty);
    // The frame does not know which tab it sits on, so it asks through this callback to be brought
    // forward. A message about its fields would otherwise appear over the third parties' tab.
    AuthorizedPartyFrame->OnShowRequest = [this](TAuthorizedPartyFrame&) {
        PageControl->setCurrentWidget(TSAuthorizedParty);
    };
    auto* authorized = new QVBoxLayout(TSAuthorizedParty);
    authorized->addWidget(AuthorizedPartyFrame, 1);

    BOK = Named(new QPushButton(QStringLiteral("OK"), this), "BOK");
    BOK->setAutoDefault(false);
    BCancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BCancel");
    BCancel->setAutoDefault(false);
    connect(BOK, &QPushButton::clicked, this, [this] {
        // This button is not connected straight to accept: a failed check skips it and the window
        // stays open. Third parties are not checked here.
        if (AuthorizedPartyFrame->ValidateInput()) {
            accept();
        }
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    resize(640, 520);
    Velmocommons::GTL_UpdateMe(*this);
}

void TSellerDetailsWnd::LoadLists()
{
    // Each frame gets its pointer before LoadItems, and gets it again on every load, because the
    // window is kept while the caller's copies may change from one use to the next.
    ThirdPartiesFrame->FThirdParties = FThirdParties;
    ThirdPartiesFrame->LoadItems();
    AuthorizedPartyFrame->FAuthorizedParties = FAuthorizedParties;
    AuthorizedPartyFrame->LoadItems();
}

void TSellerDetailsWnd::ApplyLists()
{
    ThirdPartiesFrame->ApplyChanges();
    AuthorizedPartyFrame->ApplyChanges();
}

void TSellerDetailsWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // The authorised party's frame is a child widget here, so the window passes the call on to it
    // after the base class has had its turn.
    AuthorizedPartyFrame->OnShellLoaded();
}

void TSellerDetailsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Every showing starts on the third parties, even if the last one ended on the other tab.
    PageControl->setCurrentWidget(TSThirdParties);
}

} // namespace Clientdictionaries
