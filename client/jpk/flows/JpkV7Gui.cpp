/*
 * Drives a JPK_V7 run from the parameters to the saved file. Execute checks the taxpayer and
 * repeats RunPass until a file is saved or the parameters are cancelled. RunPass collects the
 * documents into a list, has BuildJpkV7 turn that list and the header facts into XML text, then
 * takes the text through the report, confirmation and save windows. Values the schema refuses
 * during the build come back to the flow through a callback, which is why the report is shown
 * after the XML exists.
 */
#include "client/jpk/flows/JpkV7Gui.h"

#include "client/jpk/flows/JpkFileWriter.h"
#include "client/jpk/flows/JpkRunSteps.h"
#include "client/jpk/rules/JpkFileNames.h"
#include "client/jpk/rules/JpkReportLines.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/statutory/jpk/builders/JpkDocumentFacts.h"
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace Clientjpk {

using JpkBuilders::TJpkV7InvoicesList;
using Velmocommons::TMultiVar;

namespace {

// The header's values gathered once per pass, so that one template can write them into the root of
// each schema version.
struct TV7Header
{
    bool Quarterly = false;
    int Year = 0;
    int Month = 0;
    std::string SystemName;
    std::string TaxOffice;
    TJpkV7Taxpayer Taxpayer;
};

// A template because each schema version has its own root type; the element names used here must
// exist in all three.
template <class TRoot> void FillV7Header(TRoot& root, int version, const TV7Header& facts)
{
    auto& header = root.Naglowek;
    // Just one of the two form code elements is set, and it has to match the variant BuildV7File
    // selected before calling this.
    SetElementValue(facts.Quarterly ? header.KodFormularzaV7K : header.KodFormularzaV7M, "JPK_VAT");
    SetElementValue(header.WariantFormularza, version);
    SetElementValue(header.DataWytworzeniaJPK, TMultiVar::FromDateTime(Velmocommons::Now()));
    SetElementValue(header.NazwaSystemu, facts.SystemName);
    SetElementValue(header.CelZlozenia, 1);
    SetElementValue(header.KodUrzedu, facts.TaxOffice);
    SetElementValue(header.Rok, facts.Year);
    SetElementValue(header.Miesiac, facts.Month);
    auto& subject = root.Podmiot1;
    // The taxpayer goes out in the OsobaNiefizyczna branch, so the other branch is switched off
    // explicitly.
    subject.OsobaNiefizyczna.Chosen = true;
    subject.OsobaFizyczna.Chosen = false;
    SetElementValue(subject.OsobaNiefizyczna.PelnaNazwa, facts.Taxpayer.FullName);
    SetElementValue(subject.OsobaNiefizyczna.NIP, facts.Taxpayer.Nip);
    SetElementValue(subject.OsobaNiefizyczna.Email, facts.Taxpayer.Email);
    subject.OsobaNiefizyczna.Telefon.Omitted = true;
    root.Deklaracja.Omitted = true;
}

// The schema type sets the structure, while the member pointer names the list method that fills
// the same version's root; TRoot is deduced from that pointer.
template <class TSchema, class TRoot>
std::string BuildV7File(TJpkV7Gui& flow, const TJpkV7InvoicesList& list, int version, const TV7Header& facts,
                      void (TJpkV7InvoicesList::*fill)(TRoot&) const)
{
    TSchema schema;
    schema.Initialize();
    // Set before anything is filled, so that refused header values reach the flow's report as well
    // as those of the invoices.
    schema.OnInvalidValue = [&flow](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        flow.ReportInvalidValue(value, text, raise);
    };
    if (facts.Quarterly)
        schema.SelectVariantK();
    else
        schema.SelectVariantM();
    FillV7Header(*schema.Document(), version, facts);
    (list.*fill)(*schema.Document());
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.TakeText();
}

std::string BuildJpkV7(TJpkV7Gui& flow, const TJpkV7InvoicesList& list, int format, const TV7Header& facts)
{
    // The format index is one below the version number: 0 writes version 1, 1 writes version 2,
    // and 2 or any other value falls to version 3.
    switch (format) {
    case 0:
        return BuildV7File<JpkV7_v1_0::TJpkV7>(flow, list, 1, facts, &TJpkV7InvoicesList::FillJpkV7_v1_0);
    case 1:
        return BuildV7File<JpkV7_v2_0::TJpkV7>(flow, list, 2, facts, &TJpkV7InvoicesList::FillJpkV7_v2_0);
    default:
        return BuildV7File<JpkV7_v3_0::TJpkV7>(flow, list, 3, facts, &TJpkV7InvoicesList::FillJpkV7_v3_0);
    }
}

void CopyOptions(const TJpkV7Parameters& parameters, TJpkV7InvoicesList& list)
{
    list.MarkFp = parameters.MarkFp;
    list.MarkInternalWew = parameters.InternalAsWew;
    list.MarkDailyWew = parameters.DailyAsWew;
    list.DomesticVatQualification = parameters.DomesticQualification;
    list.ICVatQualification = parameters.ICQualification;
    list.ExportVatQualification = parameters.ExportQualification;
    list.InternalVatQualification = parameters.InternalQualification;
    list.RRVatQualification = parameters.RrQualification;
    // The automatic qualifications are not copied as ticked; the rules decide from the whole set
    // of parameters whether each is in force.
    list.AutoDomesticVatQualification = AutoDomesticInForce(parameters);
    list.AutoICVatQualification = AutoICInForce(parameters);
    list.AutoExportVatQualification = AutoExportInForce(parameters);
}

} // namespace

TJpkV7Gui::TJpkV7Gui(TJpkV7ParametersWindow& parameters, TJpkRunWindows windows, std::string systemName,
                     TJpkV7Taxpayer taxpayer, Companysettings::TMySettings& settings)
    : FParameters(parameters), FWindows(windows), FSystemName(std::move(systemName)),
      FTaxpayer(std::move(taxpayer)), FSettings(settings)
{
}

bool TJpkV7Gui::Execute()
{
    // Both checks come before the settings are read, so a bad NIP or e-mail raises without
    // touching the settings or the windows.
    if (!IsValidTaxpayerNip(FTaxpayer.Nip))
        throw Velmocommons::Exception(InvalidSellerNipText(FTaxpayer.Nip));
    if (!IsValidTaxpayerEmail(FTaxpayer.Email))
        throw Velmocommons::Exception(InvalidSellerEmailText(FTaxpayer.Email));
    FParameters.LoadFromSettings(FSettings);
    while (FParameters.ShowModal()) {
        const TJpkV7Parameters parameters = FParameters.Parameters();
        // Stored before the pass begins, so accepted parameters are kept even if the user cancels
        // a later window.
        SaveJpkV7Settings(parameters, FSettings);
        if (OnSaveSettings)
            OnSaveSettings();
        if (RunPass(parameters) == TPassEnd::Saved)
            return true;
    }
    return false;
}

TJpkV7Gui::TPassEnd TJpkV7Gui::RunPass(const TJpkV7Parameters& parameters)
{
    // This range serves the selection and the header's month. The file name further down uses the
    // bounds of the period itself.
    const auto [from, to] = JpkV7SelectionRange(parameters.Scope, parameters.Period);
    TJpkSelectionRequest request;
    request.BeginDate = from;
    request.EndDate = to;
    request.DocumentKinds = JpkV7DocumentKinds(parameters);
    request.DateType = JpkDateType(parameters.DateTypeIndex);
    const auto chosen = FWindows.Selection.Choose(TJpkSelectionKind::V7, request);
    if (!chosen)
        return TPassEnd::Cancelled;

    // Begun after the selection was accepted; lines added from here on belong to this pass.
    StartReport();
    TV7Header facts;
    facts.Quarterly = parameters.Period.Quarterly;
    facts.Year = Velmocommons::DecodeDate(JpkV7BeginDate(parameters.Period)).year;
    // The month is that of the range's end date: a range ending on 31 March gives 3. The year
    // comes from the start of the period instead.
    facts.Month = Velmocommons::DecodeDate(to).month;
    facts.SystemName = FSystemName;
    facts.TaxOffice = parameters.TaxOfficeCode;
    facts.Taxpayer = FTaxpayer;
    std::string xml;
    {
        // The block limits the list's lifetime: once the text is built the documents are released,
        // before the next window opens.
        TJpkV7InvoicesList list;
        for (auto& loaded : LoadChosenDocuments(*chosen, FWindows.Loader, Lines()))
            list.Add(std::move(loaded.Document), loaded.FiscalReceipt);
        CopyOptions(parameters, list);
        // A document without PLN values gets a line here but is not taken out of the list.
        for (int i = 0; i < list.Count(); ++i)
            if (const auto* document = list.GetDocument(i);
                document != nullptr && !JpkBuilders::JpkFacts::HasPlnValues(*document))
                AddLine(NoPlnValuesLine(DocumentNumber(*document)));
        xml = BuildJpkV7(*this, list, JpkV7Format(parameters), facts);
        // Cleared while the list still exists, so the flow keeps no pointer to a document that
        // goes away with it.
        SetCurrentDocument(nullptr);
    }

    // The report window opens only when there are lines; without them the run goes straight to the
    // confirmation.
    if (!ReportLines().empty() && !FWindows.Report.Continue(ReportLines()))
        return TPassEnd::Cancelled;
    if (!FWindows.Confirm.Confirm(xml))
        return TPassEnd::Cancelled;
    const auto begin = JpkV7BeginDate(parameters.Period);
    const auto end = JpkV7EndDate(parameters.Period);
    const auto path = FWindows.Save.AskPath(JpkFileName("JPK_V7", begin, end));
    if (!path)
        return TPassEnd::Cancelled;
    WriteJpkFile(*path, xml);
    // Refused values do not stop the save, they just change the message shown after it.
    FWindows.Save.Notify("JPKV7GUI", ValuesRefused() ? "JpkV7SavedInvalid" : "JpkV7SavedSuccessfully");
    return TPassEnd::Saved;
}

} // namespace Clientjpk
