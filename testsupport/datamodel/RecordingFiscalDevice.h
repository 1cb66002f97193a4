#pragma once

// A fiscal device for tests: it records every call as one line of text, fails the operation it is
// told to fail (with an error message), keeps track of whether a receipt is open, and numbers the
// receipts it closes from 1, stamped with its clock.

#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"
#include "shared/datacore/properties/PropertyValues.h"

#include <string>
#include <vector>

namespace GxdataspaceTest {

class TRecordingFiscalDevice : public Gxdataspace::TFiscalDeviceHandler
{
public:
    std::string GetLastErrorMessage() const override { return lastError; }
    int GetTaxRateCount() override { return static_cast<int>(taxRates.size()); }
    double GetTaxRates(int index) override { return taxRates.at(static_cast<std::size_t>(index)); }
    Velmocommons::TDateTime GetCurrentClock() override { return clockFails ? 0.0 : clock; }

    bool OpenReceipt() override
    {
        if (!Step("OpenReceipt"))
            return false;
        receiptOpen = true;
        return true;
    }
    bool AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item) override
    {
        return Step("AddReceiptItem " + item.Name + " " + Datacore::MoneyWireText(item.Amount) + " " + item.TaxRate);
    }
    bool AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment) override
    {
        return Step("AddPaymentItem " + std::to_string(static_cast<int>(payment.Mode)) + " " +
                    Datacore::MoneyWireText(payment.Amount));
    }
    bool SetSystemNumber(const std::string& number) override { return Step("SetSystemNumber " + number); }
    bool PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                 const std::string& identifier) override
    {
        return Step("PrintCustomerIdentifier " + std::to_string(static_cast<int>(kind)) + " " + identifier);
    }
    bool AbortReceipt() override
    {
        if (!Step("AbortReceipt"))
            return false;
        receiptOpen = false;
        return true;
    }
    bool CloseReceipt() override
    {
        if (!Step("CloseReceipt"))
            return false;
        receiptOpen = false;
        FLastReceiptNumber = ++closedReceipts;
        FLastReceiptDateTime = clock;
        return true;
    }

    // The operation (the first word of its line) that fails, and the message it leaves.
    std::string failOn;
    std::string failureMessage = "Błąd drukarki fiskalnej";
    std::vector<double> taxRates = {23.0, 8.0, 5.0, 0.0};
    Velmocommons::TDateTime clock = 46000.5;
    // The clock cannot be read (closed receipts are still stamped with clock).
    bool clockFails = false;
    std::vector<std::string> calls;
    bool receiptOpen = false;
    int closedReceipts = 0;

private:
    bool Step(const std::string& line)
    {
        calls.push_back(line);
        if (failOn.empty() || line.compare(0, failOn.size(), failOn) != 0 ||
            (line.size() > failOn.size() && line[failOn.size()] != ' '))
            return true;
        lastError = failureMessage;
        return false;
    }

    std::string lastError;
};

} // namespace GxdataspaceTest
