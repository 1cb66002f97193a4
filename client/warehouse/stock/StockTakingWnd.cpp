#include "client/warehouse/stock/StockTakingWnd.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/printouts/warehouse/StockTakingScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/warehouse/rules/StockTakingRules.h"
#include "client/warehouse/stock/StockTakingFormatWnd.h"
#include "client/warehouse/stock/StockTakingItemsFrame.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_StockTakingWnd.h" // made by uic from StockTakingWnd.ui

#include <QComboBox>
#include <QKeyEvent>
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

TStockTakingWnd::TStockTakingWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                 TStockItemsPickWnd& pickWindow, QWidget* parent)
    : TObjectBaseWndEx("StockTakingWnd", connection, parent), FUi(std::make_unique<Ui::TStockTakingWnd>())
{
    setObjectName(QStringLiteral("StockTakingWnd"));
    FObjectType = Gxdataspace::TStockTaking::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Clientnumbering::TSerialNoFrame(connection, settings, FUi->TSGeneral);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FUi->IssueDateFrame->SetEditable(true);
    FItemsFrame = new TStockTakingItemsFrame(pickWindow, FUi->TSProducts);
    FUi->ProductsLayout->addWidget(FItemsFrame);
    QWidget::setTabOrder(FUi->PageControl, FSerialNoFrame);
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);
    QWidget::setTabOrder(FUi->BAccept, BSave);
    QWidget::setTabOrder(BSave, BCancel);
    connect(FUi->BAccept, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { Finalise(); }); });
    FFormatWnd = std::make_unique<TStockTakingFormatWnd>();
    connect(FUi->BFormat, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { FFormatWnd->EditFormat(); }); });
    connect(FUi->BPrinter, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    BindOutputMenus();
    BindFields();
    // Fixed in width, growing in height.
    setFixedWidth(696);
    setMinimumHeight(400);
    resize(696, 560);
    Velmocommons::GTL_UpdateMe(*this);
}

TStockTakingWnd::~TStockTakingWnd() = default;

void TStockTakingWnd::BindFields()
{
    using Velmocommons::Prop;
    FBindings.Bind(FUi->EDescription, Prop<"description">);
    FBindings.Bind(FUi->MRemarks, Prop<"remarks">);
}

void TStockTakingWnd::BindOutputMenus()
{
    const struct
    {
        QPushButton* button;
        TOutputMenu entries;
        std::function<void()> run;
    } menus[] = {
        {FUi->BPrint, PrintMenu, [this] { PrintDocument(true, false); }},
        {FUi->BPreview, PreviewMenu, [this] { PreviewDocument(false, false); }},
        {FUi->BPdf, PdfMenu, [this] { SavePdf(true, false, false); }},
    };
    for (const auto& [button, entries, run] : menus) {
        auto* menu = new QMenu(button);
        for (const bool report : {false, true}) {
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromLatin1(report ? entries.report : entries.form));
            connect(action, &QAction::triggered, this, [this, report, run] {
                Velmocommons::RunGuarded([this, report, &run] {
                    FReport = report;
                    run();
                });
            });
        }
        // The button drops its menu down under itself.
        button->setMenu(menu);
    }
}

QAction& TStockTakingWnd::OutputAction(const char* name) const
{
    auto* action = findChild<QAction*>(QLatin1String(name));
    if (action == nullptr)
        throw std::logic_error(std::string("no output entry ") + name);
    return *action;
}

void TStockTakingWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(WindowText("StockTakingWnd"));
    for (const TOutputMenu& entries : {PrintMenu, PreviewMenu, PdfMenu}) {
        OutputAction(entries.form).setText(Velmocommons::ToQString(WindowText("popForm")));
        OutputAction(entries.report).setText(Velmocommons::ToQString(WindowText("popReport")));
    }
    FUi->CBInventory->clear();
    FUi->CBInventory->addItem(Velmocommons::ToQString(WindowText("CBInventory")));
    FUi->CBInventory->setCurrentIndex(0);
    FItemsFrame->ApplyTexts();
    if (FStockTaking != nullptr)
        FUi->LAcceptanceDate->setText(
            Velmocommons::ToQString(AcceptanceText(*FStockTaking, Velmocommons::GTL_LngStr("NUMBERS", "No"))));
    TObjectBaseWndEx::OnShellLoaded();
}

void TStockTakingWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        FStockTaking = dynamic_cast<Gxdataspace::TStockTaking*>(FObject);
        FFinalised = false;
        FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
    }
    if (FStockTaking == nullptr)
        return;
    Gxdataspace::TStockTaking& stockTaking = *FStockTaking;
    if (firstTime) {
        if (const int removed = RemoveBlindItems(stockTaking); removed > 0)
            Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(WindowSection, "RemoveBlindItemsPrompt", std::to_string(removed)));
    }
    FSerialNoFrame->SetDocument(&stockTaking, 0);
    FUi->IssueDateFrame->SetDate(stockTaking.Header<"date_of_issue">().GetValue());
    FBindings.Show(*stockTaking.GetStockTakingData());
    FUi->LAcceptanceDate->setText(
        Velmocommons::ToQString(AcceptanceText(stockTaking, Velmocommons::GTL_LngStr("NUMBERS", "No"))));
    FItemsFrame->SetObjectList(stockTaking.GetItems());
    FItemsFrame->RefreshItems();
    ShowOpenState();
}

void TStockTakingWnd::ShowOpenState()
{
    const TStockTakingControls state =
        FStockTaking != nullptr ? StockTakingControlsOf(*FStockTaking) : TStockTakingControls{};
    FUi->BAccept->setEnabled(state.acceptEnabled);
    FSerialNoFrame->setEnabled(state.headerEditable);
    FUi->IssueDateFrame->setEnabled(state.headerEditable);
    FUi->EDescription->setReadOnly(!state.headerEditable);
    FUi->MRemarks->setReadOnly(!state.headerEditable);
    BSave->setEnabled(state.headerEditable);
}

bool TStockTakingWnd::ApplyControls(bool validate)
{
    if (FStockTaking == nullptr)
        return false;
    Gxdataspace::TStockTaking& stockTaking = *FStockTaking;
    stockTaking.Header<"serial_no">().SetValue(Velmocommons::TrimmedText(FSerialNoFrame->GetSerialNo()));
    stockTaking.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FBindings.Take(*stockTaking.GetStockTakingData());
    FItemsFrame->ValidateItems(validate);
    if (validate && (stockTaking.GetMissingDataFlags() & Gxdataspace::TBasicDocument::MissingSerialNo) != 0) {
        Velmocommons::ErrorMsg(WindowText("ErrorNoSerialNo"));
        FUi->PageControl->setCurrentWidget(FUi->TSGeneral);
        FSerialNoFrame->setFocus();
        return false;
    }
    return true;
}

bool TStockTakingWnd::SaveObject(bool closing)
{
    // A finalised count is stored for good: there is nothing to save.
    if (FStockTaking != nullptr && !StockTakingControlsOf(*FStockTaking).headerEditable)
        return true;
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    if (FObject->GetId() != 0) {
        FObject->SetSaveColumns(FObject->GetSaveColumns());
        Store().Update(*FObject);
    } else {
        FObjectId = Store().Insert(*FObject);
    }
    // What the server stored, with the rows' ids and the number it gave.
    Store().Load(*FObject, Clientcommons::TLoadMode::Read);
    ObjectToControls(false);
    if (!closing)
        RememberShownInput();
    return true;
}

void TStockTakingWnd::Finalise()
{
    if (FStockTaking == nullptr || IsFinalised(*FStockTaking))
        return;
    if (FStockTaking->GetId() == 0 && (!Velmocommons::ConfirmMsg(WindowText("SaveBeforeAcceptPrompt")) || !SaveObject(false)))
        return;
    if (!ValidateInput(true) || !Velmocommons::ConfirmMsg(WindowText("AcceptPrompt")))
        return;
    {
        Velmocommons::TWaitCursor wait;
        Clientcommons::SendStockTaking(Store().Connection(), *FStockTaking);
    }
    ObjectToControls(false);
    FFinalised = true;
    RememberShownInput();
    Velmocommons::NotifyMsg(WindowText("AcceptSuccessful"));
}

bool TStockTakingWnd::PaperFits() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return Docoutput::CheckStockTakingPaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); });
}

void TStockTakingWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FStockTaking == nullptr)
        return;
    const Clientcommons::TReportFormat& format = Clientcommons::ReportFormats().StockTaking;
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
    // What was typed prints, checked or not; the base saves it first.
    ValidateInput(false);
    if (PaperFits())
        TObjectBaseWndEx::PrintDocument(saveFirst, switchToEdit);
}

void TStockTakingWnd::PreviewDocument(bool saveFirst, bool switchToEdit)
{
    if (PaperFits())
        TObjectBaseWndEx::PreviewDocument(saveFirst, switchToEdit);
}

void TStockTakingWnd::SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    ValidateInput(false);
    if (PaperFits())
        TObjectBaseWndEx::SavePdf(saveFirst, switchToEdit, asGraphics);
}

void TStockTakingWnd::done(int result)
{
    TObjectBaseWndEx::done(result);
    if (FFinalised && !isVisible())
        setResult(QDialog::Accepted);
}

void TStockTakingWnd::keyPressEvent(QKeyEvent* event)
{
    // A count is closed with its buttons only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TObjectBaseWndEx::keyPressEvent(event);
}

} // namespace Clientwarehouse
