/*
 * Makes each KSeF window when it is first wanted, gathers what it shows and opens it over the
 * caller's window. The status and UPO windows receive a callback that runs their KSeF operation
 * through the session when the user asks for it. For the structure, the page and the XML file the
 * document is obtained first, under a wait cursor that ends before any window opens. These three
 * share the one errors window that Errors makes.
 */
#include "client/ksef/windows/invoice/KsefInvoiceWindows.h"

#include "client/framework/windows/WaitCursor.h"
#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefInvoiceViews.h"
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceStatusWnd.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceUpoWnd.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceVisualizerHtmlWnd.h"
#include "client/ksef/windows/Ksef2InvoicePresendPreviewWnd.h"
#include "client/ksef/windows/KsefGuiCore.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/KsefXmlConfirmWnd.h"
#include "client/ksef/windows/KsefSession.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace Ksefwindows {

// Keeps a reference only, so the session must outlive this object and the callbacks it hands out.
TKsefInvoiceWindows::TKsefInvoiceWindows(TKsefSession& session) : FSession(session) {}

// Needs the window classes complete, hence its place here. Members go in reverse order of
// declaration: FErrors is declared first and so outlives the visualizer and the structure window,
// which were given a reference to it.
TKsefInvoiceWindows::~TKsefInvoiceWindows() = default;

void TKsefInvoiceWindows::ShowStatus(Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FStatus == nullptr) {
        // The window is kept for later invoices, so the callback takes the invoice as a parameter;
        // capturing the one from this call would tie it to the first invoice shown.
        FStatus = std::make_unique<TKsef2InvoiceStatusWnd>(
            FSession.Context().Store, [this](Gxdataspace::TBasicInvoice& checked, QWidget& over) {
                // The operation holds the invoice by reference, so it has to be finished when
                // RunFor returns.
                FSession.RunFor(&over, [&checked](Ksef2operations::TKsefOperationContext& context) {
                    return Ksef2operations::CheckKsef2InvoiceStatus(context, checked);
                });
            });
    }
    FStatus->Show(&window, invoice);
}

void TKsefInvoiceWindows::ShowUpo(Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FUpo == nullptr) {
        FUpo = std::make_unique<TKsef2InvoiceUpoWnd>([this](Gxdataspace::TBasicInvoice& fetched, QWidget& over) {
            // The result goes back to the window, which reads its labels again only on true.
            return FSession.RunFor(&over, [&fetched](Ksef2operations::TKsefOperationContext& context) {
                return Ksef2operations::RetrieveKsef2InvoiceUpo(context, fetched);
            });
        });
    }
    FUpo->Show(&window, invoice);
}

// The way to reach FErrors: it makes the window if need be, so the reference is valid whichever
// view comes first.
TKsefInvoiceErrorsWnd& TKsefInvoiceWindows::Errors()
{
    if (FErrors == nullptr) {
        FErrors = std::make_unique<TKsefInvoiceErrorsWnd>();
    }
    return *FErrors;
}

void TKsefInvoiceWindows::ShowStructure(const Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FStructure == nullptr) {
        FStructure = std::make_unique<TKsef2InvoicePresendPreviewWnd>(Errors());
    }
    // The lambda is called on the spot: its end restores the cursor before the modal window opens,
    // and the result can still be const.
    const Ksef2operations::TKsefGeneratedInvoice generated = [&] {
        const Velmocommons::TWaitCursor wait;
        return FSession.Documents().Generate(invoice);
    }();
    FStructure->ShowStructure(&window, generated.Xml, generated.Messages,
                              Ksef2operations::KeepsKsefDocument(invoice));
}

void TKsefInvoiceWindows::SaveXml(const Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FXmlConfirm == nullptr) {
        FXmlConfirm = std::make_unique<TKsefXmlConfirmWnd>();
    }
    const Ksef2operations::TKsefXmlToSave document = [&] {
        const Velmocommons::TWaitCursor wait;
        return Ksef2operations::KsefXmlToSave(FSession.Documents(), invoice);
    }();
    // Made for one call around the two kept windows. It is declared after document and so
    // destroyed before it, which keeps the pointer to the messages valid throughout.
    TKsefGuiCore core(Errors(), *FXmlConfirm);
    core.ParentForm = &window;
    // A sealed document goes out with its own proposed name and without messages; one that is not
    // sealed takes the checked way, with the generator's messages attached.
    if (document.Sealed) {
        core.ConfirmAndSaveXml(document.Xml, true, document.ProposedFileName);
        return;
    }
    core.Errors = &document.Messages;
    core.SaveXmlChecked(document.Xml, false, {});
}

void TKsefInvoiceWindows::ShowVisualization(const Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FVisualizer == nullptr) {
        FVisualizer = std::make_unique<TKsef2InvoiceVisualizerHtmlWnd>(Errors());
    }
    // Declared outside the block below because Show still uses them when the wait cursor is gone:
    // the page's lines and the messages are passed by reference.
    std::vector<std::string> page;
    Ksef2operations::TKsefGeneratedInvoice generated;
    // The page's QR picture lives as long as the visualizer: until the window closed.
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    {
        const Velmocommons::TWaitCursor wait;
        generated = FSession.Documents().Generate(invoice);
        // The page shows FA(3); the invoice window offers it for no other structure.
        visualizer.Document = dynamic_cast<KsefFa_v3_0::TKsefFa*>(generated.Document.get());
        // Also null when no document was generated, since a dynamic_cast of null gives null; then
        // no window opens. The pointer is borrowed from generated, which must outlive the
        // rendering.
        if (visualizer.Document == nullptr) {
            return;
        }
        // Number, link and country names have to be in place before Render, which fills the page
        // in one go.
        visualizer.KsefNumber = invoice.InvoiceData<"ksef_no">().GetValue();
        visualizer.VerificationLink = invoice.GetKsefInvoiceQrLink();
        visualizer.CountryNameFunction = &Ksef2operations::KsefCountryName;
        visualizer.Render(&page);
    }
    // The last argument becomes the window's sealed flag and so decides whether it warns.
    FVisualizer->Show(&window, page, generated.Messages, Ksef2operations::KeepsKsefDocument(invoice));
}

} // namespace Ksefwindows
