#include "client/fiscal/novitus/NovitusHandler.h"

#include "client/fiscal/emulator/EmulatorTexts.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <array>
#include <cstdlib>

namespace Clientfiscal {

namespace {

using Gxdataspace::TFiscalDevicePaymentMode;
using Velmocommons::TAppSettingsBase;

// The summary's amount type of each payment mode, in the modes' order.
constexpr std::array<int, 6> PaymentAmountTypes = {0, 1, 3, 2, 15, 14};
// The printer's graphic printed over the receipts.
constexpr int BitmapHeaderType = 1;

std::string YesNo(bool value)
{
    return value ? "True" : "False";
}

} // namespace

TNovitusHandler::TNovitusHandler(Companysettings::TFiscalDevice& parent)
    : TFiscalHandler(parent, HandlerName, "NOVITUS", true)
{
}

double TNovitusHandler::GetTaxRates(int index)
{
    if (index >= FPrinter.TaxRatesUsed())
        return 0.0;
    const double rate = FPrinter.TaxRate(index);
    if (rate == -2.0)
        return -1.0;
    return rate < 0.0 ? -3.0 : rate;
}

Velmocommons::TDateTime TNovitusHandler::GetCurrentClock()
{
    Velmocommons::TDateTime clock = 0.0;
    return FPrinter.ReadClock(clock) ? clock : 0.0;
}

void TNovitusHandler::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini) const
{
    TFiscalHandler::WriteToIni(ini);
    ini.WriteString(IniSectionName(), "PortConfigString", TAppSettingsBase::EncodeSpecialChars(FPortConfigString));
    ini.WriteString(IniSectionName(), "PrinterDriver", FPrinterDriver);
    ini.WriteString(IniSectionName(), "PrintoutHeader", FPrintoutHeader.ToValue());
    ini.WriteString(IniSectionName(), "BitmapHeaderPath", FBitmapHeaderPath);
}

void TNovitusHandler::ReadFromIni(const Velmocommons::TDBSafeMemIniFile& ini)
{
    TFiscalHandler::ReadFromIni(ini);
    FPortConfigString = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(
        IniSectionName(), "PortConfigString", TAppSettingsBase::EncodeSpecialChars(FPortConfigString)));
    FPrinterDriver = ini.ReadString(IniSectionName(), "PrinterDriver", FPrinterDriver);
    // A refused header stops here, before the bitmap path: the registry reports the handler's error.
    FPrintoutHeader.FromValue(ini.ReadString(IniSectionName(), "PrintoutHeader", ""));
    FBitmapHeaderPath = ini.ReadString(IniSectionName(), "BitmapHeaderPath", FBitmapHeaderPath);
}

bool TNovitusHandler::DoInitialize()
{
    FPrinter.SetActive(false);
    FPrinter.SetPrinterDriver(FPrinterDriver);
    FPrinter.SetPortConfigString(FPortConfigString);
    FPrinter.SetActive(true);
    const bool proved = FPrinter.Active() && FPrinter.RefreshPrinterInfo();
    FPrinter.SetActive(false);
    return proved;
}

bool TNovitusHandler::OpenReceipt()
{
    if (!FPrinter.OpenReceipt())
        return false;
    FPaymentItems.clear();
    FTotalAmount = Velmocommons::Currency();
    FSystemNumber.clear();
    return true;
}

bool TNovitusHandler::AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item)
{
    if (item.DiscountType != Gxdataspace::TFiscalDeviceDiscountType::fddNone)
        return false;
    if (!FPrinter.ReceiptItem(item.Name, item.TaxRate, item.Price, item.Quantity, item.UnitType, item.Amount))
        return false;
    FTotalAmount += item.Amount;
    return true;
}

bool TNovitusHandler::AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment)
{
    FPaymentItems.push_back(payment);
    return true;
}

bool TNovitusHandler::SetSystemNumber(const std::string& number)
{
    FSystemNumber = number;
    return true;
}

bool TNovitusHandler::PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                              const std::string& identifier)
{
    using Kind = Gxdataspace::TFiscalDeviceCustomerIdentifierType;
    const int type = kind == Kind::fdcitRegon ? 1 : kind == Kind::fdcitPesel ? 2 : 0;
    return FPrinter.PrintCustomerIdentifier(type, identifier);
}

bool TNovitusHandler::CloseReceipt()
{
    TReceiptSummary summary;
    summary.Amounts.push_back({TNovitusControl::TotalAmountType, "Razem", FTotalAmount, ""});
    for (const auto& payment : FPaymentItems)
        summary.Amounts.push_back({PaymentAmountTypes.at(static_cast<std::size_t>(payment.Mode)), "", payment.Amount, ""});
    summary.SystemNumber = FSystemNumber;
    const Companysettings::TFiscalHandlerSettings settings = Settings();
    FPrinter.SetFooterTxtSection(0, settings.PrintFooter && !settings.Footer.empty() &&
                                            FPrinter.IsSupported(TNovitusControl::FooterFeature)
                                        ? settings.Footer
                                        : std::string());
    if (!FPrinter.CloseReceiptEx2(summary))
        return false;
    FPrinter.RefreshPrinterInfo();
    FLastReceiptDateTime = FPrinter.LastRecordDate();
    FLastReceiptNumber = FPrinter.ReceiptCount();
    return true;
}

bool TNovitusHandler::Connect()
{
    FPrinter.SetActive(true);
    return FPrinter.Active();
}

bool TNovitusHandler::Disconnect()
{
    FPrinter.SetActive(false);
    return !FPrinter.Active();
}

bool TNovitusHandler::ReadVersion(std::string& device, std::string& version)
{
    std::string readDevice;
    std::string readVersion;
    if (!FPrinter.ReadVersion(readDevice, readVersion))
        return false;
    device = readDevice;
    version = readVersion;
    return true;
}

bool TNovitusHandler::ProgramHeader(const std::string& header, int index, int options)
{
    return FPrinter.ProgramHeader(header, index, options);
}

bool TNovitusHandler::ProgramPrintoutHeader()
{
    std::vector<TPrintoutHeaderLineData> lines;
    for (const TPrintoutHeaderLine& line : FPrintoutHeader.Lines) {
        TPrintoutHeaderLineData& data = lines.emplace_back();
        for (const TPrintoutHeaderField& field : line.Fields)
            data.Fields.emplace_back(field.Kind >= 1 && field.Kind <= 7 ? static_cast<int>(field.Kind) : 8, field.Text);
        data.TextAlignment = line.TextAlign <= 2 ? static_cast<int>(line.TextAlign) : 0;
        data.FontAttributes = static_cast<int>(line.FontAttributes & TPrintoutHeaderLine::AllFontAttributes);
    }
    return FPrinter.ProgramPrintoutHeader(lines);
}

bool TNovitusHandler::ReadPrinterInfo(std::vector<std::string>& lines, bool extended)
{
    TPrinterInfo info;
    if (!FPrinter.ReadPrinterInfo(info, extended ? TNovitusControl::ExtendedInfo : TNovitusControl::BasicInfo))
        return false;
    lines = {"Last error: " + std::to_string(info.LastError),
             "Printer is fiscal: " + YesNo(info.PrinterIsFiscal),
             "Receipt is open: " + YesNo(info.ReceiptIsOpen),
             "Last receipt OK: " + YesNo(info.LastReceiptOK),
             "RAM reset count: " + std::to_string(info.RAMResetCount),
             "Last record date: " + DateTimeText(info.LastRecordDate).substr(0, 10)};
    for (const TPrinterInfoRate& rate : info.TaxRates)
        lines.push_back(rate.TextInfo + ": " +
                        (rate.Value == -2.0 ? std::string("tax free")
                         : rate.Value == -1.0 ? "unused"
                                              : FixedText(rate.Value, 2)));
    lines.push_back("Receipt count: " + std::to_string(info.ReceiptCount));
    for (const TPrinterInfoTotal& total : info.Totals)
        lines.push_back(total.TextInfo + ": " + CurrencyText(total.Value, 2) + " " + total.CurrencyName);
    lines.push_back("Unique ID: " + info.UniqueID);
    if (!extended)
        return true;
    // A block the printer did not report has no memory size.
    const auto block = [&lines](const char* title, const auto& names, const std::vector<std::string>& values,
                                std::size_t sizeAt) {
        if (values.size() != names.size() || std::atoll(values[sizeAt].c_str()) <= 0)
            return;
        lines.emplace_back(title);
        for (std::size_t i = 0; i < names.size(); ++i)
            lines.push_back("      " + std::string(names[i]) + ": " + values[i]);
    };
    block("General information:", GeneralInfoNames, info.General, GeneralInfoNames.size() - 1);
    block("Fiscal memory information:", FiscalMemoryInfoNames, info.FiscalMemory, 0);
    return true;
}

bool TNovitusHandler::WriteBitmapHeader(const std::string& path)
{
    return FPrinter.WriteBitmap(BitmapHeaderType, 0, 0, path);
}

bool TNovitusHandler::DeleteBitmapHeader()
{
    return FPrinter.DeleteBitmap(BitmapHeaderType, 0);
}

} // namespace Clientfiscal
