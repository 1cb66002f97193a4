#pragma once

// The common header of every business document (tb_basicdocumentdata): kind, number, dates,
// currencies and exchange rate, languages, and the parties. It owns copies of the issuer and the
// recipient and the lists of actual issuers, third parties and authorised parties; a light object
// (undo snapshots, reading) has none of them. Not thread-safe, like every data object.

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/parties/ActualIssuer.h"
#include "shared/datamodel/parties/AuthorizedParty.h"

namespace Gxdataspace {

class TCustomer;
class TThirdPartiesList;

using TActualIssuersList = Datacore::TItemsListBase<TActualIssuer, 91, 96>;

inline constexpr TColumn BasicDocumentDataColumns[] = {
    {1792, "document_type", TColumnKind::UnsignedInteger},
    {1793, "serial_no", TColumnKind::Varchar},
    {1794, "hide_serial_no", TColumnKind::Boolean, "", "GX200ORV12"},
    {1795, "date_of_issue", TColumnKind::Date},
    {1796, "place_of_issue", TColumnKind::Varchar},
    {1797, "agreement", TColumnKind::Varchar},
    // Which party printed a VAT RR invoice.
    {1798, "printed_by", TColumnKind::UnsignedInteger},
    {1799, "duplicate", TColumnKind::Boolean},
    {1800, "duplicate_date", TColumnKind::Date},
    {1801, "remarks", TColumnKind::Text},
    {1802, "base_currency", TColumnKind::UnsignedInteger},
    {1803, "recalc_between_currencies", TColumnKind::Boolean},
    {1804, "recalc_currency", TColumnKind::UnsignedInteger},
    {1805, "exchange_rate", TColumnKind::Double, "1"},
    // Units of the base currency the rate is quoted for.
    {1806, "denominator", TColumnKind::Integer, "1"},
    {1807, "exchange_rate_date", TColumnKind::Date},
    // 1 every amount apart, 2 from the net, 3 from the gross.
    {1808, "currency_recalc_mode", TColumnKind::UnsignedInteger, "1", "GX1910OR11"},
    {1809, "language", TColumnKind::UnsignedInteger},
    {1810, "issuer", TColumnKind::UnsignedInteger},
    {1811, "recipient", TColumnKind::UnsignedInteger},
    {1812, "undefined_recipient", TColumnKind::Boolean},
    {1813, "print_with_parent", TColumnKind::Boolean},
    {1814, "use_actual_issuers", TColumnKind::Boolean, "", "GX262ORV15", "KV110ORV16"},
    {1815, "render_currency_recalc", TColumnKind::Boolean, "1", "GX344ORV19", "KV142ORV19"},
    {1816, "language_2", TColumnKind::UnsignedInteger, "", "GX380ORV21", "KV161ORV21"},
    {1817, "use_language_2", TColumnKind::Boolean, "", "GX380ORV21", "KV161ORV21"},
    {1818, "exchange_rate_table_no", TColumnKind::Varchar, "", "GX390ORV23", "KV170ORV23"},
    // 1 base and recalculated values, 2 recalculated values only.
    {1819, "currency_recalc_visibility", TColumnKind::UnsignedInteger, "1", "GX390ORV23", "KV170ORV23"},
};

class TBasicDocumentData : public TTableDataObject<BasicDocumentDataColumns>
{
public:
    static constexpr std::uint16_t TypeId = 20;

    // A new header is dated today.
    explicit TBasicDocumentData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                bool light = false, bool referential = false);

    // Null in a light object.
    TCustomer* GetIssuer() const { return m_issuer; }
    TCustomer* GetRecipient() const { return m_recipient; }
    TActualIssuersList* GetActualIssuers() const { return m_actualIssuers; }
    TThirdPartiesList* GetThirdParties() const { return m_thirdParties; }
    TAuthorizedPartiesList* GetAuthorizedParties() const { return m_authorizedParties; }

private:
    // Owned by the data object core as sub-objects.
    TCustomer* m_issuer = nullptr;
    TCustomer* m_recipient = nullptr;
    TActualIssuersList* m_actualIssuers = nullptr;
    TThirdPartiesList* m_thirdParties = nullptr;
    TAuthorizedPartiesList* m_authorizedParties = nullptr;
};

} // namespace Gxdataspace
