/*
 * Edits one stocktaking, finalises it and makes its printouts. DocumentOpened keeps the typed
 * pointer that the other methods test for null, ShowDocument fills the controls from it and
 * TakeDocument writes them back. What may still be changed comes from StockTakingControlsOf, which
 * ShowOpenState applies to the header and the buttons. After a save the stocktaking is loaded
 * again and shown as stored, while Finalise shows the object it has just sent. An output entry
 * sets FReport and then runs the output, and BuildPrintout reads that flag.
 */
#include "client/warehouse/stock/StockTakingWnd.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/printouts/warehouse/StockTakingScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/warehouse/rules/StockTakingRules.h"
#include "client/warehouse/stock/StockTakingFormatWnd.h"
#include "client/warehouse/stock/StockTakingItemsFrame.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_StockTakingWnd.h" // made by uic from StockTakingWnd.ui

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <stdexcept>

namespace Clientwarehouse {

namespace {

constexpr const char* WindowSection = "STOCKTAKINGWND";

std::string WindowText(const char* key)
{
    return Velmocommons::GTL_LngStr(WindowSection, key);
}

// Each output button's menu: its form entry, then its report entry.
struct TOutputMenu
{
    const char* form;
    const char* report;
};
constexpr TOutputMenu PrintMenu{"popPrintForm", "popPrintReport"};
constexpr TOutputMenu PreviewMenu{"popPreviewForm", "popPreviewReport"};
constexpr TOutputMenu PdfMenu{"popPdfForm", "popPdfReport"};

} // namespace

TStockTakingWnd::TStockTakingWnd(Clientcommons::TServerConnection& connection,
                                 Companysettings::TMySettings& settings, TStockItemsPickWnd& pickWindow,
                                 QWidget* parent)
    : TDocumentEditorBase({.section = "StockTakingWnd",
                           .paper = Clientcommons::KindPaper(Protocol::TDocumentKind::Stocktaking),
                           .outputs = Clientdocuments::TDocumentOutputs::None,
                           .enterSaves = true,
                           .strictAfterOutput = false},
                          connection, settings, parent),
      FUi(std::make_unique<Ui::TStockTakingWnd>())
{
    FObjectType = Gxdataspace::TStockTaking::TypeId;
    // Comes before the calls below, which use the widgets it makes.
    FUi->setupUi(&AddFormBody());
    AddNumberFrame(*FUi->SerialNoLayout, *FUi->TSGeneral);
    BindIssueDate(*FUi->IssueDateFrame);
    BindPages(*FUi->PageControl, *FUi->TSGeneral, *FUi->TSProducts);
    FBindings.Bind(FUi->EDescription, Velmocommons::Prop<"description">);
    FBindings.Bind(FUi->MRemarks, Velmocommons::Prop<"remarks">);
    // Owned by its page as a Qt child, so the plain pointer is never deleted here. The pick window
    // is only referred to and must outlive the frame.
    FItemsFrame = new TStockTakingItemsFrame(pickWindow, FUi->TSProducts);
    FUi->ProductsLayout->addWidget(FItemsFrame);
    // Each call puts its second widget after its first, so the two calls in this order make one
    // chain: pages, number, date.
    QWidget::setTabOrder(FUi->PageControl, &NumberFrame());
    QWidget::setTabOrder(&NumberFrame(), FUi->IssueDateFrame);
    FFormatWnd = std::make_unique<TStockTakingFormatWnd>();
    BuildButtons();
    // Fixed in width, growing in height.
    setFixedWidth(696);
    setMinimumHeight(400);
    resize(696, 560);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the header only declares the form and the format window; their unique_ptr
// members need the complete types to delete them.
TStockTakingWnd::~TStockTakingWnd() = default;

QPushButton& TStockTakingWnd::RowButton(QHBoxLayout& row, const char* name)
{
    QPushButton* button = Velmocommons::PushButton(&ActionPanel(), name, QString());
    row.addWidget(button);
    return *button;
}

void TStockTakingWnd::BuildButtons()
{
    FAccept = &RowButton(CommandButtons(), "BAccept");
    connect(FAccept, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { Finalise(); }); });
    // One line per output button: its name, its two menu entries and the call that both of them
    // run. Print and PDF ask for saving first.
    const struct
    {
        const char* button;
        TOutputMenu entries;
        std::function<void()> run;
    } menus[] = {
        {"BPrint", PrintMenu, [this] { PrintDocument(true, false); }},
        {"BPreview", PreviewMenu, [this] { PreviewDocument(false, false); }},
        {"BPdf", PdfMenu, [this] { SavePdf(true, false, false); }},
    };
    for (const auto& [name, entries, run] : menus) {
        QPushButton& button = RowButton(OutputButtons(), name);
        auto* menu = new QMenu(&button);
        for (const bool report : {false, true}) {
            QAction* action = menu->addAction(QString());
            // The name is how OutputAction finds the entry again. The text stays empty until
            // OnShellLoaded sets it.
            action->setObjectName(QString::fromLatin1(report ? entries.report : entries.form));
            // Holds its own copy of run, since the table is a local of BuildButtons and is gone by
            // the time of the first click. The inner lambda can refer to that copy.
            connect(action, &QAction::triggered, this, [this, report, run] {
                Velmocommons::RunGuarded([this, report, &run] {
                    // Set before run, because BuildPrintout takes the mode from it. Both entries
                    // set it, so the choice of an earlier output does not carry over.
                    FReport = report;
                    run();
                });
            });
        }
        // The button drops its menu down under itself.
        button.setMenu(menu);
    }
    connect(&RowButton(OutputButtons(), "BPrinter"), &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(&RowButton(OutputButtons(), "BFormat"), &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { FFormatWnd->EditFormat(); }); });
    // Called once the buttons of both rows exist.
    CommandButtonsMade();
    TabToButtonsAfter(*FUi->MRemarks);
}

QAction& TStockTakingWnd::OutputAction(const char* name) const
{
    // Searches the whole tree below the window, which is needed because an entry belongs to a menu
    // and the menu to its button. An unknown name throws, so callers get a reference without a
    // null test.
    auto* action = findChild<QAction*>(QLatin1String(name));
    if (action == nullptr)
        throw std::logic_error(std::string("no output entry ") + name);
    return *action;
}

void TStockTakingWnd::OnShellLoaded()
{
    // The three menus share two texts, one for the form and one for the report, though their
    // entries have six different names.
    for (const TOutputMenu& entries : {PrintMenu, PreviewMenu, PdfMenu}) {
        OutputAction(entries.form).setText(Velmocommons::ToQString(WindowText("popForm")));
        OutputAction(entries.report).setText(Velmocommons::ToQString(WindowText("popReport")));
    }
    // Emptied first, so that loading the texts again leaves one entry and not two.
    FUi->CBInventory->clear();
    FUi->CBInventory->addItem(Velmocommons::ToQString(WindowText("CBInventory")));
    FUi->CBInventory->setCurrentIndex(0);
    FItemsFrame->ApplyTexts();
    // This label is composed from the stocktaking and a translated word, so it has to be made anew
    // when the texts change. Before a stocktaking is opened there is nothing to compose.
    if (FStockTaking != nullptr)
        FUi->LAcceptanceDate->setText(
            Velmocommons::ToQString(AcceptanceText(*FStockTaking, Velmocommons::GTL_LngStr("NUMBERS", "No"))));
    TDocumentEditorBase::OnShellLoaded();
}

void TStockTakingWnd::DocumentOpened()
{
    FStockTaking = DocumentAs<Gxdataspace::TStockTaking>();
}

void TStockTakingWnd::ShowDocument(bool firstTime)
{
    if (FStockTaking == nullptr)
        return;
    Gxdataspace::TStockTaking& stockTaking = *FStockTaking;
    // Done before the rows are handed to the frame below, so the frame never gets a row that is
    // taken out here. A later show of the same stocktaking neither changes the page nor repeats
    // the message.
    if (firstTime) {
        FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
        if (const int removed = RemoveBlindItems(stockTaking); removed > 0)
            Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(WindowSection, "RemoveBlindItemsPrompt", std::to_string(removed)));
    }
    FBindings.Show(*stockTaking.GetStockTakingData());
    FUi->LAcceptanceDate->setText(
        Velmocommons::ToQString(AcceptanceText(stockTaking, Velmocommons::GTL_LngStr("NUMBERS", "No"))));
    FItemsFrame->SetObjectList(stockTaking.GetItems());
    FItemsFrame->RefreshItems();
    // Last, so that the locks follow the state of the stocktaking just shown.
    ShowOpenState();
}

void TStockTakingWnd::ShowOpenState()
{
    // Without a stocktaking the default values of TStockTakingControls apply.
    const TStockTakingControls state =
        FStockTaking != nullptr ? StockTakingControlsOf(*FStockTaking) : TStockTakingControls{};
    FAccept->setEnabled(state.acceptEnabled);
    NumberFrame().setEnabled(state.headerEditable);
    FUi->IssueDateFrame->setEnabled(state.headerEditable);
    // Read-only instead of disabled, so the text of a finalised stocktaking can still be selected
    // and copied.
    FUi->EDescription->setReadOnly(!state.headerEditable);
    FUi->MRemarks->setReadOnly(!state.headerEditable);
    // Save stays as the base left it for a count still open (off for one only read).
    if (!state.headerEditable)
        SaveButton().setEnabled(false);
}

bool TStockTakingWnd::TakeDocument(bool validate)
{
    if (FStockTaking == nullptr)
        return false;
    Gxdataspace::TStockTaking& stockTaking = *FStockTaking;
    // Trimmed before the check below: " 12 " becomes "12", and a number made only of spaces is
    // empty by the time the missing data is asked for.
    stockTaking.Header<"serial_no">().SetValue(Velmocommons::TrimmedText(stockTaking.Header<"serial_no">().GetValue()));
    FBindings.Take(*stockTaking.GetStockTakingData());
    FItemsFrame->ValidateItems(validate);
    // Only a validating call can be refused here. Without validation the typed values are taken
    // over as they are, even with no number.
    if (validate && (stockTaking.GetMissingDataFlags() & Gxdataspace::TBasicDocument::MissingSerialNo) != 0) {
        Velmocommons::ErrorMsg(WindowText("ErrorNoSerialNo"));
        // Brings up the page with the number, as the user may be on the products page when the
        // message comes.
        OpenPage(Clientcommons::TDocumentPage::Header);
        return false;
    }
    return true;
}

bool TStockTakingWnd::SaveObject(bool closing)
{
    // A finalised count is stored for good: there is nothing to save.
    if (FStockTaking != nullptr && !StockTakingControlsOf(*FStockTaking).headerEditable)
        return true;
    // Read before the base saves, because an insert gives the object its id and a new stocktaking
    // would then look like a stored one. An id of 0 here means an insert, after which AfterInsert
    // does the reloading; any other id is reloaded below.
    const bool stored = FObject->GetId() != 0;
    if (!TDocumentEditorBase::SaveObject(closing))
        return false;
    if (stored) {
        ShowStored();
        if (!closing)
            RememberShownInput();
    }
    return true;
}

void TStockTakingWnd::AfterInsert(bool /*closing*/)
{
    ShowStored();
}

void TStockTakingWnd::ShowStored()
{
    // Loads into the same object, so FStockTaking stays valid and what is shown next is the
    // server's state, not what was typed.
    Store().Load(*FObject, Clientcommons::TLoadMode::Read);
    ObjectToControls(false);
}

void TStockTakingWnd::Finalise()
{
    if (FStockTaking == nullptr || IsFinalised(*FStockTaking))
        return;
    // Only a stocktaking with id 0 is asked about saving. No to the question or a failed save ends
    // here, before anything is sent for finalising.
    if (FStockTaking->GetId() == 0 && (!Velmocommons::ConfirmMsg(WindowText("SaveBeforeAcceptPrompt")) || !SaveObject(false)))
        return;
    // The input is checked before the question, so the user is not asked to confirm a stocktaking
    // that is then refused for lack of a number.
    if (!ValidateInput(true) || !Velmocommons::ConfirmMsg(WindowText("AcceptPrompt")))
        return;
    {
        // The block ends the wait cursor before the message below appears. If sending throws, the
        // cursor is restored too and the rest is skipped, so no success is reported.
        Velmocommons::TWaitCursor wait;
        Clientcommons::SendStockTaking(Store().Connection(), *FStockTaking);
    }
    ObjectToControls(false);
    // The caller refreshes its lists even after Cancel.
    StoredByCommand();
    Velmocommons::NotifyMsg(WindowText("AcceptSuccessful"));
}

void TStockTakingWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FStockTaking == nullptr)
        return;
    // Looked up for each printout, so a format changed with the Format button counts from the next
    // output on.
    const Clientcommons::TReportFormat& format = Clientcommons::ReportFormats().StockTaking;
    // Declared before the script that is built on it, and therefore destroyed after it.
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TStockTakingScript script(sheets);
    script.StockTaking = FStockTaking;
    script.Mode = FReport ? Docoutput::TStockTakingScript::TMode::Report : Docoutput::TStockTakingScript::TMode::Form;
    script.SetFontName(format.FontName);
    script.SetBaseFontSize(static_cast<unsigned>(format.FontSize));
    script.SetMarginLeft(static_cast<unsigned>(format.MarginLeft));
    script.SetMarginTop(static_cast<unsigned>(format.MarginTop));
    script.SetMarginRight(static_cast<unsigned>(format.MarginRight));
    script.SetMarginBottom(static_cast<unsigned>(format.MarginBottom));
    script.Make(markup);
}

void TStockTakingWnd::PrintDocument(bool saveFirst, bool switchToEdit)
{
    // What was typed prints, checked or not; the base checks the sheet and saves it first.
    ValidateInput(false);
    TDocumentEditorBase::PrintDocument(saveFirst, switchToEdit);
}

void TStockTakingWnd::SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    // As in PrintDocument, what was typed is taken over unchecked before the base goes on.
    ValidateInput(false);
    TDocumentEditorBase::SavePdf(saveFirst, switchToEdit, asGraphics);
}

} // namespace Clientwarehouse
