#pragma once

// One FA(3) e-invoice as one self-contained HTML page: the head with its stylesheet, a column of
// boxed sections and tables with Polish labels, the page end. The page is a list of whole UTF-8
// lines; the caller writes each followed by a line break. Every text of the document, of the
// fields and of the labels passes through StrForRender exactly once; markup literals never do.
//
// The caller makes one visualizer, sets Document (borrowed) and the other fields, calls Render and
// destroys it. The QR picture of the verification link lies in a private folder of its own until
// the visualizer is destroyed (or the caller takes it over by clearing DeleteQrImageFile). Errors of
// the tree, of a country-name service or of the picture propagate; Output then holds the lines
// written so far. No Qt; one thread at a time.

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Xsd {
class TXsdAtom;
class TXsdElement;
class TXsdElementsList;
class TXsdValue;
} // namespace Xsd

namespace KsefFa_v3_0 {
class TKsefFa;
class TKsefFa_FakturaFaWiersz;
class TKsefFa_FakturaFaZamowienieWiersz;
} // namespace KsefFa_v3_0

namespace Ksefvisualizer {

class TKsef2InvoiceVisualizer
{
public:
    // code in; text holds the code and may be replaced by the name to show.
    using TCountryNameHook =
        std::function<void(TKsef2InvoiceVisualizer& visualizer, const std::string& code, std::string& text)>;
    using TCountryNameFunction = void (*)(const std::string& code, std::string& text);

    // A set of child elements of one parent, borrowed from the document.
    using TXsdCollection = std::unordered_set<const Xsd::TXsdAtom*>;

    // Rows of the invoice that share a row number: the current (or only) row and the row before the
    // correction.
    struct TInvoiceRowInfo
    {
        const KsefFa_v3_0::TKsefFa_FakturaFaWiersz* Row = nullptr;
        const KsefFa_v3_0::TKsefFa_FakturaFaWiersz* RowBefore = nullptr;
        int RowNumber = 0;
    };
    struct TOrderRowInfo
    {
        const KsefFa_v3_0::TKsefFa_FakturaFaZamowienieWiersz* Row = nullptr;
        const KsefFa_v3_0::TKsefFa_FakturaFaZamowienieWiersz* RowBefore = nullptr;
        int RowNumber = 0;
    };

    TKsef2InvoiceVisualizer() = default;
    TKsef2InvoiceVisualizer(const TKsef2InvoiceVisualizer&) = delete;
    TKsef2InvoiceVisualizer& operator=(const TKsef2InvoiceVisualizer&) = delete;
    virtual ~TKsef2InvoiceVisualizer();

    // Clears the list, keeps it in Output and writes the whole page into it.
    virtual void Render(std::vector<std::string>* output);

    virtual void WritePageHead();
    virtual void WritePageEnd();
    virtual void WriteBody();

    // The picture of the verification link: a new file replacing any earlier one.
    virtual void CreateQrImageFile();
    // Deletes the picture and its folder; a failed deletion keeps the path and is silent.
    virtual void RemoveQrImageFile();

    virtual void WriteValueLine(const Xsd::TXsdElement& element, unsigned level);
    virtual void WriteKeyValue(const std::string& key, const std::string& value, unsigned level);
    virtual void WriteYesNo(const std::string& key, bool flag, unsigned level);
    // The element's children in schema order; the inclusion set applies to the first level only.
    virtual void WriteChildren(const Xsd::TXsdElement& element, unsigned level, const TXsdCollection* exclude,
                               const TXsdCollection* include);
    virtual void OpenRow();
    virtual void CloseRow();
    virtual void OpenLeftSection(const std::string& title);
    virtual void OpenWideLeftSection(const std::string& title);
    virtual void OpenRightSection(const std::string& title);
    virtual void CloseSection();
    virtual void WriteLeftElementSection(const Xsd::TXsdElement& element);
    virtual void WriteRightElementSection(const Xsd::TXsdElement& element);
    virtual void WriteElement(const Xsd::TXsdElement& element);

    virtual void WriteBankAccountTable(const Xsd::TXsdElementsList& accounts, const std::string& heading);

    virtual void WriteInvoiceHeader();
    virtual void WriteParties();
    virtual void WriteRowsTable();
    virtual void WriteAnnotations();
    virtual void WriteCorrection();
    virtual void WriteVatSummary();
    virtual void WriteAdditionalDescriptions();
    virtual void WriteBankAccounts();
    virtual void WriteChargesAndDeductions();
    virtual void WritePaymentTerms();
    virtual void WriteOrder();
    virtual void WriteAdvanceInvoices();
    virtual void WriteTransactionConditions();
    virtual void WriteFooter();
    virtual void WriteAttachments();

    KsefFa_v3_0::TKsefFa* Document = nullptr;
    std::vector<std::string>* Output = nullptr;
    std::string KsefNumber;
    std::string VerificationLink;
    std::string QrImagePath;
    bool DeleteQrImageFile = true;
    TCountryNameHook CountryNameHook;
    TCountryNameFunction CountryNameFunction = nullptr;

protected:
    void Append(std::string line) { Output->push_back(std::move(line)); }

private:
    // The key/value line of one value under a caption, classed and worded by its type.
    void WriteValueOf(const std::string& caption, const std::string& name, int typeCode, const Xsd::TXsdValue& value,
                      unsigned level);
    // The folder that holds the current picture; empty when there is none.
    std::filesystem::path m_qrFolder;
};

} // namespace Ksefvisualizer
