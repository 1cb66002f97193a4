/*
 * Builds the text that describes a document's drawer or recipient: names, addresses, tax numbers,
 * contacts, bank accounts and custom fields. Callers first get a TPartyBlockContext from the party
 * and document and a TCountryLine from the company settings, then pass both to one of the block
 * functions. Each of these collects lines in a vector and joins them with CR LF; a role other than
 * 1 or 2 gives an empty text. Captions and country names are looked up in the translations at the
 * time of the call. Correction invoices have their own entry points, which may take a party's
 * identity from the corrected invoice.
 */
#include "client/printouts/parties/PartyBlocks.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/VatNumberCountry.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoices/InvoicedOrder.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Docoutput {

namespace {

using Gxdataspace::TCustomer;

constexpr int KindVatRr = Protocol::Code(Protocol::TDocumentKind::VatRr);
constexpr int KindCorrectingNote = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
// For these kinds BlocksText leaves out contacts and bank accounts, together with the custom
// fields of categories 2 and 3 that surround them.
constexpr int KindsWithoutContacts[] = {Protocol::Code(Protocol::TDocumentKind::Internal),
                                        Protocol::Code(Protocol::TDocumentKind::DailyReport),
                                        Protocol::Code(Protocol::TDocumentKind::GoodsReceivedNote),
                                        Protocol::Code(Protocol::TDocumentKind::GoodsReceivedCorrection)};

// Looks up a caption in the "Commons" section and hands it the value to show. DrawerAccountLines
// passes an empty value to get a heading for the lines that follow.
std::string Text(const char* key, std::string_view value)
{
    return Velmocommons::GTL_LngStrW("Commons", key, value);
}

// Puts CR LF between lines but not before the first: "A" and "B" give "A\r\nB". An element may
// itself hold several lines, as addresses do. The trim applies to the joined text as a whole, not
// to each line.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\r\n" : "") + lines[i];
    }
    return Velmocommons::AnsiTrimText(text);
}

template <Gxdataspace::TColumnName Name> bool Blank(const TCustomer& party)
{
    return party.Prop<Name>().IsBlank();
}

// Translation keys, not printed texts: one set of captions for each side of the document.
struct TRoleKeys
{
    const char* Name;
    const char* Address;
    const char* Gln;
    const char* VatId;
};

// The sets are static, so the returned pointer stays valid after the call. Roles other than 1 and
// 2 give null, which callers must test before they use the keys.
const TRoleKeys* KeysOf(int role)
{
    static constexpr TRoleKeys Drawer{"DrawerName", "DrawerAddress", "DrawerGLN", "DrawerVatID"};
    static constexpr TRoleKeys Recipient{"RecipientName", "RecipientAddress", "RecipientGLN",
                                         "RecipientVatID"};
    return role == 1 ? &Drawer : role == 2 ? &Recipient : nullptr;
}

std::string AddressLine(const TCustomer& party, const TRoleKeys& keys, const TPartyBlockContext& context,
                        const TCountryLine& countries)
{
    std::string address = party.Prop<"address">().GetValue();
    // The country text brings its own leading line break or is empty, so it can be appended
    // directly. A correcting note prints the address without it.
    if (context.DocumentKind != KindCorrectingNote) {
        address += CountryLineText(party.Prop<"country">().GetValue(), countries);
    }
    return Text(keys.Address, address);
}

// Name, address with the country line, GLN (not on VAT RR invoices when asked) and VAT ID.
void IdentityLines(const TCustomer& party, const TRoleKeys& keys, const TPartyBlockContext& context,
                   const TCountryLine& countries, bool glnOnVatRr, std::vector<std::string>& lines)
{
    lines.push_back(Text(keys.Name, party.Prop<"name">().GetValue()));
    lines.push_back(AddressLine(party, keys, context, countries));
    // A blank GLN gives no line. Only the full block passes glnOnVatRr as true; the short form
    // leaves the GLN out on VAT RR invoices.
    if (!Blank<"gln">(party) && (glnOnVatRr || context.DocumentKind != KindVatRr)) {
        lines.push_back(Text(keys.Gln, party.Prop<"gln">().GetValue()));
    }
    // The drawer's number may get a country prefix; the recipient's is printed as entered.
    const std::string nip =
        context.Role == 1 ? IssuerVatNumber(party, context, countries) : PartyNipText(party);
    if (!nip.empty()) {
        lines.push_back(Text(keys.VatId, nip));
    }
}

// The territoriality of an invoice or an order; 0 for every other document.
int TransactionOf(const Gxdataspace::TBasicDocument& document)
{
    // An invoice without its data object does not match here and falls through to the checks
    // below, so its data is not read.
    if (const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(&document);
        invoice != nullptr && invoice->GetBasicInvoiceData() != nullptr) {
        return int(invoice->InvoiceData<"territoriality">().GetValue());
    }
    if (const auto* order = dynamic_cast<const Gxdataspace::TInvoicedOrder*>(&document)) {
        return int(order->GetOrderTaxColumns().territoriality);
    }
    // 0 is also a value that IssuerVatNumber tests against the settings, so documents without a
    // territoriality follow the lowest bit there.
    return 0;
}

// Compares with the ASCII ranges directly, so the locale has no influence. "PL5261040828" gives
// true, "5261040828" false, and a text shorter than two characters false.
bool StartsWithLetters(std::string_view text)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() >= 2 && letter(text[0]) && letter(text[1]);
}

} // namespace

TPartyBlockContext PartyBlockContext(const Gxdataspace::TCustomer& party,
                                     const Gxdataspace::TBasicDocument& document)
{
    // When the document has no basic data, kind, language and date of issue keep the struct's
    // initial values; the role and the transaction are filled in either way.
    TPartyBlockContext context;
    context.Role = party.GetRoleInDocument(&document);
    if (const Gxdataspace::TBasicDocumentData* data = document.GetBasicDocumentData()) {
        context.DocumentKind = int(data->Prop<"document_type">().GetValue());
        context.Language = int(data->Prop<"language">().GetValue());
        context.DateOfIssue = data->Prop<"date_of_issue">().GetValue();
    }
    context.Transaction = TransactionOf(document);
    return context;
}

// Returns the country with a leading CR LF, ready to follow an address, or nothing. Mode 1 prints
// any country and mode 3 only one that differs from the default: with default 5, id 5 gives an
// empty text and id 7 gives the break and the name. Other modes, id 0 and a missing NameOf
// callback print nothing.
std::string CountryLineText(std::uint32_t countryId, const TCountryLine& countries)
{
    if (countryId == 0 || !countries.NameOf) {
        return {};
    }
    if (countries.PrintMode == 1 || (countries.PrintMode == 3 && countryId != countries.DefaultCountry)) {
        // A document language whose shell names no dictionary has no names: no empty line then.
        const std::string name = countries.NameOf(countryId);
        return name.empty() ? std::string() : "\r\n" + name;
    }
    return {};
}

// The translation itself names the dictionary to use, so the country name follows the language of
// the captions. The value is lowercased and trimmed before the comparison: " DE" selects "de". An
// unlisted value gives an empty name, which CountryLineText turns into no line.
std::string CountryNameForDocument(std::uint32_t countryId)
{
    std::string language = Velmocommons::GTL_LngStrW("COUNTRIES", "Dictionary");
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    language = Velmocommons::AnsiTrimText(language);
    // Holds functions, not dictionaries, so only the matching one is requested, and it is
    // requested anew on each call.
    const std::pair<const char*, Datacore::TDictionary* (*)()> dictionaries[] = {
        {"pl", &Gxdataspace::CountriesDictionaryPl},
        {"en", &Gxdataspace::CountriesDictionaryEn},
        {"de", &Gxdataspace::CountriesDictionaryDe},
        {"nl", &Gxdataspace::CountriesDictionaryNl},
        {"generic", &Gxdataspace::CountriesDictionary}};
    for (const auto& [name, dictionary] : dictionaries) {
        if (language == name) {
            const Datacore::TDictionary* found = dictionary();
            return found ? found->GetText(countryId) : std::string();
        }
    }
    return {};
}

// The values are matched to TCountryLine's fields by position, so their order must follow its
// declaration. A negative default country becomes 0; converted directly, -1 would turn into
// 4294967295. Country codes come from the generic dictionary whatever the document's language, and
// the lambda captures nothing, so the result does not depend on the settings object staying alive.
TCountryLine CompanyCountryLine(const Companysettings::TMySettings& settings)
{
    return {settings.CountryPrintMode, std::uint32_t(std::max(0, settings.DefaultCountry)),
            &CountryNameForDocument, settings.SellerAddStateStr, [](std::uint32_t countryId) {
                const Datacore::TDictionary* codes = Gxdataspace::CountriesDictionary();
                return codes ? codes->GetText(countryId) : std::string();
            }};
}

TPartyPrintSettings PartyPrintSettings(const Companysettings::TMySettings& settings)
{
    TPartyPrintSettings parties{CompanyCountryLine(settings), {}};
    // With the option off the list stays empty, even if the issuer fields in the settings are
    // filled in.
    if (!settings.UseActualIssuers) {
        return parties;
    }
    // The loop variable is a copy, because elements of an initializer list are const. That lets
    // the body trim the fields and move the issuer on without touching the settings.
    for (TActualIssuer issuer :
         {TActualIssuer{settings.ActualIssuerName1, settings.ActualIssuerAddress1, settings.ActualIssuerNIP1},
          TActualIssuer{settings.ActualIssuerName2, settings.ActualIssuerAddress2, settings.ActualIssuerNIP2}}) {
        for (std::string* field : {&issuer.Name, &issuer.Address, &issuer.Nip}) {
            *field = Velmocommons::AnsiTrimText(*field);
        }
        // Tested after trimming, so fields holding nothing but spaces count as empty. An issuer
        // with one filled field is kept. If only the second is filled in, it becomes the first
        // element of the list.
        if (!issuer.Name.empty() || !issuer.Address.empty() || !issuer.Nip.empty()) {
            parties.ActualIssuers.push_back(std::move(issuer));
        }
    }
    return parties;
}

std::string PartyNipText(const TCustomer& party)
{
    return Blank<"nip">(party) ? std::string() : party.Prop<"nip">().GetValue();
}

// Returns the party's tax number, with the country prefix in front when the settings ask for it.
// IssuerCodeTransactions has one bit for each transaction: the value 5 (binary 101) selects
// transactions 0 and 2, while for transaction 1 the test 5 & 2 gives 0 and the number stays bare.
std::string IssuerVatNumber(const TCustomer& party, const TPartyBlockContext& context,
                            const TCountryLine& countries)
{
    const std::string nip = PartyNipText(party);
    // The range is checked before the shift, since shifting by a negative count is undefined.
    const bool ticked = context.Transaction >= 0 && context.Transaction <= 2 &&
                        (countries.IssuerCodeTransactions & (1u << context.Transaction)) != 0;
    // A number that already starts with two letters is taken to carry its prefix and does not get
    // a second one. The trim serves this test only; the number is returned as entered.
    if (nip.empty() || !ticked || !countries.CodeOf || StartsWithLetters(Velmocommons::AnsiTrimText(nip))) {
        return nip;
    }
    const std::uint32_t country = party.Prop<"country">().GetValue();
    const std::string prefix = Companysettings::VatPrefixOfCountry(
        countries.CodeOf(country != 0 ? country : countries.DefaultCountry));
    return prefix + nip;
}

// Adds the custom fields that belong at one spot of the block, in list order. Category and
// position must match exactly, whereas a field's language 0xFFFF fits every language and its
// document type 0 fits every kind.
void AppendCustomFieldLines(const TCustomer& party, const TPartyBlockContext& context,
                            std::vector<std::string>& lines, int category, int position)
{
    const Gxdataspace::TCustomFieldsList* fields = party.GetCustomFields();
    if (fields == nullptr) {
        return;
    }
    for (int i = 0; i < fields->GetItemCount(); ++i) {
        const Gxdataspace::TCustomField* field = fields->GetItem(i);
        // Deleted fields can still be in the list, so they are skipped here.
        if (field == nullptr || field->IsDeleted()) {
            continue;
        }
        const auto language = field->Prop<"language">().GetValue();
        const auto kind = field->Prop<"document_type">().GetValue();
        if ((language != std::uint32_t(context.Language) && language != 0xFFFF) ||
            (kind != std::uint32_t(context.DocumentKind) && kind != 0) ||
            field->Prop<"category">().GetValue() != std::uint32_t(category) ||
            field->Prop<"position">().GetValue() != std::uint32_t(position)) {
            continue;
        }
        const std::string name = field->Prop<"name">().GetValue();
        const std::string value = field->Prop<"value">().GetValue();
        // Name and value share a line with a space between them: "Reg." and "123" print as "Reg.
        // 123". If one is empty the other stands alone without the space, and if both are, no line
        // is added.
        if (!name.empty() && !value.empty()) {
            lines.push_back(name + " " + value);
        } else if (!name.empty() || !value.empty()) {
            lines.push_back(name.empty() ? value : name);
        }
    }
}

void DrawerContactLines(const TCustomer& party, std::vector<std::string>& lines)
{
    const std::string phone = party.Prop<"phone">().GetValue();
    const std::string fax = party.Prop<"fax">().GetValue();
    // Phone and fax share one line with its own caption when both are filled in; otherwise the one
    // present gets a line to itself, and neither gives none.
    if (!Blank<"phone">(party) && !Blank<"fax">(party)) {
        lines.push_back(Velmocommons::GTL_LngStrW("Commons", "DrawerPhoneFax",
                                                  Velmocommons::GTL_StrArgsW(phone, fax), 2));
    } else if (!Blank<"phone">(party)) {
        lines.push_back(Text("DrawerPhone", phone));
    } else if (!Blank<"fax">(party)) {
        lines.push_back(Text("DrawerFax", fax));
    }
    if (!Blank<"email">(party)) {
        lines.push_back(Text("DrawerEmail", party.Prop<"email">().GetValue()));
    }
    if (!Blank<"website">(party)) {
        lines.push_back(Text("DrawerWebsite", party.Prop<"website">().GetValue()));
    }
}

void DrawerAccountLines(const TCustomer& party, std::vector<std::string>& lines)
{
    const bool legacy = party.Prop<"legacy_account">().GetValue();
    // The flag decides the source by itself: with it set, a blank account field prints nothing and
    // the bank account list is not consulted.
    if (legacy) {
        if (!Blank<"account">(party)) {
            lines.push_back(Text("DrawerAccount", party.Prop<"account">().GetValue()));
        }
        return;
    }
    const Gxdataspace::TBankAccountsList* accounts = party.GetBankAccounts();
    if (accounts == nullptr) {
        return;
    }
    Gxdataspace::TBankAccountLookup rendered;
    accounts->FillDescriptionLookup(rendered, true);
    // A single account stands on the caption's line. Several get the caption as a heading and one
    // line each, so three accounts give four lines. An empty list prints no heading.
    if (rendered.size() == 1) {
        lines.push_back(Text("DrawerAccount", rendered.front().first));
    } else if (rendered.size() > 1) {
        lines.push_back(Text("DrawerAccount", ""));
        for (const auto& [line, account] : rendered) {
            lines.push_back(line);
        }
    }
}

namespace {

// The full block: the identity lines of one party, the custom fields, contacts and accounts of
// another (the same party but on correction invoices).
std::string BlocksText(const TCustomer& identity, const TCustomer& details, const TPartyBlockContext& context,
                       const TCountryLine& countries)
{
    const TRoleKeys* keys = KeysOf(context.Role);
    if (keys == nullptr) {
        return {};
    }
    std::vector<std::string> lines;
    // Custom fields frame each part of the block: position 1 goes before it and position 2 after
    // it. Category 1 surrounds the identity, 2 the contacts, 3 the accounts, and 4 closes the
    // block. The calls must stay in this order, as the lines are printed in the order they are
    // added.
    AppendCustomFieldLines(details, context, lines, 1, 1);
    IdentityLines(identity, *keys, context, countries, true, lines);
    AppendCustomFieldLines(details, context, lines, 1, 2);
    if (std::find(std::begin(KindsWithoutContacts), std::end(KindsWithoutContacts), context.DocumentKind) ==
        std::end(KindsWithoutContacts)) {
        AppendCustomFieldLines(details, context, lines, 2, 1);
        DrawerContactLines(details, lines);
        AppendCustomFieldLines(details, context, lines, 2, 2);
        AppendCustomFieldLines(details, context, lines, 3, 1);
        DrawerAccountLines(details, lines);
        AppendCustomFieldLines(details, context, lines, 3, 2);
    }
    AppendCustomFieldLines(details, context, lines, 4, 1);
    AppendCustomFieldLines(details, context, lines, 4, 2);
    return Joined(lines);
}

// The party a correction invoice shows on one side: the corrected invoice's own when the
// correction adjusts that side (and the current layout is used), else the correction's.
const TCustomer* ShownParty(const Gxdataspace::TCrtInvoice& correction, const TCustomer* own, bool adjust,
                            bool sellerSide)
{
    // The test for missing invoice data comes first so that the layout flag is not read without
    // it.
    if (correction.GetCrtInvoiceData() == nullptr || correction.CrtData<"legacy_layout">().GetValue() ||
        !adjust) {
        return own;
    }
    // The farmer's invoice has its buyer on the drawer's side.
    const bool farmer =
        correction.GetCrtDocumentData() != nullptr && correction.Corrected<"ci_type">().GetValue() == 3;
    // The comparison works as an exclusive or. On an ordinary correction the drawer's side shows
    // the corrected seller and the recipient's side the corrected purchaser; on the farmer's
    // invoice the two are swapped.
    const TCustomer* corrected =
        sellerSide != farmer ? correction.GetCorrectedSeller() : correction.GetCorrectedPurchaser();
    // A corrected invoice without that party falls back to the correction's own, so a caller that
    // passes a non-null party can dereference the result.
    return corrected != nullptr ? corrected : own;
}

} // namespace

std::string PartyBlocksText(const TCustomer& party, const TPartyBlockContext& context,
                            const TCountryLine& countries)
{
    return BlocksText(party, party, context, countries);
}

// Full drawer block for a correction invoice. Only the identity lines, including the VAT number
// and the country used for its prefix, can come from the corrected invoice; contacts, accounts and
// custom fields are those of the correction's issuer. Without an issuer the text is empty.
std::string DrawerBlockText(const Gxdataspace::TCrtInvoice& correction, const TCountryLine& countries)
{
    const TCustomer* issuer = correction.GetIssuer();
    if (issuer == nullptr) {
        return {};
    }
    const bool adjust =
        correction.GetCrtInvoiceData() != nullptr && correction.CrtData<"adjust_issuer">().GetValue();
    TPartyBlockContext context = PartyBlockContext(*issuer, correction);
    // The role is set explicitly, so the drawer's captions and the VAT prefix rule apply whatever
    // role the party reports for itself.
    context.Role = 1;
    return BlocksText(*ShownParty(correction, issuer, adjust, true), *issuer, context, countries);
}

// The recipient's counterpart of DrawerBlockText, but in the short form: it has no contacts,
// accounts or custom fields, so a single party is enough.
std::string RecipientBlockText(const Gxdataspace::TCrtInvoice& correction, const TCountryLine& countries)
{
    const TCustomer* recipient = correction.GetRecipient();
    if (recipient == nullptr) {
        return {};
    }
    const bool adjust =
        correction.GetCrtInvoiceData() != nullptr && correction.CrtData<"adjust_recipient">().GetValue();
    TPartyBlockContext context = PartyBlockContext(*recipient, correction);
    context.Role = 2;
    return PartyBlocksTextEx(*ShownParty(correction, recipient, adjust, false), context, countries);
}

// Short block: the identity lines without the GLN on VAT RR invoices, where a PESEL line is added
// if the party has one. This addition depends on the document kind and not on the role.
std::string PartyBlocksTextEx(const TCustomer& party, const TPartyBlockContext& context,
                              const TCountryLine& countries)
{
    const TRoleKeys* keys = KeysOf(context.Role);
    if (keys == nullptr) {
        return {};
    }
    std::vector<std::string> lines;
    IdentityLines(party, *keys, context, countries, false, lines);
    if (context.DocumentKind == KindVatRr && !Blank<"pesel">(party)) {
        lines.push_back(Text("RecipientPESEL", party.Prop<"pesel">().GetValue()));
    }
    return Joined(lines);
}

// Short block followed by contacts and one account. VAT RR invoices leave out the contacts and,
// for a recipient of category 1, may add identity document details instead.
std::string DrawerContactsText(const TCustomer& party, const TPartyBlockContext& context,
                               const TCountryLine& countries)
{
    if (KeysOf(context.Role) == nullptr) {
        return {};
    }
    // The whole identity block goes in as one element with its own line breaks; Joined then puts
    // the remaining lines below it.
    std::vector<std::string> lines{PartyBlocksTextEx(party, context, countries)};
    if (context.DocumentKind != KindVatRr) {
        DrawerContactLines(party, lines);
    }
    // The farmer's PESEL line is already in the identity block above.
    if (context.DocumentKind == KindVatRr && context.Role == 2 && party.Prop<"category">().GetValue() == 1) {
        const auto vatRr = [&](const char* key, std::string_view value) {
            lines.push_back(Velmocommons::GTL_LngStrW("VATRR", key, value));
        };
        // Identity documents were printed until the law changed on 1 September 2019.
        const Velmocommons::TDateTime lawChange = *Velmocommons::TryEncodeDate(2019, 9, 1);
        // The comparison is strict: an invoice issued on 31 August 2019 prints the details, one
        // issued on 1 September does not.
        if (context.DateOfIssue < lawChange) {
            if (!Blank<"id_no">(party)) {
                vatRr("RecipientIDSeqNo_1", party.Prop<"id_no">().GetValue());
            }
            // A date of 0 means none was entered, so no line is printed.
            if (const Velmocommons::TDateTime issued = party.Prop<"id_date">().GetValue(); issued != 0) {
                vatRr("RecipientIDDate_1", Velmocommons::DateToLongText(issued));
            }
            if (!Blank<"id_issuer">(party)) {
                vatRr("RecipientIDIssuer_1", party.Prop<"id_issuer">().GetValue());
            }
        }
    }
    // Reads the party's single account field directly, without the legacy flag or the bank account
    // list that DrawerAccountLines uses. A correcting note prints no account.
    if (!Blank<"account">(party) && context.DocumentKind != KindCorrectingNote) {
        lines.push_back(Text("DrawerAccount", party.Prop<"account">().GetValue()));
    }
    return Joined(lines);
}

} // namespace Docoutput
