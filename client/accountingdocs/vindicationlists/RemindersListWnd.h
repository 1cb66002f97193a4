#pragma once

#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Velmocommons {
class TPrintRemindersWnd;
} // namespace Velmocommons

// The saved payment reminders and demands of one period of issue, all or of one kind, with their
// recipient, the delayed amount, the interest and the total; filters of the recipient and the VAT
// ID (its letters and digits). New reminders and demands and clones open in the reminder window,
// the list refreshed and the new document selected; the documents themselves printed by their
// kinds' templates, the selected ones or, as the print-range window says, all shown, a document
// with missing data skipped and told once. GUI thread only; the server's errors propagate to the
// command that ran.
namespace Clientaccountingdocs {

class TReminderTypeFrameEx;
class TVindicationDocumentsPrinter;

class TRemindersListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the reminder window, kept by the caller; settings: the caller's.
    TRemindersListWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                      Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TRemindersListWnd() override;

    // Makes, edits and saves a new document of the kind (14, 15); its id, 0 when nothing was
    // saved. Null: the new commands are disabled.
    std::function<std::uint32_t(std::uint32_t kind)> NewReminder;
    // Edits and saves a copy of the document of the id; the copy's id, 0 when nothing was saved.
    // Null: Clone is disabled.
    std::function<std::uint32_t(std::uint32_t id)> CloneReminder;

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }
    TReminderTypeFrameEx& KindFrame() const { return *FKindFrame; }
    void PrepareQuery() override;
    void OnShellLoaded() override;
    void UpdateActions() override;
    // Prints the documents of the selected rows, or after the print-range window those it names;
    // how many went to the printer.
    int PrintDocuments();
    int PrintDocumentsWithSettings();

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    QWidget* MakeKindChoice(QWidget& panel);
    QWidget* MakePeriodFilter(QWidget& panel);
    void SetQueryParameters();
    void Requery();
    void ShowCaption();
    void ShowSaved(std::uint32_t id);

    Clientsettings::TMySettings& FSettings;
    TReminderTypeFrameEx* FKindFrame = nullptr;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    std::unique_ptr<TVindicationDocumentsPrinter> FPrinter;
    Velmocommons::TPrintRemindersWnd* FPrintRange = nullptr;
    QMenu* FPrintMenu = nullptr;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
