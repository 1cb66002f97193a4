/*
 * Builds a customer with its lists of recipients, custom fields, third parties and bank accounts,
 * and answers questions about it: whether it duplicates another, how it sorts, what role it has in
 * a document. Comparisons work on normalized values, so spelling differences in numbers and letter
 * case do not matter. A light customer goes without the lists, so code that uses them has to allow
 * for null.
 */
#include "shared/datamodel/parties/Customer.h"

#include "shared/datamodel/core/TextCollation.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/PartyRoleSource.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

TCustomer::TCustomer(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                     bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    if (!light) {
        // Recipients are linked by the customer column alone. The other three lists use the
        // parent's id together with its type.
        m_actualRecipients = new TActualRecipientsList(this, TActualRecipient::ColumnId<"customer">());
        m_customFields = new TCustomFieldsList(this, TCustomField::ColumnId<"parent_id">(),
                                               TCustomField::ColumnId<"parent_type">());
        m_thirdParties = new TThirdPartiesList(this, TThirdParty::ColumnId<"parent_id">(),
                                               TThirdParty::ColumnId<"parent_type">());
        m_bankAccounts = new TBankAccountsList(this, TBankAccount::ColumnId<"parent_id">(),
                                               TBankAccount::ColumnId<"parent_type">());
    }
    // The handler is bound to this object and gets the new discount by reference, so
    // ValidateDiscount can correct the value before it is stored.
    Prop<"discount">().onChanging =
        Datacore::TChangeHandler<double>::Bind<&TCustomer::ValidateDiscount>(*this);
}

bool TCustomer::IsDuplicateOf(const Datacore::TBasicDataObject& other) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (customer == nullptr)
        return false;
    const std::string nip = Prop<"nip">().Trimmed();
    const std::string otherNip = customer->Prop<"nip">().Trimmed();
    // One tax number is enough to settle the matter: if either customer has one, PESEL and name
    // are no longer looked at. Equal names with different numbers are therefore no duplicates.
    if (!nip.empty() || !otherNip.empty())
        return Velmocommons::CompareVatEuNumbers(nip, otherNip, false) == 0;
    const std::string pesel = Prop<"pesel">().Trimmed();
    const std::string otherPesel = customer->Prop<"pesel">().Trimmed();
    // The same rule one step down. Names count only when neither customer has a NIP or a PESEL.
    if (!pesel.empty() || !otherPesel.empty())
        return Velmocommons::SameDigits(pesel, otherPesel);
    return Prop<"name">().LowerCase() == customer->Prop<"name">().LowerCase();
}

int TCustomer::CompareByColumn(const Datacore::TBasicDataObject& other, unsigned column) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    // Another kind of object, like a column not handled below, compares as equal, so sorting by it
    // expresses no preference.
    if (customer == nullptr)
        return 0;
    switch (column) {
    case ColumnId<"name">():
        return ComparePolishTexts(Prop<"name">().LowerCase(), customer->Prop<"name">().LowerCase());
    case ColumnId<"nip">():
        return Velmocommons::CompareVatEuNumbers(Prop<"nip">().GetValue(), customer->Prop<"nip">().GetValue(),
                                                 false);
    case ColumnId<"pesel">():
        // Compares only the digits, so "12-3" and "123" are equal.
        return ComparePolishTexts(Velmocommons::KeepDigits(Prop<"pesel">().Trimmed()),
                                  Velmocommons::KeepDigits(customer->Prop<"pesel">().Trimmed()));
    default:
        return 0;
    }
}

void TCustomer::ValidateDiscount(double& discount)
{
    Velmocommons::ClampToUnitRange(discount);
}

std::string TCustomer::GetCleanNip() const
{
    return Velmocommons::StripNonAlphanumericCopy(Prop<"nip">().GetValue());
}

int TCustomer::GetRoleInDocument(const Datacore::TBasicDataObject* document) const
{
    const auto* source = dynamic_cast<const TPartyRoleSource*>(document);
    // The document itself knows the role. The cast gives null for a null document and for one that
    // is no TPartyRoleSource, and both yield 0.
    return source == nullptr ? 0 : source->RoleOfParty(*this);
}

std::string TCustomer::CustomerNameAndAddressText() const
{
    // Puts everything on one line: name "Klient" with the address lines "A" and "B" gives "Klient,
    // A, B".
    return Velmocommons::AnsiTrimText(Prop<"name">().GetValue() + ", " +
                                      Velmocommons::ReplaceLineBreaks(Prop<"address">().GetValue(), ", "));
}

bool TCustomer::HasNameAddressAndCountry() const
{
    return !Prop<"name">().IsBlank() && !Prop<"address">().IsBlank() && Prop<"country">().GetValue() != 0;
}

void TCustomer::CopyFromCustomer(const TCustomer& other)
{
    AssignValuesDeep(other, false);
}

void TCustomer::MigrateLegacyAccount()
{
    if (!Prop<"legacy_account">().GetValue())
        return;
    // Accounts already in the list take precedence: the old number is not added to them.
    if (m_bankAccounts != nullptr && m_bankAccounts->CountNotDeleted() > 0)
        return;
    if (m_bankAccounts != nullptr && !Prop<"account">().IsBlank()) {
        if (TBankAccount* account = m_bankAccounts->AddNew()) {
            account->Prop<"number">().SetValue(Prop<"account">().Trimmed());
            account->SetInserted(true);
        }
    }
    // Ends the migration, so a later call returns at the first check and cannot add the account
    // again.
    Prop<"legacy_account">().SetValue(false);
}

} // namespace Gxdataspace
