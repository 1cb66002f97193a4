/*
 * Shows one VIES answer in read-only rows and offers its source text, a PDF and a printout from a
 * menu. The window does not fill itself: Report has to point to a living report before
 * ReportToControls or a menu command runs, since they all read through it. The PDF and the
 * printout share the markup from BuildReport, while showing and saving the source share
 * SourceBytes. The dialog's result tells the caller whether the user chose the entity or just
 * closed the window.
 */
#include "client/lookups/vies/ViesClientReportWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/xml/XmlPreviewWnd.h"
#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/reports/ReportWords.h"
#include "client/lookups/reports/ViesClientReportScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* ReportSection = "VIESCLIENTREPORTWND";

// Supplies the same bytes to the preview and to the saved file: the stored response with a closing
// line break.
QByteArray SourceBytes(const TViesReport& report)
{
    return QByteArray::fromStdString(report.unparsedresponse + "\r\n");
}

} // namespace

TViesClientReportWnd::TViesClientReportWnd(QWidget* parent) : TBaseForm(ReportSection, parent)
{
    setObjectName(QStringLiteral("ViesClientReportWnd"));
    FDynamicPopup = true;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto* grid = new QGridLayout(panel);
    // Takes the caption pointer by reference, so the call creates the label and stores it in the
    // window's member. The field members are assigned in the argument itself.
    const auto row = [&](QLabel*& caption, const char* captionName, QWidget* field) {
        caption = new QLabel(panel);
        caption->setObjectName(QString::fromLatin1(captionName));
        AddReportRow(*grid, caption, field);
    };
    row(LCountryCode, "LCountryCode", ECountryCode = NewReportField(panel, "ECountryCode"));
    row(LVatNumber, "LVatNumber", EVatNumber = NewReportField(panel, "EVatNumber"));
    // A label instead of an edit field, because ReportToControls colours its text by the result.
    LValidValue = new QLabel(panel);
    LValidValue->setObjectName(QStringLiteral("LValidValue"));
    QFont bold = LValidValue->font();
    bold.setBold(true);
    LValidValue->setFont(bold);
    row(LValid, "LValid", LValidValue);
    row(LName, "LName", EName = NewReportField(panel, "EName"));
    row(LAddress, "LAddress", EAddress = NewReportField(panel, "EAddress"));
    row(LRequestIdentifier, "LRequestIdentifier", ERequestIdentifier = NewReportField(panel, "ERequestIdentifier"));
    row(LRequestDate, "LRequestDate", ERequestDate = NewReportField(panel, "ERequestDate"));
    row(LRequesterCountryCode, "LRequesterCountryCode",
        ERequesterCountryCode = NewReportField(panel, "ERequesterCountryCode"));
    row(LRequesterVatNumber, "LRequesterVatNumber", ERequesterVatNumber = NewReportField(panel, "ERequesterVatNumber"));
    grid->setColumnStretch(1, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Creates an action whose handler is a method of this window, run through the guard. The
    // action has no text until OnShellLoaded sets it.
    const auto item = [this](const char* name, void (TViesClientReportWnd::*handler)()) {
        QAction* action = PopupMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, Velmocommons::Guarded(this, handler));
        return action;
    };
    popShowSource = item("popShowSource", &TViesClientReportWnd::ShowSource);
    popSaveSource = item("popSaveSource", &TViesClientReportWnd::SaveSource);
    PopupMenu->addSeparator();
    popSaveToPdf = item("popSaveToPdf", &TViesClientReportWnd::SaveToPdf);
    PopupMenu->addSeparator();
    popPrint = item("popPrint", &TViesClientReportWnd::Print);
    // Made by hand because its handler is a free function that takes the window, not a method that
    // item could bind.
    popPrinter = PopupMenu->addAction(QString());
    popPrinter->setObjectName(QStringLiteral("popPrinter"));
    connect(popPrinter, &QAction::triggered, this, [this] { ChooseReportPrinter(this); });

    BMenu = NewButton(this, "BMenu", false);
    connect(BMenu, &QPushButton::clicked, this, [this] { ShowButtonMenu(BMenu, PopupMenu); });
    BSelect = NewButton(this, "BSelect", false);
    // Accepted means that the entity was chosen and rejected that the window was merely closed, so
    // the two buttons must keep their different slots.
    connect(BSelect, &QPushButton::clicked, this, &QDialog::accept);
    BClose = NewButton(this, "BClose", true);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BMenu);
    buttons->addStretch(1);
    buttons->addWidget(BSelect);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);
    setMinimumWidth(560);
    // Must come last: it sets the texts of the labels, actions and buttons created above. During
    // construction the call reaches this class's version.
    OnShellLoaded();
}

TViesClientReportWnd::~TViesClientReportWnd() = default;

// Copies the report into the controls and must be called again whenever Report points to other
// data. Report must not be null here.
void TViesClientReportWnd::ReportToControls()
{
    const TViesReport& report = *Report;
    ECountryCode->setText(Velmocommons::ToQString(report.countrycode));
    EVatNumber->setText(Velmocommons::ToQString(report.vatnumber));
    LValidValue->setText(Velmocommons::ToQString(YesNoWord(report.valid)));
    QPalette palette = LValidValue->palette();
    // Green for a valid number and red for an invalid one, in addition to the word.
    palette.setColor(QPalette::WindowText, report.valid ? QColor(0, 128, 0) : QColor(255, 0, 0));
    LValidValue->setPalette(palette);
    EName->setText(Velmocommons::ToQString(report.TraderName()));
    // The field has one line, so an address on several lines is joined with spaces.
    EAddress->setText(Velmocommons::ToQString(Velmocommons::ReplaceLineBreaks(report.TraderAddress(), " ")));
    ERequestIdentifier->setText(Velmocommons::ToQString(report.requestidentifier));
    ERequestDate->setText(Velmocommons::ToQString(Velmocommons::DateTimeToSqlText(report.requestdate)));
    ERequesterCountryCode->setText(Velmocommons::ToQString(report.requestercountrycode));
    ERequesterVatNumber->setText(Velmocommons::ToQString(report.requestervatnumber));
    // Setting the text leaves the cursor at its end, which would scroll a long name or address so
    // that its beginning is hidden.
    for (QLineEdit* field : {EName, EAddress}) {
        field->setCursorPosition(0);
    }
    // Only a valid number can be chosen; an invalid one can still be viewed, saved and printed.
    BSelect->setEnabled(report.valid);
}

// Makes the markup anew on each call, using the sheet sizes of the printer current at that moment,
// so a printer changed from the menu counts for the next output.
std::vector<std::string> TViesClientReportWnd::BuildReport() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    TViesClientReportScript script(sheets);
    script.Report = Report;
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

std::string TViesClientReportWnd::ProposedName(std::string_view suffix) const
{
    // Country code and number are joined without a separator: \"PL\" and \"5260250995\" give
    // \"PL5260250995\", to which the suffix adds the kind of file.
    return ReportFileName(Report->countrycode + Report->vatnumber, suffix);
}

// Writes the source to a temporary file and previews it from there. The file is deleted when the
// local object goes out of scope, so the preview has to be modal and finish before this method
// returns.
void TViesClientReportWnd::ShowSource()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/XXXXXX.xml"));
    // The flush makes a failed write, such as one on a full disk, show up here and not as a
    // truncated preview.
    if (!file.open() || file.write(SourceBytes(*Report)) < 0 || !file.flush()) {
        throw Velmocommons::Exception(Velmocommons::ToStdString(file.errorString()));
    }
    // Closing keeps the file on disk under its name, so the preview can open it by that name.
    file.close();
    // Created at first use and kept for later calls; only the file name changes.
    if (FXmlPreview == nullptr)
        FXmlPreview = std::make_unique<Velmocommons::TXmlPreviewWnd>();
    FXmlPreview->FFileName = file.fileName();
    FXmlPreview->ShowFile();
    FXmlPreview->ShowModal(this);
}

void TViesClientReportWnd::SaveSource()
{
    const QString path = QFileDialog::getSaveFileName(
        this, {}, Velmocommons::ToQString(ProposedName("_VIES.xml")),
        QStringLiteral("Pliki XML (*.xml);;Wszystkie pliki (*.*)"));
    // An empty path means that the user cancelled the dialog, which is no error.
    if (path.isEmpty()) {
        return;
    }
    // The data goes to a temporary file that replaces the chosen one only in commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SourceBytes(*Report)) < 0 || !file.commit()) {
        throw Velmocommons::Exception(Velmocommons::ToStdString(path + QStringLiteral(": ") + file.errorString()));
    }
}

void TViesClientReportWnd::SaveToPdf()
{
    SaveReportToPdf(BuildReport(), ProposedName("_VIES.pdf"));
}

void TViesClientReportWnd::Print()
{
    std::vector<std::string> markup = BuildReport();
    PreviewAndPrintReport(markup);
}

void TViesClientReportWnd::showEvent(QShowEvent* event)
{
    // The base class handles the event first, then the focus goes to the close button, so that
    // each opening starts there.
    TBaseForm::showEvent(event);
    BClose->setFocus();
}

void TViesClientReportWnd::OnShellLoaded()
{
    // Sets the texts by object name from the window's section. Every control in the tables below
    // must exist already, because the pointers are used without a check.
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(ReportSection, "ViesClientReportWnd"));
    const std::pair<QLabel*, const char*> captions[] = {
        {LCountryCode, "LCountryCode"}, {LVatNumber, "LVatNumber"}, {LValid, "LValid"}, {LName, "LName"},
        {LAddress, "LAddress"}, {LRequestIdentifier, "LRequestIdentifier"}, {LRequestDate, "LRequestDate"},
        {LRequesterCountryCode, "LRequesterCountryCode"}, {LRequesterVatNumber, "LRequesterVatNumber"}};
    for (const auto& [label, key] : captions) {
        label->setText(LookupText(ReportSection, key));
    }
    const std::pair<QAction*, const char*> items[] = {{popShowSource, "popShowSource"}, {popSaveSource, "popSaveSource"},
                                                      {popSaveToPdf, "popSaveToPdf"}, {popPrint, "popPrint"},
                                                      {popPrinter, "popPrinter"}};
    for (const auto& [action, key] : items) {
        action->setText(LookupText(ReportSection, key));
    }
    BSelect->setText(LookupText(ReportSection, "BSelect"));
    BClose->setText(LookupText(ReportSection, "BClose"));
    BMenu->setText(LookupText(ReportSection, "BMenu"));
}

} // namespace Clientlookups
