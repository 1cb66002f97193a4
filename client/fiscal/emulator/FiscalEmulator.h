#pragma once

// The fiscal printer emulator: a handler without hardware, for trying the program out. It takes
// receipts as a printer does and "prints" each closed one as an XML file in its receipts folder;
// its device state lives in "davirizod.ini" in its folder, its handler settings in the company
// settings' section "DAVIRIZOD". Closing a receipt is all or nothing: the advanced counter is saved
// before the file appears, and a failure leaves neither. Runs on the GUI thread.

#include "client/fiscal/core/FiscalHandler.h"
#include "client/fiscal/emulator/EmulatorReceipt.h"
#include "client/fiscal/emulator/EmulatorState.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Clientfiscal {

// The codes of GetLastError.
enum class TEmulatorError : unsigned {
    None,
    NotAvailable,
    NotInitialized,
    NotConnected,
    NoOpenReceipt,
    CannotLoadDeviceState,
    CannotSaveDeviceState,
    CannotSaveReceipt,
    NoItems,
    InvalidTaxRate,
    ZeroValues,
};

// The user's text of a code in the active language; empty for None and unknown codes.
std::string EmulatorErrorMessage(unsigned code);

// The user's data folder's "DavIrizod/": Linux has no machine-wide folder a program may write.
std::filesystem::path DefaultEmulatorFolder();

class TFiscalEmulator final : public TFiscalHandler
{
public:
    static constexpr const char* HandlerName = "DavIrizod";

    explicit TFiscalEmulator(Companysettings::TFiscalDevice& parent,
                             std::filesystem::path rootFolder = DefaultEmulatorFolder());

    // The folder of the state file, with the receipts folder inside it.
    const std::filesystem::path& RootDirectory() const { return FRootDirectory; }
    void SetRootDirectory(std::filesystem::path folder) { FRootDirectory = std::move(folder); }
    std::filesystem::path ReceiptsDirectory() const { return FRootDirectory / "Receipts"; }
    std::filesystem::path StateFile() const { return FRootDirectory / "davirizod.ini"; }
    // The source of the current time (the computer's clock by default).
    void SetClock(std::function<Velmocommons::TDateTime()> clock) { FClock = std::move(clock); }

    bool StorePrintedReceipts() const { return FState.StorePrintedReceipts; }
    void SetStorePrintedReceipts(bool value) { FState.StorePrintedReceipts = value; }
    const std::string& ProgrammableHeader() const { return FState.ProgrammableHeader; }
    // Stores the header in the device state; the old one stays when the state cannot be saved.
    bool ProgramHeader(const std::string& header);
    std::string GetLibraryVersion() const;

    int GetLastError() const override { return static_cast<int>(FLastError); }
    std::string GetLastErrorMessage() const override { return EmulatorErrorMessage(static_cast<unsigned>(FLastError)); }
    int GetTaxRateCount() override { return static_cast<int>(FState.TaxRates.size()); }
    double GetTaxRates(int index) override;
    std::string GetTaxRateNames(int index) override;
    bool GetConnected() const override { return FConnected; }
    Velmocommons::TDateTime GetCurrentClock() override { return FClock(); }
    bool OpenReceipt() override;
    bool ReceiptIsOpen() const override;
    bool AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData& item) override;
    bool AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData& payment) override;
    bool SetSystemNumber(const std::string& number) override;
    bool PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType kind,
                                 const std::string& identifier) override;
    bool AbortReceipt() override;
    bool CloseReceipt() override;
    bool Connect() override;
    bool Disconnect() override;
    bool ReadVersion(std::string& device, std::string& version) override;

protected:
    bool DoInitialize() override;

private:
    // False with the code set when the device cannot be used (or is not connected when required).
    bool CheckAccessibility(bool requireConnection);
    // The open receipt after the checks; null with the code set.
    TEmuReceipt* OpenedReceipt();
    bool Fail(TEmulatorError error);
    // Writes and numbers the receipt; see the header's comment.
    bool PrintReceipt(const TEmuReceipt& receipt);

    std::filesystem::path FRootDirectory;
    std::function<Velmocommons::TDateTime()> FClock;
    TEmuDeviceState FState;
    std::optional<TEmuReceipt> FReceipt;
    bool FConnected = false;
    TEmulatorError FLastError = TEmulatorError::None;
};

} // namespace Clientfiscal
