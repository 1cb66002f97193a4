/*
 * Builds the issuer block as a list of lines, leaving out those without content, and looks up the
 * caption of the seller dialog. The document kind controls the selection: VAT RR adds the personal
 * and identity lines, and inventory documents drop the account. Labelled lines get their wording
 * from the translation section, while name and address go in as they are. The order in which lines
 * are pushed is the order on screen.
 */
#include "client/documents/options/IssuerText.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <vector>

namespace Clientdocuments {

namespace {

constexpr std::string_view IssuerSection = "ISSUERFRAME";
constexpr std::uint32_t VatRrKind = Protocol::Code(Protocol::TDocumentKind::VatRr);

bool Blank(const std::string& text)
{
    // Finding no other character also covers the empty string.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string Line(const char* key, const std::string& value)
{
    return Velmocommons::GTL_LngStr(IssuerSection, key, value);
}

// The account line: the single account of a legacy issuer, otherwise the first of the list with a
// mark when more follow.
std::string AccountText(const Gxdataspace::TCustomer& issuer)
{
    const std::string& account = issuer.Prop<"account">().GetValue();
    const bool legacy = issuer.Prop<"legacy_account">().GetValue();
    // The single account counts only with the legacy flag; without it the text is ignored and the
    // list decides.
    if (!Blank(account) && legacy)
        return account;
    const Gxdataspace::TBankAccountsList* accounts = issuer.GetBankAccounts();
    // Accounts marked deleted (replaced in the seller window) wait for the save; they are not shown.
    if (legacy || accounts == nullptr || accounts->CountNotDeleted() == 0)
        return {};
    // The count of accounts not deleted was checked above, so a visible item 0 exists. With two
    // such accounts, the first number is followed by the mark.
    const std::string first = accounts->GetVisibleItem(0)->Prop<"number">().GetValue();
    return accounts->CountNotDeleted() > 1 ? first + " (...)" : first;
}

} // namespace

std::string IssuerText(const Gxdataspace::TCustomer& issuer, std::uint32_t documentKind)
{
    std::vector<std::string> lines;
    const bool rr = documentKind == VatRrKind;
    const std::string& name = issuer.Prop<"name">().GetValue();
    const std::string& address = issuer.Prop<"address">().GetValue();
    const std::string& nip = issuer.Prop<"nip">().GetValue();
    if (!Blank(name))
        lines.push_back(name);
    if (!Blank(address))
        lines.push_back(address);
    if (!nip.empty())
        lines.push_back(Line("NIP", nip));
    if (rr && !Blank(issuer.Prop<"pesel">().GetValue()))
        lines.push_back(Line("PESEL", issuer.Prop<"pesel">().GetValue()));
    // Warehouse documents skip the account before it is looked up.
    const bool warehouse = Gxdataspace::IsInventoryDocumentType(documentKind);
    if (!warehouse) {
        const std::string account = AccountText(issuer);
        if (!account.empty())
            lines.push_back(Line("Account", account));
    }
    if (rr) {
        const std::string& idNo = issuer.Prop<"id_no">().GetValue();
        const std::string& idIssuer = issuer.Prop<"id_issuer">().GetValue();
        if (!Blank(idNo))
            lines.push_back(Line("IDNo", idNo));
        if (!Blank(idIssuer))
            lines.push_back(Line("IDIssuer", idIssuer));
        // The date depends on the identity number, not on its own value, so a date without a
        // number is not shown.
        if (!Blank(idNo))
            lines.push_back(Line("IDDate", Velmocommons::FormatDateTime("c", issuer.Prop<"id_date">().GetValue())));
    }
    std::string text;
    // The separator goes before a line once there is text, so the block does not start with a
    // break.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    // Only the end of the whole block is trimmed; a name or address keeps its own blanks and
    // breaks inside the text.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '\t'))
        text.pop_back();
    return text;
}

const char* IssuerCaptionKey(std::uint32_t documentKind, std::uint32_t printedBy)
{
    const Clientcommons::TClientKindRow* row = Clientcommons::ClientKindRowOf(documentKind);
    if (row == nullptr)
        return "";
    // Any printedBy other than 1 takes the ordinary key. The kind is not checked here, as the
    // table row supplies both keys.
    return printedBy == 1 ? row->IssuerCaption.KeyPrintedBySupplier : row->IssuerCaption.Key;
}

} // namespace Clientdocuments
