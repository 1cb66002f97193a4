#pragma once

// The vendor's printer control as our own class: the properties and methods of the vendor's
// control that the handler uses, spoken to the printer in the vendor's XML protocol over a serial
// port or TCP/IP. Methods give a success flag; after a failure LastError and LastErrorMessage say
// why (a printer error number, or -1 for a link failure). Runs on the GUI thread.

#include "client/fiscal/novitus/PrinterInfo.h"
#include "client/fiscal/novitus/PrinterLink.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Clientfiscal {

struct TFrameCommand;

// One amount of a receipt's summary: type 7 is the receipt's total, the others payments.
struct TSummaryAmount
{
    int Type = 0;
    std::string Name;
    Velmocommons::Currency Value;
    std::string TextInfo;
};

struct TReceiptSummary
{
    std::vector<TSummaryAmount> Amounts;
    std::string SystemNumber;
};

// A line of the header printed over every receipt: its fields of kinds 1 to 8 with their texts,
// its alignment (0 left, 1 centred, 2 right) and its font attribute bits (0 for none).
struct TPrintoutHeaderLineData
{
    std::vector<std::pair<int, std::string>> Fields;
    int TextAlignment = 0;
    int FontAttributes = 0;
};

class TNovitusControl
{
public:
    static constexpr int TotalAmountType = 7;
    // The feature of a receipt footer sent with the closing.
    static constexpr int FooterFeature = 7;
    static constexpr int LinkError = -1;
    // A file the control cannot read or send, such as a bitmap that is none.
    static constexpr int FileError = -2;
    // The information read by ReadPrinterInfo besides the state.
    static constexpr int BasicInfo = 0;
    static constexpr int ExtendedInfo = 12;

    TNovitusControl();
    ~TNovitusControl();
    TNovitusControl(const TNovitusControl&) = delete;
    TNovitusControl& operator=(const TNovitusControl&) = delete;

    // Written while inactive.
    void SetPrinterDriver(std::string driver) { FPrinterDriver = std::move(driver); }
    void SetPortConfigString(std::string text) { FPortConfigString = std::move(text); }
    // True opens the link and asks the printer whether it is there; false closes it.
    void SetActive(bool active);
    bool Active() const { return FLink != nullptr; }

    int LastError() const { return FLastError; }
    const std::string& LastErrorMessage() const { return FLastErrorMessage; }
    std::string LibraryVersion() const;

    // The state below as the last RefreshPrinterInfo read it.
    bool RefreshPrinterInfo();
    bool ReceiptIsOpen() const { return FReceiptIsOpen; }
    bool PrinterIsFiscal() const { return FPrinterIsFiscal; }
    // The printer's own record of its last error.
    int PrinterLastError() const { return FPrinterLastError; }
    int ReceiptCount() const { return FReceiptCount; }
    Velmocommons::TDateTime LastRecordDate() const { return FLastRecordDate; }
    int TaxRatesUsed() const { return static_cast<int>(FTaxRates.size()); }
    // The percent, -2 tax free, -1 not in use; 0 outside the list.
    double TaxRate(int index) const;
    std::string TaxRateName(int index) const;

    bool OpenReceipt();
    bool AbortReceipt();
    bool ReceiptItem(const std::string& name, const std::string& taxRate, Velmocommons::Currency price,
                     double quantity, const std::string& unit, Velmocommons::Currency value);
    // The NIP (type 0) goes with the receipt's closing; other identifiers are refused.
    bool PrintCustomerIdentifier(int type, const std::string& identifier);
    // The payments, then the closing with the total, the system number, the buyer's NIP and the
    // footer's sections that are not empty.
    bool CloseReceiptEx2(const TReceiptSummary& summary);
    // The footer (feature 7) goes with the closing; no other feature is known.
    bool IsSupported(int feature) const;
    // Kept for the receipts closed after it; an empty text sends no section.
    void SetFooterTxtSection(int index, std::string text);

    bool ReadClock(Velmocommons::TDateTime& clock);
    bool ReadVersion(std::string& device, std::string& version);
    bool ProgramHeader(const std::string& header, int index, int options);
    // The structured header in one command; no lines program an empty header.
    bool ProgramPrintoutHeader(const std::vector<TPrintoutHeaderLineData>& lines);
    // The bitmap file's bytes as the printer's graphic of the type and number; a file that cannot
    // be read or is no BMP is refused before anything is sent.
    bool WriteBitmap(int type, int id, int attributes, const std::string& fileName);
    bool DeleteBitmap(int type, int id);
    // BasicInfo or ExtendedInfo; info is left untouched on a failure.
    bool ReadPrinterInfo(TPrinterInfo& info, int infoType);

private:
    // Sends the command and gives the printer's answer; false with the error set on a link failure.
    bool Ask(const TFrameCommand& command, std::string& answer);
    // Sends the command, then asks whether it failed and with which error number.
    bool Execute(const TFrameCommand& command);
    bool Fail(int error, std::string message);

    std::string FPrinterDriver;
    std::string FPortConfigString;
    std::unique_ptr<TPrinterLink> FLink;
    int FLastError = 0;
    std::string FLastErrorMessage;
    bool FReceiptIsOpen = false;
    bool FPrinterIsFiscal = false;
    int FPrinterLastError = 0;
    int FReceiptCount = 0;
    Velmocommons::TDateTime FLastRecordDate = 0.0;
    struct TRate
    {
        std::string Name;
        double Rate;
    };
    std::vector<TRate> FTaxRates;
    std::string FCustomerNip;
    std::map<int, std::string> FFooterSections;
};

} // namespace Clientfiscal
