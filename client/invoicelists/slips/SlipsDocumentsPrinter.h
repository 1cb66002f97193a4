#pragma once

#include "client/objectwindows/lists/ListDocumentsPrinter.h"

#include <memory>

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentDocument;
} // namespace Gxdataspace

// The saved payment documents of the slips list printed one by one, each at once on the current
// printer: a KP or KW as its window lays it out, a remittance form on plain paper or on prepared
// forms. A document attached to an invoice is printed with what it takes from the invoice as the
// invoice is now; one that misses data (a KP without a number) is skipped, and the run ends with
// one warning for all such. GUI thread only; server errors propagate.
namespace Clientinvoicelists {

class TSlipsDocumentsPrinter final : public Velmocommons::TListDocumentsPrinter
{
public:
    // settings: the company's, kept for the printer's life.
    TSlipsDocumentsPrinter(Velmocommons::TObjectListWindow& list, Clientcommons::TServerConnection& connection,
                           Companysettings::TMySettings& settings);
    ~TSlipsDocumentsPrinter() override;

    // All shown rows or the selected ones; printOnForm: remittance forms on prepared forms.
    void Print(bool selectedOnly, bool printOnForm);

protected:
    std::unique_ptr<Datacore::TBasicDataObject> CreateObjectForRecord(const Datacore::TSelectRecord& record) override;
    bool AcceptDocument(Datacore::TBasicDataObject& object, std::string& status) override;
    void BuildDocumentPrintout(Datacore::TBasicDataObject& object, std::vector<std::string>& markup) override;

private:
    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FSettings;
    bool FPrintOnForm = false;
    bool FIncomplete = false;
    // The invoice of the document at hand and the document's copy in it, when it has one.
    std::unique_ptr<Gxdataspace::TBasicInvoice> FParent;
    const Gxdataspace::TPaymentDocument* FPrinted = nullptr;
};

} // namespace Clientinvoicelists
