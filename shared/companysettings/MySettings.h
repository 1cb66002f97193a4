#pragma once

#include "shared/companysettings/SettingsSubGroup.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/companysettings/lists/TemplateLists.h"
#include "shared/companysettings/messages/DefaultRemarks.h"
#include "shared/companysettings/messages/MessageTemplates.h"
#include "shared/companysettings/numbering/SeqNoTemplates.h"

#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Companysettings {

// The company settings of the client (and of the server and the manager, which carry the same
// class): every scalar setting as a public field named after its property, the layout templates, the
// template lists, the number templates, the message templates and the default remarks.
//
// Persistence: an INI text, the settings text (TAppSettingsBase). Loading merges: a key the text
// lacks keeps the current value; values out of range are replaced silently as each key's rule says.
// Saving writes the whole text, or only the subgroups given. A text that is no INI text raises
// Velmocommons::EConvertError and leaves the settings unchanged.
//
// Threads: one thread at a time per instance. The process-wide instance (Settings) is meant for the
// client's GUI thread; server request threads use instances of their own. The fiscal device registry
// that loads and saves reach is guarded by its own lock.
class TMySettings : public Velmocommons::TAppSettingsBase
{
public:
    TMySettings();
    TMySettings(const TMySettings&) = delete;
    TMySettings& operator=(const TMySettings&) = delete;
    ~TMySettings() override;

    // The whole settings text.
    void SaveToFile(const std::filesystem::path& APath) const override;
    void SaveToStream(std::string& AStream) const override;
    std::vector<std::string> AsStrings() const override;
    std::string AsString() const override;
    // Only the given subgroups; the empty set writes everything.
    void SaveToFile(const std::filesystem::path& APath, TSettingsSubGroups ASubGroups) const;
    void SaveToStream(std::string& AStream, TSettingsSubGroups ASubGroups) const;
    std::string AsString(TSettingsSubGroups ASubGroups) const;
    std::vector<std::string> AsStrings(TSettingsSubGroups ASubGroups) const;

    static std::string GetDefaultAdFooter();
    std::string GetDefaultReminderForeText() const;
    std::string GetDefaultReminderAfterText() const;
    std::string GetDefaultDemandForeText() const;
    std::string GetDefaultDemandAfterText() const;
    std::string GetDefaultInterestNoteForeText() const;
    // The default texts and print switches of each kind.
    void SetDefaultReminderTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultDemandTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultInterestNoteTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultAccountingNoteTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultOrderTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultGoodsDispatchedNoteTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    void SetDefaultGoodsReceivedNoteTemplateAttributes(Docoutput::TDocumentTemplate& t) const;
    // The seller's NIP.
    std::string GetKsefDefaultContextId() const;
    // Every hint switch off but FiscalReceiptsNote and SettingsHint.
    void SetHintsAsShown();

    TInvoiceTemplate& InvoiceTemplate() { return FInvoiceTemplate; }
    TReminderTemplate& ReminderTemplate() { return FReminderTemplate; }
    TReminderTemplate& DemandTemplate() { return FDemandTemplate; }
    TInterestNoteTemplate& InterestNoteTemplate() { return FInterestNoteTemplate; }
    TAccountingNoteTemplate& AccountingNoteTemplate() { return FAccountingNoteTemplate; }
    TOrderTemplate& OrderTemplate() { return FOrderTemplate; }
    TGoodsDispatchedNoteTemplate& GoodsDispatchedNoteTemplate() { return FGoodsDispatchedNoteTemplate; }
    TGoodsReceivedNoteTemplate& GoodsReceivedNoteTemplate() { return FGoodsReceivedNoteTemplate; }
    TSeqNoTemplates& SeqNoTemplates() { return FSeqNoTemplates; }
    TMessageTemplates& EmailTemplates() { return FEmailTemplates; }
    const TMessageTemplates& EmailTemplates() const { return FEmailTemplates; }
    TDefaultRemarks& DefaultRemarks() { return FDefaultRemarks; }
    // The older remark keys last read (DEFAULT_INVOICE Remark1, Remark2...).
    std::vector<std::string>& DocumentRemarks() { return FDocumentRemarks; }
    TCustomFieldTemplates& SellerCustomFields() { return FSellerCustomFields; }
    const TCustomFieldTemplates& SellerCustomFields() const { return FSellerCustomFields; }
    TThirdPartyTemplates& SellerThirdParties() { return FSellerThirdParties; }
    TAuthorizedPartyTemplates& SellerAuthorizedParties() { return FSellerAuthorizedParties; }
    TKsefAdditionalDescriptionTemplates& KsefAdditionalDescriptionTemplates()
    {
        return FKsefAdditionalDescriptionTemplates;
    }
    TBankAccountTemplates& BankAccountTemplates() { return FBankAccountTemplates; }
    const TBankAccountTemplates& BankAccountTemplates() const { return FBankAccountTemplates; }

    // LOCALIZATION
    std::int32_t GUILanguage = -1;
    std::uint32_t SellerAddStateStr = 2;
    std::uint32_t SellerAddKsefTaxpayerPrefix = 2;
    // LANGUAGES
    std::uint32_t DocsLanguage = 0;
    std::uint32_t DocsLanguage2 = 0;
    bool UseDocsLanguage2 = false;
    bool EnforcePolishHeaders = true;
    bool EnforcePolishHeadersIfNeeded = true;
    // LOCATION
    std::int32_t DefaultCountry = 161;
    bool DefaultCountryAutoSearch = true;
    std::int32_t CountryPrintMode = 3;
    // GENERAL
    std::uint32_t View = 0;
    std::int32_t CustomersListView = 1;
    std::string PDFMultipleSaveDirectory;
    bool CustomersAutoSave = true;
    bool ProductsAutoSave = true;
    bool DoAutobackup = true;
    bool CompressAutobackup = false;
    bool ExchangeRatesAutoUpdate = false;
    // INVOICE_LIST, ORDER_LIST
    std::int32_t TaxationPeriod = 1;
    bool ShowPaymentTerms = false;
    bool ShowOrderTerms = false;
    bool ShowAccountingInformation = false;
    std::uint32_t PaymentOverdue = 1;
    bool HilightOverduePayments = false;
    std::uint32_t CompletionOverdue = 3;
    bool HilightOverdueCompletions = false;
    // REPORTS
    std::string ReportFontName = "Arial";
    std::uint32_t ReportFontSize = 9;
    std::int32_t ReportMarginLeft = 20;
    std::int32_t ReportMarginTop = 20;
    std::int32_t ReportMarginRight = 20;
    std::int32_t ReportMarginBottom = 20;
    std::string SalesReportFontName = "Arial";
    std::int32_t SalesReportFontSize = 8;
    std::uint32_t SalesReportMarginLeft = 10;
    std::uint32_t SalesReportMarginTop = 10;
    std::uint32_t SalesReportMarginRight = 10;
    std::uint32_t SalesReportMarginBottom = 10;
    std::string StockTakingFontName = "Arial";
    std::int32_t StockTakingFontSize = 8;
    std::uint32_t StockTakingMarginLeft = 10;
    std::uint32_t StockTakingMarginTop = 10;
    std::uint32_t StockTakingMarginRight = 10;
    std::uint32_t StockTakingMarginBottom = 10;
    // HINTS (true: still to be shown)
    bool ShowWelcomeScreen = true;
    bool DLHint = true;
    bool KPHint = true;
    bool FocusTransmissionHint = true;
    bool NipChangesHint = true;
    bool ContextMenusHint = true;
    bool GridNavigationHint = true;
    bool SerialNoTemplatesHint = true;
    bool AutonumberingHint = true;
    bool SpecimenHint = true;
    bool LayoutHint = true;
    bool BackupHint = true;
    bool OnlineBackupHint = true;
    bool AutosaveHint = true;
    bool InternationalHint = true;
    bool DocTranslHint = true;
    bool GUIHint = true;
    bool PdfHint = true;
    bool PaymentsHint = true;
    bool CyclicInvoicesHint = true;
    bool FiscalReceiptsNote = true;
    bool SettingsHint = true;
    // SERVER, SERIALS, INVENTORY history
    std::int32_t SessionTimeout = 10;
    std::int32_t SeqNoMode = 0;
    std::int32_t InventoryHistoryMode = 2;
    std::int32_t InventoryHistoryItemLimit = 500;
    // DEFAULT_SELLER
    std::string SellerName;
    std::string SellerAddress;
    std::int32_t SellerCountry = 0;
    std::string SellerCorrespondenceAddress;
    std::int32_t SellerCorrespondenceCountry = 0;
    std::string SellerNIP;
    std::string SellerPESEL;
    std::string SellerEORI;
    std::string SellerKRS;
    std::string SellerREGON;
    std::string SellerBDO;
    std::int32_t SellerTaxPayerStatus = 0;
    std::string SellerGLN;
    std::string SellerPhone;
    std::string SellerFax;
    std::string SellerWebsite;
    std::string SellerEmail;
    std::string SellerIDNo;
    std::string SellerIDIssuer;
    Velmocommons::TDateTime SellerIDDate = 0;
    std::string ActualIssuerName1;
    std::string ActualIssuerAddress1;
    std::string ActualIssuerNIP1;
    std::string ActualIssuerName2;
    std::string ActualIssuerAddress2;
    std::string ActualIssuerNIP2;
    bool UseActualIssuers = false;
    // DEFAULT_INVOICE, sale defaults
    bool ContinuousSale = false;
    bool PeriodicalSale = false;
    bool SkipUnspecificDateOfSale = false;
    bool RenderKsefAdditionalDescriptions = false;
    bool KsefNumbersMimicRender = true;
    std::int32_t Currency = 1;
    std::int32_t Territoriality = 0;
    std::int32_t PaymentMode = 7;
    std::int32_t PaymentTimingCount = 1;
    std::int32_t PaymentTiming = 0;
    bool PaymentTimingAsDate = false;
    bool DelayedOwnership = false;
    std::int32_t DiscountType = 0;
    double DiscountValue = 0;
    std::uint32_t PriceListId = 0;
    std::int32_t PriceListRelation = 0;
    bool CompensateVatRRFund = false;
    std::string ProductUnit = "szt.";
    double TaxRate = 23;
    double TaxRateRR = 7;
    double ExportTransactionRate = 0;
    double EuTransactionRate = 0;
    bool TaxatedByCustomer = false;
    bool Isg = false;
    bool Oss = false;
    bool Exempted = false;
    bool ReverseCharge = false;
    std::int32_t ExemptionTitle = 1;
    std::string ExemptionTitleDescription;
    bool SplitPayment = false;
    bool RenderProductGroups = false;
    bool RenderProcedures = false;
    // Stored as a 32-bit integer, sign-extended when read.
    std::int64_t DefaultProcedures = 0;
    bool ProductGroupsAutoAppend = true;
    // DEFAULT_INVOICE, invoice keys
    std::int32_t CopyHeaders = 0;
    std::uint32_t CopyCount = 1;
    std::string PlaceOfIssue;
    std::string KsefFooter;
    std::int32_t InvoiceType = 1;
    std::int32_t RRInvPrintedBy = 0;
    std::int32_t InvoiceMode = 3;
    bool ApproximateVatRRFund = true;
    std::int32_t VatRRFund = 0;
    std::int32_t MarginProcedure = 0;
    // PAYMENTS
    bool StorePaymentInformation = true;
    bool PaymentsOnInvoice = false;
    bool CashAutoPaid = false;
    bool AccountAutoPaid = false;
    bool PaidInCashAutoPaid = true;
    bool AccountSettledAutoPaid = true;
    bool CompensationAutoPaid = true;
    bool CashOnDeliveryAutoPaid = false;
    bool CardAutoPaid = true;
    bool CheckqueAutoPaid = true;
    bool CreditAutoPaid = true;
    bool VoucherAutoPaid = true;
    bool OnlineAutoPaid = true;
    bool MobileAutoPaid = true;
    bool SkipAutoPaid = true;
    // SPECIALS
    std::int32_t RemittanceType = 0;
    std::int32_t RemittancePurpose = 0;
    std::int32_t RemittancePaymentMode = 1;
    bool RemittancePrintWithParent = false;
    bool RemittanceAutoCreate = false;
    std::int32_t RemittanceAutoCreateOption = 2;
    bool RemittancePrintOnForm = false;
    std::uint32_t RemittanceTop = 2;
    std::int32_t RemittanceLeft = 7;
    std::uint32_t RemittanceCopyCount = 2;
    bool PaymentReceiptAutoCreate = false;
    std::int32_t PaymentReceiptAutoCreateOption = 1;
    bool PaymentReceiptPrintWithParent = false;
    // VINDICATION
    std::int32_t ReminderAppointedDateCounter = 7;
    std::int32_t ReminderAppointedDateTiming = 1;
    std::int32_t ReminderRequestedPaymentDateMode = 1;
    std::int32_t InterestNotePaymentMode = 1;
    std::int32_t InterestNotePaymentCounter = 7;
    std::int32_t InterestNotePaymentTiming = 1;
    std::string VindicationPlaceOfIssue;
    bool ReminderHideSerialNo = true;
    double VindicationSingleInterestRate = 0.07;
    std::int32_t VindicationInterestMode = 3;
    // INVENTORY
    std::int32_t GDNHeader = 3;
    std::int32_t GRNHeader = 1;
    bool GRNIncludePurchasePrices = true;
    // ORDERS
    std::uint32_t OrderType = 1;
    std::int32_t OrderStatus = 8;
    std::uint32_t OrderDocsLanguage = 0;
    std::uint32_t OrderDocsLanguage2 = 0;
    bool UseOrderDocsLanguage2 = false;
    std::uint32_t OrderCompletionDate = 0;
    std::uint32_t OrderItemStatus = 1;
    std::uint32_t OrderItemDispatchedStatus = 16;
    std::int32_t OrderItemReturnedStatus = 64;
    std::uint32_t OrderStocksAvailability = 2;
    std::uint32_t OrderStocksAvailabilityOrdered = 1;
    std::uint32_t OrderStocksAvailabilitySupplies = 2;
    // DIGITAL_SIGNATURE, PDF
    std::string CertificateFile;
    std::string CertificateContent;
    std::string SignatureReason;
    std::string SignatureLocation;
    std::string SignatureContact;
    bool AutoOpenPDF = true;
    // EMAIL
    bool ConfigureSMTP = false;
    std::string EmailLogin;
    std::string EmailPassword;
    std::string EmailFrom;
    std::string EmailReplyTo;
    std::string EmailDescriptiveName;
    std::string EmailHost;
    std::int32_t EmailPort = 25;
    bool EmailUseSSL = false;
    bool EmailReturnReceipt = false;
    std::int32_t EmailPriority = 2;
    std::int32_t EmailSecurityOption = 4;
    std::string EmailDefaultFontFace = "Arial";
    std::int32_t EmailDefaultFontSize = 10;
    // Not stored.
    std::uint32_t EmailEncoding = 0;
    // KSEF
    bool KsefConfigure = false;
    bool KsefStoreSession = true;
    std::int32_t KsefMode = 2;
    std::string KsefAccessCerFilePath;
    std::string KsefAccessKeyFilePath;
    std::string KsefOfflineCerFilePath;
    std::string KsefOfflineKeyFilePath;
    std::string KsefDemoAccessCerFilePath;
    std::string KsefDemoAccessKeyFilePath;
    std::string KsefDemoOfflineCerFilePath;
    std::string KsefDemoOfflineKeyFilePath;
    std::string KsefStoredAccessToken;
    Velmocommons::TDateTime KsefStoredAccessTokenValidity = 0;
    std::string KsefStoredRefreshToken;
    Velmocommons::TDateTime KsefStoredRefreshTokenValidity = 0;
    std::int32_t KsefStoredMode = 2;
    std::int32_t KsefStoredContextType = 1;
    std::string KsefStoredContextId;
    // JPK_FA
    std::string JpkFaTaxOffice;
    std::string JpkFaFullName;
    std::string JpkFaNIP;
    std::string JpkFaREGON;
    std::string JpkFaVoivodship;
    std::string JpkFaCounty;
    std::string JpkFaCommune;
    std::string JpkFaStreet;
    std::string JpkFaHouse;
    std::string JpkFaFlat;
    std::string JpkFaCity;
    std::string JpkFaZip;
    std::string JpkFaPost;
    // FISCAL_DEVICES: 0 none, 1 "Novitus", 2 "DavIrizod"; a save takes it from the registry.
    mutable std::uint32_t FiscalHandler = 0;
    std::uint32_t FiscalPaymentMode = 1;

    // A secret stored in a form that no key at hand opens (enciphered under another installation's
    // key), by "section/key": it is written back as it was stored while its field still holds the value
    // it held when read, so that a program without the key never loses it.
    struct TUndecipheredSecret
    {
        std::string Stored;
        std::string ValueWhenRead;
    };
    std::map<std::string, TUndecipheredSecret, std::less<>> UndecipheredSecrets;

protected:
    void DoLoad(Velmocommons::TDBSafeMemIniFile& ini) override;
    void DoSave(Velmocommons::TDBSafeMemIniFile& ini) const override;
    // The settings are never kept in the registry store.
    void DoLoad(const Velmocommons::TRegistryKey&) override {}
    void DoSave(const Velmocommons::TRegistryKey&) const override {}

private:
    bool Writes(TSettingsSubGroup group) const { return FSubGroups.Empty() || FSubGroups.Contains(group); }
    void LoadBankAccounts(const Velmocommons::TDBSafeMemIniFile& ini);
    void LoadPaymentTerm(const Velmocommons::TDBSafeMemIniFile& ini);
    void LoadOlderRemarks(const Velmocommons::TDBSafeMemIniFile& ini);
    void ApplySaleRules();
    void LoadLayoutTemplates(const Velmocommons::TDBSafeMemIniFile& ini);
    void LoadFiscalDevices(const Velmocommons::TDBSafeMemIniFile& ini) const;
    void SaveFiscalDevices(Velmocommons::TDBSafeMemIniFile& ini) const;
    void SaveLayoutTemplates(Velmocommons::TDBSafeMemIniFile& ini) const;
    template <class TSelf> static auto LayoutSections(TSelf& self);

    mutable TSettingsSubGroups FSubGroups;
    // The DefaultTemplate value last loaded; saving writes the list's default instead.
    std::int32_t FEmailDefaultTemplate = 0;
    // The older account keys, between reading and turning them into bank account templates.
    std::vector<std::string> FSellerAccounts;
    std::vector<std::string> FDocumentRemarks;

    TInvoiceTemplate FInvoiceTemplate;
    TReminderTemplate FReminderTemplate;
    TReminderTemplate FDemandTemplate;
    TInterestNoteTemplate FInterestNoteTemplate;
    TAccountingNoteTemplate FAccountingNoteTemplate;
    TOrderTemplate FOrderTemplate;
    TGoodsDispatchedNoteTemplate FGoodsDispatchedNoteTemplate;
    TGoodsReceivedNoteTemplate FGoodsReceivedNoteTemplate;
    TSeqNoTemplates FSeqNoTemplates;
    TMessageTemplates FEmailTemplates;
    TDefaultRemarks FDefaultRemarks;
    TCustomFieldTemplates FSellerCustomFields;
    TThirdPartyTemplates FSellerThirdParties;
    TAuthorizedPartyTemplates FSellerAuthorizedParties;
    TKsefAdditionalDescriptionTemplates FKsefAdditionalDescriptionTemplates;
    TBankAccountTemplates FBankAccountTemplates;
};

// The process-wide instance, created with all defaults on first use.
TMySettings& Settings();
// Replaces the process-wide instance by a fresh one with all defaults.
void RecreateSettings();

} // namespace Companysettings
