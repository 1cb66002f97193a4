/*
 * Compile-time text constants, grouped by prefix: El for elements, At for attributes, Val for
 * fixed values and Unit for what follows a number. The helpers of MarkupText.h join them into
 * text, so Attr(AtWidth, Length(100, UnitPercent)) gives the attribute width with the value 100%.
 * Each constant is a view of a literal that lives for the whole run, so it can be copied and kept
 * freely. The quoted spelling is the format itself, while the C++ name is only a handle and often
 * differs from it.
 */
#pragma once

#include <string_view>

// The vocabulary of the renderer markup: the page description that every layout script writes and
// the document renderer reads. Writers and the reader take element names, attribute names and fixed
// values from here, so that both sides spell them alike.
//
// Text form: UTF-8 lines joined by CR LF; names and fixed values are ASCII; every text that comes
// from data or translations passes through StrForRender (StrForRender.h). Lengths are a number and
// a unit (MarkupUnit*), '.' as the decimal point.
namespace Docoutput::Markup {

// Stands between lines of markup only. StrForRender turns a carriage return or line feed inside
// data into a character reference, so a raw break in the output never comes from an escaped text.
inline constexpr std::string_view LineBreak = "\r\n";
// XML allows nothing before the declaration, not even a blank, so it has to be the first text
// written. The raw literal spares escaping the quotes.
inline constexpr std::string_view XmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// Elements.
inline constexpr std::string_view ElDocument = "document";
inline constexpr std::string_view ElHead = "head";
inline constexpr std::string_view ElTitle = "title";
inline constexpr std::string_view ElStyle = "style";
// Same spelling as AtClass. The two stay separate constants because one names an element and the
// other an attribute, so pick by position in the markup, not by text.
inline constexpr std::string_view ElClass = "class";
inline constexpr std::string_view ElPage = "page";
inline constexpr std::string_view ElBody = "body";
inline constexpr std::string_view ElParagraph = "p";
inline constexpr std::string_view ElText = "text";
// Begins with the whole of ElText, as ElPageBreak begins with ElPage. A reader has to compare
// complete names; a prefix test would take a textfield for a text.
inline constexpr std::string_view ElTextField = "textfield";
inline constexpr std::string_view ElDiv = "div";
inline constexpr std::string_view ElTable = "table";
inline constexpr std::string_view ElColumns = "columns";
inline constexpr std::string_view ElColumn = "col";
// Rows and cells are spelled trow and tcell, not tr and td as in XHTML, so the table names here
// can't be reused as they stand for XHTML output.
inline constexpr std::string_view ElRow = "trow";
inline constexpr std::string_view ElCell = "tcell";
inline constexpr std::string_view ElImage = "img";
inline constexpr std::string_view ElLine = "line";
inline constexpr std::string_view ElEllipse = "ellipse";
inline constexpr std::string_view ElPageBreak = "pagebreak";

// Attributes.
inline constexpr std::string_view AtName = "name";
inline constexpr std::string_view AtClass = "class";
inline constexpr std::string_view AtAutoDimensions = "autodimensions";
inline constexpr std::string_view AtAdjustPadding = "adjustpadding";
inline constexpr std::string_view AtWidth = "width";
inline constexpr std::string_view AtHeight = "height";
// AtLeft and AtTop have the same text as ValLeft and ValTop: here it is the name of an attribute,
// there the value of one.
inline constexpr std::string_view AtLeft = "left";
inline constexpr std::string_view AtTop = "top";
inline constexpr std::string_view AtPadding = "padding";
inline constexpr std::string_view AtPaddingLeft = "padding-left";
inline constexpr std::string_view AtPaddingTop = "padding-top";
inline constexpr std::string_view AtPaddingRight = "padding-right";
inline constexpr std::string_view AtPaddingBottom = "padding-bottom";
inline constexpr std::string_view AtMargin = "margin";
// Besides the plain margin there are names for top and bottom only, while padding has all four
// sides.
inline constexpr std::string_view AtMarginTop = "margin-top";
inline constexpr std::string_view AtMarginBottom = "margin-bottom";
// The spelling is shortened to interln, so search written documents for that and not for the
// constant's name.
inline constexpr std::string_view AtInterline = "interln";
inline constexpr std::string_view AtFontFace = "fontface";
inline constexpr std::string_view AtFontSize = "fontsize";
inline constexpr std::string_view AtFontColor = "fontcolor";
inline constexpr std::string_view AtFontBold = "fontbold";
inline constexpr std::string_view AtFontItalic = "fontitalic";
inline constexpr std::string_view AtFontUnderline = "fontunderline";
// Three separate names follow, textalign, align and valign. They are not alternative spellings of
// one attribute, so one can't stand in for another.
inline constexpr std::string_view AtTextAlign = "textalign";
inline constexpr std::string_view AtAlign = "align";
inline constexpr std::string_view AtVAlign = "valign";
inline constexpr std::string_view AtTransparent = "transparent";
// Spelled bcgcolor, unlike the bgcolor of HTML.
inline constexpr std::string_view AtBackgroundColor = "bcgcolor";
inline constexpr std::string_view AtPosition = "position";
inline constexpr std::string_view AtNegativeCoordinatesMode = "negativecoordinatesmode";
inline constexpr std::string_view AtBreakable = "breakable";
inline constexpr std::string_view AtRotation = "rotation";
inline constexpr std::string_view AtBorder = "border";
inline constexpr std::string_view AtBorderTop = "border-top";
inline constexpr std::string_view AtBorderRight = "border-right";
inline constexpr std::string_view AtBorderBottom = "border-bottom";
inline constexpr std::string_view AtBorderLeft = "border-left";
// Colour names carry no hyphen, whereas side names do: bordercolor, but border-top.
inline constexpr std::string_view AtBorderColor = "bordercolor";
inline constexpr std::string_view AtBorderStyleBottom = "borderstyle-bottom";
// The cell border names repeat the four sides and the colour of the table-level group, but there
// is no plain cellborder, so a border on all sides takes four attributes.
inline constexpr std::string_view AtCellBorderTop = "cellborder-top";
inline constexpr std::string_view AtCellBorderRight = "cellborder-right";
inline constexpr std::string_view AtCellBorderBottom = "cellborder-bottom";
inline constexpr std::string_view AtCellBorderLeft = "cellborder-left";
inline constexpr std::string_view AtCellBorderColor = "cellbordercolor";
inline constexpr std::string_view AtCellPadding = "cellpadding";
inline constexpr std::string_view AtCellPaddingTop = "cellpadding-top";
inline constexpr std::string_view AtCellPaddingRight = "cellpadding-right";
inline constexpr std::string_view AtCellPaddingBottom = "cellpadding-bottom";
inline constexpr std::string_view AtCellPaddingLeft = "cellpadding-left";
inline constexpr std::string_view AtColSpan = "colspan";
inline constexpr std::string_view AtRowSpan = "rowspan";
inline constexpr std::string_view AtSource = "src";
inline constexpr std::string_view AtScaling = "scaling";
inline constexpr std::string_view AtProportions = "proportions";
inline constexpr std::string_view AtPenColor = "pencolor";
inline constexpr std::string_view AtPenSize = "pensize";
inline constexpr std::string_view AtPenStyle = "penstyle";
inline constexpr std::string_view AtX1 = "x1";
inline constexpr std::string_view AtY1 = "y1";
inline constexpr std::string_view AtX2 = "x2";
inline constexpr std::string_view AtY2 = "y2";
inline constexpr std::string_view AtFillType = "filltype";

// Fixed values.
inline constexpr std::string_view ValOn = "on";
// OnOff chooses between this and ValOn, so flags written through it never appear as true, false, 1
// or 0.
inline constexpr std::string_view ValOff = "off";
inline constexpr std::string_view ValLeft = "left";
// The middle word differs by axis: left, center, right across, but top, middle, bottom down.
inline constexpr std::string_view ValCenter = "center";
inline constexpr std::string_view ValRight = "right";
inline constexpr std::string_view ValTop = "top";
inline constexpr std::string_view ValMiddle = "middle";
inline constexpr std::string_view ValBottom = "bottom";
inline constexpr std::string_view ValAbsolute = "absolute";
inline constexpr std::string_view ValCrossing = "crossing";
inline constexpr std::string_view ValScalingQuality = "quality";
inline constexpr std::string_view ValScalingFast = "fast";
inline constexpr std::string_view ValFitToParent = "fittoparent";
inline constexpr std::string_view ValPenDot = "dot";
inline constexpr std::string_view ValPenDash = "dash";
inline constexpr std::string_view ValPenSolid = "solid";
inline constexpr std::string_view ValFillPageNum = "pagenum";
inline constexpr std::string_view ValFillPageCount = "pagecount";
inline constexpr std::string_view ValFillDate = "date";
inline constexpr std::string_view ValFillTime = "time";
// A word of its own that begins with the text of ValFillDate, so values too must be compared
// whole.
inline constexpr std::string_view ValFillDateTime = "datetime";
// Colour names besides "#rrggbb".
inline constexpr std::string_view ValColorBlack = "black";
inline constexpr std::string_view ValColorGray = "gray";
inline constexpr std::string_view ValColorGreen = "green";
inline constexpr std::string_view ValColorRed = "red";

// Units of lengths ("%" of the container's width on widths; "ln" lines of the current line height).
inline constexpr std::string_view UnitMm = "mm";
// Length puts the unit straight after the digits and takes whole numbers only. Two and a half
// centimetres can go through it as Length(25, UnitMm), which gives 25mm, but not as a count of
// centimetres.
inline constexpr std::string_view UnitCm = "cm";
inline constexpr std::string_view UnitPt = "pt";
inline constexpr std::string_view UnitPx = "px";
inline constexpr std::string_view UnitLines = "ln";
inline constexpr std::string_view UnitPercent = "%";
// Of rotation angles.
inline constexpr std::string_view UnitDegrees = "deg";

} // namespace Docoutput::Markup
