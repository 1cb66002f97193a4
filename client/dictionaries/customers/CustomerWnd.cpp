/*
 * Moves one customer between the object being edited and the pages of the editor, and handles what
 * a refused or cancelled save leaves behind. The constructor builds the tabs and wires the frames;
 * OnShellLoaded fills the relation and tax number lists and the custom field columns.
 * ObjectToControls binds FCustomer on its first call and hands the same object to the frames, and
 * ApplyControls writes their input back into it. FCustomer is a plain pointer to the base window's
 * FObject, so the frames never work on a copy of their own.
 */
#include "client/dictionaries/customers/CustomerWnd.h"

#include "client/commons/countries/DefaultCountry.h"
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/customers/CustomerContactFrame.h"
#include "client/dictionaries/customers/CustomerDetailsFrame.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CustomFieldsFrame.h"
#include "client/dictionaries/parties/ThirdPartiesFrame.h"
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Errors.h"
#include "ui_CustomerWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* CustomerSection = "CUSTOMERWND";
// A new customer joins the dictionary without further options.
constexpr std::uint32_t CustomerDictionaryParam = 0;

} // namespace

TCustomerWnd::TCustomerWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("CustomerWnd", connection, parent), FUi(std::make_unique<Ui::TCustomerWnd>()),
      FPriceListsPick(std::make_unique<TPriceListsPickWnd>(connection))
{
    setObjectName(QStringLiteral("CustomerWnd"));
    FObjectType = Gxdataspace::TCustomer::TypeId;
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 1};
    FDismissOnUpdate = true;
    FDictionaryParam = CustomerDictionaryParam;

    // The generated form is set up inside this tab widget, so its pages and frames become children
    // of PGC and Qt deletes them with the window. The public pointers below are shortcuts and own
    // nothing.
    PGC = new QTabWidget(this);
    FUi->setupUi(PGC);
    TSBasic = FUi->TSBasic;
    TSActualRecipients = FUi->TSActualRecipients;
    TSContact = FUi->TSContact;
    TSDetails = FUi->TSDetails;
    TSCustomFields = FUi->TSCustomFields;
    CustomerFrame = FUi->CustomerFrame;
    CustomerFrame->SetShowPickButtons(false);
    CustomerRelationFrame = FUi->CustomerRelationFrame;
    // The buddy is the combo inside the frame, so the label's shortcut key lands on a field that
    // takes input.
    FUi->LRelation->setBuddy(&CustomerRelationFrame->CBDictionary());
    PriceListFrame = FUi->PriceListFrame;
    // Every price list type is offered here.
    PriceListFrame->SetPickWindow(FPriceListsPick.get());
    CBActive = FUi->CBActive;
    BankAccountsFrame = FUi->BankAccountsFrame;
    FUi->LBankAccounts->setBuddy(&BankAccountsFrame->Field());
    // The bank accounts' own window belongs to a later step.
    BankAccountsFrame->SetButtonsVisible(false);
    ThirdPartiesFrame = FUi->ThirdPartiesFrame;
    FUi->ThirdPartiesLayout->setStretch(1, 1);
    CustomerContactFrame = FUi->CustomerContactFrame;
    CustomerDetailsFrame = FUi->CustomerDetailsFrame;
    PGCCustomFields = FUi->PGCCustomFields;
    // Four frames of one kind keep one name for their texts, so they are made here.
    QVBoxLayout* const categoryLayouts[] = {FUi->CustomFields1Layout, FUi->CustomFields2Layout,
                                            FUi->CustomFields3Layout, FUi->CustomFields4Layout};
    // The position in the array decides the category: index 0 gets category 1 and index 3 category
    // 4. The order of categoryLayouts must therefore match the tabs, or fields would appear under
    // the wrong heading.
    for (std::size_t index = 0; index < CustomFieldsFrames.size(); ++index) {
        CustomFieldsFrames[index] = new TCustomFieldsFrame(categoryLayouts[index]->parentWidget());
        CustomFieldsFrames[index]->FCategory = static_cast<std::uint32_t>(index + 1);
        categoryLayouts[index]->addWidget(CustomFieldsFrames[index]);
    }
    Body().addWidget(PGC);

    // The frames do not know the tab widget. They ask for their page through these callbacks,
    // since a field on a hidden page cannot be given visible focus.
    CustomerFrame->FOnShowPage = [this](TCustomerFrame&) { ShowBasicPage(); };
    CustomerContactFrame->FOnShowPage = [this](QWidget&) { ShowContactPage(); };
    Velmocommons::ChainTabOrder({&CustomerFrame->LastField(), &CustomerRelationFrame->CBDictionary(),
                                 &PriceListFrame->Field()});
    setMinimumSize(640, 560);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the unique_ptr members need the complete types of the form and the pick
// window to delete them; the header only declares both.
TCustomerWnd::~TCustomerWnd() = default;

void TCustomerWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr(CustomerSection, "CustomerWnd"));
    CustomerRelationFrame->Rebuild(true);
    CustomerFrame->RebuildNipTypes();
    // Columns come before rows, so that the refresh has something to fill.
    for (TCustomFieldsFrame* frame : CustomFieldsFrames) {
        frame->SetupColumns();
        frame->RefreshItems();
    }
    CustomerFrame->UpdateLayout();
    TObjectBaseWndEx::OnShellLoaded();
}

void TCustomerWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        // The cast gives null for an object of another type. The pages then stay as they are and
        // ApplyControls answers false. Later calls with firstTime false show the same FCustomer
        // again.
        FCustomer = dynamic_cast<Gxdataspace::TCustomer*>(FObject);
        // Id 0 marks a customer not stored yet. The default country is applied before the frames
        // read the object, so they show it at once, and a stored customer keeps its own.
        if (FCustomer != nullptr && FCustomer->GetId() == 0) {
            Clientcommons::ApplyDefaultCountry(FCustomer);
        }
    }
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    CustomerFrame->FCustomer = FCustomer;
    CustomerFrame->ObjectToControls();
    ThirdPartiesFrame->FThirdParties = customer.GetThirdParties();
    ThirdPartiesFrame->LoadItems();
    CustomerContactFrame->SetCustomer(FCustomer);
    CustomerContactFrame->ObjectToControls();
    CustomerDetailsFrame->SetCustomer(FCustomer);
    CustomerDetailsFrame->ObjectToControls();
    CustomerRelationFrame->SelectValue(static_cast<std::int32_t>(customer.Prop<"relation">().GetValue()));
    PriceListFrame->SetDictionary();
    PriceListFrame->SelectById(customer.Prop<"price_list">().GetValue());
    PriceListFrame->FTypeFilter = 0;
    CBActive->setChecked(customer.Prop<"active">().GetValue());
    if (customer.GetBankAccounts() != nullptr) {
        BankAccountsFrame->ShowAccounts(*customer.GetBankAccounts(), true);
    }
    for (TCustomFieldsFrame* frame : CustomFieldsFrames) {
        frame->SetObjectList(customer.GetCustomFields());
        frame->RefreshItems();
    }
}

// With validate set, the party frame is checked first and a failure there skips the contact check,
// so only one page asks for attention. Both checks come before the first write, which leaves the
// customer unchanged when either fails.
bool TCustomerWnd::ApplyControls(bool validate)
{
    if (FCustomer == nullptr) {
        return false;
    }
    if (validate && (!CustomerFrame->Validate() || !CustomerContactFrame->Validate())) {
        return false;
    }
    CustomerFrame->ControlsToObject();
    CustomerContactFrame->ControlsToObject();
    CustomerDetailsFrame->ControlsToObject();
    ThirdPartiesFrame->ApplyChanges();
    Gxdataspace::TCustomer& customer = *FCustomer;
    // A negative selection becomes 0. Without the max, -1 would turn into 4294967295 in the
    // unsigned property.
    customer.Prop<"relation">().SetValue(
        static_cast<std::uint32_t>(std::max(0, CustomerRelationFrame->GetSelectedValue())));
    customer.Prop<"price_list">().SetValue(PriceListFrame->GetSelectedId());
    customer.Prop<"active">().SetValue(CBActive->isChecked());
    // The custom fields are checked after the other pages have been written, and with validate
    // false as well, the flag being passed on. The first frame to refuse ends the loop.
    for (TCustomFieldsFrame* frame : CustomFieldsFrames) {
        if (!frame->ValidateItems(validate)) {
            return false;
        }
    }
    return true;
}

// Only the duplicate error is turned into a message and false; any other database error goes on to
// the caller with its type intact. The message comes first, then the page with the name, which is
// the field to change.
bool TCustomerWnd::SaveObject(bool closing)
{
    try {
        return TObjectBaseWndEx::SaveObject(closing);
    } catch (const Datacore::EDatabaseError& error) {
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT) {
            throw;
        }
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(CustomerSection, "ErrorDuplicate"));
        ShowBasicPage();
        CustomerFrame->FocusName();
        return false;
    }
}

// Visibility is read on both sides of the base call, because the base may leave the window open.
// Third parties are rolled back only when the window really went from shown to hidden without
// being accepted; after a refused close the user is still editing them.
void TCustomerWnd::done(int result)
{
    const bool wasVisible = isVisible();
    TObjectBaseWndEx::done(result);
    if (result != QDialog::Accepted && wasVisible && !isVisible()) {
        ThirdPartiesFrame->CancelChanges();
    }
}

void TCustomerWnd::ShowBasicPage()
{
    PGC->setCurrentWidget(TSBasic);
}

void TCustomerWnd::ShowContactPage()
{
    PGC->setCurrentWidget(TSContact);
}

// The label width is measured at each show, not once in the constructor. The window is reused, so
// every opening also goes back to the first page with the name focused, whatever page the last
// customer was left on.
void TCustomerWnd::showEvent(QShowEvent* event)
{
    // The relation, price list and bank accounts line up with the party frame's fields.
    if (auto* basic = qobject_cast<QGridLayout*>(TSBasic->layout())) {
        basic->setColumnMinimumWidth(0, CustomerFrame->LabelColumnWidth());
    }
    TObjectBaseWndEx::showEvent(event);
    ShowBasicPage();
    CustomerFrame->FocusName();
}
} // namespace Clientdictionaries
