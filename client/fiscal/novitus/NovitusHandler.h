#pragma once

// The fiscal printer handler of the vendor's printers, registered as "Novitus" with its settings
// in section "NOVITUS": receipts, tax rates, clock, version, the printer's information and the
// receipt headers (plain, printout and bitmap) through our control of the vendor's XML protocol. The payments of a receipt are collected and sent with its closing, after the
// total ("Razem"). Runs on the GUI thread.

#include "client/fiscal/core/FiscalHandler.h"
#include "client/fiscal/novitus/NovitusControl.h"
#include "client/fiscal/novitus/PrintoutHeader.h"

#include <string>
#include <vector>

namespace Clientfiscal {

class TNovitusHandler final : public TFiscalHandler
{
public:
    static constexpr const char* HandlerName = "Novitus";

    explicit TNovitusHandler(Companysettings::TFiscalDevice& parent);

    const std::string& PrinterDriver() const { return FPrinterDriver; }
    void SetPrinterDriver(std::string value) { FPrinterDriver = std::move(value); }
    const std::string& PortConfigString() const { return FPortConfigString; }
    void SetPortConfigString(std::string value) { FPortConfigString = std::move(value); }
    const std::string& BitmapHeaderPath() const { return FBitmapHeaderPath; }
    void SetBitmapHeaderPath(std::string value) { FBitmapHeaderPath = std::move(value); }
    const TPrintoutHeader& PrintoutHeader() const { return FPrintoutHeader; }
    void SetPrintoutHeader(TPrintoutHeader value) { FPrintoutHeader = std::move(value); }
    std::string GetLibraryVersion() const { return FPrinter.LibraryVersion(); }

    int GetLastError() const override { return FPrinter.LastError(); }
    std::string GetLastErrorMessage() const override { return FPrinter.LastErrorMessage(); }
    int GetTaxRateCount() override { return FPrinter.TaxRatesUsed(); }
    // -1 (exempt) for the printer's tax free, -3 (undefined) for a rate not in use.
    double GetTaxRates(int index) override;
    std::string GetTaxRateNames(int index) override { return FPrinter.TaxRateName(index); }
    bool GetConnected() const override { return FPrinter.Active(); }
    // The zero date-time when the clock cannot be read.
    Velmocommons::TDateTime GetCurrentClock() override;
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const override;
    void ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini) override;
    bool OpenReceipt() override;
    bool ReceiptIsOpen() const override { return FPrinter.ReceiptIsOpen(); }
    // A discounted item is refused: nothing is sent.
    bool AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item) override;
    bool AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment) override;
    bool SetSystemNumber(const std::string& number) override;
    bool PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                 const std::string& identifier) override;
    bool AbortReceipt() override { return FPrinter.AbortReceipt(); }
    // With the settings' footer when it is on, not empty and the printer takes it.
    bool CloseReceipt() override;
    bool Connect() override;
    bool Disconnect() override;
    bool ReadVersion(std::string& device, std::string& version) override;

    bool ProgramHeader(const std::string& header, int index, int options);
    // The printout header as the printer takes it: kinds outside 1 to 7 as 8 (other data),
    // alignments outside 0 to 2 as left, only the seven known attribute bits.
    bool ProgramPrintoutHeader();
    // The printer's state as lines of text (fixed English labels), with the extended information
    // also its general data and its fiscal memory where it reports them; false, lines untouched,
    // when it cannot be read.
    bool ReadPrinterInfo(std::vector<std::string>& lines, bool extended);
    // The graphic header over the receipts: bitmap type 1, number 0.
    bool WriteBitmapHeader(const std::string& path);
    bool DeleteBitmapHeader();

protected:
    // Proves the connection with the current port and leaves the printer disconnected.
    bool DoInitialize() override;

private:
    std::string FPrinterDriver = "DELIO E PL 1.0";
    std::string FPortConfigString;
    std::string FBitmapHeaderPath;
    TPrintoutHeader FPrintoutHeader;
    TNovitusControl FPrinter;
    std::vector<Gxdataspace::TFiscalReceiptPaymentItemData> FPaymentItems;
    // In ten-thousandths, summed exactly.
    Velmocommons::Currency FTotalAmount;
};

} // namespace Clientfiscal
