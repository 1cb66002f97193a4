/*
 * Drives the month list from the controls through the session to the table: the controls become a
 * query, the reply pages become one result, and the model shows that result through a borrowed
 * pointer. The query and its environment mode are kept beside the result, so links and report
 * titles follow the list on screen and not the controls as they stand now. Actions on a row start
 * from the selected record and reuse a document once downloaded, while a file from disk enters the
 * same reading step without a record. The model must drop its pointer before the result is freed.
 */
#include "client/ksef/windows/metadata/Ksef2InvoicesMetadataWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/TodayDate.h"
#include "client/framework/frames/choices/MonthsListFrame.h"
#include "client/framework/windows/QrCodePreviewWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/operations/KsefInvoiceViews.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/rules/KsefMetadataRules.h"
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/windows/Ksef2InvoicePresendPreviewWnd.h"
#include "client/ksef/windows/KsefFiles.h"
#include "client/ksef/windows/KsefGuiCore.h"
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"
#include "client/ksef/windows/KsefXmlConfirmWnd.h"
#include "client/ksef/windows/KsefSession.h"
#include "client/ksef/windows/invoice/Ksef2InvoiceVisualizerHtmlWnd.h"
#include "client/ksef/windows/metadata/KsefFileDocument.h"
#include "client/ksef/windows/metadata/KsefMetadataModel.h"
#include "client/ksef/windows/metadata/KsefMetadataReport.h"
#include "client/render/printing/Printing.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"
#include "ui_Ksef2InvoicesMetadataWnd.h" // made by uic from Ksef2InvoicesMetadataWnd.ui

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenu>
#include <QUrl>

#include <algorithm>

namespace Ksefwindows {

namespace {

using Velmocommons::ToQString;

// Serves both as the name given to the base form and as the section under which the message texts
// are looked up, so the two change together.
constexpr const char* MetadataSection = "Ksef2InvoicesMetadataWnd";

} // namespace

// Builds the widgets first, then the model, then the menus, because the later steps dereference
// what the earlier ones made. The session is held by reference and must outlive the window.
TKsef2InvoicesMetadataWnd::TKsef2InvoicesMetadataWnd(TKsefSession& session, QWidget* parent)
    : TBaseForm(MetadataSection, parent)
    , FUi(std::make_unique<Ui::TKsef2InvoicesMetadataWnd>())
    , FSession(session)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FDynamicPopup = true;
    setMinimumSize(1000, 500);
    // The window is still hidden here, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent leads to FitColumns, which uses FModel, and FModel is set only
    // further down.
    resize(1084, 601);
    QPalette notice = FUi->LNotice->palette();
    notice.setColor(QPalette::Window, QColor(255, 248, 220));
    FUi->LNotice->setPalette(notice);
    FUi->MonthsListFrame->Rebuild(false);
    const QDate today = Velmocommons::TodayDate();
    // The window starts on today's month and year. It is kept between showings, so a later Show
    // finds the values the user left.
    FUi->MonthsListFrame->SelectValue(today.month());
    FUi->EYear->setValue(today.year());
    // The window owns the model as its Qt parent, which means the model is deleted in the base
    // destructor, after the members of this class are gone.
    FModel = new TKsefMetadataModel(this);
    FUi->InvoicesFrame->setModel(FModel);
    FUi->InvoicesFrame->verticalHeader()->hide();
    // Fixed stops the user from dragging the columns, so FitColumns alone decides their widths.
    FUi->InvoicesFrame->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // setModel gives the view a new selection model, so this connection has to come after it. Made
    // earlier, it would listen to an object the view no longer uses.
    connect(FUi->InvoicesFrame->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TKsef2InvoicesMetadataWnd::UpdateControls);
    connect(FUi->InvoicesFrame, &QTableView::activated, this,
            [this] { Velmocommons::RunGuarded([this] { Visualize(false); }); });

    // The menus are children of their buttons, which deletes them with the button and lets
    // UpdateControls find them there by object name. Renaming the export or report menu, or the
    // action for the selected document, breaks that lookup.
    auto* links = new QMenu(FUi->BLink);
    links->setObjectName(QStringLiteral("LinkMenu"));
    // Turns a member function into a slot that runs inside RunGuarded, as Qt does not support
    // exceptions leaving a slot. The inner lambda copies the handler pointer, because this helper
    // is gone once the constructor returns.
    const auto guarded = [this](void (TKsef2InvoicesMetadataWnd::*handler)()) {
        return [this, handler] { Velmocommons::RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    links->addAction(QStringLiteral("Kopiuj link"), this, guarded(&TKsef2InvoicesMetadataWnd::CopyLink))
        ->setObjectName(QStringLiteral("popCopyLink"));
    links->addAction(QStringLiteral("Otwórz link..."), this, guarded(&TKsef2InvoicesMetadataWnd::OpenLink))
        ->setObjectName(QStringLiteral("popOpenLink"));
    links->addAction(QStringLiteral("Kod QR..."), this, guarded(&TKsef2InvoicesMetadataWnd::ShowQrCode))
        ->setObjectName(QStringLiteral("popQrCode"));
    auto* exports = new QMenu(FUi->BExport);
    exports->setObjectName(QStringLiteral("ExportMenu"));
    exports->addAction(QStringLiteral("Zaznaczony dokument (XML)..."), this,
                       guarded(&TKsef2InvoicesMetadataWnd::ExportSelected))
        ->setObjectName(QStringLiteral("popExportSelected"));
    exports->addAction(QStringLiteral("Wszystkie widoczne (ZIP/XML)..."), this,
                       guarded(&TKsef2InvoicesMetadataWnd::ExportAll))
        ->setObjectName(QStringLiteral("popExportAll"));
    auto* tools = new QMenu(FUi->BTools);
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    // The same wrapper for handlers that take anyFile, fixed to true: the tools menu works on a
    // file from disk, while the buttons below pass false for the selected row.
    const auto guardedFile = [this](void (TKsef2InvoicesMetadataWnd::*handler)(bool)) {
        return [this, handler] { Velmocommons::RunGuarded([this, handler] { (this->*handler)(true); }); };
    };
    tools->addAction(QStringLiteral("Wizualizacja dowolnego KseF-XML..."), this,
                     guardedFile(&TKsef2InvoicesMetadataWnd::Visualize))
        ->setObjectName(QStringLiteral("popVisualizeAny"));
    tools->addAction(QStringLiteral("Struktura dowolnego KSeF-XML..."), this,
                     guardedFile(&TKsef2InvoicesMetadataWnd::ShowStructure))
        ->setObjectName(QStringLiteral("popStructureAny"));
    auto* reports = new QMenu(FUi->BSaveReport);
    reports->setObjectName(QStringLiteral("SaveReportMenu"));
    const std::pair<const char*, Docoutput::TTableScriptType> reportItems[] = {
        {"popSavePdfReport", Docoutput::tsPDF}, {"popSaveHtmlReport", Docoutput::tsHTML}, {"popSaveXlsReport", Docoutput::tsXLS}};
    // Runs parallel to reportItems, so both arrays must keep the same order and length; the loop
    // takes its bound from reportItems alone.
    const char* reportTexts[] = {"PDF...", "HTML...", "XLS..."};
    for (std::size_t item = 0; item < std::size(reportItems); ++item) {
        // Copied out of the array so that each action's lambda keeps its own value after the array
        // is gone.
        const Docoutput::TTableScriptType form = reportItems[item].second;
        reports->addAction(QString::fromLatin1(reportTexts[item]), this, [this, form] {
            Velmocommons::RunGuarded([this, form] { SaveReport(form); });
        })->setObjectName(QString::fromLatin1(reportItems[item].first));
    }
    connect(FUi->BSaveReport, &QPushButton::clicked, this,
            [this, reports] { ShowButtonMenu(FUi->BSaveReport, reports); });
    connect(FUi->BLink, &QPushButton::clicked, this, [this, links] { ShowButtonMenu(FUi->BLink, links); });
    connect(FUi->BExport, &QPushButton::clicked, this, [this, exports] { ShowButtonMenu(FUi->BExport, exports); });
    connect(FUi->BTools, &QPushButton::clicked, this, [this, tools] { ShowButtonMenu(FUi->BTools, tools); });
    connect(FUi->BExecute, &QPushButton::clicked, this, guarded(&TKsef2InvoicesMetadataWnd::ExecuteQuery));
    connect(FUi->BVisualize, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { Visualize(false); }); });
    connect(FUi->BStructure, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowStructure(false); }); });
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
    // Comes last because it reads the selection model, the row count and the named menus, none of
    // which it checks for null.
    UpdateControls();
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them. Members go in reverse order of declaration, so the visualizer and structure
// windows are destroyed before the FErrors window they refer to.
TKsef2InvoicesMetadataWnd::~TKsef2InvoicesMetadataWnd()
{
    // FResult is freed before the base destructor deletes the model and the view. Without this the
    // model would keep a pointer to freed invoices in the meantime.
    FModel->Show(nullptr);
}

void TKsef2InvoicesMetadataWnd::Show(QWidget* parent)
{
    // Undoes the popup set-up on every way out, an exception from exec included. It is declared
    // before InitializeDynamicPopup so that a throw from there is covered too.
    struct TPopupScope
    {
        TKsef2InvoicesMetadataWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // The link button depends on the session's settings, which can have changed since the window
    // was last open.
    UpdateControls();
    FUi->MonthsListFrame->setFocus();
    exec();
}

// Reads the controls at the moment of the call. ExecuteQuery and ExportAll each take their own
// copy, so later changes to the controls don't reach a query already under way.
Ksef2operations::TKsefMonthQuery TKsef2InvoicesMetadataWnd::QueryOfControls() const
{
    Ksef2operations::TKsefMonthQuery query;
    query.Year = FUi->EYear->value();
    query.Month = FUi->MonthsListFrame->GetSelectedValue();
    // The position in the list is itself the subject type, so reordering the list's entries
    // changes what is asked for.
    query.SubjectType = FUi->SubjectTypeFrame->currentIndex();
    // The date the list shows as "Data KSeF".
    query.DateType = 1;
    query.SortDescending = !FUi->CBSortAscending->isChecked();
    // The position in this array is the bit number in InvoiceKinds, so the order is part of the
    // query. With only the first and the fifth box checked the loop sets bits 0 and 4, 1 + 16 =
    // 17; all seven give 127.
    const QCheckBox* kinds[] = {FUi->CBKsefVat, FUi->CBKsefZal,    FUi->CBKsefRoz,   FUi->CBKsefUpr,
                                FUi->CBKsefKor, FUi->CBKsefKorZal, FUi->CBKsefKorRoz};
    for (std::size_t bit = 0; bit < std::size(kinds); ++bit) {
        if (kinds[bit]->isChecked()) {
            query.InvoiceKinds = static_cast<std::uint8_t>(query.InvoiceKinds | (1u << bit));
        }
    }
    return query;
}

void TKsef2InvoicesMetadataWnd::ExecuteQuery()
{
    const Ksef2operations::TKsefMonthQuery query = QueryOfControls();
    // A mask of zero means no box is checked; that is told here, before the session is asked to do
    // anything.
    if (query.InvoiceKinds == 0) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(MetadataSection, "ErrorNoInvoiceKind"));
        return;
    }
    // Filled from inside the session's run. It stays empty when the query gave no result, and then
    // the list, FQuery and FQueryMode are left as they were.
    std::optional<Ksef2client::TInvoicesQueryMetadataParams> found;
    FSession.RunFor(this, [&](Ksef2operations::TKsefOperationContext& context) {
        found = Ksef2operations::QueryKsef2Month(context, query);
        return found.has_value();
    });
    if (!found) {
        return;
    }
    // Stored only after success, together with the mode the session has now. A failed or cancelled
    // query therefore can't give the old list a new title or links to another environment.
    FQuery = query;
    FQueryMode = FSession.Client().Mode;
    ShowPages(found->Pages, found->IsTruncated);
}

void TKsef2InvoicesMetadataWnd::ShowPages(const std::vector<std::string>& pages, bool truncated)
{
    // The pages are gathered into a new object first, so an exception while one is read leaves the
    // present list untouched. No pages at all give an empty list.
    auto result = std::make_unique<Ksef::TKsefInvoicesMetadata>();
    for (const std::string& page : pages) {
        result->AddFromJson(page);
    }
    // The list never shows a result that is gone.
    FUi->InvoicesFrame->setUpdatesEnabled(false);
    // The model must switch to the new result before the assignment below, which frees the old
    // one. Moving the unique_ptr leaves the object at its address, so the pointer given to the
    // model stays good.
    FModel->Show(result.get());
    FResult = std::move(result);
    FUi->InvoicesFrame->setUpdatesEnabled(true);
    FUi->LTruncated->setVisible(truncated);
    // A model reset clears the selection without sending selectionChanged, so the buttons have to
    // be refreshed by hand.
    UpdateControls();
}

void TKsef2InvoicesMetadataWnd::UpdateControls()
{
    // The rules decide from three facts: whether a row is selected, how many rows there are, and
    // whether the listed query's environment has a link address. That address is chosen by
    // FQueryMode, not by the session's present mode.
    const Ksefrules::TKsefMetadataControls controls = Ksefrules::KsefMetadataControls(
        SelectedRecord() != nullptr, FModel->rowCount(),
        !Ksefrules::QueryLinkBase(FQueryMode, {FSession.Client().Settings.DemoQrUrl,
                                               FSession.Client().Settings.ProductionQrUrl})
             .empty());
    FUi->BVisualize->setEnabled(controls.visualize);
    FUi->BStructure->setEnabled(controls.visualize);
    FUi->BLink->setEnabled(controls.links);
    // Neither lookup is checked for null; both names must match those set in the constructor. The
    // action for the whole month is left alone, since ExportAll asks its own query and needs no
    // list.
    FUi->BExport->findChild<QMenu*>(QStringLiteral("ExportMenu"))
        ->findChild<QAction*>(QStringLiteral("popExportSelected"))
        ->setEnabled(controls.exportSelected);
    for (QAction* report : FUi->BSaveReport->findChild<QMenu*>(QStringLiteral("SaveReportMenu"))->actions()) {
        report->setEnabled(controls.reports);
    }
}

void TKsef2InvoicesMetadataWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    FitColumns();
}

void TKsef2InvoicesMetadataWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The list's width is known only once the layout placed it.
    layout()->activate();
    FitColumns();
}

// Shares the visible width among the columns in proportion to their WidthShare. The shares need
// not add up to 1, as each is divided by their total.
void TKsef2InvoicesMetadataWnd::FitColumns()
{
    const int width = FUi->InvoicesFrame->viewport()->width();
    double total = 0;
    for (int column = 0; column < FModel->columnCount(); ++column) {
        total += TKsefMetadataModel::WidthShare(column);
    }
    // Each column keeps its caption whole; the list scrolls sideways when the shares give less.
    const QHeaderView& header = *FUi->InvoicesFrame->horizontalHeader();
    for (int column = 0; column < FModel->columnCount(); ++column) {
        // The shares now total 1.44, so in a view 1000 pixels wide a column with 0.09 gets 1000 *
        // 0.09 / 1.44 = 62.5, cut to 62. Rounding down keeps the plain shares from exceeding the
        // view.
        const int share = static_cast<int>(width * TKsefMetadataModel::WidthShare(column) / total);
        FUi->InvoicesFrame->setColumnWidth(column, std::max(share, header.sectionSizeHint(column)));
    }
}

// Returns an untyped pointer because the header only declares the metadata class and so can't name
// its nested TInvoice; callers cast it back to exactly that type. It points into the current
// result and is good only until ShowPages replaces it.
const void* TKsef2InvoicesMetadataWnd::SelectedRecord() const
{
    const QModelIndexList rows = FUi->InvoicesFrame->selectionModel()->selectedRows();
    if (rows.isEmpty() || FModel->Metadata() == nullptr) {
        return nullptr;
    }
    // Goes through RecordOf, since the row in the view is not by definition the index of the
    // invoice. With several rows selected the first one returned counts.
    return &FModel->Metadata()->Invoices[FModel->RecordOf(rows.front().row())];
}

// Empty without a selection. Otherwise the link is made from the seller's NIP, the issue date and
// the invoice hash, on the address of the environment that was queried.
std::string TKsef2InvoicesMetadataWnd::SelectedLink() const
{
    const auto* record = static_cast<const Ksef::TKsefInvoicesMetadata::TInvoice*>(SelectedRecord());
    if (record == nullptr) {
        return {};
    }
    const Ksef2client::TKsef2Settings& settings = FSession.Client().Settings;
    return Ksefrules::MetadataVerificationLink(
        Ksefrules::QueryLinkBase(FQueryMode, {settings.DemoQrUrl, settings.ProductionQrUrl}), record->seller.nip,
        record->issueDate, record->invoiceHash);
}

// The pointer leads into FDownloaded. Map entries keep their address when others are added, so it
// stays good across later downloads as long as nothing is erased.
const std::string* TKsef2InvoicesMetadataWnd::SelectedInvoiceXml()
{
    const auto* record = static_cast<const Ksef::TKsefInvoicesMetadata::TInvoice*>(SelectedRecord());
    if (record == nullptr) {
        return nullptr;
    }
    auto cached = FDownloaded.find(record->ksefNumber);
    if (cached == FDownloaded.end()) {
        std::optional<std::string> xml;
        FSession.RunFor(this, [&](Ksef2operations::TKsefOperationContext& context) {
            xml = Ksef2operations::DownloadKsef2Invoice(context, record->ksefNumber);
            return xml.has_value();
        });
        // A failed download is not remembered, so the next call for the same invoice asks KSeF
        // again.
        if (!xml) {
            return nullptr;
        }
        cached = FDownloaded.emplace(record->ksefNumber, std::move(*xml)).first;
    }
    return &cached->second;
}

// Both sources end in one string that is then parsed the same way. On false the caller just stops:
// a cancelled file dialog is silent, and a file that can't be read or isn't XML has been reported
// here.
bool TKsef2InvoicesMetadataWnd::LoadDocument(bool anyFile, KsefFa_v3_0::TKsefFa& document, std::string& xml,
                                             std::vector<std::string>& messages)
{
    if (anyFile) {
        const std::string path = AskOpenFileName(this, "Dokumenty XML (*.xml);;Wszystkie pliki (*.*)");
        std::string error;
        if (path.empty()) {
            return false;
        }
        if (!ReadFileWhole(path, xml, error)) {
            Velmocommons::ErrorMsg(path + ": " + error);
            return false;
        }
    } else {
        const std::string* downloaded = SelectedInvoiceXml();
        if (downloaded == nullptr) {
            return false;
        }
        xml = *downloaded;
    }
    // Set only now, after the file dialog or the download, so that it covers just the parsing.
    const Velmocommons::TWaitCursor wait;
    if (!LoadKsefDocument(document, xml, messages)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(MetadataSection, "ErrorNotXml"));
        return false;
    }
    if (!anyFile) {
        messages.clear();
    }
    return true;
}

void TKsef2InvoicesMetadataWnd::ShowStructure(bool anyFile)
{
    // Parsed only to reject what isn't XML and to gather the messages; the window itself is given
    // the XML text.
    KsefFa_v3_0::TKsefFa document;
    std::string xml;
    std::vector<std::string> messages;
    if (!LoadDocument(anyFile, document, xml, messages)) {
        return;
    }
    // The errors window is made first because the structure window keeps a reference to it.
    // Visualize and ExportSelected share the same one.
    if (FErrors == nullptr) {
        FErrors = std::make_unique<TKsefInvoiceErrorsWnd>();
    }
    if (FStructure == nullptr) {
        FStructure = std::make_unique<TKsef2InvoicePresendPreviewWnd>(*FErrors);
    }
    FStructure->ShowStructure(this, xml, messages, false);
}

void TKsef2InvoicesMetadataWnd::Visualize(bool anyFile)
{
    KsefFa_v3_0::TKsefFa document;
    std::string xml;
    std::vector<std::string> messages;
    if (!LoadDocument(anyFile, document, xml, messages)) {
        return;
    }
    // Taken even when a file is shown, but then ignored below: a row that happens to be selected
    // has nothing to do with the file.
    const auto* record = static_cast<const Ksef::TKsefInvoicesMetadata::TInvoice*>(SelectedRecord());
    if (FErrors == nullptr) {
        FErrors = std::make_unique<TKsefInvoiceErrorsWnd>();
    }
    if (FVisualizer == nullptr) {
        FVisualizer = std::make_unique<TKsef2InvoiceVisualizerHtmlWnd>(*FErrors);
    }
    std::vector<std::string> page;
    Ksefvisualizer::TKsef2InvoiceVisualizer visualizer;
    {
        const Velmocommons::TWaitCursor wait;
        // Only the address is handed over; the local document is declared earlier than the
        // visualizer and so outlives it.
        visualizer.Document = &document;
        if (!anyFile && record != nullptr) {
            visualizer.KsefNumber = record->ksefNumber;
            visualizer.VerificationLink = SelectedLink();
        }
        visualizer.CountryNameFunction = &Ksef2operations::KsefCountryName;
        visualizer.Render(&page);
    }
    FVisualizer->Show(this, page, messages, false);
}

void TKsef2InvoicesMetadataWnd::CopyLink()
{
    const std::string link = SelectedLink();
    // An empty link leaves the clipboard as it was.
    if (!link.empty()) {
        QApplication::clipboard()->setText(ToQString(link));
    }
}

void TKsef2InvoicesMetadataWnd::OpenLink()
{
    const QUrl link(ToQString(SelectedLink()));
    // Only the verification service's own addresses leave the program.
    if (link.scheme() == QStringLiteral("https")) {
        QDesktopServices::openUrl(link);
    }
}

void TKsef2InvoicesMetadataWnd::ShowQrCode()
{
    const auto* record = static_cast<const Ksef::TKsefInvoicesMetadata::TInvoice*>(SelectedRecord());
    const std::string link = SelectedLink();
    if (record == nullptr || link.empty()) {
        return;
    }
    if (FQrCode == nullptr) {
        FQrCode = std::make_unique<Velmocommons::TQrCodePreviewWnd>();
    }
    // The preview window is reused, so text and title are set anew on each call, before the code
    // is made and shown.
    FQrCode->FText = link;
    FQrCode->FTitle = record->ksefNumber;
    FQrCode->ShowCode();
    FQrCode->ShowModal(this);
}

void TKsef2InvoicesMetadataWnd::ExportSelected()
{
    const auto* record = static_cast<const Ksef::TKsefInvoicesMetadata::TInvoice*>(SelectedRecord());
    // May download the document first. When that gives nothing the export ends here, before any
    // window is made.
    const std::string* xml = SelectedInvoiceXml();
    if (record == nullptr || xml == nullptr) {
        return;
    }
    if (FErrors == nullptr) {
        FErrors = std::make_unique<TKsefInvoiceErrorsWnd>();
    }
    if (FXmlConfirm == nullptr) {
        FXmlConfirm = std::make_unique<TKsefXmlConfirmWnd>();
    }
    TKsefGuiCore core(*FErrors, *FXmlConfirm);
    core.ParentForm = this;
    core.ConfirmAndSaveXml(*xml, false, Velmocommons::SanitizedFileName(record->ksefNumber) + ".xml");
}

// Exports what the controls ask for now, not the list on screen, so a month can be exported
// without having been listed.
void TKsef2InvoicesMetadataWnd::ExportAll()
{
    if (!Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(MetadataSection, "ConfirmExportAll"))) {
        return;
    }
    const Ksef2operations::TKsefMonthQuery query = QueryOfControls();
    if (query.InvoiceKinds == 0) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(MetadataSection, "ErrorNoInvoiceKind"));
        return;
    }
    std::string path;
    // Passed to the export, which calls it when it needs the file name. An empty path gives false,
    // meaning the user cancelled.
    const auto askPath = [&] {
        path = AskSaveFileName(this, Ksefrules::ExportFileName(query.Month, query.Year, query.SubjectType),
                               "Archiwa ZIP (*.zip);;Wszystkie pliki (*.*)", "zip");
        return !path.empty();
    };
    std::optional<std::string> zip;
    FSession.RunFor(this, [&](Ksef2operations::TKsefOperationContext& context) {
        zip = Ksef2operations::ExportKsef2Month(context, query, false, askPath);
        return zip.has_value();
    });
    // A package of no parts writes nothing.
    std::string error;
    // Three outcomes are told apart: no value is an export that failed or was cancelled, an empty
    // string has nothing to write, and anything else goes to the chosen path.
    if (zip && !zip->empty() && !WriteFileWhole(path, *zip, error)) {
        Velmocommons::ErrorMsg(path + ": " + error);
    }
}

std::string TKsef2InvoicesMetadataWnd::ReportTitle() const
{
    // Pads the month to two digits: month 3 of 2025 gives "03.2025", month 11 gives "11.2025".
    // FQuery is used so that the title names the listed month even after the controls have moved
    // on.
    const std::string month = (FQuery.Month < 10 ? "0" : "") + std::to_string(FQuery.Month) + "." + std::to_string(FQuery.Year);
    return Velmocommons::GTL_LngStr(MetadataSection, Ksefrules::ReportTitleKey(FQuery.SubjectType), month);
}

void TKsef2InvoicesMetadataWnd::SaveReport(Docoutput::TTableScriptType form)
{
    // Whatever is neither PDF nor HTML is treated as the spreadsheet, here and in the filter
    // below.
    const char* extension = form == Docoutput::tsPDF ? "pdf" : form == Docoutput::tsHTML ? "html" : "xls";
    const char* filter = form == Docoutput::tsPDF    ? "Pliki PDF (*.pdf);;Wszystkie pliki (*.*)"
                         : form == Docoutput::tsHTML ? "Strony HTML (*.html *.htm);;Wszystkie pliki (*.*)"
                                                     : "Arkusze XML (*.xls *.xml);;Wszystkie pliki (*.*)";
    const std::string title = ReportTitle();
    const std::string path =
        AskSaveFileName(this, Velmocommons::SanitizedFileName(title) + "." + extension, filter, extension);
    if (path.empty()) {
        return;
    }
    std::vector<std::string> lines;
    // Built from the model, so the report holds the list as shown and asks KSeF for nothing.
    if (!BuildKsefMetadataReport(*FModel, title, form, lines)) {
        return;
    }
    if (form == Docoutput::tsPDF) {
        // Landscape on the report's own sheet: the current printer stays as the user set it.
        Docoutput::TPDFParams params;
        params.Orientation = Docoutput::TPrinterOrientation::poLandscape;
        const Docoutput::TJobResult result = Docoutput::SaveDocumentToPDF(lines, ToQString(path), params, true);
        // Only Failed is reported; other outcomes end without a message.
        if (result.Outcome == Docoutput::TJobOutcome::Failed) {
            Velmocommons::ErrorMsg(Velmocommons::ToStdString(result.Reason));
        }
        return;
    }
    // The spreadsheet's readers take its UTF-8 only with the byte-order mark.
    std::string bytes = form == Docoutput::tsXLS ? "\xEF\xBB\xBF" : "";
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    std::string error;
    if (!WriteFileWhole(path, bytes, error)) {
        Velmocommons::ErrorMsg(path + ": " + error);
    }
}

} // namespace Ksefwindows
