#include "client/accountingdocs/accountingnotes/AccountingNoteSample.h"

#include "client/printouts/accounting/AccountingNoteScript.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateTimeCore.h"

namespace Clientaccountingdocs {

namespace {

// The compensation payment form.
constexpr unsigned SampleSettlement = 6;

void SetParty(Gxdataspace::TCustomer& party, const std::string& name, const std::string& address,
              const std::string& nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(1u);
}

} // namespace

std::unique_ptr<Gxdataspace::TAccountingNote> AccountingNoteSample(const Clientsettings::TMySettings& settings)
{
    auto note = std::make_unique<Gxdataspace::TAccountingNote>();
    note->Header<"serial_no">().SetValue("NKS/1/2012");
    note->Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2012, 4, 15));
    note->Header<"base_currency">().SetValue(1u);
    note->Header<"remarks">().SetValue("Tutaj wpisano uwagi do dokumentu");
    Gxdataspace::TCustomer& issuer = *note->GetIssuer();
    if (!settings.SellerName.empty() && !settings.SellerNIP.empty() && !settings.SellerAddress.empty()) {
        SetParty(issuer, settings.SellerName, settings.SellerAddress, settings.SellerNIP);
        issuer.Prop<"phone">().SetValue(settings.SellerPhone);
        issuer.Prop<"fax">().SetValue(settings.SellerFax);
        issuer.Prop<"email">().SetValue(settings.SellerEmail);
        issuer.Prop<"website">().SetValue(settings.SellerWebsite);
        note->Header<"place_of_issue">().SetValue(settings.VindicationPlaceOfIssue);
    } else {
        SetParty(issuer, "Przykładowa Firma Sp. z o.o.", "ul. Przykładowa 1\r\n00-950 Warszawa", "5260001246");
        issuer.Prop<"phone">().SetValue("22 123 45 67");
        issuer.Prop<"account">().SetValue("12 1020 1026 0000 1102 0000 0000");
        note->Header<"place_of_issue">().SetValue("Warszawa");
    }
    SetParty(*note->GetRecipient(), "Jan Kowalski", "ul. Wzorcowa 12\r\n31-000 Kraków", "6760005291");
    note->GetPaymentTerms()->Prop<"mode">().SetValue(SampleSettlement);
    Gxdataspace::TAccountingNoteRecord* row = note->GetRecords()->AddNew();
    row->SetInserted(true);
    row->Prop<"title">().SetValue("Analiza jakości");
    row->Prop<"debit">().SetValue(Velmocommons::Currency::FromScaled(7500000));
    return note;
}

std::vector<std::string> AccountingNoteSampleMarkup(const Clientsettings::TMySettings& settings,
                                                    const Docoutput::TDocumentTemplate& layout,
                                                    const Docoutput::TSheetSizeSource& sheets, int guiLanguage)
{
    const std::unique_ptr<Gxdataspace::TAccountingNote> note = AccountingNoteSample(settings);
    // The headers stay at the script's own: original and copy.
    Docoutput::TAccountingNoteScript script(sheets, guiLanguage, settings.PaymentTimingAsDate);
    script.SetDocument(*note);
    script.SetTemplate(layout);
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

} // namespace Clientaccountingdocs
