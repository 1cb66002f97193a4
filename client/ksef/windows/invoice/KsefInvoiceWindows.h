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
    // Its FA(3) document as a tree, and saved as a file: the bytes of its first KSeF operation once
    // there was one, else made from the current data.
    void ShowStructure(const Gxdataspace::TBasicInvoice& invoice, QWidget& window);
    void SaveXml(const Gxdataspace::TBasicInvoice& invoice, QWidget& window);

private:
    TKsefInvoiceErrorsWnd& Errors();

    TKsefSession& FSession;
    std::unique_ptr<TKsefInvoiceErrorsWnd> FErrors;
    std::unique_ptr<TKsef2InvoiceStatusWnd> FStatus;
    std::unique_ptr<TKsef2InvoiceUpoWnd> FUpo;
    std::unique_ptr<TKsef2InvoiceVisualizerHtmlWnd> FVisualizer;
    std::unique_ptr<TKsef2InvoicePresendPreviewWnd> FStructure;
};

} // namespace Ksefwindows
