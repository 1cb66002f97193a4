// The page frame, the order of the sections and the common writers that every section uses.
#include "client/ksef/visualizer/Ksef2InvoiceVisualizer.h"
#include "client/ksef/visualizer/VisualizerStyleSheet.h"
#include "client/ksef/visualizer/VisualizerTree.h"

#include "shared/printouts/markup/StrForRender.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace Ksefvisualizer {

using Docoutput::StrForRender;

namespace {

// Types whose value 1 means yes; WriteValueOf gives them the yes or no style instead of the plain
// one.
bool IsChoiceType(int typeCode)
{
    return typeCode == eDElem_v10_0E::TeDWybor1::TypeCode || typeCode == eDElem_v10_0E::TeDWybor1_2::TypeCode ||
           typeCode == KsefFa_v3_0::TKsefFa_FakturaPodmiot2JST::TypeCode ||
           typeCode == KsefFa_v3_0::TKsefFa_FakturaPodmiot2GV::TypeCode;
}

bool IsCountryType(int typeCode)
{
    return typeCode == eDElem_v10_0E::TeDKodKraju::TypeCode || typeCode == KsefFa_v3_0::TKsefFa_KodyKrajowUe::TypeCode;
}

// The key and the value go through StrForRender, but valueClass enters the markup as it is, so it
// must be a plain class name.
std::string KeyValueLine(const std::string& key, const std::string& valueClass, const std::string& value,
                         unsigned level)
{
    return "<div class=\"section-container-content-key-value indent-level-" + std::to_string(level) +
           "\"><span class=\"section-container-content-key\">" + StrForRender(key) + ":</span> <span class=\"" +
           valueClass + "\">" + StrForRender(value) + "</span></div>";
}

// Leaves two divs open, the container and its content, which CloseSection closes together.
std::string SectionOpening(const char* containerClass, const std::string& title)
{
    return std::string("<div class=\"") + containerClass + "\"><div class=\"section-container-header\">" +
           StrForRender(title) + "</div><div class=\"section-container-content\">";
}

} // namespace

// The QR image file is removed with the object only when DeleteQrImageFile is set; otherwise it
// outlives the visualizer.
TKsef2InvoiceVisualizer::~TKsef2InvoiceVisualizer()
{
    if (DeleteQrImageFile)
        RemoveQrImageFile();
}

void TKsef2InvoiceVisualizer::Render(std::vector<std::string>* output)
{
    // Emptying the vector first makes a repeated Render replace the page instead of extending it.
    output->clear();
    Output = output;
    WritePageHead();
    WriteBody();
    WritePageEnd();
}

// Leaves the body, the center and the container div open for WritePageEnd, so the sections have to
// be written between the two.
void TKsef2InvoiceVisualizer::WritePageHead()
{
    Append("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    // The KSeF number is preferred as the title, then the invoice's own P_2; without a number and
    // a document the page gets no title.
    if (!KsefNumber.empty())
        Append("<title>" + StrForRender(KsefNumber) + "</title>");
    else if (Document != nullptr)
        Append("<title>" + StrForRender(Document->Document().Fa.P_2.Value->GetText()) + "</title>");
    Append("<style>" + VisualizerStyleSheet() + "</style></head><body><center><div class=\"document-container\">");
}

void TKsef2InvoiceVisualizer::WritePageEnd()
{
    Append("</div></center></body></html>");
}

// The order of these calls is the order of the sections on the page.
void TKsef2InvoiceVisualizer::WriteBody()
{
    WriteInvoiceHeader();
    WriteParties();
    WriteAnnotations();
    WriteCorrection();
    WriteRowsTable();
    WriteVatSummary();
    WriteChargesAndDeductions();
    WritePaymentTerms();
    WriteOrder();
    WriteAdvanceInvoices();
    WriteAdditionalDescriptions();
    WriteTransactionConditions();
    WriteFooter();
    WriteAttachments();
}

// The element must have a Value, as it is dereferenced here; WriteChildren tests that before
// calling.
void TKsef2InvoiceVisualizer::WriteValueLine(const Xsd::TXsdElement& element, unsigned level)
{
    WriteValueOf(CaptionOf(element), element.Name, element.TypeCode, *element.Value, level);
}

// Takes the caption, name and type apart from the value, because a repeated element has one name
// but many values, whose type is the list's ItemTypeCode. The text comes from the country service,
// or else from the enum's description, its label, or the value's own text, in that order.
void TKsef2InvoiceVisualizer::WriteValueOf(const std::string& caption, const std::string& name, int typeCode,
                                           const Xsd::TXsdValue& value, unsigned level)
{
    std::string valueClass = "section-container-content-value";
    if (IsChoiceType(typeCode))
        valueClass = value.GetValue() == 1 ? "section-container-content-yes-value" : "section-container-content-no-value";
    std::string text = value.GetText();
    const bool hasService = CountryNameHook || CountryNameFunction != nullptr;
    // PrefiksPodatnika and KodUE skip the country service even though their type may be a country
    // one, and take the enum branch. So does each country value when neither a hook nor a function
    // is set.
    if (IsCountryType(typeCode) && hasService && name != "PrefiksPodatnika" && name != "KodUE") {
        // A separate copy, so that the call can overwrite text without changing the code it was
        // given.
        const std::string code = text;
        // The hook wins when both it and the function are set.
        if (CountryNameHook)
            CountryNameHook(*this, code, text);
        else
            CountryNameFunction(code, text);
    } else {
        const Velmocommons::TMultiVar current = value.GetValue();
        if (std::string description = value.EnumDescriptionOf(current); !description.empty())
            text = std::move(description);
        else if (std::string label = value.EnumLabelOf(current); !label.empty())
            text = std::move(label);
    }
    Append(KeyValueLine(caption, valueClass, text, level));
}

void TKsef2InvoiceVisualizer::WriteKeyValue(const std::string& key, const std::string& value, unsigned level)
{
    Append(KeyValueLine(key, "section-container-content-value", value, level));
}

void TKsef2InvoiceVisualizer::WriteYesNo(const std::string& key, bool flag, unsigned level)
{
    Append(flag ? KeyValueLine(key, "section-container-content-yes-value", "Tak", level)
                : KeyValueLine(key, "section-container-content-no-value", "Nie", level));
}

// Writes the subtree in document order. The exclude set goes down to every depth, while include
// filters only the direct children: the recursive calls pass nullptr for it, otherwise the
// descendants of an included node would be dropped for not being in the set themselves.
void TKsef2InvoiceVisualizer::WriteChildren(const Xsd::TXsdElement& element, unsigned level,
                                            const TXsdCollection* exclude, const TXsdCollection* include)
{
    for (int i = 0; i < element.ChildCount(); ++i) {
        const Xsd::TXsdAtom* atom = element.Child(i);
        if (!atom->IsElement())
            continue;
        const auto& child = static_cast<const Xsd::TXsdElement&>(*atom);
        // Only an optional element disappears when omitted; a required one is still written.
        if (child.Omitted && child.Required == 0)
            continue;
        if (child.IsInactiveChoice())
            continue;
        if ((exclude != nullptr && exclude->contains(&child)) || (include != nullptr && !include->contains(&child)))
            continue;
        if (child.Kind() == Xsd::XsdKindValuesList) {
            // The values of a repeated simple element stand in the parent, one line each.
            const auto& values = static_cast<const Xsd::TXsdValuesList&>(child);
            // Each value repeats the caption on its own line, and an empty list writes nothing.
            for (int v = 0; v < values.Count(); ++v)
                WriteValueOf(CaptionOf(child), child.Name, values.ItemTypeCode, *values.ValueAt(v), level);
        } else if (child.IsTransparent()) {
            // A transparent element gets no header of its own, so its children stay at the current
            // indent level.
            WriteChildren(child, level, exclude, nullptr);
        } else if (child.Value) {
            WriteValueLine(child, level);
        } else {
            Append("<div class=\"section-container-content-node\">");
            Append("<div class=\"section-container-content-node-header indent-level-" + std::to_string(level) + "\">" +
                   StrForRender(CaptionOf(child)) + "</div>");
            Append("<div class=\"section-container-content-node-content\">");
            // Only a node with a header deepens the indent: children of a level 0 node are written
            // at level 1.
            WriteChildren(child, level + 1, exclude, nullptr);
            Append("</div></div>");
        }
    }
}

void TKsef2InvoiceVisualizer::OpenRow()
{
    Append("<div class=\"section-containers-row\">");
}

// Closes the div from OpenRow, so the sections inside the row must be closed before it.
void TKsef2InvoiceVisualizer::CloseRow()
{
    Append("<div class=\"clear\"></div></div>");
}

void TKsef2InvoiceVisualizer::OpenLeftSection(const std::string& title)
{
    Append(SectionOpening("section-container-left", title));
}

void TKsef2InvoiceVisualizer::OpenWideLeftSection(const std::string& title)
{
    Append(SectionOpening("section-container-left-ext", title));
}

void TKsef2InvoiceVisualizer::OpenRightSection(const std::string& title)
{
    Append(SectionOpening("section-container-right", title));
}

// Serves all three section openings, since each goes through SectionOpening and leaves the same
// two divs open.
void TKsef2InvoiceVisualizer::CloseSection()
{
    Append("</div></div>");
}

// The caption becomes the section's title and only the children are written inside, so the caption
// is not repeated there.
void TKsef2InvoiceVisualizer::WriteLeftElementSection(const Xsd::TXsdElement& element)
{
    OpenLeftSection(CaptionOf(element));
    WriteElement(element);
    CloseSection();
}

void TKsef2InvoiceVisualizer::WriteRightElementSection(const Xsd::TXsdElement& element)
{
    OpenRightSection(CaptionOf(element));
    WriteElement(element);
    CloseSection();
}

// Starts at indent 0 without filters, so only the omission and inactive-choice tests of
// WriteChildren leave elements out.
void TKsef2InvoiceVisualizer::WriteElement(const Xsd::TXsdElement& element)
{
    WriteChildren(element, 0, nullptr, nullptr);
}

} // namespace Ksefvisualizer
