#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The saved payment reminders and demands of one period of issue (in the advanced view chosen in
// the side panel's tree), all or of one kind, with their recipient, the delayed amount, the
// interest and the total; filters of the recipient and the VAT ID (its letters and digits, also in
// the search). New reminders and demands and clones open in the reminder window,
// the list refreshed and the new document selected; the documents themselves printed by their
// kinds' templates, the selected ones or, as the print-range window says, all shown, a document
// with missing data skipped and told once. GUI thread only; the server's errors propagate to the
// command that ran.
namespace Clientaccountingdocs {

class TReminderTypeFrameEx;
class TVindicationListPrinting;

class TRemindersListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // editor: the reminder window, kept by the caller; settings: the caller's.
    TRemindersListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                      Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TRemindersListWnd() override;

    // Makes, edits and saves a new document of the kind (14, 15); its id, 0 when nothing was
    // saved. Null: the new commands are disabled.
    std::function<std::uint32_t(std::uint32_t kind)> NewReminder;
    // Edits and saves a copy of the document of the id; the copy's id, 0 when nothing was saved.
    // Null: Clone is disabled.
    std::function<std::uint32_t(std::uint32_t id)> CloneReminder;

    TReminderTypeFrameEx& KindFrame() const { return *FKindFrame; }
    void OnShellLoaded() override;
    void UpdateActions() override;
    // Prints the documents of the selected rows, or after the print-range window those it names;
    // how many went to the printer.
    int PrintDocuments();
    int PrintDocumentsWithSettings();

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    void PrepareView() override;
    // The kind's filter before the period.
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
    std::string_view CaptionKey() const override;

private:
    QWidget* MakeKindChoice(QWidget& panel);
    void ShowSaved(std::uint32_t id);

    Companysettings::TMySettings& FSettings;
    TReminderTypeFrameEx* FKindFrame = nullptr;
    std::unique_ptr<TVindicationListPrinting> FPrinting;
};

} // namespace Clientaccountingdocs
