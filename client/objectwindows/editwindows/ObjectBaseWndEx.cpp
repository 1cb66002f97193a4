/*
 * Builds the dialog frame, Save and Cancel below a body layout, and carries one object from
 * loading to saving. SetEditMode comes first: it loads the object if the mode and id call for it,
 * then fills the controls and caption. SaveObject validates, sends an insert or update through the
 * store and leaves the outcome in FObjectId and the remembered input. Subclass hooks run around
 * each request, and the EditWindowHooks calls follow the window's own steps.
 */
#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"

#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/framework/forms/QtText.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

QString BaseText(const char* key)
{
    return ToQString(GTL_LngStr("OBJECTBASEWND", key));
}

} // namespace

TObjectBaseWndEx::TObjectBaseWndEx(std::string section, Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWnd(std::move(section), connection, parent)
{
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // These literal captions stand only until OnShellLoaded puts in the translated ones.
    BSave = new QPushButton(QStringLiteral("Zapisz"), this);
    BSave->setObjectName(QStringLiteral("BSave"));
    BSave->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // Both slots end in done(), where the base runs its close query, so a click on Save does not
    // call SaveObject directly.
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TObjectBaseWndEx::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    if (LoadsObject(mode, FObjectId)) {
        BeforeLoadObject();
        Store().Load(*FObject, LoadModeOf(FLoadReadOnly));
        AfterLoadObject();
    }
    const bool readOnly = FObject != nullptr && FObject->IsReadOnly();
    // Set on every call, as the kept window may have shown a read-only object before.
    BSave->setEnabled(!readOnly);
    ObjectToControls(true);
    if (FObject != nullptr) {
        EditWindowHooks().AfterObjectToControls(*this, *FObject, true);
    }
    UpdateCaption();
    if (FObject != nullptr) {
        EditWindowHooks().AfterEditModeSet(*this, *FObject);
    }
}

bool TObjectBaseWndEx::SaveObject(bool closing)
{
    if (!ValidateInput(true)) {
        return false;
    }
    switch (SaveRequestOf(FEditMode, FObjectId)) {
    case TSaveRequest::None:
        break;
    case TSaveRequest::Update: {
        BeforeUpdateObject();
        const Clientcommons::TSaveOptions options{.duplication = FDuplication, .dismiss = FDismissOnUpdate};
        const std::vector<std::uint32_t> columns = UpdatedColumns();
        if (columns.empty()) {
            Store().Update(*FObject, options);
        } else {
            Store().UpdateColumns(*FObject, columns, options);
        }
        AfterUpdateObject();
        break;
    }
    case TSaveRequest::Insert:
        BeforeInsertObject();
        // Keeping the new id turns the next save into an update: in mode 1, id 0 inserts, and if
        // the store returns 57, a second save updates 57. If Insert throws, FObjectId stays as it
        // was.
        FObjectId = Store().Insert(*FObject, {.duplication = FDuplication, .dictionaryParam = FDictionaryParam});
        AfterInsertObject();
        break;
    }
    // Reached in mode 2 as well, where nothing was sent; an exception from the store skips it and
    // leaves the input counted as unsaved.
    EditWindowHooks().AfterObjectSaved(*this, *FObject);
    if (!closing) {
        RememberShownInput();
    }
    return true;
}

void TObjectBaseWndEx::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    BSave->setText(BaseText("BSave"));
    BCancel->setText(BaseText("BCancel"));
    UpdateCaption();
}

void TObjectBaseWndEx::UpdateCaption()
{
    const bool readOnly = FObject != nullptr && FObject->IsReadOnly();
    // Built afresh from FCaption, so repeated calls don't pile up the read-only wording.
    setWindowTitle(readOnly
                       ? ToQString(GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", ToStdString(FCaption)))
                       : FCaption);
}

} // namespace Velmocommons
