#pragma once

#include "client/documents/editor/DocumentEditorBase.h"
#include "shared/printouts/templates/DocumentTemplate.h"
#include "shared/protocol/DocumentKinds.h"

#include <string>
#include <vector>

namespace Gxdataspace {
class TBasicInvoice;
class TVindicationDocument;
} // namespace Gxdataspace

namespace Clientdictionaries {
class TCustomerFrame;
} // namespace Clientdictionaries

// What the editors of reminders, demands and interest notes share on the document editor base: the
// records frame, whose picked invoices must match the document's currency (the first sets it,
// another one joins only in it or recalculated into it, and a refused one is named), the checks of a
// save (the notes' save checks over the records shown), the advanced options and the leading and
// summary texts. A mode-1 opening loads the document with its records. Outputs lay it out on a sheet
// of at least A5; the e-mail proposes the recipient's address and stores the one typed into the
// recipient. Section VINDICATIONDOCUMENTBASEWND for the texts both windows share. Made once and
// kept; GUI thread only.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;
class TVindicationRecordsFrame;

class TVindicationDocumentBaseWnd : public Clientdocuments::TDocumentEditorBase
{
    Q_OBJECT

public:
    // kind: the window's documents', whose paper it checks.
    TVindicationDocumentBaseWnd(std::string section, Protocol::TDocumentKind kind,
                                Clientcommons::TServerConnection& connection,
                                Companysettings::TMySettings& settings, QWidget* parent = nullptr);

    // The template's text of the item; empty when the template has no such item.
    static std::string TemplateText(const Docoutput::TDocumentTemplate& layout, Docoutput::TDocItemType item);

protected:
    Gxdataspace::TVindicationDocument* VindicationDocument() const;
    // The document's records frame: a pick first takes the typed controls and filters the pick by
    // the recipient's name, a picked invoice must match the currency and brings its recipient into
    // the recipient frame, and every change of the records shows the summary again. All outlive
    // the window.
    void BindRecordsFrame(TVindicationRecordsFrame& frame, Clientdictionaries::TCustomerFrame& recipient,
                          TOverdueInvoicesPickWnd& pick);
    // The number, the recipient's, issuer's and records' gaps, an empty list and a doubtful VAT number.
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    // The records frame's check before a record is made from the invoice.
    bool CheckSourceInvoiceCurrency(const Gxdataspace::TBasicInvoice& invoice);
    // The advanced options over the document; after OK a changed interest mode shows the records
    // again, in the mode of one rate a changed rate goes into every record.
    void ShowAdvancedOptions();
    // The leading and summary texts in the text editor of the section; Default brings the
    // template's, OK takes them into the document.
    void EditTexts(const char* editorSection);
    // The template whose texts Default brings.
    virtual const Docoutput::TDocumentTemplate& TextsTemplate() const = 0;
    virtual void UpdateSummary() = 0;
    virtual void SetRecordsRate(double rate) = 0;
    // A typed date of issue counts the delays and the interest again.
    void IssueDateChanged() override;

private:
    // Made at the first use, with its currency pick.
    class TVindicationAdvancedWnd* FAdvanced = nullptr;
    // Made at its first use.
    class TVindicationTextEditorWnd* FTextEditor = nullptr;
    TVindicationRecordsFrame* FRecordsFrame = nullptr;
};

} // namespace Clientaccountingdocs
