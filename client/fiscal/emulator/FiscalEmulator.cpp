#include "client/fiscal/emulator/FiscalEmulator.h"

#include "client/fiscal/emulator/EmulatorTexts.h"
#include "client/fiscal/emulator/ReceiptFiles.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <array>
#include <string_view>

namespace Clientfiscal {

namespace {

constexpr std::string_view DeviceNip = "1234567890";

struct TErrorText
{
    std::string_view key;
    std::string_view polish;
};

// By code from 1; the Polish texts stand in for a shell that lacks them.
constexpr std::array<TErrorText, 10> ErrorTexts = {{
    {"DAVIRIZOD_ERROR_NOT_AVAILABLE", "Urządzenie nie jest dostępne"},
    {"DAVIRIZOD_ERROR_NOT_INITIALIZED", "Urządzenie niezainicjowane"},
    {"DAVIRIZOD_ERROR_NOT_CONNECTED", "Nie połączono z urządzeniem"},
    {"DAVIRIZOD_ERROR_NO_OPEN_RECEIPT", "Brak otwartego paragonu"},
    {"DAVIRIZOD_ERROR_CANT_LOAD_DEVICE_STATE", "Nie można wczytać stanu urządzenia"},
    {"DAVIRIZOD_ERROR_CANT_SAVE_DEVICE_STATE", "Nie można zapisać stanu urządzenia"},
    {"DAVIRIZOD_ERROR_CANT_SAVE_RECEIPT", "Nie można zapisać pliku paragonu"},
    {"DAVIRIZOD_ERROR_ITEMS_LIST_EMPTY", "Brak sprzedanych pozycji"},
    {"DAVIRIZOD_ERROR_INVALID_TAX_RATE", "Stwierdzono stawkę podatku niezaprogramowaną w urządzeniu"},
    {"DAVIRIZOD_ERROR_ZERO_VALUES", "Stwierdzono niedodatnie wartości sprzedanych pozycji"},
}};

TEmulatorError ErrorOf(TEmuReceiptError error)
{
    switch (error) {
    case TEmuReceiptError::NoItems: return TEmulatorError::NoItems;
    case TEmuReceiptError::UnknownTaxRate: return TEmulatorError::InvalidTaxRate;
    case TEmuReceiptError::ZeroValues: return TEmulatorError::ZeroValues;
    case TEmuReceiptError::None: break;
    }
    return TEmulatorError::None;
}

} // namespace

std::string EmulatorErrorMessage(unsigned code)
{
    if (code == 0 || code > ErrorTexts.size())
        return {};
    const TErrorText& text = ErrorTexts[code - 1];
    return Velmocommons::GTL_FindText("DAVIRIZOD", text.key).value_or(std::string(text.polish));
}

std::filesystem::path DefaultEmulatorFolder()
{
    return std::filesystem::path(Velmocommons::MyApp().GetUserDataDirectory()) / "DavIrizod";
}

TFiscalEmulator::TFiscalEmulator(Companysettings::TFiscalDevice& parent, std::filesystem::path rootFolder)
    : TFiscalHandler(parent, HandlerName, "DAVIRIZOD", true), FRootDirectory(std::move(rootFolder)),
      FClock(&Velmocommons::Now)
{
}

bool TFiscalEmulator::Fail(TEmulatorError error)
{
    FLastError = error;
    return false;
}

bool TFiscalEmulator::CheckAccessibility(bool requireConnection)
{
    if (!Available())
        return Fail(TEmulatorError::NotAvailable);
    if (!Initialized())
        return Fail(TEmulatorError::NotInitialized);
    if (requireConnection && !FConnected)
        return Fail(TEmulatorError::NotConnected);
    return true;
}

TEmuReceipt* TFiscalEmulator::OpenedReceipt()
{
    if (!CheckAccessibility(true))
        return nullptr;
    if (!FReceipt) {
        Fail(TEmulatorError::NoOpenReceipt);
        return nullptr;
    }
    return &*FReceipt;
}

bool TFiscalEmulator::DoInitialize()
{
    if (Initialized())
        return true;
    FState.TaxRates = DefaultTaxRates();
    if (!LoadDeviceState(StateFile(), FState))
        FLastError = TEmulatorError::CannotLoadDeviceState;
    FLastReceiptNumber = FState.LastReceiptNumber;
    FLastReceiptDateTime = FState.LastReceiptDateTime;
    return true;
}

double TFiscalEmulator::GetTaxRates(int index)
{
    return index >= 0 && index < GetTaxRateCount() ? FState.TaxRates[static_cast<std::size_t>(index)].Rate : 0.0;
}

std::string TFiscalEmulator::GetTaxRateNames(int index)
{
    return index >= 0 && index < GetTaxRateCount() ? FState.TaxRates[static_cast<std::size_t>(index)].Name
                                                   : std::string();
}

bool TFiscalEmulator::OpenReceipt()
{
    if (!CheckAccessibility(true))
        return false;
    if (!FReceipt) {
        FSystemNumber.clear();
        FReceipt.emplace();
    }
    return true;
}

bool TFiscalEmulator::ReceiptIsOpen() const
{
    return Available() && Initialized() && FConnected && FReceipt.has_value();
}

bool TFiscalEmulator::AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item)
{
    TEmuReceipt* receipt = OpenedReceipt();
    if (receipt != nullptr)
        receipt->Items.push_back(item);
    return receipt != nullptr;
}

bool TFiscalEmulator::AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment)
{
    TEmuReceipt* receipt = OpenedReceipt();
    if (receipt != nullptr)
        receipt->Payments.push_back(payment);
    return receipt != nullptr;
}

bool TFiscalEmulator::SetSystemNumber(const std::string& number)
{
    FSystemNumber = number;
    return true;
}

bool TFiscalEmulator::PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                              const std::string& identifier)
{
    TEmuReceipt* receipt = OpenedReceipt();
    if (receipt != nullptr)
        receipt->CustomerIdentifiers.push_back({kind, identifier});
    return receipt != nullptr;
}

bool TFiscalEmulator::AbortReceipt()
{
    if (OpenedReceipt() == nullptr)
        return false;
    FReceipt.reset();
    return true;
}

bool TFiscalEmulator::CloseReceipt()
{
    if (OpenedReceipt() == nullptr)
        return false;
    // The receipt ends here whatever the print does.
    const TEmuReceipt receipt = std::move(*FReceipt);
    FReceipt.reset();
    return PrintReceipt(receipt);
}

bool TFiscalEmulator::PrintReceipt(const TEmuReceipt& receipt)
{
    TEmuDeviceState printed = FState;
    printed.LastReceiptNumber = FState.LastReceiptNumber + 1;
    printed.LastReceiptDateTime = FClock();
    std::optional<TStagedReceiptFile> file;
    if (FState.StorePrintedReceipts) {
        const TEmuPrintout printout{static_cast<unsigned>(printed.LastReceiptNumber), printed.LastReceiptDateTime,
                                    std::string(DeviceNip), FState.ProgrammableHeader, Settings().Footer};
        TEmuReceiptError error = TEmuReceiptError::None;
        const std::string xml = MakeReceiptXml(receipt, printout, FState.TaxRates, error);
        if (error != TEmuReceiptError::None)
            return Fail(ErrorOf(error));
        try {
            file.emplace(ReceiptsDirectory(), xml);
        } catch (const Velmocommons::EFileError&) {
            return Fail(TEmulatorError::CannotSaveReceipt);
        }
    }
    if (!SaveDeviceState(StateFile(), printed))
        return Fail(TEmulatorError::CannotSaveDeviceState);
    if (file) {
        try {
            file->Publish("receipt " + FileStampText(printed.LastReceiptDateTime));
        } catch (const Velmocommons::EFileError&) {
            // Put the counter back, so no number is used without its receipt.
            SaveDeviceState(StateFile(), FState);
            return Fail(TEmulatorError::CannotSaveReceipt);
        }
    }
    FState = printed;
    FLastReceiptNumber = printed.LastReceiptNumber;
    FLastReceiptDateTime = printed.LastReceiptDateTime;
    return true;
}

bool TFiscalEmulator::Connect()
{
    if (!CheckAccessibility(false))
        return false;
    FConnected = true;
    return true;
}

bool TFiscalEmulator::Disconnect()
{
    if (!CheckAccessibility(false))
        return false;
    FConnected = false;
    return true;
}

bool TFiscalEmulator::ReadVersion(std::string& device, std::string& version)
{
    device = "Fiscal Device Emulator";
    version = "1.1.0.20075";
    return true;
}

std::string TFiscalEmulator::GetLibraryVersion() const
{
    return "1.1.0.20075";
}

bool TFiscalEmulator::ProgramHeader(const std::string& header)
{
    TEmuDeviceState programmed = FState;
    programmed.ProgrammableHeader = header;
    if (!SaveDeviceState(StateFile(), programmed))
        return Fail(TEmulatorError::CannotSaveDeviceState);
    FState = programmed;
    return true;
}

} // namespace Clientfiscal
