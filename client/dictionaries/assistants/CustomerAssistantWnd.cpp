/*
 * Edits one person's record on top of the base window, which supplies the buttons and the saving.
 * ObjectToControls takes the loaded object and shows it through the bindings; ApplyControls writes
 * the controls back and checks the name. SaveObject wraps the base's saving and turns one server
 * error, a duplicate, into a message.
 */
#include "client/dictionaries/assistants/CustomerAssistantWnd.h"

#include "ui_CustomerAssistantWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Errors.h"

#include <QPushButton>

namespace Clientdictionaries {

namespace {

constexpr const char* AssistantSection = "CUSTOMERASSISTANTWND";

} // namespace

using Velmocommons::Prop;

TCustomerAssistantWnd::TCustomerAssistantWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("CustomerAssistantWnd", connection, parent), FUi(std::make_unique<Ui::TCustomerAssistantWnd>())
{
    setObjectName(QStringLiteral("CustomerAssistantWnd"));
    FObjectType = Gxdataspace::TCustomerAssistant::TypeId;
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 0};
    FDismissOnUpdate = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body);
    // Qt's default tab order follows creation, and the base made its buttons before these fields,
    // so they are put after the last field by hand.
    setTabOrder(FUi->CBActive, BSave);
    setTabOrder(BSave, BCancel);
    setMinimumWidth(420);
    FBindings.Bind(FUi->EFullName, Prop<"full_name">);
    FBindings.Bind(FUi->CBActive, Prop<"active">);
    Velmocommons::GTL_UpdateMe(*this);
}

TCustomerAssistantWnd::~TCustomerAssistantWnd() = default;

void TCustomerAssistantWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr(AssistantSection, "CustomerAssistantWnd"));
    TObjectBaseWndEx::OnShellLoaded();
}

void TCustomerAssistantWnd::ObjectToControls(bool firstTime)
{
    // The cast is done only for a newly loaded object; later calls just show its values again. An
    // object of another type gives null, and ApplyControls then refuses.
    if (firstTime) {
        FAssistant = dynamic_cast<Gxdataspace::TCustomerAssistant*>(FObject);
    }
    if (FAssistant != nullptr) {
        FBindings.Show(*FAssistant);
    }
}

bool TCustomerAssistantWnd::ApplyControls(bool validate)
{
    if (FAssistant == nullptr) {
        return false;
    }
    // The controls are taken over before the check, so the check sees the text just typed. Without
    // validate an empty name goes through.
    FBindings.Take(*FAssistant);
    if (validate && FAssistant->Prop<"full_name">().GetValue().empty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(AssistantSection, "ErrorEmptyFullName"));
        FUi->EFullName->setFocus();
        return false;
    }
    return true;
}

bool TCustomerAssistantWnd::SaveObject(bool closing)
{
    try {
        return TObjectBaseWndEx::SaveObject(closing);
    } catch (const Datacore::EDatabaseError& error) {
        // Only the duplicate is answered here, with false as for a failed check; any other
        // database error goes on to the caller.
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT) {
            throw;
        }
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(AssistantSection, "ErrorDuplicate"));
        FUi->EFullName->setFocus();
        return false;
    }
}

void TCustomerAssistantWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // The window is reused, so the focus is put back on the name at each showing.
    FUi->EFullName->setFocus();
}

} // namespace Clientdictionaries
