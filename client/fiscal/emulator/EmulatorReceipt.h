#pragma once

// A receipt the emulator builds between opening and closing, and its XML file: one element or tag
// a line, UTF-8, CR LF, numbers with "." and fixed decimals. Rates are found by name without regard
// to letter case.

#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace Clientfiscal {

// A programmed tax rate: its letter and its percent (or -1 exempt, -2 not applicable, -3 undefined).
struct TEmuTaxRate
{
    std::string Name;
    double Rate = 0.0;

    bool operator==(const TEmuTaxRate&) const = default;
};

struct TEmuCustomerIdentifier
{
    Gxdataspace::TFiscalDeviceCustomerIdentifierType Type = Gxdataspace::TFiscalDeviceCustomerIdentifierType::fdcitNip;
    std::string Identifier;
};

struct TEmuReceipt
{
    std::vector<Gxdataspace::TFiscalReceiptItemData> Items;
    std::vector<Gxdataspace::TFiscalReceiptPaymentItemData> Payments;
    std::vector<TEmuCustomerIdentifier> CustomerIdentifiers;
    std::string SystemNumber;
};

// What the device adds to a receipt when it prints it.
struct TEmuPrintout
{
    unsigned Number = 0;
    Velmocommons::TDateTime DateTime = 0.0;
    std::string Nip;
    std::string Header;
    std::string Footer;
};

// The codes MakeReceiptXml fails with.
enum class TEmuReceiptError { None, NoItems, UnknownTaxRate, ZeroValues };

// The first rate of that name, letter case ignored; null when none.
const TEmuTaxRate* FindTaxRateByName(const std::vector<TEmuTaxRate>& rates, const std::string& name);

// The file's whole text; on a refused receipt the error and an empty text. An item is refused for a
// zero amount, price or quantity first, then for a rate the device lacks.
std::string MakeReceiptXml(const TEmuReceipt& receipt, const TEmuPrintout& printout,
                           const std::vector<TEmuTaxRate>& rates, TEmuReceiptError& error);

} // namespace Clientfiscal
