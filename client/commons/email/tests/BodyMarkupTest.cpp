// The e-mail body markup by a table of bodies and the HTML inside the body element: escaping, line
// breaks of every kind, lists and paragraphs without breaks around them, value tags, unclosed and
// lower-case tags left as typed, and addresses that could run script or break out of an attribute
// neutralised.
#include "client/commons/email/BodyMarkup.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

// Cuts the content of the body element out of a whole document, so that the table below states
// only that part.
std::string Inside(const std::string& html)
{
    const std::string open = "pt\">";
    // The first match is the end of the body tag, whose style closes with the font size. A [SIZE]
    // span in the content ends the same way but comes later, so it is not mistaken for it.
    const std::size_t start = html.find(open);
    const std::size_t end = html.rfind("</body></html>");
    if (start == std::string::npos || end == std::string::npos) {
        // A text no row expects, so a document without the markers fails the comparison and shows
        // why.
        return "<no body element>";
    }
    // For an empty body, start plus the four characters of the marker equals end, and the result
    // is empty.
    return html.substr(start + open.size(), end - start - open.size());
}

TEST(BodyMarkup, TheDocumentCarriesTheFontAndNothingElse)
{
    // Compared whole, since Inside relies on this frame in the other tests.
    EXPECT_EQ(MarkupToHtml("", "Tahoma", 10),
              "<html><head><meta http-equiv=\"Content-type\" content=\"text/html; charset=utf-8\"></head>"
              "<body style=\"font-family:Tahoma;font-size:10pt\"></body></html>");
    // The font name lands inside a style attribute, so a quote and a bracket in it must not open a
    // tag.
    EXPECT_EQ(MarkupToHtml("x", "Evil\"><script>", 9).find("<script>"), std::string::npos);
}

TEST(BodyMarkup, BodiesBecomeTheirHtml)
{
    // In the list row all the breaks around the list and its items vanish, while in the paragraph
    // row the break just after [CENTER] stays as a br and those outside go. In the unclosed URL
    // row both opening tags stay as typed, yet the closing one still becomes its HTML. The size
    // row ends in "xpt" because the unit is added after the whole escaped value.
    const struct
    {
        const char* Name;
        const char* Body;
        const char* Html;
    } cases[] = {
        {"ampersand and angle brackets", "A & B < C > D [AMP]", "A &amp; B &lt; C &gt; D &amp;"},
        {"CR LF", "Dzień dobry,\r\nPozdrawiam", "Dzień dobry,<br>Pozdrawiam"},
        {"lone LF and lone CR", "a\nb\rc\r", "a<br>b<br>c<br>"},
        {"a list without breaks around it", "Tekst\r\n\r\n[OLIST]\r\n[LI]Pierwszy[/LI]\r\n[/OLIST]\r\n\r\nDalej",
         "Tekst<ol><li>Pierwszy</li></ol>Dalej"},
        {"a paragraph keeps the break inside", "a\r\n[CENTER]\r\nb[/CENTER]\r\nc",
         "a<p style=\"text-align:center\"><br>b</p>c"},
        {"plain tags", "[B]g[/B][U]p[/U][I]k[/I]", "<b>g</b><u>p</u><i>k</i>"},
        {"lower-case tags stay", "[b]x[/b] [url=\"https://a.pl\"]y[/url]", "[b]x[/b] [url=\"https://a.pl\"]y[/url]"},
        {"size, font and colour", "[SIZE=\"12\"]a[/SIZE][FONT=\"Arial\"]b[/FONT][COLOR=\"#FF0000\"]c[/COLOR]",
         "<span style=\"font-size:12pt\">a</span><span style=\"font-family:Arial\">b</span>"
         "<span style=\"color:#FF0000\">c</span>"},
        {"a link and a mail link", "[URL=\"https://orvanta.pl/?a=1&b=2\"]strona[/URL] [EMAIL=\"biuro@orvanta.pl\"]m[/EMAIL]",
         "<a href=\"https://orvanta.pl/?a=1&amp;b=2\">strona</a> <a href=\"mailto:biuro@orvanta.pl\">m</a>"},
        {"an unclosed URL tag stays, and every later one", "[URL=\"https://a.pl x [URL=\"https://b.pl\" b[/URL]",
         "[URL=\"https://a.pl x [URL=\"https://b.pl\" b</a>"},
        {"an attribute break-out is escaped", "[URL=\"https://a.pl/\" onclick=\"alert(1)\"]x[/URL]",
         "<a href=\"https://a.pl/&quot; onclick=&quot;alert(1)\">x</a>"},
        {"javascript: gives no link", "[URL=\"javascript:alert(1)\"]x[/URL]", "<a>x</a>"},
        {"JavaScript: in capitals neither", "[URL=\" JavaScript:alert(1)\"]x[/URL]", "<a>x</a>"},
        {"a size breaking out of its style", "[SIZE=\"1\" onmouseover=\"x\"]a[/SIZE]",
         "<span style=\"font-size:1&quot; onmouseover=&quot;xpt\">a</span>"},
        {"an image", "[IMAGE]https://orvanta.pl/logo.png[/IMAGE]", "<img src=\"https://orvanta.pl/logo.png\" />"},
        {"an image of a cid", "[IMAGE]cid:logo[/IMAGE]", "<img src=\"cid:logo\" />"},
        {"an image of another scheme stays text", "[IMAGE]javascript:x()[/IMAGE]", "javascript:x()"},
        {"an image address breaking out", "[IMAGE]https://a.pl/\" onerror=\"x[/IMAGE]",
         "<img src=\"https://a.pl/&quot; onerror=&quot;x\" />"},
        {"an unclosed image stays", "[IMAGE]https://a.pl/x.png", "[IMAGE]https://a.pl/x.png"},
        {"Polish letters", "Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
    };
    for (const auto& c : cases) {
        // The row's name is printed on failure, as the bodies alone are hard to tell apart.
        EXPECT_EQ(Inside(MarkupToHtml(c.Body, "Tahoma", 10)), c.Html) << c.Name;
    }
}

TEST(BodyMarkup, OnlyWebAndMailLinksOpenFromThePreview)
{
    // The scheme decides, in either case of letters. An address without one does not open, nor
    // does a cid, though the body markup accepts that for an image.
    const struct
    {
        const char* Address;
        bool Opens;
    } cases[] = {{"https://orvanta.pl", true}, {"HTTP://orvanta.pl", true}, {"mailto:biuro@orvanta.pl", true},
                 {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"cid:logo", false},
                 {"data:text/html,x", false}, {"", false}, {"orvanta.pl", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(OpensFromPreview(c.Address), c.Opens) << c.Address;
    }
}

TEST(BodyMarkup, ReplaceAllStartsAgainFromTheBeginning)
{
    // Only the break next to [LI] matches at first. Each replacement brings the next break up
    // against the tag, so three rounds are needed; a single pass going forward would leave two
    // breaks.
    std::string text = "\r\n\r\n\r\n[LI]";
    ReplaceAll(text, "\r\n[LI]", "[LI]");
    EXPECT_EQ(text, "[LI]");
    // An empty search text matches everywhere and could be replaced without end, so the text must
    // come back unchanged.
    std::string unchanged = "abc";
    ReplaceAll(unchanged, "", "x");
    EXPECT_EQ(unchanged, "abc");
}

} // namespace
