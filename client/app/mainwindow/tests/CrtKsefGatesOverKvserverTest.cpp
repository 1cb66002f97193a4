// The KSeF commands of a stored correction invoice over a real kvserver, its window opened from the
// invoices list that the window registry shows: a correction of the old layout (imported ones) is
// refused by each command that builds or sends its KSeF invoice, with the message that says why,
// while the status and UPO commands go on; a correction of the current layout passes every gate.
// The corrections are duplicates, so that a command past its gate that would change the KSeF state
// stops at the duplicate's refusal; the KSeF side is a recording stand-in.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/corrections/CrtInvoiceWnd.h"
#include "client/sales/editor/KsefInvoiceCommands.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefStatusSeed.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Clientsales::TKsefCommand;

constexpr const char* LegacyRefusal = "To faktura korygująca starego typu, niezgodna z KSeF. Struktury KSeF można "
                                      "tworzyć dla nowo wystawianych faktur korygujących.";
constexpr const char* DuplicateRefusalKey = "ErrorOperationOnDuplicate";

class TRecordingKsefCommands : public Clientsales::TKsefInvoiceCommands
{
public:
    bool Offers(TKsefCommand) const override { return true; }
    bool Run(TKsefCommand command, Gxdataspace::TBasicInvoice&, QWidget&) override
    {
        ran.push_back(command);
        return false;
    }
    std::vector<TKsefCommand> ran;
};

// What a command does with the correction: refused at its gate, run, or stopped past its gate by
// the duplicate's refusal.
enum class TOutcome { LegacyRefused, Ran, DuplicateRefused };

struct TGateCase
{
    const char* action;
    TKsefCommand command;
    TOutcome legacy;
    TOutcome current;
};

constexpr TGateCase Cases[] = {
    {"popKsefInvoiceVisualization", TKsefCommand::Visualization, TOutcome::LegacyRefused, TOutcome::Ran},
    {"popKsefInvoicePreview", TKsefCommand::Structure, TOutcome::LegacyRefused, TOutcome::Ran},
    {"popSaveKsefInvoice", TKsefCommand::SaveXml, TOutcome::LegacyRefused, TOutcome::Ran},
    {"popSendKsefInvoice", TKsefCommand::Send, TOutcome::LegacyRefused, TOutcome::DuplicateRefused},
    {"popMakeOfflineKsefInvoice", TKsefCommand::Offline, TOutcome::LegacyRefused, TOutcome::DuplicateRefused},
    {"popKsefInvoiceTechnicalCorrection", TKsefCommand::TechnicalCorrection, TOutcome::LegacyRefused,
     TOutcome::DuplicateRefused},
    {"popKsefInvoiceStatus", TKsefCommand::Status, TOutcome::Ran, TOutcome::Ran},
    {"popRetrieveKsefInvoiceUpo", TKsefCommand::RetrieveUpo, TOutcome::DuplicateRefused, TOutcome::DuplicateRefused},
    {"popShowKsefInvoiceUpo", TKsefCommand::ShowUpo, TOutcome::Ran, TOutcome::Ran},
};

class CrtKsefGates : public MainWindowOverKvserver::TMainWindowOverKvserver
{
protected:
    static std::uint32_t SaveCorrection(bool legacyLayout)
    {
        const auto fill = [legacyLayout](Gxdataspace::TCrtInvoice& correction, bool duplicate) {
            correction.Header<"serial_no">().SetValue(legacyLayout ? "KOR/1/2026" : "KOR/2/2026");
            correction.Header<"document_type">().SetValue(Gxdataspace::TCrtInvoice::Kind);
            correction.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
            correction.Header<"duplicate">().SetValue(duplicate);
            correction.Corrected<"ci_type">().SetValue(Protocol::Code(Protocol::TDocumentKind::Vat));
            correction.Corrected<"ci_serial_no">().SetValue("FV/1/2026");
            correction.CrtData<"legacy_layout">().SetValue(legacyLayout);
        };
        // A duplicate is made of a stored document. Sent once: the status and UPO commands are enabled.
        Gxdataspace::TCrtInvoice original;
        fill(original, false);
        ClientTest::SaveWithKsefStatus(original, Protocol::TKsefStatus::Accepted);
        Gxdataspace::TCrtInvoice duplicate;
        fill(duplicate, true);
        return ClientTest::SaveWithKsefStatus(duplicate, Protocol::TKsefStatus::Accepted);
    }
};

TEST_F(CrtKsefGates, AnOldLayoutCorrectionIsRefusedByEveryCommandThatBuildsItsKsefInvoice)
{
    const std::string duplicateRefusal = Velmocommons::GTL_LngStr("KSEF2COMMONS", DuplicateRefusalKey);
    for (const bool legacyLayout : {true, false}) {
        SCOPED_TRACE(legacyLayout ? "old layout" : "current layout");
        const std::uint32_t id = SaveCorrection(legacyLayout);
        ASSERT_GT(id, 0u);
        mainWindow.Registry().Open("InvoicesListWnd");
        auto* list = dynamic_cast<Clientinvoicelists::TInvoicesListWnd*>(mainWindow.Registry().Shown("InvoicesListWnd"));
        ASSERT_NE(list, nullptr);
        list->SetViewKind(Gxdataspace::TCrtInvoice::Kind);
        list->Frame().SelectByKey(id);
        ASSERT_EQ(list->Frame().GetSelectedCount(), 1);
        TRecordingKsefCommands ksef;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto* window = dynamic_cast<Clientsales::TCrtInvoiceWnd*>(&modal);
            if (window == nullptr) {
                ADD_FAILURE() << "not the correction window: " << modal.metaObject()->className();
                modal.close();
                return;
            }
            Clientsales::TKsefInvoiceCommands* program = window->KsefCommands;
            window->KsefCommands = &ksef;
            for (const TGateCase& c : Cases) {
                SCOPED_TRACE(c.action);
                const TOutcome expected = legacyLayout ? c.legacy : c.current;
                QString shown;
                if (expected != TOutcome::Ran)
                    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, shown)});
                ksef.ran.clear();
                GuiTest::Child<QAction>(modal, c.action).trigger();
                EXPECT_TRUE(GuiTest::AllModalsAnswered());
                EXPECT_EQ(ksef.ran, expected == TOutcome::Ran ? std::vector<TKsefCommand>{c.command}
                                                               : std::vector<TKsefCommand>{});
                if (expected == TOutcome::LegacyRefused) {
                    EXPECT_EQ(shown.toStdString(), LegacyRefusal);
                } else if (expected == TOutcome::DuplicateRefused) {
                    EXPECT_EQ(shown.toStdString(), duplicateRefusal);
                }
            }
            window->KsefCommands = program;
            modal.close();
        }});
        QTest::keyClick(&list->Frame().List(), Qt::Key_Return);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }
}

} // namespace
