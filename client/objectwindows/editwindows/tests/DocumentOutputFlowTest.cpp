// The order of print, preview, PDF and signed PDF steps, recorded by steps that answer as each
// case says; the certificate's password is asked once per certificate file and kept only after it
// signed.
#include "RecordingOutputSteps.h"

#include "client/commons/email/RememberedSecrets.h"
#include "client/objectwindows/editwindows/DocumentOutputFlow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Velmocommons;
using EditWindowsTest::TRecordingSteps;

enum class TOutput { Print, Preview, Pdf };

// One run of an output and the exact trace it must leave. The whole string is compared, so a
// missing, extra or reordered step fails the case.
struct TFlowCase
{
    const char* name;
    TOutput output;
    // When false, a print or PDF run copies the controls into the object ('a') in place of the
    // save ('s').
    bool saveFirst;
    // Shows up as 'e' straight after a successful save.
    bool switchToEdit;
    // A plain function pointer is enough because the setup lambdas capture nothing.
    void (*setUp)(TRecordingSteps&);
    // One letter per step: a controls applied, s saved, e switched to edit, m markup made, p
    // printed, v previewed, f PDF written, O PDF opened, o PDF offered in place of a print.
    const char* calls;
    // The value the run returns. It is also true for a PDF that was written, and false for a
    // preview from which nothing was printed.
    bool printed;
};

void Nothing(TRecordingSteps&) {}

// A preview ignores both flags for itself and applies them only to a print started from it. So
// "amvsemp" is a preview from the copied controls (a, m, v) followed by a full print run with save
// and mode switch (s, e, m, p), which makes the markup again.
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
    {"PDF after saving", TOutput::Pdf, true, false, Nothing, "smfO", true},
    {"PDF without saving", TOutput::Pdf, false, false, Nothing, "amfO", true},
    {"a PDF not written is not printed", TOutput::Pdf, false, false,
     [](TRecordingSteps& s) { s.writes = false; }, "amf", false},
    {"without a printer a PDF taken instead is saved first and written", TOutput::Print, true, true,
     [](TRecordingSteps& s) { s.printer = false; }, "osemfO", true},
    {"without a printer a PDF declined saves nothing", TOutput::Print, true, true,
     [](TRecordingSteps& s) {
         // The offer comes before the save, so declining it leaves "o" alone and the document
         // unsaved. Accepting it in the case above gives "osemfO".
         s.printer = false;
         s.takesPdf = false;
     },
     "o", false},
    {"printing from the preview without a printer offers the PDF after it", TOutput::Preview, false, false,
     [](TRecordingSteps& s) {
         // The preview itself needs no printer. The offer comes only once printing is chosen in
         // it, and the PDF run then starts afresh: a, m, v, then o, then a, m, f, O.
         s.printer = false;
         s.printFromPreview = true;
     },
     "amvoamfO", true},
};

TEST(DocumentOutputFlow, StepsRunInTheirOrderAndStopAtTheFirstRefusal)
{
    for (const TFlowCase& c : FlowCases) {
        SCOPED_TRACE(c.name);
        // Fresh steps for each case, so neither the trace nor a changed answer carries over into
        // the next one.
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
            // Confirms that the last argument of RunSavePdf reaches the step that writes the file.
            EXPECT_TRUE(steps.graphics);
            break;
        }
        // Success without a printer can only have come through the PDF that replaces the print.
        // The direct PDF cases keep their printer and are not caught by this check.
        if (!steps.printer && printed) {
            EXPECT_FALSE(steps.graphics) << "a PDF instead of a print is written as text";
        }
        EXPECT_EQ(steps.calls, c.calls);
        EXPECT_EQ(printed, c.printed);
    }
}

// A signed PDF run with its trace and the password left behind. There are no flag fields, because
// the test runs these cases with saving on and the switch to edit off; hence each trace begins
// with 's' and has no 'e'.
struct TSignedCase
{
    const char* name;
    // Receives the secrets too, so that a case can start with a password already remembered.
    void (*setUp)(TRecordingSteps&, Clientcommons::TRememberedSecrets&);
    const char* calls;
    bool printed;
    const char* remembered; // the password kept for the certificate afterwards; null for none
};

void NoSecrets(TRecordingSteps&, Clientcommons::TRememberedSecrets&) {}

// Adds k for the signature window, w for the certificate's password, g for signing and d for
// removing the file. The window comes before the markup, so cancelling there leaves no file
// behind. The password is asked only after 'f', so from then on a refusal or failure must end in
// 'd'.
const TSignedCase SignedCases[] = {
    {"saved, asked, written, the password asked, signed, opened", NoSecrets, "skmfwgO", true, "tajne"},
    {"a cancelled signature window writes nothing", [](TRecordingSteps& s, auto&) { s.confirmsSignature = false; },
     "sk", false, nullptr},
    {"a failed save asks nothing", [](TRecordingSteps& s, auto&) { s.saves = false; }, "s", false, nullptr},
    {"an empty printout writes nothing", [](TRecordingSteps& s, auto&) { s.markup.clear(); }, "skm", false, nullptr},
    {"a PDF not written is not signed", [](TRecordingSteps& s, auto&) { s.writes = false; }, "skmf", false, nullptr},
    {"a cancelled password removes the unsigned file", [](TRecordingSteps& s, auto&) { s.typesPassword = false; },
     "skmfwd", false, nullptr},
    {"a failed signature removes the file and keeps no password",
     [](TRecordingSteps& s, auto&) { s.signs = false; }, "skmfwgd", false, nullptr},
    {"the password that signed with this very file is not asked again",
     [](TRecordingSteps&, Clientcommons::TRememberedSecrets& k) { k.RememberCertificate("/home/jan/podpis.p12", "stare"); },
     "skmfgO", true, "stare"},
    {"another file asks again",
     [](TRecordingSteps&, Clientcommons::TRememberedSecrets& k) { k.RememberCertificate("/home/jan/Podpis.p12", "stare"); },
     "skmfwgO", true, "tajne"},
    {"a remembered password that fails is asked for next time",
     [](TRecordingSteps& s, Clientcommons::TRememberedSecrets& k) {
         // The remembered password is used, so there is no 'w'. After signing fails, the file is
         // removed and the password forgotten: the check expects none kept, although one was there
         // at the start. The case before it shows that paths differing only in letter case count
         // as different certificates.
         k.RememberCertificate("/home/jan/podpis.p12", "stare");
         s.signs = false;
     },
     "skmfgd", false, nullptr},
};

TEST(DocumentOutputFlow, ASignedPdfIsKeptOnlyWhenSignedAndItsPasswordOnlyWhenItSigned)
{
    for (const TSignedCase& c : SignedCases) {
        SCOPED_TRACE(c.name);
        TRecordingSteps steps;
        Clientcommons::TRememberedSecrets secrets;
        c.setUp(steps, secrets);
        EXPECT_EQ(RunSaveSignedPdf(steps, secrets, true, false, false), c.printed);
        EXPECT_EQ(steps.calls, c.calls);
        // The graphics flag tells something only once a PDF was written.
        if (steps.calls.find('f') != std::string::npos) {
            EXPECT_FALSE(steps.graphics);
        }
        if (steps.calls.find('g') != std::string::npos) {
            EXPECT_EQ(steps.signedPath, "/tmp/faktura.pdf") << "the written file is signed in place";
        }
        // Looked up under the certificate the run used, so a password preloaded for another file
        // does not count here.
        const std::optional<std::string> kept = secrets.CertificatePassword(steps.certificate);
        // Null means that nothing may be remembered, which is stricter than an empty password.
        if (c.remembered == nullptr) {
            EXPECT_FALSE(kept.has_value());
        } else {
            EXPECT_EQ(kept, std::optional<std::string>(c.remembered));
        }
    }
}

} // namespace
