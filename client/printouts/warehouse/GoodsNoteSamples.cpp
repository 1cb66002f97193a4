/*
 * Builds sample goods dispatched and received notes and renders them to markup with a given
 * layout. Two templates hold what both kinds share: one fills a note, the other runs the kind's
 * script over it. The public fill functions pick the record type and number, and the public markup
 * functions fill a local note and pass it on with the matching script. Issuer and place come from
 * the settings and the issue date from the caller.
 */
#include "client/printouts/warehouse/GoodsNoteSamples.h"

#include "client/printouts/designed/SampleParties.h"
#include "client/printouts/warehouse/GoodsDispatchedNoteScript.h"
#include "client/printouts/warehouse/GoodsReceivedNoteScript.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

namespace Docoutput {

namespace {

constexpr int BothCopies = 3;

// What both notes share; the item is the kind's own record, its product returned for the prices.
template <typename TRecord, typename TNote>
Gxdataspace::TProduct& FillSampleNote(TNote& note, const Companysettings::TMySettings& settings,
                                      Velmocommons::TDateTime now, const char* number)
{
    // The cast is unchecked, so TRecord must be the type that this note's list creates in AddNew.
    // The product belongs to the item, and the returned reference is good only while the note
    // keeps that item.
    auto* item = static_cast<TRecord*>(note.GetNoteRecords()->AddNew());
    Gxdataspace::TProduct& product = *item->GetProduct();
    product.Prop<"name">().SetValue("Towar z magazynu");
    product.Prop<"unit_type">().SetValue("szt.");
    item->SetQuantity(1.0);
    // The kind comes from the note's class, so one template serves both documents.
    note.template Header<"document_type">().SetValue(TNote::Kind);
    note.template Header<"serial_no">().SetValue(number);
    note.template Header<"date_of_issue">().SetValue(now);
    note.template Header<"place_of_issue">().SetValue(SamplePlaceOfIssue(settings));
    FillSampleSeller(*note.GetIssuer(), settings);
    FillSamplePrivatePerson(*note.GetRecipient());
    note.template Header<"base_currency">().SetValue(1u);
    note.template Header<"remarks">().SetValue("Tutaj wpisano uwagi do dokumentu");
    return product;
}

// Only the script type is named by the caller. The script lives just for this call, and the note
// outlives it, being a local of the calling function.
template <typename TScript, typename TNote>
std::vector<std::string> SampleMarkup(const TNote& note, const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                      const Companysettings::TMySettings& settings)
{
    TScript script(sheets, settings.GUILanguage);
    // Document, print mode and template are all set before Make, which writes the finished lines
    // into the vector.
    script.SetDocument(note);
    script.SetPrintMode(BothCopies);
    script.SetTemplate(layout);
    std::vector<std::string> lines;
    script.Make(lines);
    return lines;
}

} // namespace

// Expects a fresh note: filling the same one again would add a second item. The serial number is
// fixed and doesn't follow the date passed in now.
void FillSampleDispatchedNote(Gxdataspace::TGoodsDispatchedNote& note, const Companysettings::TMySettings& settings,
                              Velmocommons::TDateTime now)
{
    Gxdataspace::TProduct& product =
        FillSampleNote<Gxdataspace::TGoodsDispatchedNoteRecord>(note, settings, now, "WZ/1/11/12");
    // Only the dispatched note gets prices. The recalculation comes last because it needs the net
    // price, the tax rate and calc_by already in place.
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(160));
    product.Prop<"tax_rate">().SetValue(22.0);
    product.Prop<"calc_by">().SetValue(1u);
    product.RecalculateDependentPrice();
}

// The returned product is left as it is, so this sample's item has a name, a unit and a quantity
// of 1 but no price set here.
void FillSampleReceivedNote(Gxdataspace::TGoodsReceivedNote& note, const Companysettings::TMySettings& settings,
                            Velmocommons::TDateTime now)
{
    FillSampleNote<Gxdataspace::TGoodsReceivedNoteSimpleRecord>(note, settings, now, "PZ/1/11/12");
}

// The note exists only during the call; the caller gets plain lines of markup that don't depend on
// it.
std::vector<std::string> SampleDispatchedNoteMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                                    const Companysettings::TMySettings& settings,
                                                    Velmocommons::TDateTime now)
{
    Gxdataspace::TGoodsDispatchedNote note;
    FillSampleDispatchedNote(note, settings, now);
    return SampleMarkup<TGoodsDispatchedNoteScript>(note, layout, sheets, settings);
}

// Differs from the dispatched sample only in the note, its filling and the script; layout, sheets
// and settings pass through unchanged.
std::vector<std::string> SampleReceivedNoteMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                                  const Companysettings::TMySettings& settings,
                                                  Velmocommons::TDateTime now)
{
    Gxdataspace::TGoodsReceivedNote note;
    FillSampleReceivedNote(note, settings, now);
    return SampleMarkup<TGoodsReceivedNoteScript>(note, layout, sheets, settings);
}

} // namespace Docoutput
