/*
 * Takes one JPK_FA export from the parameters window to a saved file and builds the XML for the
 * chosen structure version. Execute runs the windows in order, loads the chosen documents into a
 * TJpkFaInvoicesList and hands it to BuildJpkFa, which picks the schema type and the matching fill
 * method. BuildFaFile then writes the header, the invoices and the text. Refused values come back
 * through a schema callback into the inherited report, which also holds the current document, so
 * StartReport must run before loading and building.
 */
#include "client/jpk/flows/JpkFaGui.h"

#include "client/jpk/flows/JpkFileWriter.h"
#include "client/jpk/flows/JpkRunSteps.h"
#include "client/jpk/rules/JpkFileNames.h"
#include "client/jpk/rules/JpkReportLines.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/statutory/jpk/builders/JpkDocumentFacts.h"
#include "shared/statutory/jpk/builders/JpkFaInvoicesList.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v1_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v2_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v3_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace Clientjpk {

using JpkBuilders::TJpkFaInvoicesList;
using Velmocommons::TMultiVar;

namespace {

// An optional text: omitted when empty.
void SetOrOmit(Xsd::TXsdElement& element, const std::string& text)
{
    if (text.empty())
        element.Omitted = true;
    else
        SetElementValue(element, text);
}

// One template serves the four schema types. Members found in only some versions are detected with
// requires, so a branch for a missing member is discarded at compile time.
template <class TRoot>
void FillFaHeader(TRoot& root, int version, const TJpkFaParameters& parameters, const std::string& currencyCode)
{
    const TJpkTaxpayer taxpayer = CleanedTaxpayer(parameters.Taxpayer);
    auto& header = root.Naglowek;
    SetElementValue(header.KodFormularza, "JPK_FA");
    SetElementValue(header.WariantFormularza, version);
    SetElementValue(header.CelZlozenia, 1);
    SetElementValue(header.DataWytworzeniaJPK, TMultiVar::FromDateTime(Velmocommons::Now()));
    SetElementValue(header.DataOd, TMultiVar::FromDateTime(parameters.BeginDate));
    SetElementValue(header.DataDo, TMultiVar::FromDateTime(parameters.EndDate));
    // True for a root whose header has a default currency field. It also decides below whether
    // REGON and Poczta are written or the AdresPodmiotu choice is marked instead.
    constexpr bool older = requires { header.DomyslnyKodWaluty; };
    if constexpr (older)
        SetElementValue(header.DomyslnyKodWaluty, JpkFaPlnOnly(parameters) ? std::string("PLN") : currencyCode);
    SetElementValue(header.KodUrzedu, parameters.TaxOfficeCode);
    auto& subject = root.Podmiot1;
    auto& identity = subject.IdentyfikatorPodmiotu;
    SetElementValue(identity.PelnaNazwa, taxpayer.FullName);
    SetElementValue(identity.NIP, taxpayer.Nip);
    if constexpr (older)
        SetOrOmit(identity.REGON, taxpayer.Regon);
    // Where the schema offers three tax identifiers as alternatives, exactly one is marked as
    // chosen, and it is always the NIP set above.
    if constexpr (requires { identity.EUPLVATID; }) {
        identity.NIP.Chosen = true;
        identity.EUPLVATID.Chosen = false;
        identity.IMPLVATID.Chosen = false;
    }
    auto& address = subject.AdresPodmiotu;
    if constexpr (!older)
        address.Chosen = true;
    SetElementValue(address.Wojewodztwo, taxpayer.Voivodship);
    SetElementValue(address.Powiat, taxpayer.County);
    SetElementValue(address.Gmina, taxpayer.Commune);
    SetOrOmit(address.Ulica, taxpayer.Street);
    SetElementValue(address.NrDomu, taxpayer.House);
    SetOrOmit(address.NrLokalu, taxpayer.Flat);
    SetElementValue(address.Miejscowosc, taxpayer.City);
    SetElementValue(address.KodPocztowy, taxpayer.Zip);
    if constexpr (older)
        SetElementValue(address.Poczta, taxpayer.Post);
    else
        subject.AdresPodmiotu2.Chosen = false;
}

// TSchema and the fill method must belong to the same version. TRoot is deduced from the method
// pointer, so a mismatched pair does not compile.
template <class TSchema, class TRoot>
std::string BuildFaFile(TJpkFaGui& flow, const TJpkFaInvoicesList& list, int version,
                      const TJpkFaParameters& parameters, void (TJpkFaInvoicesList::*fill)(TRoot&) const)
{
    TSchema schema;
    schema.Initialize();
    // Installed before any value is set, so refusals in the header are reported too.
    // ReportInvalidValue clears raise and adds a line, which lets the build go on past a bad
    // value.
    schema.OnInvalidValue = [&flow](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        flow.ReportInvalidValue(value, text, raise);
    };
    // No current document is set yet at this point, so lines for refused header values name no
    // invoice.
    FillFaHeader(schema.Document(), version, parameters, parameters.CurrencyCode);
    (list.*fill)(schema.Document());
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.TakeText();
}

// The format index is zero-based while the version written to WariantFormularza is one-based:
// index 2 builds JpkFa_v3_0 with version 3. Any index other than 0, 1 or 2 builds version 4.
std::string BuildJpkFa(TJpkFaGui& flow, const TJpkFaInvoicesList& list, const TJpkFaParameters& parameters)
{
    switch (JpkFaFormat(parameters)) {
    case 0:
        return BuildFaFile<JpkFa_v1_0::TJpkFa>(flow, list, 1, parameters, &TJpkFaInvoicesList::FillJpkFa_v1_0);
    case 1:
        return BuildFaFile<JpkFa_v2_0::TJpkFa>(flow, list, 2, parameters, &TJpkFaInvoicesList::FillJpkFa_v2_0);
    case 2:
        return BuildFaFile<JpkFa_v3_0::TJpkFa>(flow, list, 3, parameters, &TJpkFaInvoicesList::FillJpkFa_v3_0);
    default:
        return BuildFaFile<JpkFa_v4_0::TJpkFa>(flow, list, 4, parameters, &TJpkFaInvoicesList::FillJpkFa_v4_0);
    }
}

} // namespace

TJpkFaGui::TJpkFaGui(TJpkFaParametersWindow& parameters, TJpkRunWindows windows,
                     Companysettings::TMySettings& settings)
    : FParameters(parameters), FWindows(windows), FSettings(settings)
{
}

bool TJpkFaGui::Execute()
{
    FParameters.LoadFromSettings(FSettings);
    if (!FParameters.ShowModal())
        return false;
    const TJpkFaParameters parameters = FParameters.Parameters();
    // Stored before the selection opens, so cancelling a later window still keeps the parameters
    // the user accepted.
    SaveJpkFaSettings(parameters, FSettings);
    if (OnSaveSettings)
        OnSaveSettings(false);

    TJpkSelectionRequest request;
    request.BeginDate = parameters.BeginDate;
    request.EndDate = parameters.EndDate;
    request.DocumentKinds = JpkFaDocumentKinds(parameters);
    request.DateType = JpkDateType(parameters.DateTypeIndex);
    request.PlnOnly = JpkFaPlnOnly(parameters);
    request.CurrencyId = JpkFaCurrencyId(parameters);
    // One-based like the version number, so format index 0 is requested as 1.
    request.JpkFormat = JpkFaFormat(parameters) + 1;
    const auto chosen = FWindows.Selection.Choose(TJpkSelectionKind::Fa, request);
    if (!chosen)
        return false;

    // Clears the lines of the previous run. It has to precede loading, because LoadChosenDocuments
    // is given the same line list.
    StartReport();
    std::string xml;
    {
        TJpkFaInvoicesList list;
        for (auto& loaded : LoadChosenDocuments(*chosen, FWindows.Loader, Lines()))
            list.Add(std::move(loaded.Document));
        list.PlnOnly = request.PlnOnly;
        list.CurrencyId = request.CurrencyId;
        // Adds a line for each invoice that lacks values in the wanted currency; it does not
        // remove the invoice from the list. With PlnOnly off and CurrencyId 5, an invoice whose
        // base_currency is 3 gets a line, while CurrencyId 0 turns the currency check off.
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const Gxdataspace::TBasicInvoice* invoice = list.GetInvoice(i);
            if (invoice == nullptr)
                continue;
            if (list.PlnOnly && !JpkBuilders::JpkFacts::HasPlnValues(*invoice))
                AddLine(NoPlnValuesLine(DocumentNumber(*invoice)));
            else if (!list.PlnOnly && list.CurrencyId != 0 &&
                     invoice->Header<"base_currency">().GetValue() != list.CurrencyId)
                AddLine(NoCurrencyValuesLine(DocumentNumber(*invoice), parameters.CurrencyCode));
        }
        list.OnCurrentDocument = [this](const TJpkFaInvoicesList&, const Gxdataspace::TBasicInvoice& invoice) {
            SetCurrentDocument(&invoice);
        };
        xml = BuildJpkFa(*this, list, parameters);
        // The list owns the invoices and ends with this block, whereas the report outlives it, so
        // the pointer must not stay behind.
        SetCurrentDocument(nullptr);
    }

    // Without lines the report window is skipped and the run goes straight to the confirmation.
    if (!ReportLines().empty() && !FWindows.Report.Continue(ReportLines()))
        return false;
    if (!FWindows.Confirm.Confirm(xml))
        return false;
    const auto path = FWindows.Save.AskPath(JpkFileName("JPK_FA", parameters.BeginDate, parameters.EndDate));
    if (!path)
        return false;
    WriteJpkFile(*path, xml);
    // Refused values do not block saving; they only change which message is shown.
    FWindows.Save.Notify("JPKFAGUI", ValuesRefused() ? "JpkFaSavedInvalid" : "JpkFaSavedSuccessfully");
    return true;
}

} // namespace Clientjpk
