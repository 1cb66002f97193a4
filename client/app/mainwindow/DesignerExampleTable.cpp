/*
 * Gives each kind of printout layout a sample document that the designer can preview. ExampleRows
 * pairs a layout kind with a function that makes the sample's markup, and RegisterDesignerExamples
 * hands each pair to the settings pages as a callback. When a callback runs, PreviewSample builds
 * the markup from the designer's current template and shows a failure to the user.
 * RegisterDesignerExamples has to run before an example is asked for.
 */
#include "client/app/mainwindow/DesignerExampleTable.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteSample.h"
#include "client/accountingdocs/vindication/VindicationSamples.h"
#include "client/framework/designer/DesignerWnd.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/printouts/orders/OrderSample.h"
#include "client/printouts/warehouse/GoodsNoteSamples.h"
#include "client/render/printing/DocumentOutput.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/editor/InvoiceDesignerExample.h"
#include "client/settings/systempages/DesignerExamples.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/dates/DateUtils.h"

#include <string>
#include <vector>

namespace Velmocommons {

namespace {

using Clientsettings::TLayoutDesignKind;
using TMarkupBuilder = std::vector<std::string> (*)(const Docoutput::TDocumentTemplate& layout,
                                                    const Companysettings::TMySettings& settings,
                                                    const Docoutput::TSheetSizeSource& sheets);

// Shows a message only for a failed job that gives a reason; other outcomes, and a failure without
// text, pass silently.
void ShowFailure(const Docoutput::TJobResult& result)
{
    if (result.Outcome == Docoutput::TJobOutcome::Failed && !result.Reason.isEmpty())
        ErrorMsg(ToStdString(result.Reason));
}

// The sample previewed on the template being designed; made again and printed when the preview
// asks for it.
void PreviewSample(TDesignerWnd& designer, const Companysettings::TMySettings& settings, TMarkupBuilder build)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    // The builder holds the designer, settings and sheets by reference, so it may be used only
    // while this call runs. It reads the template at each call and not once in advance.
    ShowFailure(Docoutput::PreviewMadeDocument(
        [&] { return build(*designer.DocumentTemplate, settings, sheets); }, false));
}

// Build is a plain function pointer, so the lambdas in the table must not capture anything; what
// they need has to come through the three parameters.
struct TExampleRow
{
    TLayoutDesignKind Kind;
    TMarkupBuilder Build;
};

// The sample makers take their arguments in different orders, and the lambdas bring them to one
// signature. A new layout kind needs a row here to get an example from this table.
const TExampleRow ExampleRows[] = {
    {TLayoutDesignKind::Invoice,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         // Invoice and markup are new at each call, so making the sample again for printing starts
         // clean.
         Gxdataspace::TRegularInvoice invoice;
         std::vector<std::string> markup;
         Clientsales::BuildDesignerExample(invoice, settings, layout, sheets, markup);
         return markup;
     }},
    {TLayoutDesignKind::Reminder,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         // Reminder and demand for payment share one maker and differ only in the document kind
         // passed to it.
         return Clientaccountingdocs::ReminderSampleMarkup(Gxdataspace::KindReminder, settings, layout, sheets,
                                                           settings.GUILanguage);
     }},
    {TLayoutDesignKind::Demand,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         return Clientaccountingdocs::ReminderSampleMarkup(Gxdataspace::KindDemandForPayment, settings, layout,
                                                           sheets, settings.GUILanguage);
     }},
    {TLayoutDesignKind::InterestNote,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         return Clientaccountingdocs::InterestNoteSampleMarkup(settings, layout, sheets, settings.GUILanguage);
     }},
    {TLayoutDesignKind::AccountingNote,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         return Clientaccountingdocs::AccountingNoteSampleMarkup(settings, layout, sheets, settings.GUILanguage);
     }},
    {TLayoutDesignKind::GoodsDispatchedNote,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         // The time is taken when the sample is made, so a note made again can carry a later one
         // than its preview.
         return Docoutput::SampleDispatchedNoteMarkup(layout, sheets, settings, Now());
     }},
    {TLayoutDesignKind::GoodsReceivedNote,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         return Docoutput::SampleReceivedNoteMarkup(layout, sheets, settings, Now());
     }},
    {TLayoutDesignKind::Order,
     [](const auto& layout, const auto& settings, const auto& sheets) {
         return Docoutput::SampleOrderMarkup(layout, sheets, settings, Now());
     }},
};

} // namespace

void RegisterDesignerExamples()
{
    for (const TExampleRow& row : ExampleRows) {
        // Copied out of the row so that the stored callback holds the function pointer itself and
        // no reference to the loop variable.
        const TMarkupBuilder build = row.Build;
        Clientsettings::SetDesignerExample(
            row.Kind, [build](TDesignerWnd& designer, const Companysettings::TMySettings& settings) {
                PreviewSample(designer, settings, build);
            });
    }
}

} // namespace Velmocommons
