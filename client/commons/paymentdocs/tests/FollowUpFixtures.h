#pragma once

// A VAT invoice with its amount due set directly, and a connection that numbers every receipt, for
// the tests of the follow-ups.
#include "client/commons/connection/ServerConnection.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace FollowUpsTest {

using Velmocommons::Currency;

inline Currency Money(double value)
{
    return Currency::FromDouble(value);
}

inline double Day(int day)
{
    return *Velmocommons::TryEncodeDate(2026, 3, day);
}

// A VAT invoice whose amount due is set directly.
class TDueInvoice : public Gxdataspace::TRegularInvoice
{
public:
    explicit TDueInvoice(double amount, std::uint32_t mode) : due(Money(amount))
    {
        Header<"document_type">().SetValue(1u);
        Header<"serial_no">().SetValue("FV 1/2026");
        Header<"date_of_issue">().SetValue(Day(14));
        Header<"base_currency">().SetValue(3u);
        GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Day(13));
        InvoiceData<"store_payment_information">().SetValue(true);
        GetPaymentTerms()->Prop<"mode">().SetValue(mode);
    }
    Currency GetAmountDue() const override { return due; }
    Currency GetSignedAmountDue() const override { return due; }

    Currency due;
};

// Answers every request with the next KP number and keeps what was asked.
class TNumberingConnection : public Clientcommons::TServerConnection
{
public:
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        requests.push_back(request);
        if (refuse) {
            throw std::runtime_error("numbering refused");
        }
        return {"KP 7/2026"};
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return std::nullopt; }
    std::string ServerHost() const override { return "127.0.0.1"; }

    std::string Field(std::size_t index, std::string_view name) const
    {
        for (const auto& [field, value] : requests.at(index).Fields()) {
            if (field == name) {
                return value;
            }
        }
        return "(none)";
    }

    std::vector<Datacore::TRequest> requests;
    bool refuse = false;
};

} // namespace FollowUpsTest
