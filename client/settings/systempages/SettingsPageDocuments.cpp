/*
 * Opens the layout designer, the translation editor and the default remarks window from buttons,
 * and maps three radio buttons to two header switches. LoadPage remembers the settings object it
 * was given, and the designer and remarks buttons work on that object directly, between load and
 * save. SavePage therefore writes the header switches alone. The windows are created at first use
 * and then kept for later clicks. Button actions run inside RunGuarded.
 */
#include "client/settings/systempages/SettingsPageDocuments.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/framework/designer/DesignerWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/TranslatorWnd.h"
#include "client/settings/remarks/DefaultRemarksWnd.h"
#include "client/settings/rules/SettingsCodes.h"
#include "client/settings/systempages/DesignerExamples.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientsettings {

namespace {

// One row per layout kind, in the order of the buttons.
struct TDesignerKind
{
    // The button's object name. The address of the whole row is what the click handler keeps.
    const char* Button;
    TLayoutDesignKind Kind;
    const char* CaptionKey;
    // The table's caption on the designer's page.
    const char* TableCaptionKey;
};

// EditLayout uses the kind's value as an index into this table, so the rows must follow the values
// of TLayoutDesignKind without a gap. The row at index 2 is Demand, for example, so that kind must
// have the value 2; a row out of place would open the designer with another kind's captions.
constexpr TDesignerKind DesignerKinds[] = {
    {"BInvoiceDesigner", TLayoutDesignKind::Invoice, "InvoiceDesignerCaption", "Products"},
    {"BReminderDesigner", TLayoutDesignKind::Reminder, "ReminderDesignerCaption", "ReminderRecords"},
    {"BDemandDesigner", TLayoutDesignKind::Demand, "DemandDesignerCaption", "ReminderRecords"},
    {"BInterestNoteDesigner", TLayoutDesignKind::InterestNote, "InterestNoteDesignerCaption", "InterestNoteRecords"},
    {"BAccountingNoteDesigner", TLayoutDesignKind::AccountingNote, "AccountingNoteDesignerCaption", "AccountingNoteRecords"},
    {"BGoodsDispatchedNoteDesigner", TLayoutDesignKind::GoodsDispatchedNote, "GoodsDispatchedNoteDesignerCaption",
     "GoodsDispatchedNoteRecords"},
    {"BGoodsReceivedNoteDesigner", TLayoutDesignKind::GoodsReceivedNote, "GoodsReceivedNoteDesignerCaption",
     "GoodsReceivedNoteRecords"},
    {"BOrderDesigner", TLayoutDesignKind::Order, "OrderDesignerCaption", "OrderRecords"},
};

// The settings' texts before and after a vindication document's body; none for the other kinds.
std::pair<std::string, std::string> DefaultTextsOf(const Companysettings::TMySettings& settings, TLayoutDesignKind kind)
{
    // The pair holds the fore text first and the after text second, the order in which EditLayout
    // unpacks it. An interest note has a fore text only. An invoice gives two empty strings, which
    // also replace the texts that an earlier reminder design left in the shared designer window.
    switch (kind) {
    case TLayoutDesignKind::Reminder:
        return {settings.GetDefaultReminderForeText(), settings.GetDefaultReminderAfterText()};
    case TLayoutDesignKind::Demand:
        return {settings.GetDefaultDemandForeText(), settings.GetDefaultDemandAfterText()};
    case TLayoutDesignKind::InterestNote:
        return {settings.GetDefaultInterestNoteForeText(), {}};
    default:
        return {};
    }
}

} // namespace

TSettingsPageDocuments::TSettingsPageDocuments(QWidget* parent) : TSettingsPage("SettingsPageDocuments", parent)
{
    QGroupBox* layout = Group("GBLayout");
    auto* layoutButtons = new QVBoxLayout(layout);
    // The loop variable must stay a reference: the handlers capture it by reference and run long
    // after the constructor, which works because it names an element of the static table. A copy
    // made for each round would be gone by the first click.
    for (const TDesignerKind& kind : DesignerKinds) {
        QPushButton* button = Button(layout, kind.Button);
        layoutButtons->addWidget(button, 0, Qt::AlignLeft);
        DesignerButtons.push_back(button);
        connect(button, &QPushButton::clicked, this,
                [this, &kind] { Velmocommons::RunGuarded([this, &kind] { EditLayout(kind.Kind); }); });
    }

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
            // The window is made once, but GTL_UpdateMe runs before each exec, not only after the
            // creation.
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

Velmocommons::TDesignerWnd& TSettingsPageDocuments::DesignerWnd()
{
    // All layout kinds share this one window, so whatever one design sets on it is still there at
    // the next. A new property that differs between kinds has to be set in EditLayout on each
    // call.
    if (FDesignerWnd == nullptr)
        FDesignerWnd = new Velmocommons::TDesignerWnd(this);
    return *FDesignerWnd;
}

bool TSettingsPageDocuments::EditLayout(TLayoutDesignKind kind)
{
    // Before the first LoadPage there are no settings to edit, and the click does nothing.
    if (FEdited == nullptr)
        return false;
    const TDesignerKind& row = DesignerKinds[static_cast<std::size_t>(kind)];
    // A reference into the edited settings, so the copy after a saved design changes them at once,
    // without waiting for SavePage.
    Docoutput::TDocumentTemplate& stored = Clientcommons::LayoutTemplate(*FEdited, kind);
    // The designer edits a copy: a cancelled design leaves the settings' template as it was.
    const std::unique_ptr<Docoutput::TDocumentTemplate> working = stored.Prolifer();
    working->Copy(stored);
    Velmocommons::TDesignerWnd& designer = DesignerWnd();
    const Companysettings::TMySettings& settings = *FEdited;
    // The example is looked up when the designer asks for it, not when the designer opens. A kind
    // without a registered example holds an empty function, which tests false, and the request is
    // then ignored. The lambda refers to the settings object and does not copy it.
    designer.OnDesignerExample = [kind, &settings](Velmocommons::TDesignerWnd& sender) {
        if (const TDesignerExample& example = DesignerExample(kind))
            example(sender, settings);
    };
    designer.AdditionalCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr("SettingsPageDocuments", row.CaptionKey));
    designer.TableCaptionKey = row.TableCaptionKey;
    const auto [fore, after] = DefaultTextsOf(settings, kind);
    designer.DefaultForeText = Velmocommons::ToQString(fore);
    designer.DefaultAfterText = Velmocommons::ToQString(after);
    designer.DocumentTemplate = working.get();
    const bool saved = designer.Edit(this);
    // The designer window outlives this call while the working copy does not, so the pointer is
    // taken back once Edit returns. The example handler goes with it, as it refers to the settings
    // of this load.
    designer.DocumentTemplate = nullptr;
    designer.OnDesignerExample = {};
    if (saved)
        stored.Copy(*working);
    return saved;
}

void TSettingsPageDocuments::EditDefaultRemarks()
{
    if (FEdited == nullptr) {
        return;
    }
    if (FDefaultRemarksWnd == nullptr) {
        FDefaultRemarksWnd = new TDefaultRemarksWnd(this);
    }
    // The window is handed the remarks of the edited settings themselves; no working copy is made
    // here, unlike in EditLayout.
    FDefaultRemarksWnd->EditRemarks(FEdited->DefaultRemarks());
}

void TSettingsPageDocuments::LoadPage(S& settings)
{
    // Only the address is kept, so the object must live for as long as the page's buttons can be
    // used, or until another load replaces it.
    FEdited = &settings;
    const THeaderMode mode = HeaderModeOf({settings.EnforcePolishHeaders, settings.EnforcePolishHeadersIfNeeded});
    RBEnforcePolishHeadersAlways->setChecked(mode == THeaderMode::Always);
    RBEnforcePolishHeadersIfNeeded->setChecked(mode == THeaderMode::IfNeeded);
    RBEnforcePolishHeadersNever->setChecked(mode == THeaderMode::Never);
}

void TSettingsPageDocuments::SavePage(S& settings)
{
    // Never is also the result when no button is checked. Both switches are then written from the
    // one mode, so they cannot come from two different choices.
    const THeaderMode mode = RBEnforcePolishHeadersAlways->isChecked()     ? THeaderMode::Always
                             : RBEnforcePolishHeadersIfNeeded->isChecked() ? THeaderMode::IfNeeded
                                                                           : THeaderMode::Never;
    const THeaderSwitches switches = HeaderSwitchesOf(mode);
    settings.EnforcePolishHeaders = switches.Enforce;
    settings.EnforcePolishHeadersIfNeeded = switches.IfNeeded;
}

} // namespace Clientsettings
