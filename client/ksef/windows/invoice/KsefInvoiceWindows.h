#pragma once

#include "client/ksef/operations/KsefInvoiceStore.h"

#include <memory>

class QWidget;

namespace Gxdataspace {
class TBasicInvoice;
}

// The invoice window's KSeF views over the program's KSeF session: the status window, the UPO
// window, the visualisation, the structure and the XML file, each window made at its first use and kept; their KSeF calls run through
// the session, so under the progress window with its questions over the view. GUI thread only.
namespace Ksefwindows {

class TKsef2InvoicePresendPreviewWnd;
class TKsef2InvoiceStatusWnd;
class TKsef2InvoiceUpoWnd;
class TKsef2InvoiceVisualizerHtmlWnd;
class TKsefInvoiceErrorsWnd;
class TKsefXmlConfirmWnd;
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
    // Its FA(3) document made from the current data as a tree, with a warning once the invoice
    // went through a KSeF operation.
    void ShowStructure(const Gxdataspace::TBasicInvoice& invoice, QWidget& window);
    // Its XML shown, then saved as a file: made now and checked, or once there was a KSeF
    // operation the bytes of the first one.
    void SaveXml(const Gxdataspace::TBasicInvoice& invoice, QWidget& window);

private:
    TKsefInvoiceErrorsWnd& Errors();

    TKsefSession& FSession;
    std::unique_ptr<TKsefInvoiceErrorsWnd> FErrors;
    std::unique_ptr<TKsefXmlConfirmWnd> FXmlConfirm;
    std::unique_ptr<TKsef2InvoiceStatusWnd> FStatus;
    std::unique_ptr<TKsef2InvoiceUpoWnd> FUpo;
    std::unique_ptr<TKsef2InvoiceVisualizerHtmlWnd> FVisualizer;
    std::unique_ptr<TKsef2InvoicePresendPreviewWnd> FStructure;
};

} // namespace Ksefwindows
