#pragma once

#include "client/printouts/invoice/InvoiceLikeScript.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TCustomer;
class TOrder;
} // namespace Gxdataspace

// The layout script of orders, printed as an estimate (1), an offer (2), an order (3) or a
// specification (4, the production order): the template's blocks with captions by the order's type,
// the priced items with the VAT summary of invoices or, for a specification, a plain quantity table,
// and under them the completion date, the payment and ownership terms (offers and orders), the
// reverse-charge notice and the remarks (the production remarks of a specification). A second
// printing language repeats the page after a page break. Texts come from section "ORDER" of the
// document language shells; Make returns to the interface language on every way out.
//
// The caller sets the order, the kind and the template, calls Make once and frees the script; it
// owns neither the order nor the template. GUI thread; errors of the data model propagate.
namespace Docoutput {

enum class TOrderPrintoutKind : int { Estimate = 1, Offer = 2, Order = 3, Specification = 4 };

struct TOrderPrintOptions
{
    int GuiLanguage = -1;             // the interface language Make returns to
    bool PaymentTimingAsDate = false; // the payment term as its date
};

class TOrderScript : public TInvoiceLikeScript
{
public:
    TOrderScript(const TSheetSizeSource& sheets, TOrderPrintOptions options);

    void SetDocument(const Gxdataspace::TOrder& order) { FOrder = &order; }
    void SetKind(TOrderPrintoutKind kind) { FKind = kind; }
    void SetTemplate(const TDocumentTemplate& layout) { FOrderTemplate = &layout; }

    void Make(std::vector<std::string>& output) override;
    std::string GetTitle(int documentType) const override;
    std::string GenerateDocHeader() override;
    std::string GenerateIssuer() override;
    std::string GenerateDateAndPlace() override;
    std::string GenerateRecipient() override;
    std::string GenerateForeText() override { return {}; }
    std::string GenerateAfterText() override { return {}; }
    bool IsCellPrintable(int column, int row) const override;
    bool IsItemPrintable(TDocItemType type) const override;
    std::string GenerateIssuerSignature() override;
    std::string GenerateRecipientSignature() override;
    void GenerateCurrencyParagraph() override;
    unsigned GetCalculationMode() const override;
    unsigned GetDiscountType() const override;

    virtual void GeneratePage();
    virtual void GenerateItemsSection();

private:
    // A key of the section with an argument, not escaped.
    std::string OrderText(const char* key, const std::string& argument = {}) const;
    void AppendParagraph(const std::string& text);
    void GenerateQuantityTable();
    void GenerateTerms();
    TPartyBlockContext RoleContext(const Gxdataspace::TCustomer& party, int role) const;
    const char* TypeKey(const char* service, const char* manufacturing, const char* commerce) const;
    std::string SignatureTable(TDocItemType block, const std::string& declaration, const char* captionKey) const;

    TOrderPrintOptions FOptions;
    const Gxdataspace::TOrder* FOrder = nullptr;
    const TDocumentTemplate* FOrderTemplate = nullptr;
    TOrderPrintoutKind FKind = TOrderPrintoutKind::Order;
    int FActiveLanguage = 0;
};

} // namespace Docoutput
