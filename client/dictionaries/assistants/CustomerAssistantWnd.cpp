#include "client/dictionaries/assistants/CustomerAssistantWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/ValueDialogRules.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Errors.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* EditorSection = "CUSTOMERASSISTANTWND";
constexpr unsigned FullNameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "full_name">();
constexpr unsigned ActiveFlagColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "active">();

QFrame* Bevel(QWidget* parent, const char* name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    return bevel;
}

} // namespace

TCustomerAssistantWnd::TCustomerAssistantWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("CustomerAssistantWnd", connection, parent)
{
    setObjectName(QStringLiteral("CustomerAssistantWnd"));
    FObjectType = Gxdataspace::TCustomerAssistant::TypeId;
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 0};
    FDismissOnUpdate = true;

    LFullName = new QLabel(QStringLiteral("Imię i nazwisko"), this);
    LFullName->setObjectName(QStringLiteral("LFullName"));
    EFullName = new QLineEdit(this);
    EFullName->setObjectName(QStringLiteral("EFullName"));
    EFullName->setMaxLength(255);
    LFullName->setBuddy(EFullName);
    CBActive = new QCheckBox(QStringLiteral("Aktywna*"), this);
    CBActive->setObjectName(QStringLiteral("CBActive"));
    LNotice = new QLabel(this);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);

    auto* fields = new QGridLayout;
    fields->addWidget(LFullName, 0, 0);
    fields->addWidget(EFullName, 0, 1);
    fields->addWidget(CBActive, 1, 1);
    fields->setColumnStretch(1, 1);
    Body().addWidget(Bevel(this, "Bevel1"));
    Body().addLayout(fields);
    Body().addWidget(Bevel(this, "Bevel2"));
    Body().addWidget(LNotice);
    Body().addStretch(1);
    setTabOrder(EFullName, CBActive);
    setTabOrder(CBActive, BSave);
    setTabOrder(BSave, BCancel);
    setMinimumWidth(420);
    OnShellLoaded();
}

void TCustomerAssistantWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, "CustomerAssistantWnd"));
    LFullName->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, "LFullName")));
    CBActive->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, "CBActive")));
    LNotice->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, "LNotice")));
    TObjectBaseWndEx::OnShellLoaded();
}

void TCustomerAssistantWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        FAssistant = dynamic_cast<Gxdataspace::TCustomerAssistant*>(FObject);
    }
    if (FAssistant == nullptr) {
        return;
    }
    EFullName->setText(Velmocommons::ToQString(FAssistant->FindProperty(FullNameColumn)->AsUtf8()));
    CBActive->setChecked(FAssistant->FindProperty(ActiveFlagColumn)->AsUtf8() == "1");
}

bool TCustomerAssistantWnd::ApplyControls(bool validate)
{
    if (FAssistant == nullptr) {
        return false;
    }
    const std::string name = Velmocommons::TrimmedValue(Velmocommons::ToStdString(EFullName->text()));
    FAssistant->FindProperty(FullNameColumn)->SetAsUtf8(name);
    FAssistant->FindProperty(ActiveFlagColumn)->SetAsUtf8(CBActive->isChecked() ? "1" : "0");
    if (validate && name.empty()) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorEmptyFullName"));
        EFullName->setFocus();
        return false;
    }
    return true;
}

bool TCustomerAssistantWnd::SaveObject(bool closing)
{
    try {
        return TObjectBaseWndEx::SaveObject(closing);
    } catch (const Datacore::EDatabaseError& error) {
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT) {
            throw;
        }
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorDuplicate"));
        EFullName->setFocus();
        return false;
    }
}

void TCustomerAssistantWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    EFullName->setFocus();
}

} // namespace Clientdictionaries
