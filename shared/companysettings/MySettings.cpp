/*
 * Keeps the company's settings in memory and moves them to and from INI text. The constructor
 * fills in built-in templates, and loading then reads tables of keys, correcting values that
 * contradict each other and converting older stored forms on the way. Saving writes chosen
 * subgroups: the public overloads leave the choice in FSubGroups before they call the base class,
 * and DoSave works from it. One shared instance, created by Settings on first use, serves the
 * program until RecreateSettings replaces it.
 */
#include "shared/companysettings/MySettings.h"

#include "shared/companysettings/InvoiceLayoutIni.h"
#include "shared/companysettings/MySettingsKeys.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/companysettings/layouts/DefaultTexts.h"

#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace Companysettings {

using namespace Docoutput;
using Velmocommons::TDBSafeMemIniFile;
using enum TSettingsSubGroup;

namespace {

constexpr std::string_view SellerSection = "DEFAULT_SELLER";
constexpr std::string_view DefaultInvoiceSection = "DEFAULT_INVOICE";
constexpr std::string_view SerialsSection = "SERIALS";
constexpr std::string_view FiscalSection = "FISCAL_DEVICES";
constexpr std::string_view EmailSection = "EMAIL";
constexpr std::string_view BankAccountsSection = "BANKACCOUNTS";
constexpr std::string_view CustomFieldsSection = "SELLERCUSTOMFIELDS";
constexpr std::string_view ThirdPartiesSection = "SELLERTHIRDPARTIES";
constexpr std::string_view AuthorizedPartiesSection = "SELLERAUTHORIZEDPARTIES";
constexpr std::string_view KsefDescriptionsSection = "KSEFADDITIONALDESCRIPTIONS";
constexpr std::string_view DefaultRemarksSection = "DEFAULTREMARKS";
constexpr Velmocommons::TDateTime DefaultSellerIDDate = 36526; // 2000-01-01

// The fiscal handlers the settings name by number.
constexpr std::array<std::string_view, 3> FiscalHandlerNames = {"", "Novitus", "DavIrizod"};

// The default number templates, in the order the template editor shows them.
struct TDefaultSeqNo
{
    std::uint32_t DocumentType;
    std::string_view Prefix;
};
// The order is the one shown to the user, so it must not be sorted by number. The size has to
// match the list: a larger one would leave entries with type 0 and no prefix at the end, and the
// constructor would add those as templates too.
constexpr std::array<TDefaultSeqNo, 23> DefaultSeqNos = {{
    {1, "FV/"},   {2, "FV/"},  {3, "FR/"},  {9, "M/"},   {7, "R/"},   {5, "FK/"},  {4, "NK/"},  {6, "PF/"},
    {8, "FW/"},   {10, "DZS/"}, {11, "KP/"}, {12, "KW/"}, {14, "UP/"}, {15, "WEZ/"}, {16, "NO/"}, {17, "NKS/"},
    {18, "WZ/"},  {19, "WZK/"}, {20, "PZ/"}, {21, "PZK/"}, {23, "Z/"}, {24, "D/"}, {25, "IN/"},
}};
constexpr std::string_view DefaultSeqNoSuffix = "/#MM#/#RRRR#";

constexpr std::string_view BasicMessageContent =
    "Szanowni Państwo,\r\n\r\nW załączniku znajduje się wystawiona dla Państwa faktura, zapisana w formacie "
    "PDF.\r\n\r\nPozdrawiam";
constexpr std::string_view SampleMessageContent =
    "[LEFT]Szanowni Państwo,[/LEFT]\r\n"
    "[CENTER]Ten akapit jest [B]pogrubiony[/B], [I]pochylony[/I] i [U]podkreślony[/U].[/CENTER]\r\n"
    "[RIGHT][SIZE=\"14\"]Większe litery[/SIZE], [FONT=\"Courier New\"]inny krój[/FONT] i "
    "[COLOR=\"#C00000\"]kolor[/COLOR].[/RIGHT]\r\n"
    "[OLIST][LI]pierwszy punkt listy numerowanej[/LI][LI]drugi punkt[/LI][/OLIST]\r\n"
    "[ULIST][LI]punkt listy wypunktowanej[/LI][LI]kolejny punkt[/LI][/ULIST]\r\n"
    "[IMAGE]https://orvanta.example/img/logo.png[/IMAGE]\r\n"
    "Napisz do nas: [EMAIL=\"biuro@orvanta.example\"]biuro@orvanta.example[/EMAIL]\r\n"
    "Odwiedź naszą stronę: [URL=\"https://orvanta.example\"]orvanta.example[/URL]";

// A static inside a function is built on first use, so Settings can be called even while other
// files' static objects are still being initialised.
std::unique_ptr<TMySettings>& SettingsInstance()
{
    static std::unique_ptr<TMySettings> instance;
    return instance;
}

// A template without this block is passed over, which lets the same defaults run on kinds with
// different blocks.
void SetPrint(TDocumentTemplate& t, TDocItemType type, bool print)
{
    if (TDocumentTemplateItem* item = t.FindItem(type)) {
        item->Print = print;
    }
}

void SetText(TDocumentTemplate& t, TDocItemType type, const std::string& text)
{
    if (TDocumentTemplateItem* item = t.FindItem(type)) {
        item->Text = text;
    }
}

// What every kind gets: the default footer printed as text, no logo, the issuer's signature printed
// and not as an image.
void SetCommonAttributes(TDocumentTemplate& t)
{
    if (TDocumentTemplateItem* footer = t.FindItem(diPageFooter)) {
        footer->Text = DefaultAdFooter();
        footer->Print = true;
        footer->PrintAsImage = false;
    }
    SetPrint(t, diLogo, false);
    if (TDocumentTemplateItem* signature = t.FindItem(diIssuerSignature)) {
        signature->Print = true;
        signature->PrintAsImage = false;
    }
}

// Half a unit of the fourth decimal rounds up, as the stored discount has always been rounded.
double RoundTo4Decimals(double value)
{
    // For example, 0.12346 becomes 1234.6, then 1235.1, then 1235, and gives 0.1235, while 0.12344
    // gives 0.1234. The one caller passes an absolute value, so the direction for negative halves
    // does not arise.
    return std::floor(value * 10000 + 0.5) / 10000;
}

// AppendDistinct uses this for remarks as well as account numbers. Only letter case is evened out:
// the same digits with different spacing inside count as two accounts.
bool SameAccount(const std::string& a, const std::string& b)
{
    return Velmocommons::AnsiLowerText(a) == Velmocommons::AnsiLowerText(b);
}

// Appends the trimmed value unless it is empty or already listed (letter case ignored).
void AppendDistinct(std::vector<std::string>& list, const std::string& value)
{
    const std::string trimmed = Velmocommons::AnsiTrimText(value);
    if (trimmed.empty() ||
        std::any_of(list.begin(), list.end(), [&](const std::string& item) { return SameAccount(item, trimmed); })) {
        return;
    }
    // The first spelling met stays in the list; later ones that differ only in letter case are
    // dropped.
    list.push_back(trimmed);
}

} // namespace

// Everything set here is what remains when a loaded file lacks the matching section, so a new
// company starts with usable templates.
TMySettings::TMySettings()
{
    for (const TDefaultSeqNo& seqNo : DefaultSeqNos) {
        FSeqNoTemplates.AddItem(seqNo.DocumentType, seqNo.Prefix, DefaultSeqNoSuffix, 0);
    }
    FEmailTemplates.Add("Podstawowy", "Faktura VAT", BasicMessageContent);
    FEmailTemplates.Add("Prezentacja możliwości", "", SampleMessageContent);
    // Invoices begin with the attributes of an order. They have no entry in LayoutSections,
    // because TInvoiceLayoutIni handles their storage.
    SetDefaultOrderTemplateAttributes(FInvoiceTemplate);
    SetDefaultReminderTemplateAttributes(FReminderTemplate);
    SetDefaultDemandTemplateAttributes(FDemandTemplate);
    SetDefaultInterestNoteTemplateAttributes(FInterestNoteTemplate);
    SetDefaultAccountingNoteTemplateAttributes(FAccountingNoteTemplate);
    SetDefaultOrderTemplateAttributes(FOrderTemplate);
    SetDefaultGoodsDispatchedNoteTemplateAttributes(FGoodsDispatchedNoteTemplate);
    SetDefaultGoodsReceivedNoteTemplateAttributes(FGoodsReceivedNoteTemplate);
}

TMySettings::~TMySettings() = default;

void TMySettings::SaveToFile(const std::filesystem::path& APath) const
{
    // The empty set is passed on so that FSubGroups is overwritten; a choice left by an earlier
    // partial save would otherwise apply to this one as well.
    SaveToFile(APath, {});
}

void TMySettings::SaveToStream(std::string& AStream) const
{
    SaveToStream(AStream, {});
}

std::vector<std::string> TMySettings::AsStrings() const
{
    return AsStrings(TSettingsSubGroups{});
}

std::string TMySettings::AsString() const
{
    return AsString(TSettingsSubGroups{});
}

void TMySettings::SaveToFile(const std::filesystem::path& APath, TSettingsSubGroups ASubGroups) const
{
    // Has to be set before the base class call, which has no parameter for it. Since a const
    // method changes the field, two saves of the same object must not run at the same time.
    FSubGroups = ASubGroups;
    TAppSettingsBase::SaveToFile(APath);
}

void TMySettings::SaveToStream(std::string& AStream, TSettingsSubGroups ASubGroups) const
{
    FSubGroups = ASubGroups;
    TAppSettingsBase::SaveToStream(AStream);
}

std::string TMySettings::AsString(TSettingsSubGroups ASubGroups) const
{
    std::string text;
    // Goes through SaveToStream, which also records the subgroups, so there is no need to set them
    // here.
    SaveToStream(text, ASubGroups);
    return text;
}

std::vector<std::string> TMySettings::AsStrings(TSettingsSubGroups ASubGroups) const
{
    // Set directly, because this method calls the base class without passing through SaveToStream.
    FSubGroups = ASubGroups;
    return TAppSettingsBase::AsStrings();
}

std::string TMySettings::GetDefaultAdFooter()
{
    return DefaultAdFooter();
}

std::string TMySettings::GetDefaultReminderForeText() const
{
    return DefaultReminderForeText();
}

std::string TMySettings::GetDefaultReminderAfterText() const
{
    return DefaultReminderAfterText();
}

std::string TMySettings::GetDefaultDemandForeText() const
{
    return DefaultDemandForeText();
}

std::string TMySettings::GetDefaultDemandAfterText() const
{
    return DefaultDemandAfterText();
}

std::string TMySettings::GetDefaultInterestNoteForeText() const
{
    return DefaultInterestNoteForeText();
}

// Runs on a new template in the constructor and again on a loaded one that failed Verify, so it
// assigns its values and does not rely on what the template holds. The same goes for the other
// methods of this group.
void TMySettings::SetDefaultReminderTemplateAttributes(TDocumentTemplate& t) const
{
    SetCommonAttributes(t);
    SetPrint(t, diStamp, false);
    SetText(t, diForeText, GetDefaultReminderForeText());
    SetText(t, diAfterText, GetDefaultReminderAfterText());
}

void TMySettings::SetDefaultDemandTemplateAttributes(TDocumentTemplate& t) const
{
    SetCommonAttributes(t);
    SetPrint(t, diStamp, false);
    SetText(t, diForeText, GetDefaultDemandForeText());
    SetText(t, diAfterText, GetDefaultDemandAfterText());
}

void TMySettings::SetDefaultInterestNoteTemplateAttributes(TDocumentTemplate& t) const
{
    SetCommonAttributes(t);
    SetText(t, diForeText, GetDefaultInterestNoteForeText());
}

void TMySettings::SetDefaultAccountingNoteTemplateAttributes(TDocumentTemplate& t) const
{
    SetCommonAttributes(t);
}

// Serves invoices and both goods notes besides orders, so a change made here reaches four kinds of
// document.
void TMySettings::SetDefaultOrderTemplateAttributes(TDocumentTemplate& t) const
{
    SetCommonAttributes(t);
    SetPrint(t, diRecipientSignature, true);
}

void TMySettings::SetDefaultGoodsDispatchedNoteTemplateAttributes(TDocumentTemplate& t) const
{
    SetDefaultOrderTemplateAttributes(t);
}

void TMySettings::SetDefaultGoodsReceivedNoteTemplateAttributes(TDocumentTemplate& t) const
{
    SetDefaultOrderTemplateAttributes(t);
}

// Gives the seller's number exactly as it stands, without normalising it; nothing is cached, so a
// changed number is seen at the next call.
std::string TMySettings::GetKsefDefaultContextId() const
{
    return SellerNIP;
}

// The flags mean "still to be shown", so false marks a hint as seen. A new hint flag has to be
// added to this list, or its hint would still appear after the call.
void TMySettings::SetHintsAsShown()
{
    for (bool* hint : {&ShowWelcomeScreen, &DLHint, &KPHint, &FocusTransmissionHint, &NipChangesHint,
                       &ContextMenusHint, &GridNavigationHint, &SerialNoTemplatesHint, &AutonumberingHint,
                       &SpecimenHint, &LayoutHint, &InternationalHint, &BackupHint, &OnlineBackupHint,
                       &AutosaveHint, &DocTranslHint, &GUIHint, &PdfHint, &PaymentsHint, &CyclicInvoicesHint}) {
        *hint = false;
    }
}

// ---- loading ----

void TMySettings::DoLoad(TDBSafeMemIniFile& ini)
{
    // The order of the steps below matters in several places. A correction has to follow the table
    // that fills its fields, or the stored value would come back, and the fiscal keys have to be
    // read before LoadFiscalDevices, which picks the handler by number.
    ReadSettingsKeys(*this, ini, LocalizationKeys);
    ReadSettingsKeys(*this, ini, InvoiceLanguageKeys);
    ReadSettingsKeys(*this, ini, HeaderLanguageKeys);
    ReadSettingsKeys(*this, ini, LocationKeys);
    ReadSettingsKeys(*this, ini, ViewKeys);
    ReadSettingsKeys(*this, ini, FiscalKeys);
    ReadSettingsKeys(*this, ini, SellerIdentityKeys);
    LoadBankAccounts(ini);
    ReadSettingsKeys(*this, ini, SellerContactKeys);
    // Decided by whether the key is present and not by the value, so loading a file without the
    // date also replaces a date the object held before.
    if (!ini.ValueExists(SellerSection, "IDDate")) {
        SellerIDDate = DefaultSellerIDDate;
    }
    ReadSettingsKeys(*this, ini, SaleKeys);
    ReadSettingsKeys(*this, ini, InvoiceKeys);
    // Adjusts PaymentTiming and PaymentTimingCount, so it comes after the tables of keys.
    LoadPaymentTerm(ini);
    LoadOlderRemarks(ini);
    // Corrects fields in place, so it must stay behind the reading of the sale and invoice keys.
    ApplySaleRules();
    ReadSettingsKeys(*this, ini, AutoSaveKeys);
    ReadSettingsKeys(*this, ini, HintKeys);
    ReadSettingsKeys(*this, ini, AutobackupKeys);
    ReadSettingsKeys(*this, ini, PdfDirectoryKeys);
    ReadSettingsKeys(*this, ini, SerialModeKeys);
    FSeqNoTemplates.LoadFromIniByKind(ini, SerialsSection);
    ReadSettingsKeys(*this, ini, InvoiceListKeys);
    ReadSettingsKeys(*this, ini, OrderListKeys);
    ReadSettingsKeys(*this, ini, RemittanceKeys);
    // Type 1 goes with purpose 0 alone, so whatever purpose was stored beside it is dropped.
    if (RemittanceType == 1) {
        RemittancePurpose = 0;
    }
    ReadSettingsKeys(*this, ini, PaymentReceiptKeys);
    ReadSettingsKeys(*this, ini, ReportKeys);
    ReadSettingsKeys(*this, ini, JpkFaKeys);
    ReadSettingsKeys(*this, ini, PaymentKeys);
    ReadSettingsKeys(*this, ini, VindicationKeys);
    // A negative rate is not accepted and gives way to 0.13; zero passes as a rate of its own.
    if (VindicationSingleInterestRate < 0) {
        VindicationSingleInterestRate = 0.13;
    }
    ReadSettingsKeys(*this, ini, InventoryKeys);
    ReadSettingsKeys(*this, ini, InventoryHistoryKeys);
    ReadSettingsKeys(*this, ini, OrderKeys);
    ReadSettingsKeys(*this, ini, SessionKeys);
    ReadSettingsKeys(*this, ini, KsefConfigurationKeys);
    ReadSettingsKeys(*this, ini, KsefSessionKeys);
    TInvoiceLayoutIni::Load(FInvoiceTemplate, ini, DefaultAdFooter());
    ReadSettingsKeys(*this, ini, SignatureKeys);
    ReadSettingsKeys(*this, ini, PdfKeys);
    // Without the section, the account settings and the built-in message templates stay as they
    // are.
    if (ini.SectionExists(EmailSection)) {
        ReadSettingsKeys(*this, ini, EmailAccountKeys);
        FEmailDefaultTemplate = FEmailTemplates.LoadFromIni(ini, EmailSection);
    }
    LoadLayoutTemplates(ini);
    LoadFiscalDevices(ini);
    // A generic lambda, because the lists are of different types and need only a LoadFromIni with
    // the same arguments. A missing section leaves its list unchanged and does not empty it.
    const auto loadList = [&](auto& list, std::string_view section) {
        if (ini.SectionExists(section)) {
            list.LoadFromIni(ini, section);
        }
    };
    loadList(FSellerCustomFields, CustomFieldsSection);
    loadList(FDefaultRemarks, DefaultRemarksSection);
    loadList(FSellerThirdParties, ThirdPartiesSection);
    loadList(FSellerAuthorizedParties, AuthorizedPartiesSection);
    loadList(FKsefAdditionalDescriptionTemplates, KsefDescriptionsSection);
}

// Reads two stored forms. Numbers under Account, Account1, Account2 and so on are turned into
// templates only if the template list is still empty after BANKACCOUNTS has been read; otherwise
// the templates win. Saving the seller group writes templates only, so the conversion becomes
// lasting with that save.
void TMySettings::LoadBankAccounts(const TDBSafeMemIniFile& ini)
{
    // The numbered keys are looked at only if the plain Account key exists, so removing that one
    // key is enough to switch off the whole older form.
    if (ini.ValueExists(SellerSection, "Account")) {
        FSellerAccounts.clear();
        AppendDistinct(FSellerAccounts, ini.ReadString(SellerSection, "Account", ""));
        // Stops at the first missing number, so Account3 is not reached when Account2 is absent.
        for (int n = 1; ini.ValueExists(SellerSection, "Account" + std::to_string(n)); ++n) {
            AppendDistinct(FSellerAccounts, ini.ReadString(SellerSection, "Account" + std::to_string(n), ""));
        }
    }
    if (ini.SectionExists(BankAccountsSection)) {
        FBankAccountTemplates.LoadFromIni(ini, BankAccountsSection);
    }
    if (FSellerAccounts.empty() || FBankAccountTemplates.GetItemCount() != 0) {
        return;
    }
    // A position counted from 0: the value 1 marks the second number in the list. Without the key
    // it is -1, which equals no position, so no account becomes the default.
    const std::int32_t defaultAccount = ini.ReadInteger(SellerSection, "DefaultAccount", -1);
    for (std::size_t i = 0; i < FSellerAccounts.size(); ++i) {
        TBankAccountTemplate* account = FBankAccountTemplates.AddItem();
        account->Number = FSellerAccounts[i];
        account->Default = static_cast<std::int32_t>(i) == defaultAccount;
    }
    // The numbers now live in the templates; clearing the list keeps them from being held in two
    // places.
    FSellerAccounts.clear();
}

void TMySettings::LoadPaymentTerm(const TDBSafeMemIniFile& ini)
{
    // The older key counts only when both newer ones are missing. A file with PaymentTerm 14 and
    // nothing else gives timing 1 and count 14; once either newer key exists, PaymentTerm is
    // ignored.
    const bool olderTermOnly = !ini.ValueExists(DefaultInvoiceSection, "PaymentTiming") &&
                               !ini.ValueExists(DefaultInvoiceSection, "PaymentTimingCount") &&
                               ini.ValueExists(DefaultInvoiceSection, "PaymentTerm");
    if (olderTermOnly) {
        PaymentTiming = 1;
        PaymentTimingCount = ini.ReadInteger(DefaultInvoiceSection, "PaymentTerm", PaymentTimingCount);
    } else if (PaymentTiming < 0 || PaymentTiming > 3) {
        PaymentTiming = 1;
    }
    // Applies to both forms, so an older PaymentTerm of 0 also ends up as a count of 1.
    if (PaymentTimingCount < 1) {
        PaymentTimingCount = 1;
    }
}

void TMySettings::LoadOlderRemarks(const TDBSafeMemIniFile& ini)
{
    // Emptied first so that a second load does not add to the remarks of the first; a file without
    // Remark1 therefore leaves the list empty.
    FDocumentRemarks.clear();
    for (int n = 1; ini.ValueExists(DefaultInvoiceSection, "Remark" + std::to_string(n)); ++n) {
        // Decoded before it is compared, so trimming and the search for duplicates work on the
        // real text.
        AppendDistinct(FDocumentRemarks, DecodeSpecialChars(ini.ReadString(
                                             DefaultInvoiceSection, "Remark" + std::to_string(n), "")));
    }
}

// Brings the sale settings back to a state the rest can rely on. Where flags exclude each other,
// all of them are cleared, and none takes precedence over the others.
void TMySettings::ApplySaleRules()
{
    if (ContinuousSale && PeriodicalSale) {
        ContinuousSale = PeriodicalSale = false;
    }
    // The sign is dropped before rounding: a stored -12.34567 becomes 12.3457.
    DiscountValue = RoundTo4Decimals(std::fabs(DiscountValue));
    // Older stored rates are carried over to the ones that replaced them: 22 to 23 here, and 5 or
    // 6 to 7 below.
    if (TaxRate == 22) {
        TaxRate = 23;
    }
    if (TaxRateRR == 5 || TaxRateRR == 6) {
        TaxRateRR = 7;
    }
    // Goes through pointers so that the loop can change both fields. Just 0 and -2 are kept, and a
    // stored 23, for instance, becomes 0. Comparing doubles exactly works here because both values
    // have an exact representation.
    for (double* rate : {&ExportTransactionRate, &EuTransactionRate}) {
        if (*rate != 0 && *rate != -2) {
            *rate = 0;
        }
    }
    // Adds the flags as numbers: a sum of 2 or 3 means a conflict, while one flag alone or none is
    // left as it is.
    if (int(TaxatedByCustomer) + int(Isg) + int(Oss) > 1) {
        TaxatedByCustomer = Isg = Oss = false;
    }
    if (Exempted && ReverseCharge) {
        Exempted = ReverseCharge = false;
    }
}

// The seven layout sections with their templates and default attributes, in loading and writing order.
template <class TSelf> auto TMySettings::LayoutSections(TSelf& self)
{
    using TLayout = std::conditional_t<std::is_const_v<TSelf>, const TLayoutTemplate, TLayoutTemplate>;
    // TLayout is const when the object is, so one list serves both the loading method, which
    // changes the layouts, and the const saving method. The entries refer to the object's own
    // templates and must not outlive it.
    struct TLayoutSection
    {
        std::string_view Section;
        TLayout& Layout;
        void (TMySettings::*SetDefault)(TDocumentTemplate&) const;
    };
    // A missing entry would not compile, because the Layout reference cannot be left unset; the
    // size and the list therefore have to change together.
    return std::array<TLayoutSection, 7>{{
        {"REMINDERTEMPLATE", self.FReminderTemplate, &TMySettings::SetDefaultReminderTemplateAttributes},
        {"DEMANDTEMPLATE", self.FDemandTemplate, &TMySettings::SetDefaultDemandTemplateAttributes},
        {"INTERESTNOTETEMPLATE", self.FInterestNoteTemplate, &TMySettings::SetDefaultInterestNoteTemplateAttributes},
        {"ACCOUNTINGNOTETEMPLATE", self.FAccountingNoteTemplate,
         &TMySettings::SetDefaultAccountingNoteTemplateAttributes},
        {"ORDERTEMPLATE", self.FOrderTemplate, &TMySettings::SetDefaultOrderTemplateAttributes},
        {"GOODSDISPATCHEDNOTETEMPLATE", self.FGoodsDispatchedNoteTemplate,
         &TMySettings::SetDefaultGoodsDispatchedNoteTemplateAttributes},
        {"GOODSRECEIVEDNOTETEMPLATE", self.FGoodsReceivedNoteTemplate,
         &TMySettings::SetDefaultGoodsReceivedNoteTemplateAttributes},
    }};
}

void TMySettings::LoadLayoutTemplates(const TDBSafeMemIniFile& ini)
{
    for (const auto& [section, layout, setDefault] : LayoutSections(*this)) {
        // A kind without a section keeps the layout it already has, which after construction is
        // the built-in one.
        if (ini.SectionExists(section)) {
            layout.LoadFromIni(ini, section);
            // On false the stored layout was not accepted, so the default texts and switches of
            // its kind are set again over what it holds.
            if (!layout.Verify()) {
                (this->*setDefault)(layout);
            }
        }
    }
}

void TMySettings::SaveLayoutTemplates(TDBSafeMemIniFile& ini) const
{
    for (const auto& entry : LayoutSections(*this)) {
        entry.Layout.WriteToIni(ini, entry.Section);
    }
}

// Can be const because it fills the shared device registry and not this object. FiscalHandler must
// have been read by then.
void TMySettings::LoadFiscalDevices(const TDBSafeMemIniFile& ini) const
{
    if (!ini.SectionExists(FiscalSection)) {
        return;
    }
    TFiscalDevice& registry = FiscalDevice();
    registry.ReadAllFromIni(ini);
    // Number 0 is the empty name and activates nothing. The upper bound guards the array against a
    // number from the file that has no name: with three names, only 1 and 2 get through.
    if (FiscalHandler != 0 && FiscalHandler < FiscalHandlerNames.size()) {
        registry.ActivateHandlerByName(FiscalHandlerNames[FiscalHandler]);
    }
}

void TMySettings::SaveFiscalDevices(TDBSafeMemIniFile& ini) const
{
    TFiscalDevice& registry = FiscalDevice();
    registry.WriteAllToIni(ini);
    // When saving, the registry decides which handler is active, and its name is turned back into
    // a number: the third name gives 2, an empty one 0. A name that is not in the table leaves the
    // former number in place.
    const std::string active = registry.ActiveHandlerName();
    const auto known = std::find(FiscalHandlerNames.begin(), FiscalHandlerNames.end(), active);
    if (known != FiscalHandlerNames.end()) {
        FiscalHandler = static_cast<std::uint32_t>(known - FiscalHandlerNames.begin());
    }
    // Comes last so that the number worked out above is the one written.
    WriteSettingsKeys(*this, ini, FiscalKeys);
}

// ---- saving ----

void TMySettings::DoSave(TDBSafeMemIniFile& ini) const
{
    // A group that was not asked for is skipped as a whole, so whatever the INI already holds for
    // it stays there. This is what makes saving a single group possible.
    if (Writes(ssgUserInterface)) {
        WriteSettingsKeys(*this, ini, ViewKeys);
        WriteSettingsKeys(*this, ini, InvoiceListKeys);
        WriteSettingsKeys(*this, ini, OrderListKeys);
        WriteSettingsKeys(*this, ini, ReportKeys);
        WriteSettingsKeys(*this, ini, JpkFaKeys);
    }
    if (Writes(ssgLocalization)) {
        WriteSettingsKeys(*this, ini, LocalizationKeys);
        WriteSettingsKeys(*this, ini, LocationKeys);
    }
    if (Writes(ssgFiscal)) {
        // Not a plain table like the other groups: the handler number is brought up to date from
        // the registry first.
        SaveFiscalDevices(ini);
    }
    if (Writes(ssgSeller)) {
        WriteSettingsKeys(*this, ini, SellerIdentityKeys);
        // If the older key stayed, a user who had removed every account would get the old numbers
        // back at the next load, since LoadBankAccounts converts them whenever there are no
        // templates.
        ini.DeleteKey(SellerSection, "Account");
        FBankAccountTemplates.WriteToIni(ini, BankAccountsSection);
        WriteSettingsKeys(*this, ini, SellerContactKeys);
        FSellerCustomFields.WriteToIni(ini, CustomFieldsSection);
        FSellerThirdParties.WriteToIni(ini, ThirdPartiesSection);
        FSellerAuthorizedParties.WriteToIni(ini, AuthorizedPartiesSection);
    }
    if (Writes(ssgSales)) {
        WriteSettingsKeys(*this, ini, SaleKeys);
        // The directories belong to the sales group, while the signature and the other PDF keys
        // belong to ssgPdf; saving that group alone does not write them.
        WriteSettingsKeys(*this, ini, PdfDirectoryKeys);
    }
    if (Writes(ssgHints)) {
        WriteSettingsKeys(*this, ini, HintKeys);
    }
    if (Writes(ssgInvoices)) {
        WriteSettingsKeys(*this, ini, InvoiceLanguageKeys);
        WriteSettingsKeys(*this, ini, InvoiceKeys);
        WriteSettingsKeys(*this, ini, KsefSessionKeys);
        FKsefAdditionalDescriptionTemplates.WriteToIni(ini, KsefDescriptionsSection);
    }
    if (Writes(ssgServer)) {
        WriteSettingsKeys(*this, ini, SerialModeKeys);
        FSeqNoTemplates.SaveToIniByKind(ini, SerialsSection);
        // Written with the server group and not with ssgInventory, so saving the inventory group
        // alone leaves the history keys as they were.
        WriteSettingsKeys(*this, ini, InventoryHistoryKeys);
        WriteSettingsKeys(*this, ini, SessionKeys);
    }
    if (Writes(ssgRemittances)) {
        WriteSettingsKeys(*this, ini, RemittanceKeys);
    }
    if (Writes(ssgPaymentReceipts)) {
        WriteSettingsKeys(*this, ini, PaymentReceiptKeys);
    }
    if (Writes(ssgPayments)) {
        WriteSettingsKeys(*this, ini, PaymentKeys);
    }
    if (Writes(ssgVindication)) {
        WriteSettingsKeys(*this, ini, VindicationKeys);
    }
    if (Writes(ssgInventory)) {
        WriteSettingsKeys(*this, ini, InventoryKeys);
    }
    if (Writes(ssgOrders)) {
        WriteSettingsKeys(*this, ini, OrderKeys);
    }
    if (Writes(ssgDocuments)) {
        // The invoice keeps its own stored form; the seven other kinds follow through
        // SaveLayoutTemplates, each in a section of its own.
        TInvoiceLayoutIni::Write(FInvoiceTemplate, ini);
        SaveLayoutTemplates(ini);
        WriteSettingsKeys(*this, ini, HeaderLanguageKeys);
        FDefaultRemarks.WriteToIni(ini, DefaultRemarksSection);
    }
    if (Writes(ssgPdf)) {
        WriteSettingsKeys(*this, ini, SignatureKeys);
        WriteSettingsKeys(*this, ini, PdfKeys);
    }
    if (Writes(ssgEmail)) {
        WriteSettingsKeys(*this, ini, EmailAccountKeys);
        FEmailTemplates.WriteToIni(ini, EmailSection);
    }
}

// Builds the object on the first call with its built-in values; reading a file into it is left to
// the caller. Checking and creating are separate steps without a lock, so the first call has to be
// over before several threads use this.
TMySettings& Settings()
{
    std::unique_ptr<TMySettings>& instance = SettingsInstance();
    if (!instance) {
        instance = std::make_unique<TMySettings>();
    }
    return *instance;
}

// The new object is built first and the old one is destroyed when it is replaced. References
// obtained from Settings before this call are dangling afterwards and have to be fetched again,
// and values loaded earlier are gone until the next load.
void RecreateSettings()
{
    SettingsInstance() = std::make_unique<TMySettings>();
}

} // namespace Companysettings
