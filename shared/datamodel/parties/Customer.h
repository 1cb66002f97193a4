#pragma once

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/parties/CustomField.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

class TActualRecipientsList;
class TBankAccountsList;
class TThirdPartiesList;

inline constexpr TColumn CustomerColumns[] = {
    {422, "name", TColumnKind::Text},
    {423, "address", TColumnKind::Text},
    {424, "nip", TColumnKind::Varchar},
    {425, "phone", TColumnKind::Varchar},
    {426, "fax", TColumnKind::Varchar},
    {427, "email", TColumnKind::Varchar},
    {428, "website", TColumnKind::Varchar},
    {429, "account", TColumnKind::Varchar},
    {430, "regon", TColumnKind::Varchar},
    {431, "krs", TColumnKind::Varchar},
    {432, "pesel", TColumnKind::Varchar},
    {433, "id_no", TColumnKind::Varchar},
    {434, "id_issuer", TColumnKind::Varchar},
    {435, "id_date", TColumnKind::Date},
    {436, "category", TColumnKind::UnsignedInteger, "1"},
    {437, "discount", TColumnKind::Double},
    {438, "remarks", TColumnKind::Text},
    {439, "relation", TColumnKind::UnsignedInteger, "1", "GX340ORV19", "KV140ORV17"},
    {440, "price_list", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {441, "active", TColumnKind::Boolean, "1", "GX340ORV19", "KV140ORV17"},
    {442, "nip_type", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {443, "eori", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {444, "correspondence_address", TColumnKind::Text, "", "GX400ORV25", "KV200ORV25"},
    {445, "taxpayer_status", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {446, "country", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {447, "correspondence_country", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {448, "local_government_unit", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {449, "vat_group", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {450, "customer_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {451, "purchaser_id", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {452, "bdo", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {453, "legacy_account", TColumnKind::Boolean, "", "GX410ORV26", "KV210ORV26"},
    {454, "gln", TColumnKind::Varchar, "", "GX420ORV26", "KV220ORV26"},
    {455, "correspondence_gln", TColumnKind::Varchar, "", "GX420ORV26", "KV220ORV26"},
};

// The one party record: a purchaser, a supplier or both, in the customers' dictionary (tb_customers)
// and as every party a document names (a document owns a copy). It owns its actual recipients,
// custom fields, third parties and bank accounts, none of which a light object has.
class TCustomer : public TTableDataObject<CustomerColumns>
{
public:
    static constexpr std::uint16_t TypeId = 16;

    explicit TCustomer(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                       bool light = false, bool referential = false);

    // Same NIP (separators ignored) when either has one, else same PESEL digits when either has
    // one, else the same name in lower case.
    bool IsDuplicateOf(const Datacore::TBasicDataObject& other) const override;
    // Names (422) and PESEL digits (432) in Polish order of their lower case, NIPs (424) as numbers;
    // 0 for any other column or class.
    int CompareByColumn(const Datacore::TBasicDataObject& other, unsigned column) const override;

    // The discount's change handler: kept within 0..1.
    virtual void ValidateDiscount(double& discount);
    // The NIP with only its ASCII letters and digits.
    virtual std::string GetCleanNip() const;
    // 1 when this very object is the document's issuing party, 2 the receiving one, 0 otherwise
    // (also for a document that names no parties).
    virtual int GetRoleInDocument(const Datacore::TBasicDataObject* document) const;
    // "name, address" with the address's line breaks as ", ", trimmed.
    virtual std::string CustomerNameAndAddressText() const;
    virtual bool HasNameAddressAndCountry() const;
    // This customer takes the other's values, sub-objects and lists.
    virtual void CopyFromCustomer(const TCustomer& other);
    // Moves the single account text into the bank-accounts list once (see legacy_account).
    virtual void MigrateLegacyAccount();

    // Null in a light object.
    TActualRecipientsList* GetActualRecipients() const { return m_actualRecipients; }
    TCustomFieldsList* GetCustomFields() const { return m_customFields; }
    TThirdPartiesList* GetThirdParties() const { return m_thirdParties; }
    TBankAccountsList* GetBankAccounts() const { return m_bankAccounts; }

private:
    TActualRecipientsList* m_actualRecipients = nullptr;
    TCustomFieldsList* m_customFields = nullptr;
    TThirdPartiesList* m_thirdParties = nullptr;
    TBankAccountsList* m_bankAccounts = nullptr;
};

} // namespace Gxdataspace
