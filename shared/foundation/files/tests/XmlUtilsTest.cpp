/*
 * Checks the XML wrapper from parsing to reading: a document is parsed from text, its root element
 * leads to children, attributes and text items, and free functions return these as UTF-8. Further
 * tests cover namespaces, layout blanks, large texts, declared encodings and malformed input,
 * which must end in EXmlError. A fixture with marker files on disk shows that a document cannot
 * pull outside content in through entities or a DTD. The last test parses on several threads at
 * once.
 */
#include "shared/foundation/files/XmlUtils.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Velmocommons;

namespace {

// Lists the qualified names, prefix included, of the direct child elements in document order. Text
// and comments between them do not appear.
std::vector<std::string> ChildNames(XmlElement element)
{
    std::vector<std::string> names;
    for (XmlElement child : element.ChildElements())
        names.push_back(GetXmlElementName(child));
    return names;
}

} // namespace

TEST(XmlUtils, WalksElementsAndReadsDecodedContent)
{
    const XmlDocument doc = XmlDocument::Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<x:list xmlns:x=\"urn:kv\">\n"
                                               "  <x:item>A &amp; B &lt;&#261;&#x17C;&gt;</x:item>\n"
                                               "  <plain>one<![CDATA[<two>]]>three</plain>\n"
                                               "  <mixed>before<child/>after<!-- note -->last</mixed>\n"
                                               "  <empty/>\n"
                                               "</x:list>");
    const XmlElement root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(GetXmlElementName(root), "x:list");
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"x:item", "plain", "mixed", "empty"}));

    const std::vector<XmlElement> items = root.ChildElements();
    // Named and numeric references are both decoded: &#261; is ą and &#x17C; is ż.
    EXPECT_EQ(GetXmlContentText(items[0], 0), "A & B <ąż>");
    // A CDATA section joins the text around it into one content item.
    EXPECT_EQ(items[1].ContentCount(), 1);
    EXPECT_EQ(GetXmlContentText(items[1], 0), "one<two>three");

    const XmlElement mixed = items[2];
    // Content items are runs of text; child elements and comments are not counted but do split the
    // text around them. Here <child/> parts "before" from "after", and the comment parts "after"
    // from "last".
    EXPECT_EQ(mixed.ContentCount(), 3);
    EXPECT_EQ(GetXmlContentText(mixed, 0), "before");
    EXPECT_EQ(GetXmlContentText(mixed, 1), "after");
    EXPECT_EQ(GetXmlContentText(mixed, 2), "last");
    // An index past the end or below zero gives an empty text.
    EXPECT_EQ(GetXmlContentText(mixed, 3), "");
    EXPECT_EQ(GetXmlContentText(mixed, -1), "");
    EXPECT_EQ(ChildNames(mixed), std::vector<std::string>{"child"});

    EXPECT_EQ(items[3].ContentCount(), 0);
    EXPECT_EQ(GetXmlContentText(items[3], 0), "");
    EXPECT_TRUE(items[3].ChildElements().empty());

    // A default-constructed element stands for no element, and reading from it gives empty values.
    EXPECT_EQ(GetXmlElementName(XmlElement()), "");
    EXPECT_EQ(GetXmlContentText(XmlElement(), 0), "");
}

TEST(XmlUtils, DropsTheLayoutBetweenElementsOnlyWhenAsked)
{
    const std::string text = "<r>\r\n  <a>x</a>\r\n  <b>  </b>\r\n  <c>t<d/> </c>\r\n</r>";
    const XmlDocument kept = XmlDocument::Parse(text);
    // The four items are the blanks before <a> and after each of the three children.
    EXPECT_EQ(kept.Root().ContentCount(), 4);
    // The parser turns the line end \r\n into \n, as XML requires.
    EXPECT_EQ(GetXmlContentText(kept.Root(), 0), "\n  ");

    // With true as second argument, blank text is dropped where an element holds nothing but
    // blanks and child elements.
    const XmlDocument dropped = XmlDocument::Parse(text, true);
    const XmlElement root = dropped.Root();
    EXPECT_EQ(root.ContentCount(), 0);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "c"}));
    const std::vector<XmlElement> children = root.ChildElements();
    EXPECT_EQ(GetXmlContentText(children[0], 0), "x");
    // A leaf's blank text and the blanks of mixed content are content, not layout.
    EXPECT_EQ(GetXmlContentText(children[1], 0), "  ");
    // <c> holds real text, so the blank after <d/> stays as its second item.
    EXPECT_EQ(children[2].ContentCount(), 2);
    EXPECT_EQ(GetXmlContentText(children[2], 1), " ");
}

TEST(XmlUtils, ReadsAttributesDecodedOrRaw)
{
    const XmlDocument doc = XmlDocument::Parse(
        "<r xmlns:p=\"urn:p\" name=\"Kowalski &amp; syn &quot;S.A.&quot; &lt;1&gt;\" p:kind='a\"b' "
        "empty=\"\" city=\"&#321;&#xF3;d&#378;\"/>");
    const XmlElement root = doc.Root();

    struct Case
    {
        const char* name;
        const char* decoded;
        const char* raw;
    };
    // The raw form is escaped anew from the parsed value and is not the source text: the bare
    // quote in p:kind comes back as &quot;, and the numeric references in city come back as plain
    // letters.
    const Case cases[] = {
        {"name", "Kowalski & syn \"S.A.\" <1>", "Kowalski &amp; syn &quot;S.A.&quot; &lt;1&gt;"},
        {"p:kind", "a\"b", "a&quot;b"},
        {"empty", "", ""},
        {"city", "Łódź", "Łódź"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAttribute attribute = root.Attribute(c.name);
        ASSERT_TRUE(attribute);
        EXPECT_EQ(GetXmlAttributeText(attribute, false), c.decoded);
        EXPECT_EQ(GetXmlAttributeText(attribute, true), c.raw);
    }

    EXPECT_FALSE(root.Attribute("kind")); // the prefix is part of the name
    EXPECT_FALSE(root.Attribute("missing"));
    EXPECT_EQ(GetXmlAttributeText(root.Attribute("missing"), false), "");
}

TEST(XmlUtils, NamesElementsAndAttributesByLocalNameAndNamespace)
{
    const XmlDocument doc =
        XmlDocument::Parse("<fa:Faktura xmlns:fa=\"urn:fa\" xmlns:x=\"urn:x\" a=\"1\" x:a=\"2\">"
                           "<fa:Wiersz/><Plain xmlns=\"urn:d\"/><None xmlns=\"\"/></fa:Faktura>");
    const XmlElement root = doc.Root();
    EXPECT_EQ(root.LocalName(), "Faktura");
    EXPECT_EQ(root.NamespaceUri(), "urn:fa");
    // An attribute without a prefix belongs to no namespace, not to that of its element, so "a" is
    // found under "" and not under "urn:fa". That keeps it apart from x:a, which has the same
    // local name.
    EXPECT_EQ(GetXmlAttributeText(root.Attribute("a", ""), false), "1");
    EXPECT_EQ(GetXmlAttributeText(root.Attribute("a", "urn:x"), false), "2");
    EXPECT_FALSE(root.Attribute("a", "urn:fa"));

    const std::vector<XmlElement> children = root.ChildElements();
    ASSERT_EQ(children.size(), 3U);
    EXPECT_EQ(children[0].LocalName(), "Wiersz");
    EXPECT_EQ(children[0].NamespaceUri(), "urn:fa");
    // A default namespace applies to the element that declares it, and an empty declaration on the
    // next child leaves that one without a namespace.
    EXPECT_EQ(children[1].NamespaceUri(), "urn:d");
    EXPECT_EQ(children[2].NamespaceUri(), "");
    EXPECT_EQ(XmlElement().LocalName(), "");
}

TEST(XmlUtils, ComparesLocalNamesWholeAndExactly)
{
    const XmlDocument doc = XmlDocument::Parse("<fa:Faktura xmlns:fa=\"urn:fa\"/>");
    const XmlElement root = doc.Root();
    // The last two names carry a NUL inside their length. "Faktura\0" has 8 characters and would
    // pass for equal if the comparison stopped at the NUL; "Fak\0ura" has the right length of 7
    // but differs inside.
    const struct
    {
        std::string_view name;
        bool same;
    } cases[] = {
        {"Faktura", true},           {"Faktur", false}, {"FakturaX", false},  {"faktura", false},
        {"fa:Faktura", false},       {"", false},       {std::string_view("Faktura\0", 8), false},
        {std::string_view("Fak\0ura", 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(root.HasLocalName(c.name), c.same);
        // Both ways of comparing must agree on each name, so that callers can use either.
        EXPECT_EQ(root.HasLocalName(c.name), root.LocalName() == c.name);
    }
    // The local name of no element is empty, so it equals the empty name.
    EXPECT_TRUE(XmlElement().HasLocalName(""));
    EXPECT_FALSE(XmlElement().HasLocalName("Faktura"));
}

TEST(XmlUtils, ReadsTextsLargerThanTheParsersDefaultLimit)
{
    std::string encoded;
    std::string decoded;
    // Each round adds 1001 decoded bytes, 12,012,000 in all. The reference in each round also
    // checks that the pieces are joined into one content item.
    for (int i = 0; i < 12000; ++i) {
        encoded += std::string(1000, 'A') + "&amp;";
        decoded += std::string(1000, 'A') + "&";
    }
    const XmlDocument doc = XmlDocument::Parse("<o><blob>" + encoded + "</blob></o>");
    EXPECT_EQ(GetXmlContentText(doc.Root().ChildElements().at(0), 0), decoded);
}

// The letter d is written as \x64 because a plain d after \xF3 would be read as another digit of
// that escape.
TEST(XmlUtils, ConvertsDeclaredEncodingToUtf8)
{
    // "Łódź" in windows-1250.
    const XmlDocument doc = XmlDocument::Parse(
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><m c=\"\xA3\xF3\x64\x9F\">\xA3\xF3\x64\x9F</m>");
    EXPECT_EQ(GetXmlContentText(doc.Root(), 0), "Łódź");
    EXPECT_EQ(GetXmlAttributeText(doc.Root().Attribute("c"), false), "Łódź");
}

TEST(XmlUtils, RefusesTextsThatAreNoDocument)
{
    // The last case needs its length of 9 given, since a view made from the bare literal would end
    // at the NUL.
    const std::string_view cases[] = {
        "",
        "   ",
        "plain text",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a>&undeclared;</a>",
        "<a b=\"1\" b=\"2\"/>",
        "<a>\xC3\x28</a>", // broken UTF-8
        std::string_view("<a>x\0</a>", 9),
    };
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_THROW(XmlDocument::Parse(text), EXmlError);
    }
    // <b> is still open when </a> comes on the second line, and the message must name that line.
    try {
        XmlDocument::Parse("<a>\n<b></a>");
        FAIL() << "no error";
    } catch (const EXmlError& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

// Puts two files with a recognisable marker on disk, one plain text and one DTD that declares the
// entity x. Whatever a document manages to load from them would show up as that marker.
class XmlOutsideFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("kv-xml-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        Write("secret.txt", "TOPSECRET");
        Write("secret.dtd", "<!ENTITY x \"TOPSECRET\">");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    void Write(const std::string& name, const std::string& content)
    {
        std::ofstream(m_folder / name, std::ios::binary) << content;
    }
    // The folder is absolute, so the URL has three slashes after "file:".
    std::string Url(const std::string& name) const { return "file://" + (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(XmlOutsideFiles, DocumentsDeclaringEntitiesAreRefused)
{
    // The entities point to a file by URL, by plain path and through an outside DTD. The nested
    // ones grow to only 1000 characters (10 x 10 x 10), so a size limit is not what refuses them.
    // In the last document the entity is declared but not referenced, and the declaration alone is
    // enough.
    const std::string cases[] = {
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + Url("secret.txt") + "\">]><r>&x;</r>",
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + m_folder.string() + "/secret.txt\">]><r a=\"1\">&x;</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + Url("secret.dtd") + "\"> %p;]><r>&x;</r>",
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;</r>",
        "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"" + Url("secret.txt") +
            "\" NDATA n>]><r/>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        try {
            XmlDocument::Parse(text);
            FAIL() << "accepted";
        } catch (const EXmlError& e) {
            // The error text must not carry the file's content either.
            EXPECT_EQ(std::string(e.what()).find("TOPSECRET"), std::string::npos);
        }
    }
}

TEST_F(XmlOutsideFiles, ExternalDtdIsNeverRead)
{
    // Were the DTD read, &x; would become its text.
    const XmlDocument doc =
        XmlDocument::Parse("<!DOCTYPE r SYSTEM \"" + Url("secret.dtd") + "\"><r a=\"[&x;]\">[&x;]</r>");
    // With a DTD named but not read, the unknown reference is no error, unlike in a document
    // without a DTD. It adds no text but splits the content into "[" and "]".
    const XmlElement root = doc.Root();
    EXPECT_EQ(GetXmlContentText(root, 0), "[");
    EXPECT_EQ(GetXmlContentText(root, 1), "]");
    // An unknown reference in an attribute is dropped by the parser.
    EXPECT_EQ(GetXmlAttributeText(root.Attribute("a"), false), "[]");
    EXPECT_EQ(GetXmlAttributeText(root.Attribute("a"), true), "[]");
}

TEST(XmlUtils, ParsesOnSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized after, so each thread can count in its own
    // element without a lock.
    std::vector<int> mismatches(8, 0);
    // The index is captured by value, because the loop variable changes while the threads run.
    for (std::size_t t = 0; t < mismatches.size(); ++t)
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 200; ++i) {
                // Each value is unique, such as "3-17", so content that strayed between threads
                // would be noticed.
                const std::string value = std::to_string(t) + "-" + std::to_string(i);
                const XmlDocument doc = XmlDocument::Parse("<r v=\"" + value + "\"><c>" + value + "</c></r>");
                const XmlElement root = doc.Root();
                if (GetXmlAttributeText(root.Attribute("v"), false) != value ||
                    GetXmlContentText(root.ChildElements().at(0), 0) != value)
                    ++mismatches[t];
            }
        });
    // The counts may be read only after the threads have ended.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(mismatches.size(), 0));
}
