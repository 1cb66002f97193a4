#pragma once

#include "client/ksef/operations/KsefInvoiceStore.h"

#include <memory>

class QWidget;

namespace Gxdataspace {
class TBasicInvoice;
}

// The invoice window's KSeF views over the program's KSeF session: the status window, the UPO
// window and the visualisation, each made at its first use and kept; their KSeF calls run through
// the session, so under the progress window with its questions over the view. GUI thread only.
namespace Ksefwindows {

class TKsef2InvoiceStatusWnd;
class TKsef2InvoiceUpoWnd;
class TKsef2InvoiceVisualizerHtmlWnd;
class TKsefInvoiceErrorsWnd;
class TKsefSession;

class TKsefInvoiceWindows
{
public:
    explicit TKsefInvoiceWindows(TKsefSession& session);
    ~TKsefInvoiceWindows();

    void ShowStatus(Gxdataspace::TBasicInvoice& invoice, QWidget& window);
    void ShowUpo(Gxdataspace::TBasicInvoice& invoice, QWidget& window);
    // The invoice's current data as its FA(3) page.
    void ShowVisualization(const Gxdataspace::TBasicInvoice& invoice, QWidget& window);

private:
    TKsefSession& FSession;
    Ksef2operations::TServerInvoiceStore FStore;
    std::unique_ptr<TKsefInvoiceErrorsWnd> FErrors;
    std::unique_ptr<TKsef2InvoiceStatusWnd> FStatus;
    std::unique_ptr<TKsef2InvoiceUpoWnd> FUpo;
    std::unique_ptr<TKsef2InvoiceVisualizerHtmlWnd> FVisualizer;
};

} // namespace Ksefwindows
