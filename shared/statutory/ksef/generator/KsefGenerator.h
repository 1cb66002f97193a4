#pragma once

// Turns one sales document of the data model (any TBasicInvoice) into a new FA(3) document. The
// generator only reads the invoice. Values that the binding refuses never stop it: each becomes one
// Polish message naming the element's path ("Faktura::Fa::FaWiersz::FaWiersz::P_8B"), and the value
// is left out; an item past a repeated element's schema limit (31 down payments, 100 third parties,
// 101 corrected buyers) is not appended and gives a message of its own. A VAT RR invoice, which
// FA(3) has no kind for, is refused: one message and nothing filled. The document is the caller's
// from the first step of Generate, also when an exception of the data model or the framework ends
// it. The creation time comes from the injected clock and the codes of currencies and countries
// from the injected source. One invoice per Generate; GUI thread only.

#include "shared/statutory/ksef/generator/KsefCodeSource.h"
#include "shared/statutory/ksef/generator/KsefGeneratorSettings.h"
#include "shared/statutory/ksef/generator/KsefRefusedValues.h"

#include "shared/datamodel/documents/RateTotalsTable.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Xsd {
class TXsdAtom;
class TXsdValue;
} // namespace Xsd

namespace KsefFa_v3_0 {
class TKsefFa;
class TKsefFa_Faktura;
class TKsefFa_Adres;
class TKsefFa_Podmiot2;
} // namespace KsefFa_v3_0

namespace Gxdataspace {
class TBasicInvoice;
class TCrtInvoice;
class TCustomer;
class TProductQuantity;
class TThirdParty;
class TThirdPartiesList;
} // namespace Gxdataspace

namespace KsefGenerator {

struct TItemElements;
struct TRowSource;

class TKSeFGenerator
{
public:
    using TClock = std::function<Velmocommons::TDateTime()>;

    // codes must outlive the generator; a null clock reads the local time.
    TKSeFGenerator(const TKsefCodeSource& codes, TKsefGeneratorSettings settings, TClock clock = {});
    TKSeFGenerator(const TKSeFGenerator&) = delete;
    TKSeFGenerator& operator=(const TKSeFGenerator&) = delete;
    virtual ~TKSeFGenerator();

    // Makes a new document, stores it into document at once, then fills it from Invoice.
    virtual void Generate(std::unique_ptr<KsefFa_v3_0::TKsefFa>& document);

    // Ancestors of the node, nearest first, up to the root.
    virtual void CollectPath(const Xsd::TXsdAtom& node, std::vector<std::string>& names) const;
    // From the last (the root) to the first, each followed by "::".
    virtual std::string JoinPath(const std::vector<std::string>& names) const;
    // The full path of a node: its ancestors and its own name.
    std::string PathOf(const Xsd::TXsdAtom& node) const;
    virtual void CollectValueError(Xsd::TXsdValue& value, const std::string& text, bool& raise);

    virtual void AddThirdParty(const Gxdataspace::TThirdParty& party, KsefFa_v3_0::TKsefFa_Faktura& root);
    virtual void AddThirdParties(const Gxdataspace::TThirdPartiesList* parties,
                                 KsefFa_v3_0::TKsefFa_Faktura& root);
    virtual void FillBuyerIdentification(const Gxdataspace::TCustomer& customer,
                                         KsefFa_v3_0::TKsefFa_Podmiot2& data);

    virtual std::string VatRateCode(double rate) const;
    virtual std::string GtuCode(std::uint32_t groups) const;
    virtual std::string ProcedureCode(std::uint32_t procedure) const;
    virtual int PaymentFormKind(std::uint32_t mode) const;
    virtual std::string PaymentFormText(std::uint32_t mode) const;
    virtual bool IsMarginInvoice() const;
    virtual bool IsMarginCorrection(bool requireProcedure) const;
    virtual int QuantityDecimals(const Gxdataspace::TProductQuantity& quantity) const;
    virtual int PriceDecimals(Velmocommons::Currency price, unsigned resolution) const;
    virtual int AmountDecimals(double number) const;

    // Set by the caller before Generate; not owned.
    const Gxdataspace::TBasicInvoice* Invoice = nullptr;
    // Valid until the generator is destroyed or Generate runs again.
    std::vector<std::string> Messages;
    // The messages of what leaves the document invalid against the official schema, each naming
    // what to fill in and where; KSeF refuses a document with any.
    std::vector<std::string> Breaches;
    const Gxdataspace::TCrtInvoice* Correction = nullptr;
    bool IsRRCorrection = false;
    bool IsRecipientCorrection = false;
    bool NumbersMimicRender = true;

    // Polish texts of the messages that the generator adds itself.
    static std::string LimitMessage(const std::string& path, int limit);
    static std::string MissingExemptionBasisMessage(const std::string& path);
    static std::string RrInvoiceMessage();
    static std::string RrCorrectionMessage();

private:
    bool ForeignCurrencyWithPln() const;
    bool IsRRDocument() const;
    std::uint32_t DocumentType() const;
    bool SellerPrefixApplies() const;
    // The buyer's identifier of a buyer correction; empty otherwise.
    std::string PurchaserIdOf(const Gxdataspace::TCustomer& customer) const;
    // The address always (or only with a text and a country, or a GLN), the correspondence address
    // (when given) with a text and a country.
    void FillAddresses(KsefFa_v3_0::TKsefFa_Adres& address, KsefFa_v3_0::TKsefFa_Adres* correspondence,
                       const Gxdataspace::TCustomer& party, bool always);

    void FillHeader(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillParties(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillSeller(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillBuyer(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillAuthorizedParty(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillInvoiceData(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillDateOfSale(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillAmounts(KsefFa_v3_0::TKsefFa_Faktura& root);
    // The rows' rates decide some annotations.
    void FillAnnotations(KsefFa_v3_0::TKsefFa_Faktura& root, const std::vector<TRowSource>& rows);
    // False, filling nothing, unless the invoice supplies new means of transport within the EU.
    bool FillNewMeansOfTransport(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillFlagsAndDescriptions(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillCorrection(KsefFa_v3_0::TKsefFa_Faktura& root);
    // One more buyer of the corrected invoice (Podmiot2K), or a message when the schema's 101 are used.
    void AddCorrectedBuyer(KsefFa_v3_0::TKsefFa_Faktura& root, const Gxdataspace::TCustomer& buyer);
    void FillPartialAdvances(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillAdvanceInvoices(KsefFa_v3_0::TKsefFa_Faktura& root);
    // The rows to write, in the order of the document's records: read once per document, since
    // each one asks its record for names, prices and values.
    std::vector<TRowSource> RowSources() const;
    void FillRows(KsefFa_v3_0::TKsefFa_Faktura& root, const std::vector<TRowSource>& rows);
    // The elements a row and an order row share (name, codes, quantity, rate and markings).
    void FillItem(const TItemElements& elements, const TRowSource& source);
    // The invoice's totals by rate, read on first use in a Generate.
    const Gxdataspace::TRateTotalsTable& RateTotals();
    // Some rate of the correction changes its net or its VAT.
    bool CorrectionChangesBaseOrTax();
    void FillOrder(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillPaymentsMade(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillPaymentTerms(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillBankAccounts(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillSettlements(KsefFa_v3_0::TKsefFa_Faktura& root);
    void FillFooter(KsefFa_v3_0::TKsefFa_Faktura& root);

    // The values the binding refused during this Generate.
    TKsefRefusedValues m_refused;
    std::optional<Gxdataspace::TRateTotalsTable> m_rateTotals;
    const TKsefCodeSource& m_codes;
    const TKsefGeneratorSettings m_settings;
    TClock m_clock;
};

} // namespace KsefGenerator
