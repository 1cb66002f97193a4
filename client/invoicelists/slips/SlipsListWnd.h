#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;

namespace Velmocommons {
class TPrintPaymentDocsWnd;
} // namespace Velmocommons

namespace Gxdataspace {
class TPaymentDocument;
} // namespace Gxdataspace

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The saved payment documents: KP and KW cash slips and remittance forms, one kind or all of them
// (the kind choice, starting on KP) for one period of issue, with filters of the customer and the
// title, a search of the loaded rows and sums of the amounts when the selected rows share one
// currency (in the print, HTML and PDF reports too, on request). New documents of each kind, open
// (Enter) in the window of the row's kind, clone, open the parent invoice, print the selected
// documents or, through the print-range window, the shown or the selected ones, delete: in "All" a KP and a remittance form with the same id are told apart by their
// type, never by the id alone.
// The windows it opens are the owner's, set before the first use. GUI thread only; the server's
// errors propagate to the command that ran.
namespace Clientinvoicelists {

class TSlipsDocumentsPrinter;

class TSlipsListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    TSlipsListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                  QWidget* parent = nullptr);
    ~TSlipsListWnd() override;

    // The edit window of a kind (11, 12, 13); null when that kind has none yet.
    std::function<Velmocommons::TObjectEditor*(std::uint32_t kind)> EditorOfKind;
    // Makes, edits and saves a new document of the kind (written back as it was saved); the new
    // id, 0 when nothing was saved. Null: the new-document commands are disabled.
    std::function<std::uint32_t(std::uint32_t& kind)> NewDocument;
    // Opens the document that the parent link names, over the list. Null: the command is disabled.
    std::function<void(std::uint32_t parentLink, QWidget& caller)> OpenParent;
    // Edits and saves a new document made as a copy; the new id, 0 when nothing was saved. Null:
    // Clone is disabled.
    std::function<std::uint32_t(Gxdataspace::TPaymentDocument& copy)> EditCopy;

    // 0 for all kinds.
    std::uint32_t ShownKind() const;
    void SetShownKind(std::uint32_t kind);
    QComboBox& KindChoice() const { return *FKindChoice; }

    void OnShellLoaded() override;
    void UpdateActions() override;
    void DeleteSelected() override;
    // True while the selected documents print: no view switch, no close.
    bool Busy() const override;
    // Refreshes the list and selects the document of that kind and id.
    void ShowNewDocument(std::uint32_t kind, std::uint32_t id);

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    void PrepareView() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
    std::string_view CaptionKey() const override;
    std::optional<Listcontrols::TPeriodType> StartPeriodType() const override;

private:
    QWidget* MakeKindChoice(QWidget& panel);
    // The view of the kind chosen over the period's days.
    TInvoiceListViewPlan SlipsPlan(const std::string& from, const std::string& to) const;
    void KindChanged();
    void SelectionChanged();
    void NewOfKind(std::uint32_t kind);
    void OpenSelectedParent();
    bool CanSumSelection() const;
    void AddPrintDocumentsMenu();
    // The selected rows' documents, each printed at once.
    void PrintDocuments();
    // The documents of the range the print-range window gives, remittance forms on prepared forms
    // as it says.
    void PrintDocumentsWithSettings();
    // A copy of the selected document, unlinked, edited as a new one.
    void CloneSelected();

    Companysettings::TMySettings& FSettings;
    QComboBox* FKindChoice = nullptr;
    std::unique_ptr<TSlipsDocumentsPrinter> FPrinter;
    Velmocommons::TPrintPaymentDocsWnd* FPrintRange;
};

} // namespace Clientinvoicelists
