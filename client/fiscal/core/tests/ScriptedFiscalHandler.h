#pragma once

// A whole fiscal handler for the print sequence's tests: the device's life (initialize, connect,
// disconnect) recorded beside the receipt calls of the recording device it drives, each failing as
// told.

#include "client/fiscal/core/FiscalHandler.h"
#include "testsupport/datamodel/RecordingFiscalDevice.h"

#include <string>

namespace ClientfiscalTest {

class TScriptedFiscalHandler final : public Clientfiscal::TFiscalHandler
{
public:
    explicit TScriptedFiscalHandler(Companysettings::TFiscalDevice& parent, bool available = true)
        : TFiscalHandler(parent, "Scripted", "SCRIPTED", available)
    {
    }

    int GetLastError() const override { return device.GetLastErrorMessage().empty() ? 0 : 1; }
    std::string GetLastErrorMessage() const override { return device.GetLastErrorMessage(); }
    int GetTaxRateCount() override { return device.GetTaxRateCount(); }
    double GetTaxRates(int index) override { return device.GetTaxRates(index); }
    std::string GetTaxRateNames(int index) override { return std::string(1, static_cast<char>('A' + index)); }
    Velmocommons::TDateTime GetCurrentClock() override { return device.GetCurrentClock(); }
    bool GetConnected() const override { return connected; }
    bool ReceiptIsOpen() const override { return device.receiptOpen; }
    bool Connect() override
    {
        connected = Life("Connect");
        return connected;
    }
    bool Disconnect() override
    {
        connected = false;
        return Life("Disconnect");
    }
    bool ReadVersion(std::string& name, std::string& version) override
    {
        name = "Scripted";
        version = "1";
        return true;
    }
    bool OpenReceipt() override { return device.OpenReceipt(); }
    bool AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item) override { return device.AddReceiptItem(item); }
    bool AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment) override
    {
        return device.AddPaymentItem(payment);
    }
    bool SetSystemNumber(const std::string& number) override { return device.SetSystemNumber(number); }
    bool PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                 const std::string& identifier) override
    {
        return device.PrintCustomerIdentifier(kind, identifier);
    }
    bool AbortReceipt() override { return device.AbortReceipt(); }
    bool CloseReceipt() override
    {
        const bool closed = device.CloseReceipt();
        FLastReceiptNumber = device.FLastReceiptNumber;
        FLastReceiptDateTime = device.FLastReceiptDateTime;
        return closed;
    }

    GxdataspaceTest::TRecordingFiscalDevice device;
    bool connected = false;

protected:
    bool DoInitialize() override { return Life("Initialize"); }

private:
    // The life calls join the device's record and fail when the device is told so.
    bool Life(const std::string& call)
    {
        device.calls.push_back(call);
        return device.failOn != call;
    }
};

} // namespace ClientfiscalTest
