#pragma once

// One document at one VAT rate in the sales register: the document's columns and totals repeat on
// each of its records, the rate's amounts are the record's own. Never stored (no table): the server
// builds the register for the client. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn SalesRegisterRecordColumns[] = {
    {862, "document_type", TColumnKind::UnsignedInteger},
    {863, "document_id", TColumnKind::UnsignedInteger},
    {864, "serial_no", TColumnKind::Varchar},
    {865, "date_of_issue", TColumnKind::Date},
    {866, "date_of_sale", TColumnKind::Date},
    {867, "customer_name", TColumnKind::Varchar},
    {868, "customer_address", TColumnKind::Varchar},
    {869, "customer_nip", TColumnKind::Varchar},
    {870, "tax_rate", TColumnKind::Double},
    {871, "net_value", TColumnKind::Currency},
    {872, "tax_amount", TColumnKind::Currency},
    {873, "gross_value", TColumnKind::Currency},
    {874, "total_net", TColumnKind::Currency},
    {875, "total_tax", TColumnKind::Currency},
    {876, "total_gross", TColumnKind::Currency},
    {877, "register", TColumnKind::UnsignedInteger},
};

class TSalesRegisterRecord : public TTableObject<53, SalesRegisterRecordColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
