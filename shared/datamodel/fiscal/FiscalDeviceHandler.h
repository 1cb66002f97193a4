#pragma once

// What documents use of a fiscal printer: the abstract device handler that the client passes in,
// with the records of a receipt line and of a payment. Each operation returns true on success;
// after a failure GetLastErrorMessage says why. A receipt is opened, filled, then closed or aborted;
// after a successful close the handler holds the number and time of that receipt. Amounts are money
// in zloty, rates percent. A handler drives one device from one thread.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <string>

namespace Gxdataspace {

enum class TFiscalDevicePaymentMode { fdpmCash, fdpmCard, fdpmVoucher, fdpmCheckque, fdpmCredit, fdpmOther };
enum class TFiscalDeviceDiscountType { fddNone, fddPercent, fddAmount };
enum class TFiscalDeviceCustomerIdentifierType { fdcitNip, fdcitRegon, fdcitPesel };

// One line of a receipt.
struct TFiscalReceiptItemData
{
    std::string Name;
    Velmocommons::Currency Price;
    double Quantity = 0.0;
    std::string UnitType;
    Velmocommons::Currency Amount;
    // The device's letter of the VAT rate.
    std::string TaxRate;
    // A fraction or an amount, by DiscountType.
    double Discount = 0.0;
    TFiscalDeviceDiscountType DiscountType = TFiscalDeviceDiscountType::fddNone;
};

// One payment of a receipt.
struct TFiscalReceiptPaymentItemData
{
    TFiscalDevicePaymentMode Mode = TFiscalDevicePaymentMode::fdpmCash;
    std::string Name;
    Velmocommons::Currency Amount;
};

class TFiscalDeviceHandler
{
public:
    virtual ~TFiscalDeviceHandler();

    virtual std::string GetLastErrorMessage() const = 0;
    // The VAT rates programmed in the device.
    virtual int GetTaxRateCount() = 0;
    virtual double GetTaxRates(int index) = 0;
    // The zero date-time when the device's clock cannot be read.
    virtual Velmocommons::TDateTime GetCurrentClock() = 0;
    virtual bool OpenReceipt() = 0;
    virtual bool AddReceiptItem(const TFiscalReceiptItemData& item) = 0;
    virtual bool AddPaymentItem(const TFiscalReceiptPaymentItemData& payment) = 0;
    // Prints the number of the document in this system.
    virtual bool SetSystemNumber(const std::string& number) = 0;
    virtual bool PrintCustomerIdentifier(TFiscalDeviceCustomerIdentifierType kind, const std::string& identifier) = 0;
    virtual bool AbortReceipt() = 0;
    virtual bool CloseReceipt() = 0;

    // Of the last receipt closed: 0.0 and 0 when not known.
    Velmocommons::TDateTime FLastReceiptDateTime = 0.0;
    int FLastReceiptNumber = 0;
};

} // namespace Gxdataspace
