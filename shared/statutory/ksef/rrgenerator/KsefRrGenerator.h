#pragma once

// Turns one VAT RR invoice of the data model, or a correction of one, into a new FA_RR(1) document,
// the structure KSeF keeps for them, as the FA(3) generator turns a sale into FA(3). The farmer (the
// invoice's seller, whichever party prints it; a correction's recipient) is the supplier Podmiot1,
// the buyer who purchases and issues it the purchaser Podmiot2; then the dates and number, the
// values with the flat-rate refund and the total also in words, the rows, the promotion-fund
// contribution and the charges and deductions as the settlement, and the payment with the farmer's
// and the buyer's accounts. A correction (KOR_VAT_RR) gives its differences as the values, names
// the corrected invoice, the parties as they stood when it corrects them, and each changed row
// before (StanPrzed) and after, as FA(3) does. The generator only reads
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
class TBasicInvoice;
class TCrtInvoice;
class TCustomer;
class TRRInvoice;
} // namespace Gxdataspace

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

    // Set by the caller before Generate; not owned: a VAT RR invoice or a correction of one.
    const Gxdataspace::TBasicInvoice* Invoice = nullptr;
    // Valid until the generator is destroyed or Generate runs again.
    std::vector<std::string> Messages;
    // The messages of what leaves the document invalid against the official schema, each naming
    // what to fill in and where; KSeF refuses a document with any.
    std::vector<std::string> Breaches;

    // A row whose product names no class or quality, which the Act asks for on every row.
    static std::string MissingQualityMessage(const std::string& product, const std::string& path);
    // Neither a VAT RR invoice nor a correction of one.
    static std::string NotRrMessage();

private:
    void FillHeader(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillParties(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillInvoiceData(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillCorrection(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillRows(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillCorrectionRows(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    const Gxdataspace::TCustomer* Farmer() const;
    const Gxdataspace::TCustomer* Buyer() const;
    void FillSettlement(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);
    void FillPayment(KsefFaRr_v1_1::TKsefFaRr_Faktura& root);

    // Exactly one is set while Generate runs.
    const Gxdataspace::TRRInvoice* m_rr = nullptr;
    const Gxdataspace::TCrtInvoice* m_correction = nullptr;
    TKsefRefusedValues m_refused;
    const TKsefCodeSource& m_codes;
    const TKsefGeneratorSettings m_settings;
    TClock m_clock;
};

} // namespace KsefGenerator
