#include "client/ksef/windows/invoice/KsefInvoiceWindows.h"

#include "client/framework/windows/WaitCursor.h"
#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefInvoiceViews.h"
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceStatusWnd.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceUpoWnd.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceVisualizerHtmlWnd.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/KsefSession.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace Ksefwindows {

TKsefInvoiceWindows::TKsefInvoiceWindows(TKsefSession& session) : FSession(session) {}

TKsefInvoiceWindows::~TKsefInvoiceWindows() = default;

void TKsefInvoiceWindows::ShowStatus(Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FStatus == nullptr) {
        FStatus = std::make_unique<TKsef2InvoiceStatusWnd>(
            FStore, [this](Gxdataspace::TBasicInvoice& checked, QWidget& over) {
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
            return FSession.RunFor(&over, [&fetched](Ksef2operations::TKsefOperationContext& context) {
                return Ksef2operations::RetrieveKsef2InvoiceUpo(context, fetched);
            });
        });
    }
    FUpo->Show(&window, invoice);
}

void TKsefInvoiceWindows::ShowVisualization(const Gxdataspace::TBasicInvoice& invoice, QWidget& window)
{
    if (FErrors == nullptr) {
        FErrors = std::make_unique<TKsefInvoiceErrorsWnd>();
    }
    if (FVisualizer == nullptr) {
        FVisualizer = std::make_unique<TKsef2InvoiceVisualizerHtmlWnd>(*FErrors);
    }
    std::vector<std::string> page;
    Ksef2operations::TKsefGeneratedInvoice generated;
    // The page's QR picture lives as long as the visualizer: until the window closed.
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    {
        const Velmocommons::TWaitCursor wait;
        generated = FSession.Documents().Generate(invoice);
        visualizer.Document = generated.Document.get();
        visualizer.KsefNumber = invoice.InvoiceData<"ksef_no">().GetValue();
        visualizer.VerificationLink = invoice.GetKsefInvoiceQrLink();
        visualizer.CountryNameFunction = &Ksef2operations::KsefCountryName;
        visualizer.Render(&page);
    }
    FVisualizer->Show(&window, page, generated.Messages, Ksef2operations::IsKsefSealed(invoice));
}

} // namespace Ksefwindows
