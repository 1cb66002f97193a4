/*
 * Builds a three-page dialog in code and passes one customer to the frames on its pages.
 * ObjectToControls hands the customer out and fills the pages; OK closes the dialog only after the
 * contact frame's check, and writing back or undoing is left to the caller, who must call
 * ControlsToObject or CancelChanges after the dialog closes.
 */
#include "client/dictionaries/customers/CustomerDetailsWnd.h"

#include "client/dictionaries/customers/CustomerContactFrame.h"
#include "client/dictionaries/customers/CustomerDetailsFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/parties/ThirdPartiesFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/parties/Customer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

TCustomerDetailsWnd::TCustomerDetailsWnd(QWidget* parent) : TBaseForm("CustomerDetailsWnd", parent)
{
    setObjectName(QStringLiteral("CustomerDetailsWnd"));
    FDynamicPopup = true;
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TSThirdParties = new QWidget(PageControl);
    TSThirdParties->setObjectName(QStringLiteral("TSThirdParties"));
    auto* header = new QLabel(TSThirdParties);
    header->setObjectName(QStringLiteral("LThirdPartiesHdr"));
    ThirdPartiesFrame = new TThirdPartiesFrame(TSThirdParties);
    auto* thirdParties = new QVBoxLayout(TSThirdParties);
    thirdParties->addWidget(header);
    thirdParties->addWidget(ThirdPartiesFrame, 1);
    TSContact = new QWidget(PageControl);
    TSContact->setObjectName(QStringLiteral("TSContact"));
    CustomerContactFrame = new TCustomerContactFrame(TSContact);
    (new QVBoxLayout(TSContact))->addWidget(CustomerContactFrame);
    TSDetails = new QWidget(PageControl);
    TSDetails->setObjectName(QStringLiteral("TSDetails"));
    CustomerDetailsFrame = new TCustomerDetailsFrame(TSDetails);
    (new QVBoxLayout(TSDetails))->addWidget(CustomerDetailsFrame);
    // The tabs start without titles; the texts are set by the GTL_UpdateMe call that ends the
    // constructor, after the widgets have their object names.
    PageControl->addTab(TSThirdParties, QString());
    PageControl->addTab(TSContact, QString());
    PageControl->addTab(TSDetails, QString());
    // Sets BOK and BCancel, so it has to come before the connections that use them.
    QHBoxLayout* buttons = OkCancelRow(this, BOK, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    setMinimumSize(560, 420);
    // The contact frame is a descendant of this window, so the captured pointer stays valid as
    // long as the frame can call it.
    CustomerContactFrame->FOnShowPage = [this](QWidget&) { ShowContactPage(); };
    connect(BOK, &QPushButton::clicked, this, [this] {
        // When the user answers No to the country question the dialog stays open, with the contact
        // page in front.
        if (CustomerContactFrame->Validate()) {
            accept();
        }
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

void TCustomerDetailsWnd::ShowContactPage()
{
    PageControl->setCurrentWidget(TSContact);
}

void TCustomerDetailsWnd::ObjectToControls()
{
    // The list belongs to the customer, so it is handed over again at each filling, or cleared
    // when there is no customer.
    ThirdPartiesFrame->FThirdParties = FCustomer != nullptr ? FCustomer->GetThirdParties() : nullptr;
    ThirdPartiesFrame->LoadItems();
    CustomerContactFrame->SetCustomer(FCustomer);
    CustomerContactFrame->ObjectToControls();
    CustomerDetailsFrame->SetCustomer(FCustomer);
    CustomerDetailsFrame->ObjectToControls();
}

void TCustomerDetailsWnd::ControlsToObject()
{
    ThirdPartiesFrame->ApplyChanges();
    CustomerContactFrame->ControlsToObject();
    CustomerDetailsFrame->ControlsToObject();
}

// Only the third parties need undoing: the other two pages leave the customer alone until
// ControlsToObject.
void TCustomerDetailsWnd::CancelChanges()
{
    ThirdPartiesFrame->CancelChanges();
}

void TCustomerDetailsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // A window that is shown again starts on the first page rather than the one last left.
    PageControl->setCurrentWidget(TSThirdParties);
}

} // namespace Clientdictionaries
