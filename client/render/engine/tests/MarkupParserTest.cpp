// The tolerant markup reader: what the writers emit, and what data typed by users may bring.

#include "client/render/engine/style/MarkupParser.h"

#include <gtest/gtest.h>

namespace {

using Renderengine::MarkupNode;
using Renderengine::MarkupParser;

// A compact text form of a tree: elements as name[attr=value,...](children), text in quotes.
std::string dump(const MarkupNode& node)
{
    if (node.isText()) {
        return "'" + node.text.toStdString() + "'";
    }
    std::string out = node.name.toStdString();
    if (!node.attributes.empty()) {
        out += "[";
        for (std::size_t i = 0; i < node.attributes.size(); ++i) {
            out += (i ? "," : "") + node.attributes[i].first.toStdString() + "=" + node.attributes[i].second.toStdString();
        }
        out += "]";
    }
    if (!node.children.empty()) {
        out += "(";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            out += (i ? " " : "") + dump(*node.children[i]);
        }
        out += ")";
    }
    return out;
}

struct ParseCase
{
    const char* name;
    const char* markup;
    const char* tree;  // dump of the document element
};

const ParseCase kCases[] = {
    {"skeleton", "<document><head><title></title></head><page width=\"210mm\"/><body></body></document>",
     "document(head(title) page[width=210mm] body)"},
    {"xml_declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<document>\r\n<body/></document>",
     "document('\r\n' body)"},
    {"entities_in_text_and_values", "<document><p a=\"&quot;x&amp;y&quot;\">&lt;b&gt; &amp; &#261;&#x142;</p></document>",
     "document(p[a=\"x&y\"]('<b> & ął'))"},
    {"unknown_entity_stays", "<document><p>AT&T &bogus; &#xD800; &</p></document>", "document(p('AT&T &bogus; &#xD800; &'))"},
    {"empty_cell_forms", "<document><trow><tcell /><tcell/><tcell></tcell><tcell ></tcell></trow></document>",
     "document(trow(tcell tcell tcell tcell))"},
    {"two_blanks_and_blank_before_bracket", "<document><table transparent=\"on\"  border-top=\"0.1mm\" ></table></document>",
     "document(table[transparent=on,border-top=0.1mm])"},
    {"upper_case_names_fold", "<DOCUMENT><P TextAlign=\"right\">x</P></DOCUMENT>", "document(p[textalign=right]('x'))"},
    {"control_characters_dropped", "<document><p>a\x01\x02" "b\x1f\tc\x7f</p><p t=\"x\x03y\"/></document>",
     "document(p('ab\tc') p[t=xy])"},
    {"stray_end_tag_skipped", "<document><p>a</b>c</p></document>", "document(p('a' 'c'))"},
    {"unclosed_elements_closed", "<document><body><p>text", "document(body(p('text')))"},
    {"end_tag_closes_inner_open", "<document><div><p>x</div><p>y</p></document>", "document(div(p('x')) p('y'))"},
    {"raw_less_than_is_text", "<document><p>1 < 2 > 0</p></document>", "document(p('1 < 2 > 0'))"},
    {"comment_skipped", "<document><!-- <p>no</p> --><p>yes</p></document>", "document(p('yes'))"},
    {"single_and_missing_quotes", "<document><p a='1' b=2 c>x</p></document>", "document(p[a=1,b=2,c=]('x'))"},
    {"invalid_utf8_replaced", "<document><p>a\xff" "b</p></document>", "document(p('a\xef\xbf\xbd" "b'))"},
    {"document_found_inside_junk", "junk<html><document><p>x</p></document></html>", "document(p('x'))"},
};

class MarkupParserCases : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MarkupParserCases, BuildsTree)
{
    const auto document = MarkupParser::parse(QByteArray(GetParam().markup));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(dump(*document), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(Markup, MarkupParserCases, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MarkupParser, NoDocumentIsUnusable)
{
    EXPECT_EQ(MarkupParser::parse(QByteArray()), nullptr);
    EXPECT_EQ(MarkupParser::parse(QByteArray("<html><body>x</body></html>")), nullptr);
    EXPECT_EQ(MarkupParser::parse(QByteArray("\x00\x01\x02", 3)), nullptr);
}

TEST(MarkupParser, DeepNestingIsCappedAndKeepsContent)
{
    QByteArray markup("<document>");
    for (int i = 0; i < 100000; ++i) {
        markup += "<div>";
    }
    markup += "deep";
    const auto document = MarkupParser::parse(markup);
    ASSERT_NE(document, nullptr);
    // Walk down the elements that hold more elements; the text ends up at the deepest kept level.
    int depth = 0;
    const MarkupNode* node = document.get();
    while (!node->children.empty() && !node->children.front()->isText() && !node->children.front()->children.empty()) {
        node = node->children.front().get();
        ++depth;
    }
    EXPECT_LE(depth, 130);
    EXPECT_GE(depth, 100);
    EXPECT_EQ(node->textContent(), QStringLiteral("deep"));
}

}  // namespace
