#include "client/fiscal/novitus/NovitusControl.h"

#include "client/fiscal/emulator/EmulatorTexts.h"
#include "client/fiscal/novitus/NovitusFrames.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrConv.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>

namespace Clientfiscal {

namespace {

using Velmocommons::Currency;

constexpr int DefaultTimeoutMs = 5000;
constexpr std::string_view ControlVersion = "kv XML 1.0";

// The protocol's names of the payment types of a summary.
const std::map<int, std::string> PaymentTypeNames = {{0, "cash"},   {1, "card"},  {2, "cheque"},
                                                     {3, "voucher"}, {14, "other"}, {15, "credit"}};

int TimeoutOf(const TPortConfig& config)
{
    const int timeout = config.Connection == TPortConnection::Serial ? StrToIntEx(config.Serial.ReadTimeout, false)
                                                                     : StrToIntEx(config.TcpIp.Timeout, true);
    return timeout > 0 ? timeout : DefaultTimeoutMs;
}

// The first element inside the answer's packet; null when there is none.
struct TAnswer
{
    explicit TAnswer(const std::string& text) : Document(Velmocommons::XmlDocument::Parse(text))
    {
        const auto children = Document.Root().ChildElements();
        if (!children.empty())
            Element = children.front();
    }
    std::string Attribute(std::string_view name) const
    {
        return Velmocommons::GetXmlAttributeText(Element.Attribute(name), false);
    }

    Velmocommons::XmlDocument Document;
    Velmocommons::XmlElement Element;
};

int IntegerOf(const std::string& text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "23.00%" is 23, "free" tax free (-2), anything else not in use (-1).
double RateOf(const std::string& text)
{
    if (text == "free")
        return -2.0;
    double rate = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    return error == std::errc() && end != text.data() && *end == '%' ? rate : -1.0;
}

// "yyyy-mm-dd hh:nn:ss"; the zero date-time otherwise.
Velmocommons::TDateTime DateTimeOf(const std::string& text)
{
    return DateTimeFromText(text + ".000").value_or(0.0);
}

// "1234.50" exactly, in ten-thousandths; digits past the fourth decimal are dropped.
Currency CurrencyOf(std::string_view text)
{
    const bool negative = text.starts_with('-');
    std::int64_t scaled = 0;
    std::int64_t unit = Currency::Scale;
    bool fraction = false;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.') {
            fraction = true;
        } else if (c >= '0' && c <= '9' && !fraction) {
            scaled = scaled * 10 + (c - '0') * Currency::Scale;
        } else if (c >= '0' && c <= '9' && unit > 1) {
            unit /= 10;
            scaled += (c - '0') * unit;
        }
    }
    return Currency::FromScaled(negative ? -scaled : scaled);
}

// The answer's attributes of the members' names in lower case, in the names' order.
template <std::size_t Count>
std::vector<std::string> MembersOf(const Velmocommons::XmlElement& element,
                                   const std::array<std::string_view, Count>& names)
{
    std::vector<std::string> members;
    for (const std::string_view name : names) {
        std::string attribute(name);
        for (char& c : attribute)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        members.push_back(Velmocommons::GetXmlAttributeText(element.Attribute(attribute), false));
    }
    return members;
}

} // namespace

TNovitusControl::TNovitusControl() = default;
TNovitusControl::~TNovitusControl() = default;

bool TNovitusControl::Fail(int error, std::string message)
{
    FLastError = error;
    FLastErrorMessage = std::move(message);
    return false;
}

void TNovitusControl::SetActive(bool active)
{
    FLink.reset();
    if (!active)
        return;
    try {
        const TPortConfig config = PortConfigFromString(FPortConfigString);
        FLink = OpenPrinterLink(config);
        FLink->Send(PacketBytes({"dle", {}, {}}));
        const std::string answer = PacketText(FLink->ReceiveUntil(PacketEnd, TimeoutOf(config)));
        if (TAnswer(answer).Attribute("online") != "yes") {
            FLink.reset();
            Fail(LinkError, "Drukarka nie jest gotowa do pracy.");
        }
    } catch (const Velmocommons::Exception& error) {
        FLink.reset();
        Fail(LinkError, error.what());
    }
}

std::string TNovitusControl::LibraryVersion() const
{
    return std::string(ControlVersion);
}

bool TNovitusControl::Ask(const TFrameCommand& command, std::string& answer)
{
    if (!FLink)
        return Fail(LinkError, "Brak połączenia z drukarką.");
    try {
        FLink->Send(PacketBytes(command));
        answer = PacketText(FLink->ReceiveUntil(PacketEnd, TimeoutOf(PortConfigFromString(FPortConfigString))));
        // An answer that is no packet is a broken link.
        Velmocommons::XmlDocument::Parse(answer);
        return true;
    } catch (const Velmocommons::Exception& error) {
        FLink.reset();
        return Fail(LinkError, error.what());
    }
}

bool TNovitusControl::Execute(const TFrameCommand& command)
{
    if (!FLink)
        return Fail(LinkError, "Brak połączenia z drukarką.");
    std::string state;
    try {
        FLink->Send(PacketBytes(command));
    } catch (const Velmocommons::Exception& error) {
        FLink.reset();
        return Fail(LinkError, error.what());
    }
    if (!Ask({"enq", {}, {}}, state))
        return false;
    if (TAnswer(state).Attribute("lastcommanderror") != "yes") {
        FLastError = 0;
        FLastErrorMessage.clear();
        return true;
    }
    std::string error;
    if (!Ask({"error", {{"action", "get"}, {"value", ""}}, {}}, error))
        return false;
    const std::string number = TAnswer(error).Attribute("value");
    return Fail(IntegerOf(number), "Błąd drukarki fiskalnej nr " + number + ".");
}

bool TNovitusControl::RefreshPrinterInfo()
{
    std::string info;
    if (!Ask({"info",
              {{"action", "checkout"}, {"type", "receipt"}, {"isfiscal", "?"}, {"lasterror", "?"},
               {"receiptcount", "?"}, {"lastreceiptdate", "?"}, {"transaction", "?"}},
              {}},
             info))
        return false;
    const TAnswer checkout(info);
    FReceiptCount = IntegerOf(checkout.Attribute("receiptcount"));
    FLastRecordDate = DateTimeOf(checkout.Attribute("lastreceiptdate"));
    FReceiptIsOpen = checkout.Attribute("transaction") == "yes";
    FPrinterIsFiscal = checkout.Attribute("isfiscal") == "yes";
    FPrinterLastError = IntegerOf(checkout.Attribute("lasterror"));
    std::string rates;
    if (!Ask({"taxrates", {{"action", "get"}}, {}}, rates))
        return false;
    const TAnswer taxRates(rates);
    FTaxRates.clear();
    for (const Velmocommons::XmlElement& ptu : taxRates.Element.ChildElements())
        FTaxRates.push_back({Velmocommons::GetXmlAttributeText(ptu.Attribute("name"), false),
                             RateOf(Velmocommons::GetXmlContentText(ptu, 0))});
    return true;
}

double TNovitusControl::TaxRate(int index) const
{
    return index >= 0 && index < TaxRatesUsed() ? FTaxRates[static_cast<std::size_t>(index)].Rate : 0.0;
}

std::string TNovitusControl::TaxRateName(int index) const
{
    return index >= 0 && index < TaxRatesUsed() ? FTaxRates[static_cast<std::size_t>(index)].Name : std::string();
}

bool TNovitusControl::OpenReceipt()
{
    FCustomerNip.clear();
    const bool opened = Execute({"receipt", {{"action", "begin"}, {"mode", "online"}, {"pharmaceutical", "no"}}, {}});
    FReceiptIsOpen = FReceiptIsOpen || opened;
    return opened;
}

bool TNovitusControl::AbortReceipt()
{
    const bool aborted = Execute({"receipt", {{"action", "cancel"}}, {}});
    FReceiptIsOpen = FReceiptIsOpen && !aborted;
    return aborted;
}

bool TNovitusControl::ReceiptItem(const std::string& name, const std::string& taxRate, Currency price,
                                  double quantity, const std::string& unit, Currency)
{
    return Execute({"item",
                    {{"name", name},
                     {"quantity", FixedText(quantity, 4)},
                     {"quantityunit", unit},
                     {"ptu", taxRate},
                     {"price", CurrencyText(price, 2)},
                     {"action", "sale"}},
                    {}});
}

bool TNovitusControl::PrintCustomerIdentifier(int type, const std::string& identifier)
{
    if (type != 0)
        return Fail(LinkError, "Drukarka przyjmuje tylko NIP nabywcy.");
    FCustomerNip = identifier;
    return true;
}

bool TNovitusControl::CloseReceiptEx2(const TReceiptSummary& summary)
{
    Currency total;
    for (const TSummaryAmount& amount : summary.Amounts) {
        if (amount.Type == TotalAmountType) {
            total = amount.Value;
            continue;
        }
        const auto type = PaymentTypeNames.find(amount.Type);
        if (type == PaymentTypeNames.end())
            return Fail(LinkError, "Nieznana forma płatności " + std::to_string(amount.Type) + ".");
        if (!Execute({"payment",
                      {{"action", "add"},
                       {"type", type->second},
                       {"value", CurrencyText(amount.Value, 2)},
                       {"rate", "1"},
                       {"mode", "payment"},
                       {"name", amount.Name}},
                      {}}))
            return false;
    }
    TFrameCommand close{"receipt",
                        {{"action", "close"},
                         {"total", CurrencyText(total, 2)},
                         {"systemno", summary.SystemNumber},
                         {"checkout", ""},
                         {"cashier", ""}},
                        {}};
    if (!FCustomerNip.empty())
        close.Attributes.emplace_back("nip", FCustomerNip);
    for (const auto& [index, text] : FFooterSections)
        if (!text.empty())
            close.Children.push_back({"footer", {{"section", std::to_string(index)}}, text});
    if (!Execute(close))
        return false;
    FReceiptIsOpen = false;
    FCustomerNip.clear();
    return true;
}

bool TNovitusControl::IsSupported(int feature) const
{
    return feature == FooterFeature;
}

void TNovitusControl::SetFooterTxtSection(int index, std::string text)
{
    FFooterSections[index] = std::move(text);
}

bool TNovitusControl::ReadClock(Velmocommons::TDateTime& clock)
{
    std::string answer;
    if (!Ask({"clock", {{"action", "get"}}, {}}, answer))
        return false;
    const Velmocommons::TDateTime read = DateTimeOf(TAnswer(answer).Attribute("date"));
    if (read == 0.0)
        return Fail(LinkError, "Nie można odczytać zegara drukarki.");
    clock = read;
    return true;
}

bool TNovitusControl::ReadVersion(std::string& device, std::string& version)
{
    std::string answer;
    if (!Ask({"info", {{"action", "version"}, {"device", "?"}, {"version", "?"}}, {}}, answer))
        return false;
    const TAnswer info(answer);
    device = info.Attribute("device");
    version = info.Attribute("version");
    return true;
}

bool TNovitusControl::ProgramHeader(const std::string& header, int, int)
{
    return Execute({"header", {{"action", "set"}}, header});
}

bool TNovitusControl::ProgramPrintoutHeader(const std::vector<TPrintoutHeaderLineData>& lines)
{
    TFrameCommand command{"printoutheader", {{"action", "set"}}, {}};
    for (const TPrintoutHeaderLineData& line : lines) {
        TFrameCommand element{"line", {{"align", std::to_string(line.TextAlignment)}}, {}};
        if (line.FontAttributes != 0)
            element.Attributes.emplace_back("attributes", std::to_string(line.FontAttributes));
        for (const auto& [kind, text] : line.Fields)
            element.Children.push_back({"field", {{"kind", std::to_string(kind)}}, text});
        command.Children.push_back(std::move(element));
    }
    return Execute(command);
}

bool TNovitusControl::WriteBitmap(int type, int id, int attributes, const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open())
        return Fail(FileError, "Nie można odczytać pliku \"" + fileName + "\".");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!bytes.starts_with("BM"))
        return Fail(FileError, "Plik \"" + fileName + "\" nie jest mapą bitową BMP.");
    return Execute({"graphic",
                    {{"action", "set"},
                     {"type", std::to_string(type)},
                     {"id", std::to_string(id)},
                     {"attributes", std::to_string(attributes)}},
                    Velmocommons::StrConv_Base64Encode(bytes)});
}

bool TNovitusControl::DeleteBitmap(int type, int id)
{
    return Execute({"graphic", {{"action", "delete"}, {"type", std::to_string(type)}, {"id", std::to_string(id)}}, {}});
}

bool TNovitusControl::ReadPrinterInfo(TPrinterInfo& info, int infoType)
{
    std::string text;
    if (!Ask({"info", {{"action", "printer"}, {"type", std::to_string(infoType)}}, {}}, text))
        return false;
    const TAnswer answer(text);
    if (answer.Attribute("action") != "printer")
        return Fail(LinkError, "Drukarka nie podała informacji o sobie.");
    TPrinterInfo read;
    read.LastError = IntegerOf(answer.Attribute("lasterror"));
    read.PrinterIsFiscal = answer.Attribute("isfiscal") == "yes";
    read.ReceiptIsOpen = answer.Attribute("transaction") == "yes";
    read.LastReceiptOK = answer.Attribute("lastreceiptok") == "yes";
    read.RAMResetCount = IntegerOf(answer.Attribute("ramresets"));
    read.LastRecordDate = DateTimeOf(answer.Attribute("lastreceiptdate"));
    read.ReceiptCount = IntegerOf(answer.Attribute("receiptcount"));
    read.UniqueID = answer.Attribute("uniqueid");
    for (const Velmocommons::XmlElement& child : answer.Element.ChildElements()) {
        const std::string name = Velmocommons::GetXmlElementName(child);
        const std::string content = Velmocommons::GetXmlContentText(child, 0);
        const auto attribute = [&child](std::string_view of) {
            return Velmocommons::GetXmlAttributeText(child.Attribute(of), false);
        };
        if (name == "ptu")
            read.TaxRates.push_back({attribute("name"), RateOf(content)});
        else if (name == "total")
            read.Totals.push_back({attribute("name"), CurrencyOf(content), attribute("currency")});
        else if (name == "general" && infoType == ExtendedInfo)
            read.General = MembersOf(child, GeneralInfoNames);
        else if (name == "fiscalmemory" && infoType == ExtendedInfo)
            read.FiscalMemory = MembersOf(child, FiscalMemoryInfoNames);
    }
    info = std::move(read);
    return true;
}

} // namespace Clientfiscal
