/*
 * The overridden getters return plain fields, so a test decides the totals and due date that
 * calling code sees. Currencies and payments go into the inherited header and payment list
 * instead. Nothing connects the two sides: adding payments or setting a rate leaves gross and
 * convertedGross as they were.
 */
#pragma once

// An invoice for tests of what is filled from invoices: its gross totals, due date, currencies and
// payments are set directly.

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>

namespace GxdataspaceTest {

class TTestInvoice : public Gxdataspace::TBasicInvoice
{
public:
    Velmocommons::Currency GetGrossTotal() const override { return gross; }
    Velmocommons::Currency GetConvertedGrossTotal() const override { return convertedGross; }
    Velmocommons::TDateTime GetPaymentDueDate() const override { return dueDate; }

    // The converted total is not derived from the rate and denominator given here; a test that
    // needs them to agree sets convertedGross to match.
    void SetCurrencies(std::uint32_t base, std::uint32_t recalc, bool recalculated, double rate, int denominator = 1)
    {
        Header<"base_currency">().SetValue(base);
        Header<"recalc_currency">().SetValue(recalc);
        Header<"recalc_between_currencies">().SetValue(recalculated);
        Header<"exchange_rate">().SetValue(rate);
        Header<"denominator">().SetValue(denominator);
    }

    // Returns the payment just added, so the test can set further properties on it.
    Gxdataspace::TPayment& AddPayment(Velmocommons::TDateTime date, Velmocommons::Currency amount)
    {
        Gxdataspace::TPayment& payment = *GetPayments()->AddNew();
        payment.Prop<"date">().SetValue(date);
        payment.Prop<"amount">().SetValue(amount);
        return payment;
    }

    Velmocommons::Currency gross;
    Velmocommons::Currency convertedGross;
    Velmocommons::TDateTime dueDate = 0.0;
};

} // namespace GxdataspaceTest
