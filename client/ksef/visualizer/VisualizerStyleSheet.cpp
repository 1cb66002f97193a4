/*
 * Turns a fixed table of selectors and declarations into the single CSS string of the invoice
 * page. Joined walks the table from top to bottom, and VisualizerStyleSheet runs it on the first
 * call and hands out the same string afterwards. The order of the table is part of the result,
 * because in CSS a later rule overrides an earlier one of equal specificity. The data is constant
 * and the finished string is shared read-only, so callers need no set-up.
 */
#include "client/ksef/visualizer/VisualizerStyleSheet.h"

#include <cstddef>
#include <utility>

namespace Ksefvisualizer {

namespace {

// Selector and declarations; empty declarations still name a class of the page.
constexpr std::pair<const char*, const char*> Rules[] = {
    {"body", "font-family: Arial; font-size: 12px; line-height: 160%; padding:10px; background-color: #fff"},
    {"div.document-container", "width: 900px; margin: 0 auto; text-align: left"},
    {"div.section-container,div.section-container-left,div.section-container-right", "width: 400px"},
    {"div.section-container-left-ext", "width: 75%"},
    {"div.section-container-left,div.section-container-left-ext", "float: left"},
    {"div.section-container-right", "float: right"},
    {"div.section-container", "width: 100%"},
    {"div.section-container-header,div.section-container-header-table",
     "padding: 5px 15px 4px 15px; background-color: #3C77B8; color: white; font-weight: bold; text-align: center; "
     "text-transform: uppercase; font-size: 14px; margin-bottom: 3px"},
    {"div.section-container-header-table", "padding: 5px 15px"},
    {"div.section-container-content", "background-color: #fdfdfd; padding: 6px 8px"},
    {"div.section-container-content-key-value", ""},
    {"div.section-container-content-node", ""},
    {"div.section-container-content-node-header", "color: #3C77B8; font-weight: bold"},
    {"div.section-container-content-node-content", ""},
    {".section-container-content-key", "color: #37703C"},
    {".section-container-content-value", "color: #C47F49"},
    {".section-container-content-yes-value", "color: #C47F49"},
    {".section-container-content-no-value", "color: gray"},
    {".indent-level-0", "padding-left: 0"},
    {".indent-level-1", "padding-left: 20px"},
    {".indent-level-2", "padding-left: 40px"},
    {".indent-level-3", "padding-left: 60px"},
    {".indent-level-4", "padding-left: 80px"},
    {"div.section-containers-row", "width: 900px; margin-bottom: 25px; clear: both"},
    {"div.clear", "clear:both"},
    {"div.table-container-left,div.table-container-right", "width: 400px"},
    {"div.table-container-left-ext", "float: left; width: 75%"},
    {"div.table-container-left", "float: left"},
    {"div.table-container-right", "float: right"},
    {"div.table-container", "width: 100%"},
    {"table", "border: 1px solid #3C77B8; border-collapse: collapse; width: 100%; margin-bottom: 25px"},
    {"tr", ""},
    {"th", "padding: 5px; background-color: #3C77B8; color: white; text-align: center; text-transform: uppercase; "
           "font-size: 12px; border: 1px solid #3C77B8; border-right-color: #6A9CD1"},
    {"th.right-edge", "border-right-color: #3C77B8"},
    {"th.mid-header", "border-bottom-color: #6A9CD1"},
    {"th.caption", "border-right-color: #3C77B8; border-bottom-color: white; font-size: 14px"},
    {"td", "padding: 5px; font-size: 12px; border: 1px solid #3C77B8; color: #C47F49"},
    {"td.framed-top", "border-top-width: 2px"},
    {"td.framed-bottom", "border-bottom-width: 2px"},
    {".cell-product", "text-align: left"},
    {".cell-amount", "text-align: right"},
    {".cell-qty", "text-align: center"},
    {".cell-rate", "text-align: center"},
    {".cell-no", "text-align: center"},
    {".cell-uuid", "text-align: center"},
    {".cell-date", "text-align: center"},
    {".cell-swift", "text-align: center"},
    {".cell-key,.cell-summary-key", "color: #37703C"},
    {".cell-summary-key", "font-weight: bold"},
    {".cell-value,.cell-summary-value,.cell-total-value", "color: #C47F49"},
    {".cell-summary-value", "font-weight: bold"},
    {".cell-total-value", "font-weight: bold; font-size: 16px; text-align: right; border-left-width: 0"},
    {".cell-summary", "font-weight: bold; text-align: right"},
    {".cell-total-key", "font-weight: bold; font-size: 16px; text-align: left; border-right-width: 0"},
    {".cell-total", "border-top-width: 4px"},
    {".attachments", "color:#777"},
    {".attachments-header", "text-align:center; line-height:250%; font-size:18px; text-transform:uppercase; "
                            "background-color:#777; color:white; font-weight:bold; margin-bottom:10px"},
    {".attachments-hr", "background-color:#bbb; height:1px; margin-top:5px; margin-bottom:10px; font-size:1px"},
    {".attachments-datablock-header-header,.attachments-datablock-metadata-header,"
     ".attachments-datablock-table-header,.attachments-datablock-text-header",
     "font-size:14px; font-weight:bold; margin-bottom:5px"},
    {".attachments-datablock-header-header", "text-transform:uppercase"},
    {".attachments-datablock-header-text,.attachments-datablock-text-text,.attachments-datablock-table-description",
     "text-align:justify"},
    {".attachments-datablock-header-text", "margin-bottom:10px"},
    {".attachments-datablock-text-text,.attachments-datablock-table-description", "margin-bottom:5px"},
    {".attachments-datablock-text-text-container", "margin-bottom:5px"},
    {".attachments-table", "border: 1px solid #777; border-collapse: collapse; width: 100%; margin-bottom: 10px"},
    {".attachments-table tr", ""},
    {".attachments-table th", "padding: 5px; background-color: #777; color: white; text-align: center; "
                              "text-transform: uppercase; font-size: 12px; border: 1px solid #777; "
                              "border-right-color: #aaa"},
    {".attachments-table th.right-edge", "border-right-color: #777"},
    {".attachments-table td", "padding: 5px; font-size: 12px; border: 1px solid #777; color: #777"},
    {".attachments-table td.cell-sum", "font-weight:bold; border-top-width:4px"},
    {".qr-code-image", "max-width:400px; max-height:400px; border:0"},
    {".qr-code-image-container", "width:100%; text-align:center; padding-top:10px; padding-bottom:10px"},
    {".qr-code-image-container-left,.qr-code-image-container-right",
     "width:400px; text-align:center; padding-top:20px; padding-bottom:20px"},
    {".qr-code-image-container-left", "float: left"},
    {".qr-code-image-container-right", "float: right"},
    {"a.qr-code-link", "color: #C47F49"},
};

// Adding or removing a rule breaks the build until this count is changed too, which catches an
// entry dropped or doubled by accident. It does not notice an edited text or two rules that
// changed places.
static_assert(std::size(Rules) == 76);

// Keeps the order of the table, on which the look of the page rests. For example,
// div.section-container-header-table first gets the padding 5px 15px 4px 15px from a shared rule
// and then 5px 15px from its own, so its bottom padding ends at 5px; with the two swapped it would
// be 4px.
std::string Joined()
{
    std::string sheet;
    for (const auto& [selector, declarations] : Rules) {
        // The pair "div.clear" and "clear:both" becomes "div.clear { clear:both } ". A pair with
        // empty declarations, such as "tr", becomes "tr {  } ", which is valid CSS and sets
        // nothing.
        sheet += selector;
        sheet += " { ";
        // The declarations go in unchanged, so semicolons between them must already be in the
        // table; the last one needs none because the closing brace ends it.
        sheet += declarations;
        // The space after the brace parts this rule from the next selector, and the sheet ends
        // with one as well.
        sheet += " } ";
    }
    return sheet;
}

} // namespace

// Returns a reference, not a copy, to a string that lives until the program's static objects are
// destroyed. Code that runs during that destruction should not rely on it.
const std::string& VisualizerStyleSheet()
{
    // A local static is initialised the first time control reaches it, and the language makes that
    // step happen once even when several threads call at the same time. If building the string
    // throws, the next call tries again.
    static const std::string sheet = Joined();
    return sheet;
}

} // namespace Ksefvisualizer
