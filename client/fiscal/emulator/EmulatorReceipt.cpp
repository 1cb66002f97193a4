#include "client/fiscal/emulator/EmulatorReceipt.h"

#include "client/fiscal/emulator/EmulatorTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>
#include <string_view>

namespace Clientfiscal {

namespace {

using Velmocommons::Currency;

bool SameName(std::string_view a, std::string_view b)
{
    return Velmocommons::AnsiUpperText(a) == Velmocommons::AnsiUpperText(b);
}

class TXmlLines
{
public:
    void Line(std::string_view line)
    {
        FText += line;
        FText += "\r\n";
    }
    void Element(std::string_view name, std::string_view text)
    {
        Line("<" + std::string(name) + ">" + XmlText(text) + "</" + std::string(name) + ">");
    }
    std::string Take() { return std::move(FText); }

private:
    std::string FText;
};

std::string RateValueText(double rate)
{
    if (rate == -1)
        return "zw.";
    if (rate == -2)
        return "n.p.";
    if (rate == -3)
        return "-";
    return rate < 0 ? "0.00" : FixedText(rate, 2);
}

TEmuReceiptError CheckItems(const TEmuReceipt& receipt, const std::vector<TEmuTaxRate>& rates)
{
    if (receipt.Items.empty())
        return TEmuReceiptError::NoItems;
    for (const Gxdataspace::TFiscalReceiptItemData& item : receipt.Items) {
        if (item.Amount == Currency() || item.Price == Currency() || item.Quantity == 0.0)
            return TEmuReceiptError::ZeroValues;
        if (FindTaxRateByName(rates, item.TaxRate) == nullptr)
            return TEmuReceiptError::UnknownTaxRate;
    }
    return TEmuReceiptError::None;
}

void WriteItems(TXmlLines& xml, const TEmuReceipt& receipt)
{
    xml.Line("<product-items>");
    int id = 0;
    for (const Gxdataspace::TFiscalReceiptItemData& item : receipt.Items) {
        xml.Line("<product-item>");
        xml.Element("id", std::to_string(++id));
        xml.Element("name", item.Name);
        xml.Element("price", CurrencyText(item.Price, 4));
        xml.Element("qty", FixedText(item.Quantity, 4));
        xml.Element("unit-type", item.UnitType);
        xml.Element("amount", CurrencyText(item.Amount, 2));
        xml.Element("tax-rate", item.TaxRate);
        xml.Element("discount", FixedText(item.Discount, 4));
        xml.Element("discount-type", std::to_string(static_cast<int>(item.DiscountType)));
        xml.Line("</product-item>");
    }
    xml.Line("</product-items>");
}

void WriteTaxRates(TXmlLines& xml, const TEmuReceipt& receipt, const std::vector<TEmuTaxRate>& rates)
{
    // Rate names in order of first use, as first written.
    std::vector<std::string> names;
    for (const auto& item : receipt.Items)
        if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, item.TaxRate); }))
            names.push_back(item.TaxRate);
    xml.Line("<tax-rates>");
    int id = 0;
    for (const std::string& name : names) {
        Currency amount;
        for (const auto& item : receipt.Items)
            if (SameName(item.TaxRate, name))
                amount += item.Amount;
        const double rate = FindTaxRateByName(rates, name)->Rate;
        xml.Line("<tax-rate>");
        xml.Element("id", std::to_string(++id));
        xml.Element("name", name);
        xml.Element("value", RateValueText(rate));
        xml.Element("amount", CurrencyText(amount, 2));
        xml.Element("tax", CurrencyText(ContainedTax(amount, rate), 2));
        xml.Line("</tax-rate>");
    }
    xml.Line("</tax-rates>");
}

} // namespace

const TEmuTaxRate* FindTaxRateByName(const std::vector<TEmuTaxRate>& rates, const std::string& name)
{
    const auto found =
        std::find_if(rates.begin(), rates.end(), [&](const TEmuTaxRate& rate) { return SameName(rate.Name, name); });
    return found == rates.end() ? nullptr : &*found;
}

std::string MakeReceiptXml(const TEmuReceipt& receipt, const TEmuPrintout& printout,
                           const std::vector<TEmuTaxRate>& rates, TEmuReceiptError& error)
{
    error = CheckItems(receipt, rates);
    if (error != TEmuReceiptError::None)
        return {};
    TXmlLines xml;
    xml.Line(R"(<?xml version="1.0" encoding="utf-8"?>)");
    xml.Line("<fiscal-receipts>");
    xml.Line("<fiscal-receipt>");
    xml.Element("id", "1");
    xml.Element("number", std::to_string(printout.Number));
    xml.Element("nip", printout.Nip);
    if (!Velmocommons::AnsiTrimText(printout.Header).empty())
        xml.Element("header", printout.Header);
    xml.Element("date-time", DateTimeText(printout.DateTime));
    WriteItems(xml, receipt);
    WriteTaxRates(xml, receipt, rates);
    Currency total;
    for (const auto& item : receipt.Items)
        total += item.Amount;
    xml.Element("total-amount", CurrencyText(total, 2));
    xml.Line("<payment-items>");
    int id = 0;
    for (const auto& payment : receipt.Payments) {
        xml.Line("<payment-item>");
        xml.Element("id", std::to_string(++id));
        xml.Element("name", payment.Name);
        xml.Element("amount", CurrencyText(payment.Amount, 2));
        xml.Line("</payment-item>");
    }
    xml.Line("</payment-items>");
    xml.Line("<customer-identifiers>");
    for (const auto& identifier : receipt.CustomerIdentifiers) {
        xml.Line("<customer-identifier>");
        xml.Element("type", std::to_string(static_cast<int>(identifier.Type) + 1));
        xml.Element("value", identifier.Identifier);
        xml.Line("</customer-identifier>");
    }
    xml.Line("</customer-identifiers>");
    if (!Velmocommons::AnsiTrimText(printout.Footer).empty())
        xml.Element("footer", printout.Footer);
    xml.Line("</fiscal-receipt>");
    xml.Line("</fiscal-receipts>");
    return xml.Take();
}

} // namespace Clientfiscal
