#include "client/settings/systempages/SettingsPageDocuments.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/TranslatorWnd.h"
#include "client/settings/remarks/DefaultRemarksWnd.h"
#include "client/settings/rules/SettingsCodes.h"
#include "shared/companysettings/MySettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Companysettingspages {

namespace {

constexpr const char* DesignerNames[] = {
    "BInvoiceDesigner",     "BReminderDesigner",           "BDemandDesigner",           "BInterestNoteDesigner",
    "BAccountingNoteDesigner", "BGoodsDispatchedNoteDesigner", "BGoodsReceivedNoteDesigner", "BOrderDesigner",
};

} // namespace

TSettingsPageDocuments::TSettingsPageDocuments(QWidget* parent) : TSettingsPage("SettingsPageDocuments", parent)
{
    QGroupBox* layout = Group("GBLayout");
    auto* layoutButtons = new QVBoxLayout(layout);
    for (const char* name : DesignerNames) {
        QPushButton* button = Button(layout, name);
        button->hide();
        layoutButtons->addWidget(button);
        DesignerButtons.push_back(button);
    }
    // Until the designer exists the group has nothing to show.
    layout->hide();

    QGroupBox* translator = Group("GBTranslator");
    auto* translatorLayout = new QVBoxLayout(translator);
    BTranslations = Button(translator, "BTranslations");
    translatorLayout->addWidget(BTranslations, 0, Qt::AlignLeft);

    QGroupBox* content = Group("GBContent");
    auto* contentLayout = new QVBoxLayout(content);
    BDefaultRemarks = Button(content, "BDefaultRemarks");
    contentLayout->addWidget(BDefaultRemarks, 0, Qt::AlignLeft);
    contentLayout->addWidget(Label(content, "LEnforcePolishHeaders"));
    RBEnforcePolishHeadersAlways = Radio(content, "RBEnforcePolishHeadersAlways");
    RBEnforcePolishHeadersIfNeeded = Radio(content, "RBEnforcePolishHeadersIfNeeded");
    RBEnforcePolishHeadersNever = Radio(content, "RBEnforcePolishHeadersNever");
    for (QRadioButton* radio :
         {RBEnforcePolishHeadersAlways, RBEnforcePolishHeadersIfNeeded, RBEnforcePolishHeadersNever}) {
        contentLayout->addWidget(radio);
    }
    Body().addStretch(1);

    connect(BTranslations, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            if (FTranslatorWnd == nullptr) {
                FTranslatorWnd = new Velmocommons::TTranslatorWnd(this);
            }
            Velmocommons::GTL_UpdateMe(*FTranslatorWnd);
            FTranslatorWnd->exec();
        });
    });
    connect(BDefaultRemarks, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { EditDefaultRemarks(); }); });
}

void TSettingsPageDocuments::EditDefaultRemarks()
{
    if (FEdited == nullptr) {
        return;
    }
    if (FDefaultRemarksWnd == nullptr) {
        FDefaultRemarksWnd = new TDefaultRemarksWnd(this);
    }
    FDefaultRemarksWnd->EditRemarks(FEdited->DefaultRemarks());
}

void TSettingsPageDocuments::LoadPage(S& settings)
{
    FEdited = &settings;
    const THeaderMode mode = HeaderModeOf({settings.EnforcePolishHeaders, settings.EnforcePolishHeadersIfNeeded});
    RBEnforcePolishHeadersAlways->setChecked(mode == THeaderMode::Always);
    RBEnforcePolishHeadersIfNeeded->setChecked(mode == THeaderMode::IfNeeded);
    RBEnforcePolishHeadersNever->setChecked(mode == THeaderMode::Never);
}

void TSettingsPageDocuments::SavePage(S& settings)
{
    const THeaderMode mode = RBEnforcePolishHeadersAlways->isChecked()     ? THeaderMode::Always
                             : RBEnforcePolishHeadersIfNeeded->isChecked() ? THeaderMode::IfNeeded
                                                                           : THeaderMode::Never;
    const THeaderSwitches switches = HeaderSwitchesOf(mode);
    settings.EnforcePolishHeaders = switches.Enforce;
    settings.EnforcePolishHeadersIfNeeded = switches.IfNeeded;
}

} // namespace Companysettingspages
