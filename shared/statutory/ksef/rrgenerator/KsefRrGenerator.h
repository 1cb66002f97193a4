#pragma once

// Turns one VAT RR invoice of the data model into a new FA_RR(1) document, the structure KSeF keeps
// for them, as the FA(3) generator turns a sale into FA(3). The farmer (the invoice's seller,
// whichever party prints it) is the supplier Podmiot1, the buyer who purchases and issues it the
// purchaser Podmiot2; then the dates and number, the values with the flat-rate refund and the total
// also in words, the rows, the promotion-fund contribution and the charges and deductions as the
// settlement, and the payment with the farmer's and the buyer's accounts. The generator only reads
// the invoice. Values that the binding refuses never stop it: each becomes one Polish message naming
// its element's path and is left out, as in FA(3); an account past the schema's three per party is
// not written and gives a message of its own. The document is the caller's from the first step of
// Generate, also when an exception of the data model or the framework ends it. The creation time
// comes from the injected clock, the codes and currency names from the injected source. One
// invoice per Generate; GUI thread only.

#include "shared/statutory/ksef/generator/KsefCodeSource.h"
#include "shared/statutory/ksef/generator/KsefGeneratorSettings.h"
#include "shared/statutory/ksef/generator/KsefRefusedValues.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KsefFaRr_v1_1 {
class TKsefFaRr;
class TKsefFaRr_Faktura;
} // namespace KsefFaRr_v1_1

namespace Gxdataspace {
class TRRInvoice;
}

namespace KsefGenerator {

class TKsefRrGenerator
{
public:
    using TClock = std::function<Velmocommons::TDateTime()>;

    // codes must outlive the generator; a null clock reads the local time.
    TKsefRrGenerator(const TKsefCodeSource& codes, TKsefGeneratorSettings settings, TClock clock = {});
    TKsefRrGenerator(const TKsefRrGenerator&) = delete;
    TKsefRrGenerator& operator=(const TKsefRrGenerator&) = delete;

    // Makes a new document, stores it into document at once, then fills it from Invoice.
    void Generate(std::unique_ptr<KsefFaRr_v1_1::TKsefFaRr>& document);

    // Set by the caller before Generate; not owned.
    const Gxdataspace::TRRInvoice* Invoice = nullptr;
    // Valid until the generator is destroyed or Generate runs again.
    std::vector<std::string> Messages;

    // A row whose product names no class or quality, which the Act asks for on every row.
    static std::string MissingQualityMessage(const std::string& product, const std::string& path);

private:
    void FillHeader(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillParties(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillInvoiceData(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillRows(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillSettlement(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillPayment(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);

    TKsefRefusedValues m_refused;
    const TKsefCodeSource& m_codes;
    const TKsefGeneratorSettings m_settings;
    TClock m_clock;
};

} // namespace KsefGenerator
