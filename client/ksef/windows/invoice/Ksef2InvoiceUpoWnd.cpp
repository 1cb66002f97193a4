/*
 * Decodes and parses the receipt kept in the invoice's ksef_upo field, fills the labels from it
 * and offers it as a printout or as XML. Show borrows the invoice through FInvoice, loads the
 * labels and runs the modal loop, during which the button handlers work on that same invoice. No
 * parsed receipt is kept: LoadUpo, BuildPrintout, ShowXml and SaveXml each start again from
 * ReceiptBytes, so after Redownload has stored a new receipt the next command uses it. Labels and
 * printout need a receipt that parses; the two XML commands take the bytes as they are.
 */
#include "client/ksef/windows/invoice/Ksef2InvoiceUpoWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/framework/xml/XmlPreviewWnd.h"
#include "client/ksef/operations/KsefTexts.h"
#include "client/ksef/rules/KsefInvoiceWindowRules.h"
#include "client/ksef/rules/KsefValueTexts.h"
#include "client/ksef/windows/KsefFiles.h"
#include "client/printouts/upo/KsefUpo_v4_3Script.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/statutory/ksef/model/KsefUpo_v4_3.h"
#include "ui_Ksef2InvoiceUpoWnd.h" // made by uic from Ksef2InvoiceUpoWnd.ui

#include <QDir>
#include <QPageSetupDialog>
#include <QTemporaryFile>

#include <optional>

namespace Ksefwindows {

namespace {

using Velmocommons::ToQString;

constexpr const char* UpoSection = "Ksef2InvoiceUpoWnd";

// The stored receipt read; none when nothing is stored or it is no receipt.
std::optional<Ksef::TKsefUpo_v4_3> StoredReceipt(const std::string& bytes)
{
    Ksef::TKsefUpo_v4_3 upo;
    // The two cases give the same answer, so callers test only for nullopt; an empty field never
    // reaches the parser.
    if (bytes.empty() || !upo.ParseText(bytes)) {
        return std::nullopt;
    }
    return upo;
}

// Speaks up only for a job that failed and gives a reason. Any other outcome, and a failure with
// an empty reason, brings no message, so handlers can pass their result here unchecked.
void ShowFailure(const Docoutput::TJobResult& result)
{
    if (result.Outcome == Docoutput::TJobOutcome::Failed && !result.Reason.isEmpty()) {
        Velmocommons::ErrorMsg(Velmocommons::ToStdString(result.Reason));
    }
}

} // namespace

TKsef2InvoiceUpoWnd::TKsef2InvoiceUpoWnd(TRedownload redownload, QWidget* parent)
    : TBaseForm(UpoSection, parent)
    , FUi(std::make_unique<Ui::TKsef2InvoiceUpoWnd>())
    , FRedownload(std::move(redownload))
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    resize(541, 635);
    // Turns a member function into a slot run under RunGuarded. The handler pointer is captured by
    // value because the slot is called long after the constructor has returned. A new command that
    // may throw, as ShowXml does, should be connected through it too.
    const auto guarded = [this](void (TKsef2InvoiceUpoWnd::*handler)()) {
        return [this, handler] { Velmocommons::RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(FUi->BPrinter, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::ChoosePrinter));
    connect(FUi->BPreview, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::Preview));
    connect(FUi->BPrint, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::Print));
    connect(FUi->BPdf, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::SavePdf));
    connect(FUi->BShowXml, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::ShowXml));
    connect(FUi->BSaveXml, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::SaveXml));
    connect(FUi->BRedownload, &QPushButton::clicked, this, guarded(&TKsef2InvoiceUpoWnd::Redownload));
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the header only forward-declares the Ui class and the XML preview, and
// unique_ptr needs their complete types to delete them.
TKsef2InvoiceUpoWnd::~TKsef2InvoiceUpoWnd() = default;

void TKsef2InvoiceUpoWnd::Show(QWidget* parent, Gxdataspace::TBasicInvoice& invoice)
{
    // Undoes the popup setup on every way out, also when loading the receipt or the modal loop
    // throws. It stands before InitializeDynamicPopup so that a throw from there is covered as
    // well.
    struct TPopupScope
    {
        TKsef2InvoiceUpoWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // Borrowed, not owned: the handlers and ReceiptBytes dereference it without a test, so it must
    // be set before LoadUpo, and the invoice must last until Show returns.
    FInvoice = &invoice;
    LoadUpo();
    FUi->BClose->setFocus();
    exec();
}

// The field holds the receipt as Base64 text; this gives back the raw bytes, unparsed. It needs
// FInvoice to be set.
std::string TKsef2InvoiceUpoWnd::ReceiptBytes() const
{
    return Velmocommons::StrConv_Base64Decode(FInvoice->InvoiceData<"ksef_upo">().GetValue());
}

void TKsef2InvoiceUpoWnd::LoadUpo()
{
    const std::optional<Ksef::TKsefUpo_v4_3> upo = StoredReceipt(ReceiptBytes());
    if (!upo) {
        return;
    }
    const auto show = [](QLabel* label, const std::string& text) { label->setText(ToQString(text)); };
    const Ksef::TKsefUpo_v4_3::TIdKontekstu& context = upo->Uwierzytelnienie.IdKontekstu;
    // The receipt has separate fields for a NIP, a compound VAT UE identifier and an internal one;
    // the rule turns the three into one type and one identifier for the two context labels.
    const Ksefrules::TUpoContext shown = Ksefrules::UpoContextOf(context.Nip, context.IdZlozonyVatUE, context.IdWewnetrzny);
    show(FUi->LAcceptingEntityValue, upo->NazwaPodmiotuPrzyjmujacego);
    show(FUi->LSessionReferenceNumberValue, upo->NumerReferencyjnySesji);
    show(FUi->LContextTypeValue, shown.Type);
    show(FUi->LContextIdValue, shown.Id);
    show(FUi->LAuthHashValue, upo->Uwierzytelnienie.SkrotDokumentuUwierzytelniajacego);
    show(FUi->LStructureNameValue, upo->NazwaStrukturyLogicznej);
    show(FUi->LFormCodeValue, upo->KodFormularza);
    show(FUi->LSellerNipValue, upo->Dokument.NipSprzedawcy);
    show(FUi->LKsefNumberValue, upo->Dokument.NumerKSeFDokumentu);
    show(FUi->LInvoiceNumberValue, upo->Dokument.NumerFaktury);
    show(FUi->LInvoiceIssueDateValue, Ksefrules::KsefDateText(upo->Dokument.DataWystawieniaFaktury));
    show(FUi->LKsefSendingDateTimeValue, Ksefrules::KsefDateTimeText(upo->Dokument.DataPrzeslaniaDokumentu));
    show(FUi->LKsefNumberDateValue, Ksefrules::KsefDateTimeText(upo->Dokument.DataNadaniaNumeruKSeF));
    show(FUi->LHashValue, upo->Dokument.SkrotDokumentu);
    show(FUi->LSendingModeValue, upo->Dokument.TrybWysylki);
}

// Makes the markup anew at each call, so it follows the receipt stored at that moment. With no
// readable receipt the result is an empty list, which the callers hand on as it is.
std::vector<std::string> TKsef2InvoiceUpoWnd::BuildPrintout() const
{
    std::vector<std::string> markup;
    const std::optional<Ksef::TKsefUpo_v4_3> upo = StoredReceipt(ReceiptBytes());
    if (upo) {
        const Docoutput::TCurrentPrinterSheetSizeSource sheets;
        Docoutput::TKsefUpo_v4_3Script script(sheets);
        // The script gets only a pointer into the local upo, so Make has to run while upo is in
        // scope; what leaves the method is the markup's own strings.
        script.Upo = &*upo;
        script.Make(markup);
    }
    return markup;
}

std::string TKsef2InvoiceUpoWnd::ChooseFile(const char* extension, const char* filter)
{
    // Cleaned first, since an invoice number may hold a character such as a slash that cannot
    // stand in a file name. The extension is added after the cleaning, so its dot is not touched
    // by it.
    const std::string proposed =
        Velmocommons::SanitizedFileName(FInvoice->Header<"serial_no">().GetValue()) + "." + extension;
    return AskSaveFileName(this, proposed, filter, extension);
}

void TKsef2InvoiceUpoWnd::ChoosePrinter()
{
    if (!Docoutput::HasPrinter()) {
        Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr(UpoSection, "NoPrinter"));
        return;
    }
    // The dialog works on the program's current printer itself, not on a copy, so an accepted page
    // setup outlasts this window. BuildPrintout and SavePdf consult that printer again each time
    // and need no notice of the change.
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

void TKsef2InvoiceUpoWnd::Preview()
{
    std::vector<std::string> markup = BuildPrintout();
    ShowFailure(Docoutput::PreviewDocument(markup, false).Job);
}

void TKsef2InvoiceUpoWnd::Print()
{
    ShowFailure(Docoutput::PrintDocument(BuildPrintout(), false));
}

void TKsef2InvoiceUpoWnd::SavePdf()
{
    // Asked before anything is built, so a cancelled dialog, which gives an empty path, costs no
    // work.
    const std::string path = ChooseFile("pdf", "Pliki PDF (*.pdf);;Wszystkie pliki (*.*)");
    if (path.empty()) {
        return;
    }
    Docoutput::TPDFParams params;
    // Takes the PDF's parameters from the printer, the same source BuildPrintout uses for the
    // sheet size, so page and contents agree.
    Docoutput::InitPDFParamsFromPrinter(params);
    ShowFailure(Docoutput::SaveDocumentToPDF(BuildPrintout(), ToQString(path), params, true));
}

void TKsef2InvoiceUpoWnd::ShowXml()
{
    // The receipt's bytes unchanged in a file of their own, removed when the preview closes.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/XXXXXX.xml"));
    const std::string bytes = ReceiptBytes();
    // The order matters: the flush brings buffered bytes to the disk while a failure can still be
    // reported with the file's own error text.
    if (!file.open() || file.write(bytes.data(), qint64(bytes.size())) < 0 || !file.flush()) {
        throw Velmocommons::Exception(Velmocommons::ToStdString(file.errorString()));
    }
    // Closing keeps the file on disk and its name valid; only the object's destruction removes it.
    // ShowModal must therefore return before this method does.
    file.close();
    if (FXmlPreview == nullptr) {
        FXmlPreview = std::make_unique<Velmocommons::TXmlPreviewWnd>();
    }
    FXmlPreview->FFileName = file.fileName();
    FXmlPreview->ShowFile();
    FXmlPreview->ShowModal(this);
}

void TKsef2InvoiceUpoWnd::SaveXml()
{
    const std::string path = ChooseFile("xml", "Pliki XML (*.xml);;Wszystkie pliki (*.*)");
    if (path.empty()) {
        return;
    }
    const Velmocommons::TWaitCursor wait;
    std::string error;
    // Writes the decoded bytes without parsing them, so even a receipt that StoredReceipt rejects
    // can be saved.
    if (!WriteFileWhole(path, ReceiptBytes(), error)) {
        Velmocommons::ErrorMsg(path + ": " + error);
    }
}

void TKsef2InvoiceUpoWnd::Redownload()
{
    // An empty refusal means the command may run; otherwise it is the key of the text to show. The
    // rule decides from the invoice's read-only state and its duplicate mark.
    const std::string_view refusal = Ksefrules::KsefCommandRefusal(
        Ksefrules::TKsefInvoiceCommand::RedownloadUpo, FInvoice->IsReadOnly(), FInvoice->Header<"duplicate">().GetValue());
    if (!refusal.empty()) {
        // The text lookup takes a C string, and a string_view need not end in a null character,
        // hence the copy.
        Velmocommons::ErrorMsg(Ksef2operations::KsefCommonsText(std::string(refusal).c_str()));
        return;
    }
    // Evaluated left to right: without the user's consent nothing is downloaded, and the labels
    // are read again only when the download reports that a receipt was stored.
    if (Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(UpoSection, "RedownloadPrompt")) &&
        FRedownload(*FInvoice, *this)) {
        LoadUpo();
    }
}

} // namespace Ksefwindows
