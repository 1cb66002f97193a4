/*
 * Moves the values of a JPK_V7 run between the controls and one TJpkV7Parameters value. The
 * handlers pass a small change function to Change, which reads all controls, applies the function
 * and shows the result, so scope, period, format and qualifications are brought in line in one
 * place. Show sets FUpdating while it writes, and Change does nothing during that time. Lists are
 * selected by the code in their item data, so the constructor has to fill items and codes before
 * its first Show. The translated texts of the scope and qualification lists are set later, in
 * OnShellLoaded.
 */
#include "client/jpk/windows/NewJpkV7Wnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/jpk/rules/JpkTaxOffices.h"
#include "client/jpk/rules/VatQualifications.h"
#include "client/jpk/windows/JpkWindowText.h"
#include "shared/foundation/dates/DateUtils.h"
#include "ui_NewJpkV7Wnd.h" // made by uic from NewJpkV7Wnd.ui

#include <QStyle>

namespace Clientjpk {

namespace {

// A code that isn't in the list gives index -1, which clears the selection. SelectedCode then
// reads it back as 0, so an unknown code doesn't survive a Show followed by Parameters.
void SelectCode(QComboBox& combo, std::int32_t code) { combo.setCurrentIndex(combo.findData(code)); }

std::int32_t SelectedCode(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

// The scope frame's items in the order of their codes, with their keys in [JPKV7SCOPEFRAME].
struct TScopeText
{
    const char* Key;
    const char* Polish;
};
// The position is the link to the box: entry 0 is the text of item 0, whose code is 1. Reordering
// the entries would put texts on the wrong scopes.
constexpr TScopeText ScopeTexts[] = {
    {"JPKV7SCOPE_MONTHLY_REGISTER", "ewidencja miesięczna"},
    {"JPKV7SCOPE_QUARTERLY_REGISTER_1ST_MONTH", "ewidencja kwartalna za 1 m-c"},
    {"JPKV7SCOPE_QUARTERLY_REGISTER_2ND_MONTH", "ewidencja kwartalna za 2 m-c"},
    {"JPKV7SCOPE_QUARTERLY_REGISTER_3RD_MONTH", "ewidencja kwartalna za 3 m-c"},
};

} // namespace

TNewJpkV7Wnd::TNewJpkV7Wnd(QWidget* parent) : TBaseForm("NewJpkV7Wnd", parent), FUi(std::make_unique<Ui::TNewJpkV7Wnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The style's picture: a font without the information sign showed a missing glyph.
    FUi->NoticeImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // Items are added with their codes but without text. OnShellLoaded fills in the texts by
    // index, so both loops must go through VatQualificationItems in the same order.
    for (QComboBox* frame : QualificationFrames())
        for (const TVatQualificationItem& item : VatQualificationItems())
            frame->addItem(QString(), item.Code);
    // Codes start at 1 while indexes start at 0: item 0 gets code 1 and item 3 gets code 4. Code 0
    // stays free for "nothing selected", as Parameters reports it.
    for (int scope = 0; scope < FUi->JpkV7ScopeFrame->count(); ++scope)
        FUi->JpkV7ScopeFrame->setItemData(scope, scope + 1);
    for (const TJpkTaxOffice& office : JpkTaxOffices())
        FUi->JpkTaxOfficeFrame->addItem(Velmocommons::ToQString(JpkTaxOfficeText(office)),
                                        Velmocommons::ToQString(office.Code));
    ShowError = [](const std::string& text) { Velmocommons::ErrorMsg(text); };
    // The index + 1 here is the same mapping as the item data set above; the two must change
    // together.
    connect(FUi->JpkV7ScopeFrame, &QComboBox::activated, this,
            [this](int index) { Change([index](TJpkV7Parameters& p) { ChooseJpkV7Scope(p, index + 1); }); });
    // Show itself may switch the frame between monthly and quarterly. If the frame reports that
    // here, Change returns at once because FUpdating is set, so no loop arises.
    FUi->TaxationPeriodFrame->OnChange = [this](Velmocommons::TTaxationPeriodFrame& period) {
        Change(
            [quarterly = period.IsQuarterly()](TJpkV7Parameters& p) { ChooseJpkV7Quarterly(p, quarterly); });
    };
    connect(FUi->CBFormat, &QComboBox::activated, this,
            [this](int index) { Change([index](TJpkV7Parameters& p) { ChooseJpkV7Format(p, index); }); });
    // The change is empty on purpose: reading the controls already takes in the new tick, and the
    // Show that follows enables or disables the matching qualification list.
    for (QCheckBox* automatic :
         {FUi->CBAutoDomesticVatQualification, FUi->CBAutoICVatQualification, FUi->CBAutoExportVatQualification})
        connect(automatic, &QCheckBox::clicked, this, [this] { Change([](TJpkV7Parameters&) {}); });
    connect(FUi->BNext, &QPushButton::clicked, this, &TNewJpkV7Wnd::Next);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Show(InitialJpkV7Parameters(Velmocommons::Now()));
    Velmocommons::GTL_UpdateMe(*this);
}

TNewJpkV7Wnd::~TNewJpkV7Wnd() = default;

std::vector<QComboBox*> TNewJpkV7Wnd::QualificationFrames() const
{
    return {FUi->DomesticVatQualificationFrame, FUi->ICVatQualificationFrame, FUi->ExportVatQualificationFrame,
            FUi->InternalVatQualificationFrame, FUi->RRVatQualificationFrame};
}

// Only texts are replaced here. Items, codes and selections stay as they are, so it doesn't
// disturb values already shown.
void TNewJpkV7Wnd::OnShellLoaded()
{
    // The period frame reads a section of its own, and only a top-level window is re-texted.
    Velmocommons::GTL_UpdateMe(*FUi->TaxationPeriodFrame);
    // The scope and qualification texts come from sections of their own, not from the window's.
    for (int scope = 0; scope < FUi->JpkV7ScopeFrame->count() && scope < int(std::size(ScopeTexts)); ++scope) {
        // The loop ends at the shorter of the box and the table, so neither is read past its end.
        const TScopeText& text = ScopeTexts[scope];
        FUi->JpkV7ScopeFrame->setItemText(scope, JpkText("JPKV7SCOPEFRAME", text.Key, text.Polish));
    }
    const auto items = VatQualificationItems();
    for (QComboBox* frame : QualificationFrames())
        for (std::size_t i = 0; i < items.size(); ++i)
            frame->setItemText(static_cast<int>(i), JpkText("DBALIASES", items[i].Key, items[i].Polish));
}

TJpkV7Parameters TNewJpkV7Wnd::Parameters() const
{
    TJpkV7Parameters p;
    const Velmocommons::TTaxationPeriodFrame& period = *FUi->TaxationPeriodFrame;
    p.Period.Quarterly = period.IsQuarterly();
    // A month or a quarter, depending on Quarterly, so the number means nothing without that flag.
    p.Period.Number = period.GetMonthOrQuarter();
    p.Period.Year = period.GetYear();
    p.Scope = FUi->JpkV7ScopeFrame->currentIndex() < 0 ? 0 : FUi->JpkV7ScopeFrame->currentData().toInt();
    p.DateTypeIndex = FUi->CBDateType->currentIndex();
    p.TaxOfficeCode = Velmocommons::ToStdString(FUi->JpkTaxOfficeFrame->currentData().toString());
    p.FormatIndex = FUi->CBFormat->currentIndex();
    p.Vat = FUi->CBVat->isChecked();
    p.VatMp = FUi->CBVatMP->isChecked();
    p.Margin = FUi->CBMargin->isChecked();
    p.Correction = FUi->CBCrt->isChecked();
    p.Daily = FUi->CBDaily->isChecked();
    p.Internal = FUi->CBInternal->isChecked();
    p.Rr = FUi->CBRR->isChecked();
    p.DomesticQualification = SelectedCode(*FUi->DomesticVatQualificationFrame);
    p.ICQualification = SelectedCode(*FUi->ICVatQualificationFrame);
    p.ExportQualification = SelectedCode(*FUi->ExportVatQualificationFrame);
    p.InternalQualification = SelectedCode(*FUi->InternalVatQualificationFrame);
    p.RrQualification = SelectedCode(*FUi->RRVatQualificationFrame);
    p.AutoDomestic = FUi->CBAutoDomesticVatQualification->isChecked();
    p.AutoIC = FUi->CBAutoICVatQualification->isChecked();
    p.AutoExport = FUi->CBAutoExportVatQualification->isChecked();
    p.MarkFp = FUi->CBFP->isChecked();
    p.DailyAsWew = FUi->CBDailyWEW->isChecked();
    p.InternalAsWew = FUi->CBInternalWEW->isChecked();
    return p;
}

// Writes the values first and the enabled states last. Of the period only the kind is written, so
// a rule that changed its number or year would have no effect on the screen.
void TNewJpkV7Wnd::Show(const TJpkV7Parameters& p)
{
    FUpdating = true;
    // The frame keeps its own month, quarter and years; the rules decide only its kind.
    Velmocommons::TTaxationPeriodFrame& period = *FUi->TaxationPeriodFrame;
    // The kind is set only when it differs, which leaves a frame that is already right untouched.
    if (p.Period.Quarterly != period.IsQuarterly()) {
        if (p.Period.Quarterly)
            period.SetQuarterly(true);
        else
            period.SetMonthly(true);
    }
    SelectCode(*FUi->JpkV7ScopeFrame, p.Scope);
    FUi->CBDateType->setCurrentIndex(p.DateTypeIndex);
    FUi->JpkTaxOfficeFrame->setCurrentIndex(
        FUi->JpkTaxOfficeFrame->findData(Velmocommons::ToQString(p.TaxOfficeCode)));
    // The index comes from JpkV7Format, not straight from FormatIndex, and the same function
    // decides below whether the automatic qualifications are offered, so the two agree.
    FUi->CBFormat->setCurrentIndex(JpkV7Format(p));
    FUi->CBVat->setChecked(p.Vat);
    FUi->CBVatMP->setChecked(p.VatMp);
    FUi->CBMargin->setChecked(p.Margin);
    FUi->CBCrt->setChecked(p.Correction);
    FUi->CBDaily->setChecked(p.Daily);
    FUi->CBInternal->setChecked(p.Internal);
    FUi->CBRR->setChecked(p.Rr);
    SelectCode(*FUi->DomesticVatQualificationFrame, p.DomesticQualification);
    SelectCode(*FUi->ICVatQualificationFrame, p.ICQualification);
    SelectCode(*FUi->ExportVatQualificationFrame, p.ExportQualification);
    SelectCode(*FUi->InternalVatQualificationFrame, p.InternalQualification);
    SelectCode(*FUi->RRVatQualificationFrame, p.RrQualification);
    FUi->CBAutoDomesticVatQualification->setChecked(p.AutoDomestic);
    FUi->CBAutoICVatQualification->setChecked(p.AutoIC);
    FUi->CBAutoExportVatQualification->setChecked(p.AutoExport);
    FUi->CBFP->setChecked(p.MarkFp);
    FUi->CBDailyWEW->setChecked(p.DailyAsWew);
    FUi->CBInternalWEW->setChecked(p.InternalAsWew);
    // Where the format doesn't offer them, the automatic boxes are greyed but keep their ticks, so
    // going back to a format that offers them brings the earlier choice back.
    const bool offered = AutoQualificationOffered(JpkV7Format(p));
    for (QWidget* automatic : {static_cast<QWidget*>(FUi->CBAutoDomesticVatQualification),
                               static_cast<QWidget*>(FUi->CBAutoICVatQualification),
                               static_cast<QWidget*>(FUi->CBAutoExportVatQualification),
                               static_cast<QWidget*>(FUi->LAutoVatQualification)})
        automatic->setEnabled(offered);
    // A list can be used only while its automatic choice isn't in force. The internal and RR lists
    // have no automatic box, so they aren't switched here.
    FUi->DomesticVatQualificationFrame->setEnabled(!AutoDomesticInForce(p));
    FUi->ICVatQualificationFrame->setEnabled(!AutoICInForce(p));
    FUi->ExportVatQualificationFrame->setEnabled(!AutoExportInForce(p));
    FUpdating = false;
}

void TNewJpkV7Wnd::Change(const std::function<void(TJpkV7Parameters&)>& change)
{
    // Parameters would read a mixture of old and new controls while Show is still writing, and a
    // nested Show would clear FUpdating too early.
    if (FUpdating)
        return;
    TJpkV7Parameters parameters = Parameters();
    change(parameters);
    Show(parameters);
}

bool TNewJpkV7Wnd::ShowModal()
{
    FUi->PageControl->setCurrentWidget(FUi->TSSource);
    // Nothing is reset: the present values are read and written back, which also sets the enabled
    // states again.
    Show(Parameters());
    return exec() == Accepted;
}

void TNewJpkV7Wnd::LoadFromSettings(const Companysettings::TMySettings& settings)
{
    // Reading the controls first keeps every value that the settings don't set.
    TJpkV7Parameters parameters = Parameters();
    LoadJpkV7Settings(parameters, settings);
    Show(parameters);
}

void TNewJpkV7Wnd::Next()
{
    const auto refusal = CheckJpkV7Next(Parameters());
    if (!refusal) {
        accept();
        return;
    }
    // The Polish text is chosen by the page, not by the message key, so one page can have only one
    // fallback text. A second kind of refusal on a page would need a choice by key.
    const bool source = refusal->Page == TJpkV7Page::Source;
    const char* polish = source ? "Należy wybrać urząd skarbowy, do którego adresowany jest plik."
                                : "Należy wybrać co najmniej jeden rodzaj dokumentu do eksportu.";
    ShowError(Velmocommons::ToStdString(JpkText("NEWJPKV7WND", refusal->MessageKey, polish)));
    FUi->PageControl->setCurrentWidget(source ? FUi->TSSource : FUi->TSConversion);
    // On the conversion page several boxes could cure the refusal, so no single one gets the
    // focus.
    if (source)
        FUi->JpkTaxOfficeFrame->setFocus();
}

} // namespace Clientjpk
