// The order of print, preview and PDF steps, recorded by steps that answer as each case says.
#include "client/framework/editwindows/DocumentOutputFlow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Velmocommons;

// Writes one letter per step: s save, e switch to edit, a apply unchecked, m printout, p print,
// v preview, f PDF, o the PDF offered for want of a printer.
class TRecordingSteps : public TDocumentOutputSteps
{
public:
    bool SaveObjectFirst() override { return Step('s', saves); }
    void SwitchToEdit() override { calls += 'e'; }
    bool ApplyUnchecked() override { return Step('a', applies); }
    std::vector<std::string> Printout() override
    {
        calls += 'm';
        return markup;
    }
    bool Print(const std::vector<std::string>&) override { return Step('p', prints); }
    bool WritePdf(const std::vector<std::string>&, bool asGraphics) override
    {
        graphics = asGraphics;
        return Step('f', writes);
    }
    bool Preview(std::vector<std::string>&) override { return Step('v', printFromPreview); }
    bool HasPrinter() const override { return printer; }
    bool OfferPdfInstead() override { return Step('o', takesPdf); }

    bool saves = true;
    bool applies = true;
    bool prints = true;
    bool writes = true;
    bool printFromPreview = false;
    bool printer = true;
    bool takesPdf = true;
    bool graphics = true;
    std::vector<std::string> markup{"<document>"};
    std::string calls;

private:
    bool Step(char letter, bool answer)
    {
        calls += letter;
        return answer;
    }
};

enum class TOutput { Print, Preview, Pdf };

struct TFlowCase
{
    const char* name;
    TOutput output;
    bool saveFirst;
    bool switchToEdit;
    void (*setUp)(TRecordingSteps&);
    const char* calls;
    bool printed;
};

void Nothing(TRecordingSteps&) {}

const TFlowCase FlowCases[] = {
    {"print without saving copies the controls", TOutput::Print, false, false, Nothing, "amp", true},
    {"print after saving switches to edit", TOutput::Print, true, true, Nothing, "semp", true},
    {"print after saving, staying in the mode", TOutput::Print, true, false, Nothing, "smp", true},
    {"a failed save prints nothing", TOutput::Print, true, true, [](TRecordingSteps& s) { s.saves = false; },
     "s", false},
    {"refused controls print nothing", TOutput::Print, false, false,
     [](TRecordingSteps& s) { s.applies = false; }, "a", false},
    {"an empty printout stops silently", TOutput::Print, false, false,
     [](TRecordingSteps& s) { s.markup.clear(); }, "am", false},
    {"a failed print job is not printed", TOutput::Print, false, false,
     [](TRecordingSteps& s) { s.prints = false; }, "amp", false},
    {"a preview saves nothing", TOutput::Preview, true, true, Nothing, "amv", false},
    {"printing from the preview saves once, after it", TOutput::Preview, true, true,
     [](TRecordingSteps& s) { s.printFromPreview = true; }, "amvsemp", true},
    {"an empty preview shows nothing", TOutput::Preview, false, false,
     [](TRecordingSteps& s) { s.markup.clear(); }, "am", false},
    {"PDF after saving", TOutput::Pdf, true, false, Nothing, "smf", true},
    {"PDF without saving", TOutput::Pdf, false, false, Nothing, "amf", true},
    {"a PDF not written is not printed", TOutput::Pdf, false, false,
     [](TRecordingSteps& s) { s.writes = false; }, "amf", false},
    {"without a printer a PDF taken instead is saved first and written", TOutput::Print, true, true,
     [](TRecordingSteps& s) { s.printer = false; }, "osemf", true},
    {"without a printer a PDF declined saves nothing", TOutput::Print, true, true,
     [](TRecordingSteps& s) {
         s.printer = false;
         s.takesPdf = false;
     },
     "o", false},
    {"printing from the preview without a printer offers the PDF after it", TOutput::Preview, false, false,
     [](TRecordingSteps& s) {
         s.printer = false;
         s.printFromPreview = true;
     },
     "amvoamf", true},
};

TEST(DocumentOutputFlow, StepsRunInTheirOrderAndStopAtTheFirstRefusal)
{
    for (const TFlowCase& c : FlowCases) {
        SCOPED_TRACE(c.name);
        TRecordingSteps steps;
        c.setUp(steps);
        bool printed = false;
        switch (c.output) {
        case TOutput::Print:
            printed = RunPrintDocument(steps, c.saveFirst, c.switchToEdit);
            break;
        case TOutput::Preview:
            printed = RunPreviewDocument(steps, c.saveFirst, c.switchToEdit);
            break;
        case TOutput::Pdf:
            printed = RunSavePdf(steps, c.saveFirst, c.switchToEdit, true);
            EXPECT_TRUE(steps.graphics);
            break;
        }
        if (!steps.printer && printed) {
            EXPECT_FALSE(steps.graphics) << "a PDF instead of a print is written as text";
        }
        EXPECT_EQ(steps.calls, c.calls);
        EXPECT_EQ(printed, c.printed);
    }
}

} // namespace
