// The invoice window's KSeF button: its menu of nine commands and what each runs around the KSeF
// operation the program gives (KsefCommands).
#include "client/sales/editor/InvoiceBaseWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <array>

namespace Clientsales {

namespace {

// The text section in which the messages of the preparation steps and the UPO notice are looked
// up.
constexpr const char* KsefSection = "KSEF2COMMONS";

// Ties a command to its menu entry and to the operation whose preparation steps run before it. The
// Action text becomes the QAction's object name, by which UpdateKsefActions finds the entry again,
// so it must be unique within the menu.
struct TKsefCommandRow
{
    TKsefCommand Command;
    const char* Action;
    const char* Polish;
    TKsefOperation Operation;
    // Whether the caption shows the new KSeF state afterwards.
    bool Caption;
};

// In the menu's order.
constexpr std::array<TKsefCommandRow, 9> KsefCommandRows{{
    {TKsefCommand::Visualization, "popKsefInvoiceVisualization", "Wizualizacja...", TKsefOperation::ReadOnly, false},
    {TKsefCommand::Structure, "popKsefInvoicePreview", "Podgląd struktury...", TKsefOperation::ReadOnly, false},
    {TKsefCommand::SaveXml, "popSaveKsefInvoice", "Dokument XML...", TKsefOperation::ReadOnly, false},
    {TKsefCommand::Send, "popSendKsefInvoice", "Wyślij do KSeF online...", TKsefOperation::Send, true},
    {TKsefCommand::Offline, "popMakeOfflineKsefInvoice", "Utwórz fakturę KSeF offline...", TKsefOperation::Offline,
     true},
    {TKsefCommand::TechnicalCorrection, "popKsefInvoiceTechnicalCorrection", "Korekta techniczna...",
     TKsefOperation::TechnicalCorrection, true},
    {TKsefCommand::Status, "popKsefInvoiceStatus", "Status w KSeF...", TKsefOperation::ReadOnly, true},
    {TKsefCommand::RetrieveUpo, "popRetrieveKsefInvoiceUpo", "Pobierz UPO...", TKsefOperation::RetrieveUpo, true},
    {TKsefCommand::ShowUpo, "popShowKsefInvoiceUpo", "Pokaż UPO...", TKsefOperation::ReadOnly, true},
}};

// A linear search of the table. A command without a row would get the first one, Visualization,
// and with it a read-only preparation, so a new command needs its own row.
const TKsefCommandRow& RowOf(TKsefCommand command)
{
    for (const TKsefCommandRow& row : KsefCommandRows) {
        if (row.Command == command) {
            return row;
        }
    }
    return KsefCommandRows.front();
}

// Gathers what the preparation rules need to know, so that they decide on plain values and not on
// the document itself.
TKsefOperationFacts FactsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    TKsefOperationFacts facts;
    facts.kind = invoice.Header<"document_type">().GetValue();
    facts.duplicate = invoice.Header<"duplicate">().GetValue();
    facts.readOnly = invoice.IsReadOnly();
    facts.ksefStatus = invoice.KsefStatus();
    facts.offline = invoice.InvoiceData<"ksef_offline">().GetValue();
    // Blank means empty or nothing but spaces, tabs and line ends: " \t" counts as blank, " a1"
    // does not.
    facts.offlineHashBlank = invoice.InvoiceData<"ksef_offline_original_hash">().GetValue().find_first_not_of(" \t\r\n") ==
                             std::string::npos;
    // An id of 0 marks a document that has not been stored yet.
    facts.stored = invoice.GetId() != 0;
    return facts;
}

// Sent (online or offline) and waiting, or accepted.
bool IsSent(const Gxdataspace::TBasicInvoice& invoice)
{
    using enum Protocol::TKsefStatus;
    const Protocol::TKsefStatus status = invoice.KsefStatus();
    return status == SentOnline || status == SentOffline || status == Accepted;
}

} // namespace

// Builds the button and its menu once from the table. The button starts hidden, and
// UpdateKsefActions decides later whether the document in the window may show it.
void TInvoiceBaseWnd::BuildKsefButton(QWidget& panel, QHBoxLayout& buttons)
{
    FKsefButton = new QPushButton(QStringLiteral("KSeF"), &panel);
    FKsefButton->setObjectName(QStringLiteral("BKsef"));
    // Qt makes push buttons in a dialog auto-default, so without this Enter could open the KSeF
    // menu.
    FKsefButton->setAutoDefault(false);
    FKsefMenu = new QMenu(FKsefButton);
    FKsefMenu->setObjectName(QStringLiteral("KsefMenu"));
    for (const TKsefCommandRow& row : KsefCommandRows) {
        // The separators split the nine entries into three groups of three: views and XML,
        // sending, then status and UPO.
        if (row.Command == TKsefCommand::Send || row.Command == TKsefCommand::Status) {
            FKsefMenu->addSeparator();
        }
        QAction* action = FKsefMenu->addAction(QString::fromUtf8(row.Polish));
        action->setObjectName(QString::fromLatin1(row.Action));
        connect(action, &QAction::triggered, this,
                [this, command = row.Command] { Velmocommons::RunGuarded([this, command] { RunKsefCommand(command); }); });
    }
    FKsefButton->setVisible(false);
    buttons.insertWidget(0, FKsefButton);
    connect(FKsefButton, &QPushButton::clicked, this, [this] { ShowButtonMenu(FKsefButton, FKsefMenu); });
}

// Shows the button only when the program has given its KSeF commands, a document is loaded and its
// type has a KSeF entry. Otherwise it returns early and leaves the entries as they were, since the
// menu opens from the hidden button. BuildKsefButton must have run before.
void TInvoiceBaseWnd::UpdateKsefActions()
{
    const Gxdataspace::TBasicInvoice* document = GetDocument();
    const bool shown = KsefCommands != nullptr && document != nullptr &&
                       HasKsefEntry(document->Header<"document_type">().GetValue());
    FKsefButton->setVisible(shown);
    if (!shown) {
        return;
    }
    const Protocol::TKsefStatus status = document->KsefStatus();
    // The cast gives null for a document that is not a correction, and the RR correction flag is
    // then false.
    const auto* correction = dynamic_cast<const Gxdataspace::TCrtDocument*>(document);
    const bool visualized = HasKsefVisualization(document->Header<"document_type">().GetValue(),
                                                 correction != nullptr && correction->IsRrCorrection());
    for (const TKsefCommandRow& row : KsefCommandRows) {
        QAction* action = FKsefMenu->findChild<QAction*>(QString::fromLatin1(row.Action));
        // What the program offers decides whether an entry is seen, and the document's KSeF status
        // whether it can be chosen. Visualization also needs a document type that has one.
        action->setVisible(KsefCommands->Offers(row.Command) &&
                           (row.Command != TKsefCommand::Visualization || visualized));
        action->setEnabled(KsefCommandEnabled(row.Command, status));
    }
}

// Walks the steps the rules give for the operation, in their order, and returns false at the first
// one that fails or is declined, so the operation then does not run. The facts are gathered once,
// before the first step. Steps already done are not undone: after a reset, a failed save leaves
// the KSeF data cleared in the window's document.
bool TInvoiceBaseWnd::PrepareKsefOperation(TKsefOperation operation)
{
    Gxdataspace::TBasicInvoice& document = *GetDocument();
    const Velmocommons::TWaitCursor wait;
    for (const TKsefStep& step : Clientsales::PrepareKsefOperation(FactsOf(document), operation)) {
        switch (step.Kind) {
        case TKsefStepKind::Error:
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(KsefSection, step.Key));
            return false;
        // Ends the command without a message, unlike Error, which tells the user why.
        case TKsefStepKind::Stop:
            return false;
        case TKsefStepKind::Validate:
            if (!ValidateInput(false)) {
                return false;
            }
            break;
        case TKsefStepKind::Confirm:
            if (!Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(KsefSection, step.Key))) {
                return false;
            }
            break;
        // Changes only the document in memory; it takes a Save step to store the cleared data.
        case TKsefStepKind::ResetKsef:
            document.ClearKsefData();
            document.InvoiceData<"ksef_no">().Clear();
            break;
        case TKsefStepKind::Save:
            if (!SaveObject(false)) {
                return false;
            }
            break;
        }
    }
    return true;
}

// Runs one menu command: the window's permission, the preparation steps, the program's operation,
// then the refresh of the window. Each stage starts only if the one before it let the command
// through.
void TInvoiceBaseWnd::RunKsefCommand(TKsefCommand command)
{
    Gxdataspace::TBasicInvoice* document = GetDocument();
    if (KsefCommands == nullptr || document == nullptr) {
        return;
    }
    // Technical correction needs the same permission as sending; the status and UPO commands need
    // none. The return after the switch is reached only by a value without a case.
    const bool allowed = [&] {
        switch (command) {
        case TKsefCommand::Visualization:
            return CanShowKsefVisualization();
        case TKsefCommand::Structure:
            return CanShowKsefStructure();
        case TKsefCommand::SaveXml:
            return CanSaveKsefXml();
        case TKsefCommand::Send:
        case TKsefCommand::TechnicalCorrection:
            return CanSendToKsef();
        case TKsefCommand::Offline:
            return CanMakeKsefOffline();
        case TKsefCommand::Status:
        case TKsefCommand::RetrieveUpo:
        case TKsefCommand::ShowUpo:
            return true;
        }
        return true;
    }();
    const TKsefCommandRow& row = RowOf(command);
    // The permission is tested first, so a refused command asks no questions and saves nothing.
    if (!allowed || !PrepareKsefOperation(row.Operation)) {
        return;
    }
    // The controls' values go into the document the operation reads; the read-only views too.
    if (row.Operation == TKsefOperation::ReadOnly) {
        ApplyControls(false);
    }
    const bool done = KsefCommands->Run(command, *document, *this);
    // Done whatever Run returned, because the entries depend on the KSeF status and the attempt
    // itself may have changed it.
    UpdateActionStates();
    if (row.Caption) {
        UpdateCaption();
    }
    // Sending and technical correction go by the status the document has now, not by what Run
    // returned. A UPO that was not retrieved gets neither the notice nor the follow-up.
    switch (command) {
    case TKsefCommand::Send:
    case TKsefCommand::TechnicalCorrection:
        AfterKsefOperation(IsSent(*document));
        break;
    case TKsefCommand::RetrieveUpo:
        if (done) {
            Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr(KsefSection, "NotifyUpoRetrieved"));
            AfterKsefOperation(false);
        }
        break;
    default:
        AfterKsefOperation(false);
        break;
    }
}

} // namespace Clientsales
