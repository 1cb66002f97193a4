#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"
#include "client/framework/editwindows/PdfMenuEntries.h"
#include "shared/printouts/templates/DocumentTemplate.h"

#include <memory>
#include <string>

class QPushButton;
class QToolButton;

namespace Gxdataspace {
class TBasicInvoice;
class TVindicationDocument;
} // namespace Gxdataspace

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Clientdictionaries {
class TCustomerFrame;
} // namespace Clientdictionaries


// The base of the editors of reminders, demands and interest notes: the subclass lays out its
// controls in Body(), sets the edited document and its records frame. While a print, preview or
// export asked for the data (the output mode, cleared by a close with OK), a data gap is refused
// with its warning; otherwise it is asked about. An invoice picked into the records must match the
// document's currency: the first sets it, another one joins only in it or recalculated into it,
// and a refused one is named. A mode-1 opening loads the document with its records. Print, Preview
// and PDF save the document first and lay it out on a sheet of at least A5 (nothing is saved or
// printed on a smaller one); a signed PDF and e-mail go the same way, the e-mail proposing the
// recipient's address and storing the one typed into the recipient. Closing with
// Cancel after a print answers OK, so that the caller refreshes its lists. Section
// VINDICATIONDOCUMENTBASEWND. Made once and kept; GUI thread only.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;
class TVindicationRecordsFrame;

class TVindicationDocumentBaseWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    TVindicationDocumentBaseWnd(std::string section, Clientcommons::TServerConnection& connection,
                                QWidget* parent = nullptr);

    // The template's text of the item; empty when the template has no such item.
    static std::string TemplateText(const Docoutput::TDocumentTemplate& layout, Docoutput::TDocItemType item);
    bool OutputMode() const { return FOutputMode; }
    void done(int result) override;
    void OnShellLoaded() override;
    // The company's settings the window was made with.
    virtual Clientsettings::TMySettings& Settings() const = 0;

    QPushButton* BPrint = nullptr;
    QPushButton* BPreview = nullptr;
    QPushButton* BPrinter = nullptr;
    QToolButton* BPDF = nullptr;

protected:
    // Not owned; set by the subclass when it shows a document.
    void SetDocument(Gxdataspace::TVindicationDocument* document) { FDocument = document; }
    Gxdataspace::TVindicationDocument* Document() const { return FDocument; }
    // The document's records frame: a pick first takes the typed controls and filters the pick by
    // the recipient's name, a picked invoice must match the currency and brings its recipient into
    // the recipient frame, and every change of the records shows the summary again. All outlive
    // the window.
    void BindRecordsFrame(TVindicationRecordsFrame& frame, Clientdictionaries::TCustomerFrame& recipient,
                          TOverdueInvoicesPickWnd& pick);
    void SetOutputMode(bool on) { FOutputMode = on; }

    // strict: the caller checks the gap; the prompt while saving, the warning while outputting.
    bool ConfirmGap(bool strict, const std::string& prompt, const std::string& warning);
    // An empty or valid tax id passes; another one is asked about.
    bool ConfirmNip(const std::string& nip, const std::string& prompt);
    // The checks of a save, in order: the date of issue with the server, the number (refused), the
    // recipient's, issuer's and records' gaps, an empty list and a doubtful VAT number, with the
    // texts of the window's section.
    bool ConfirmSaveChecks();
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
    // The text of the window's own section.
    std::string Text(const char* key) const;

    void AfterLoadObject() override;
    Gxdataspace::TBasicDocument* OutputDocument() const override;
    Clientsettings::TMySettings* OutputSettings() const override { return &Settings(); }

private:
    void BuildOutputButtons();
    // Runs an output on a sheet that fits, in the output mode; the printed flag ends set when it
    // was or the output set it, and comes back as it was when the output fails.
    void RunOutputStep(const std::function<void()>& step) override;

    std::unique_ptr<Velmocommons::TPdfMenuEntries> FPdfEntries;
    // Made at the first use, with its currency pick.
    class TVindicationAdvancedWnd* FAdvanced = nullptr;
    // Made at its first use.
    class TVindicationTextEditorWnd* FTextEditor = nullptr;
    Gxdataspace::TVindicationDocument* FDocument = nullptr;
    TVindicationRecordsFrame* FRecordsFrame = nullptr;
    bool FOutputMode = false;
};

} // namespace Clientaccountingdocs
