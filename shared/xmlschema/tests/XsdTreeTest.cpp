// The node tree on small hand-made trees: what the writers put out for omitted, optional, chosen and
// empty nodes, how the reader finds children, lists, sequences and multiplied elements, and the
// refusal of input that a list cannot hold.
#include "XsdTestSupport.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/types/XsdInteger.h"
#include "shared/xmlschema/values/XsdValue.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace XsdTest;
using Lines = std::vector<std::string>;

namespace {

// Each test gets a fresh Schema whose root document starts without children. A test builds its
// nodes under Root(), sets flags or loads a text, then compares the written lines or the node
// state. Since the nodes belong to that tree, the references returned by Add and Leaf are good
// only while the fixture and the node itself live.
class XsdTree : public testing::Test
{
protected:
    TXsdDocument& Root() { return *Schema.RootDocument; }

    // The lines between the root's start and end tags.
    Lines Inner()
    {
        // The written text opens with one line ahead of the root's start tag, so two lines are
        // dropped in front and one at the end. At least three lines must have been written: with
        // exactly three the result is empty, and with fewer the range would run backwards.
        TXmlLineList lines;
        Root().WriteXml(lines);
        Lines all = lines.Lines();
        return Lines(all.begin() + 2, all.end() - 1);
    }

    // XsdString gives the leaf a value that takes the text as it stands, so the expected lines can
    // be compared literally. SetText runs the value's checks, but a fresh string value accepts
    // these short texts.
    TXsdElement& Leaf(TXsdElement& parent, const char* name, const char* text)
    {
        TXsdElement& leaf = parent.Add<TXsdElement>(name, XsdString);
        leaf.Value->SetText(text);
        return leaf;
    }

    TBareSchema Schema;
};

// Binds the item class so that a test states only the minimum and maximum, and can pass the type
// to Add as one name.
template <int Min, int Max> using TMultipliedLines = TMultipliedXsdElement<TXsdElement, Min, Max>;

} // namespace

TEST_F(XsdTree, WritesRequiredOmittedNodesAndSkipsOptionalOnes)
{
    // Omitted alone does not hide a node: this leaf is not optional, so it is written with its
    // text although it is marked omitted.
    Leaf(Root(), "Required", "r").Omitted = true;
    TXsdElement& optional = Optional(Root().Add<TXsdElement>("Optional"));
    Leaf(optional, "Inside", "i");
    optional.AddAttribute("a", XsdString)->Value->SetText("v");
    // Takes the whole branch out of the output: the child Inside and the attribute set above
    // disappear together with their element.
    optional.Omitted = true;
    // Without children or a value the start and end tag share one line. Parent below has a child,
    // so its tags go on two lines even though that child is itself omitted.
    Root().Add<TXsdElement>("NoValue");
    TXsdElement& parent = Root().Add<TXsdElement>("Parent");
    Optional(Leaf(parent, "Gone", "g")).Omitted = true;
    TXsdElement& tagged = Leaf(Root(), "Tagged", "a<b");
    // Both attributes are omitted, but only the optional one vanishes. The mandatory one is still
    // written, as req="".
    Optional(*tagged.AddAttribute("opt", XsdString)).Omitted = true;
    Mandatory(*tagged.AddAttribute("req", XsdString)).Omitted = true;
    // Both kinds of quote and the ampersand must be escaped inside an attribute, while the element
    // text a<b needs only its less-than sign replaced.
    tagged.AddAttribute("plain", XsdString)->Value->SetText("\"q\" & 'a'");

    EXPECT_EQ(Inner(),
              (Lines{"<Required>r</Required>", "<NoValue></NoValue>", "<Parent>", "</Parent>",
                     "<Tagged req=\"\" plain=\"&quot;q&quot; &amp; &apos;a&apos;\">a&lt;b</Tagged>"}));
}

TEST_F(XsdTree, WritesOnlyTheChosenAlternative)
{
    TXsdElement& holder = Root().Add<TXsdElement>("H");
    TXsdElement& first = Leaf(holder, "First", "1");
    TXsdElement& second = Leaf(holder, "Second", "2");
    TXsdElement& outside = Leaf(holder, "Outside", "3");
    // Joining a choice is what makes Chosen count. Neither member is chosen yet, so the first
    // check finds only Outside.
    holder.AddChoice({&first, &second});
    // Outside belongs to no choice, so clearing its flag must have no effect: it is written in
    // both checks below.
    outside.Chosen = false;
    EXPECT_EQ(Inner(), (Lines{"<H>", "<Outside>3</Outside>", "</H>"}));
    second.Chosen = true;
    EXPECT_EQ(Inner(), (Lines{"<H>", "<Second>2</Second>", "<Outside>3</Outside>", "</H>"}));
    // A node is inactive only when it is a member of a choice and not the chosen one. Outside has
    // Chosen cleared and still does not qualify, and neither does the root, which has no parent.
    EXPECT_TRUE(first.IsInactiveChoice());
    EXPECT_FALSE(second.IsInactiveChoice());
    EXPECT_FALSE(outside.IsInactiveChoice());
    EXPECT_FALSE(Root().IsInactiveChoice());
    EXPECT_EQ(holder.ChoiceCount(), 1);
    EXPECT_EQ(holder.ChoiceSize(0), 2);
    EXPECT_EQ(holder.ChoiceItem(0, 1), &second);
}

TEST_F(XsdTree, RootWritesEveryChildWhateverItsChoices)
{
    TXsdElement& first = Leaf(Root(), "First", "1");
    TXsdElement& second = Leaf(Root(), "Second", "2");
    // Neither member is chosen, so under an ordinary element both would be left out. The root
    // writes its children without looking at choices, which is why the other choice tests put
    // theirs under a holder element.
    Root().AddChoice({&first, &second});
    EXPECT_EQ(Inner(), (Lines{"<First>1</First>", "<Second>2</Second>"}));
}

TEST_F(XsdTree, ReadsChildrenInAnyOrderTakingTheFirstOfEachName)
{
    TXsdElement& a = Leaf(Root(), "A", "");
    TXsdElement& b = Leaf(Root(), "B", "old");
    TXsdElement& c = Optional(Leaf(Root(), "C", ""));
    TXsdElement& d = Leaf(Root(), "D", "kept");
    // D is required and absent from the input, so with validation on this reading would not pass
    // quietly.
    Schema.IgnoreValidation = true;
    // The input has B before A, an element the tree does not know, and A twice. Children are
    // matched by name, so their order is free, and the second A does not overwrite "first".
    ASSERT_TRUE(Root().LoadFromXml("<Root><Unknown>u</Unknown><B/><A>first</A><A>second</A></Root>"));
    EXPECT_EQ(a.Value->GetText(), "first");
    // An element that is present but empty replaces the old text; only a missing one, as D, keeps
    // what it had.
    EXPECT_EQ(b.Value->GetText(), "");
    EXPECT_TRUE(c.Omitted);
    EXPECT_FALSE(d.Omitted); // required and missing: reported (here ignored), not omitted
    EXPECT_EQ(d.Value->GetText(), "kept");
}

// Large trees hold many optional leaves that a document never uses: a value is made only when
// something reaches it, and what is put in its place stays.
TEST_F(XsdTree, ValuesAreMadeWhenFirstReachedAndReplacementsStay)
{
    // Counts the requests that reach the factory and otherwise makes the usual values. The counter
    // is a local of the test while the schema is a member of the fixture and ends later, so no
    // value may be made once the test body is over.
    struct TCountingFactory : TXsdValueFactory
    {
        explicit TCountingFactory(int& made) : Made(made) {}
        std::unique_ptr<TXsdValue> CreateValue(int typeCode, TXsdAtom* owner) override
        {
            ++Made;
            return TXsdValueFactory::CreateValue(typeCode, owner);
        }
        int& Made;
    };
    int made = 0;
    // The factory is changed before the leaves are added, so that a leaf making its value at once
    // would show in the counter.
    Schema.ValueFactory = std::make_unique<TCountingFactory>(made);
    std::vector<TXsdElement*> leaves;
    for (int i = 0; i < 100; ++i)
        leaves.push_back(&Optional(Root().Add<TXsdElement>("L" + std::to_string(i), XsdString)));
    TXsdElement& untyped = Root().Add<TXsdElement>("Untyped");
    EXPECT_EQ(made, 0);

    // Even this comparison reaches the value and makes it. The count of 1 below therefore covers
    // the comparison, the owner check, SetText and GetText together.
    ASSERT_NE(leaves[7]->Value, nullptr);
    EXPECT_EQ(leaves[7]->Value->Owner, leaves[7]);
    leaves[7]->Value->SetText("seven");
    EXPECT_EQ(leaves[7]->Value->GetText(), "seven");
    EXPECT_EQ(made, 1); // the same value each time it is reached
    EXPECT_FALSE(untyped.Value);
    EXPECT_EQ(made, 1); // type code 0 asks no factory

    // An emptied value counts as a replacement too: the comparison below must find null and not
    // send the leaf back to the factory. Otherwise a value could never be removed.
    leaves[8]->Value.reset();
    EXPECT_EQ(leaves[8]->Value, nullptr);
    // Leaf 9 has the type code of a string, but the integer put here must win, and no string may
    // be made first; the counter stays at 1.
    leaves[9]->Value = std::make_unique<TXsdInteger>(leaves[9]);
    EXPECT_NE(dynamic_cast<TXsdInteger*>(leaves[9]->Value.get()), nullptr);
    EXPECT_EQ(made, 1);

    TXmlLineList lines;
    // Writing a single leaf yields just its own line, without the opening line that the document
    // writes ahead of the root.
    leaves[7]->WriteXml(lines);
    EXPECT_EQ(lines.Lines(), Lines{"<L7>seven</L7>"});
}

TEST_F(XsdTree, LeavesWithoutAttributesWriteAsThoseWithAnUnwrittenOne)
{
    // An omitted optional attribute writes nothing, and keeps its leaf on the piecewise way.
    const std::string texts[] = {"", "plain", "a<b & \"c\" > 'd'", "Łódź żółw", "line\nbreak\ttab\r",
                                 std::string(300, 'x') + "&"};
    // The two ways of writing a leaf must agree for the empty text, characters to be escaped,
    // multi-byte letters, control characters, and a long text whose only character to escape comes
    // last.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Each leaf sits alone in its own schema, so the two differ in nothing but the attribute.
        TBareSchema bare;
        TXsdElement& plain = Leaf(*bare.RootDocument, "Plain", text.c_str());
        TBareSchema attributed;
        TXsdElement& other = Leaf(*attributed.RootDocument, "Plain", text.c_str());
        Optional(*other.AddAttribute("unwritten", XsdString)).Omitted = true;
        TXmlLineList plainLines;
        plain.WriteXml(plainLines);
        TXmlLineList otherLines;
        other.WriteXml(otherLines);
        EXPECT_EQ(plainLines.Text(), otherLines.Text());
        // One leaf is one entry of the list, also for the text that holds a line break.
        EXPECT_EQ(plainLines.Count(), 1);
        EXPECT_EQ(otherLines.Count(), 1);
        EXPECT_TRUE(plainLines.Text().starts_with("<Plain>")) << plainLines.Text();
    }
}

TEST_F(XsdTree, ElementsTakeTheirNamesAsGivenInEachForm)
{
    const std::string_view longer = "NazwaPełna i dalszy tekst";
    EXPECT_EQ(Root().Add<TXsdElement>("Dosłowna").Name, "Dosłowna");
    // The length is in bytes: "NazwaPełna" has 10 letters, and ł takes two bytes, which makes 11.
    // A name read up to the terminating zero instead of the view's end would take in the rest of
    // the sentence.
    EXPECT_EQ(Root().Add<TXsdElement>(longer.substr(0, 11)).Name, "NazwaPełna"); // the view, not the text after it
    EXPECT_EQ(Root().Add<TXsdElement>(std::string("Tekst"), XsdString).Name, "Tekst");
    EXPECT_EQ(Root().Add<TXsdElement>(std::string_view("Widok"), XsdString).TypeCode, XsdString);
}

TEST_F(XsdTree, AttributesAreFoundByExactNameAndAddedOnce)
{
    TXsdElement& element = Root().Add<TXsdElement>("E");
    TXsdAttribute* kind = element.AddAttribute("Kind", XsdString);
    // Adding looks the name up without regard to case, so "kind" gives back the attribute "Kind"
    // and the count stays at 1.
    EXPECT_EQ(element.AddAttribute("kind", XsdInteger), kind);
    EXPECT_EQ(element.AttributeCount(), 1);
    EXPECT_EQ(element.FindAttribute("KIND"), kind);
    EXPECT_EQ(element.FindAttribute("other"), nullptr);
    EXPECT_EQ(element.IndexOfAttribute(kind), 0);
    EXPECT_EQ(element.AttributeAt(0), kind);
    EXPECT_EQ(kind->Parent, &element);
    // Attributes share the list of children with elements, so the attribute has a child index, but
    // ElementCount leaves it out.
    EXPECT_EQ(element.IndexOfChild(kind), 0);
    EXPECT_EQ(element.ElementCount(), 0);
    // The reader is stricter than the lookup above: kind in the input does not match Kind in the
    // tree, so the value stays empty. Only the exact spelling in the next input is taken.
    ASSERT_TRUE(Root().LoadFromXml("<Root><E kind=\"lower\">x</E></Root>"));
    EXPECT_EQ(kind->Value->GetText(), "");
    ASSERT_TRUE(Root().LoadFromXml("<Root><E Kind=\"upper\">x</E></Root>"));
    EXPECT_EQ(kind->Value->GetText(), "upper");
}

TEST_F(XsdTree, AddingAChildTwiceChangesNothing)
{
    TXsdElement& a = Root().Add<TXsdElement>("A");
    // The root already owns this node, and the new pointer claims it a second time. AddChild has
    // to recognise the node and give that claim up without deleting it; otherwise the root would
    // be left with a dangling child.
    Root().AddChild(std::unique_ptr<TXsdAtom>(&a));
    EXPECT_EQ(Root().ChildCount(), 1);
    EXPECT_EQ(Root().Child(0), &a);
}

TEST_F(XsdTree, NodesOfAnotherStructureAreNotMadeInThisTree)
{
    TBareSchema other;
    // The last argument names the structure the node is to belong to. It must be the one of the
    // tree it is added to, and the refusal must leave no half-added child behind.
    EXPECT_THROW(Root().Add<TXsdElement>("A", 0, &other), std::logic_error);
    EXPECT_EQ(Root().ChildCount(), 0);
    EXPECT_EQ(Root().Add<TXsdElement>("B", 0, &Schema).Structure, &Schema);
}

TEST_F(XsdTree, NamesPrefixesAndPaths)
{
    TXsdElement& a = Root().Add<TXsdElement>("A");
    TXsdSequence& group = a.Add<TXsdSequence>("Group");
    TXsdElement& b = group.Add<TXsdElement>("B");
    TXsdElement& foreign = a.Add<TXsdElement>("x:F");
    EXPECT_EQ(Root().Path(), "Root");
    // The sequence Group lies between A and B but has no element in the XML, so the path leaves it
    // out.
    EXPECT_EQ(b.Path(), "Root::A::B");
    // The prefix is all that precedes the last colon, so "a:b:c" gives "a:b". Blanks around the
    // name are dropped, and a name without a colon has no prefix.
    EXPECT_EQ(Root().PrefixOf("a:b:c"), "a:b");
    EXPECT_EQ(Root().PrefixOf(" p:Root "), "p");
    EXPECT_EQ(Root().PrefixOf("Root"), "");
    // A is required and missing from the bare root loaded next; only the root's prefix matters
    // here.
    Schema.IgnoreValidation = true;
    ASSERT_TRUE(Root().LoadFromXml("<p:Root xmlns:p=\"urn:p\"/>"));
    EXPECT_EQ(Root().Prefix, "p");
    // The prefix read at the root is inherited by names that have none. x:F brings its own and
    // keeps it.
    EXPECT_EQ(b.Path(), "p:Root::p:A::p:B");
    EXPECT_EQ(foreign.QualifiedName(), "x:F");
    // Reading a prefix does not yet change what is written: XmlName stays bare until WritePrefixes
    // is set on the root.
    EXPECT_EQ(b.XmlName(), "B");
    Root().WritePrefixes = true;
    EXPECT_EQ(b.XmlName(), "p:B");
    EXPECT_EQ(b.Caption(), "");
    // SetCaption fills both labels, while SetSecondCaption changes the second alone. A node that
    // needs two different labels must therefore get the caption first.
    b.SetCaption("Label");
    EXPECT_EQ(b.Caption(), "Label");
    EXPECT_EQ(b.SecondCaption(), "Label");
    b.SetSecondCaption("Other");
    EXPECT_EQ(b.Caption(), "Label");
    EXPECT_EQ(b.SecondCaption(), "Other");
}

// More labels than the thread keeps, given again and again from the same texts and from texts
// rewritten in place: every node reads its own.
TEST_F(XsdTree, ManyLabelsGivenInTurnStayEachNodesOwn)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i)
        texts.push_back("Etykieta pola numer " + std::to_string(i));
    TXsdElement& node = Root().Add<TXsdElement>("Node");
    // The rounds step through the texts by 1, 2 and 3, so labels met before come back in a
    // different sequence each time.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < texts.size(); i += 1 + round) {
            node.SetCaption(texts[i]);
            ASSERT_EQ(node.Caption(), texts[i]) << round;
            // Pairs text i with its mirror, 0 with 1499 and 1 with 1498, so the two labels differ.
            // The caption is then checked again, since setting the second label must not disturb
            // it.
            node.SetSecondCaption(texts[texts.size() - 1 - i]);
            ASSERT_EQ(node.Caption(), texts[i]) << round;
            ASSERT_EQ(node.SecondCaption(), texts[texts.size() - 1 - i]) << round;
        }
    // Changes "Etykieta pola numer 7" in place, keeping address and length. A lookup that trusted
    // those two without comparing the characters would return the old label.
    texts[7].back() = '!';
    node.SetCaption(texts[7]);
    EXPECT_EQ(node.Caption(), "Etykieta pola numer !");
}

TEST_F(XsdTree, BindingLabelsAreTheSharedPairsOfTheirTexts)
{
    TXsdElement& given = Root().Add<TXsdElement>("Given");
    TXsdElement& bound = Root().Add<TXsdElement>("Bound");
    TXsdElement& givenApart = Root().Add<TXsdElement>("GivenApart");
    TXsdElement& boundApart = Root().Add<TXsdElement>("BoundApart");
    given.SetCaption("Kwota netto");
    bound.SetLabels(XsdLabels<"Kwota netto">());
    givenApart.SetCaption("Kwota netto");
    // An empty second label is not the same as one never set: given reports its caption as both
    // labels, givenApart reports an empty second one. The two pairs must stay apart.
    givenApart.SetSecondCaption({});
    boundApart.SetLabels(XsdLabels<"Kwota netto", "">());
    // Compares addresses, not texts: a label set at run time and one fixed at compile time must
    // lead to the same stored pair.
    EXPECT_EQ(&bound.Caption(), &given.Caption()); // the one pair, not a copy
    EXPECT_EQ(&bound.SecondCaption(), &given.SecondCaption());
    EXPECT_EQ(bound.SecondCaption(), "Kwota netto");
    EXPECT_EQ(&boundApart.Caption(), &givenApart.Caption());
    EXPECT_EQ(boundApart.SecondCaption(), "");
    // The pair is shared, so a new caption has to move this node to another pair. Writing into the
    // old one would change given as well.
    bound.SetCaption("Inna");
    EXPECT_EQ(bound.Caption(), "Inna");
    EXPECT_EQ(given.Caption(), "Kwota netto");
    EXPECT_EQ(&XsdLabels<"Kwota netto">(), &XsdLabels<"Kwota netto">());
}

TEST_F(XsdTree, NodesOfTheSameLabelsKeepTheirOwnWhenOneChanges)
{
    TXsdElement& first = Root().Add<TXsdElement>("First");
    TXsdElement& second = Root().Add<TXsdElement>("Second");
    TXsdElement& third = Root().Add<TXsdElement>("Third");
    const std::string label = "Label";
    first.SetCaption(label);
    // The text comes from a temporary that is gone after this statement, so the node cannot rely
    // on the caller's memory.
    second.SetCaption(std::string(label));
    // Setting only the second label leaves the caption empty; filling in works from the first
    // label to the second, not back.
    third.SetSecondCaption("Only the second");
    second.SetSecondCaption("Other");
    EXPECT_EQ(first.Caption(), "Label");
    EXPECT_EQ(first.SecondCaption(), "Label");
    EXPECT_EQ(second.Caption(), "Label");
    EXPECT_EQ(second.SecondCaption(), "Other");
    EXPECT_EQ(third.Caption(), "");
    EXPECT_EQ(third.SecondCaption(), "Only the second");
    // Another text at the address of an earlier one is still read as its own.
    char buffer[] = "Alpha";
    first.SetCaption(buffer);
    buffer[0] = 'B';
    // The same buffer now holds "Blpha", while first must still read "Alpha". The call also
    // replaces the second label "Other" set earlier.
    second.SetCaption(buffer);
    EXPECT_EQ(first.Caption(), "Alpha");
    EXPECT_EQ(second.Caption(), "Blpha");
    EXPECT_EQ(second.SecondCaption(), "Blpha");
}

TEST_F(XsdTree, TakenTextIsTheWholeDocumentAndLeavesTheListEmpty)
{
    Leaf(Root(), "A", "a&b");
    TXmlLineList lines;
    Root().WriteXml(lines);
    // Copied before the text is taken, because TakeText empties the list.
    const std::string written = lines.Text();
    // The opening line, the root's start tag, the leaf and the root's end tag.
    ASSERT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines.TakeText(), written);
    // Every line ends in a carriage return and line feed, the last one included.
    EXPECT_EQ(written.substr(written.find("<A>")), "<A>a&amp;b</A>\r\n</Root>\r\n");
    EXPECT_EQ(lines.Text(), "");
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(XsdTree, ListsWriteTheirItemsWrappedOrNot)
{
    auto& unwrapped = Root().Add<TXsdValuesList>("Pos", XsdInteger);
    auto& wrapped = Root().Add<TXsdElementsListOf<TXsdElement>>("Box");
    // A wrapped list has an element of its own, so its tags are written even with no items. The
    // unwrapped list Pos has only its items to show and writes nothing while empty.
    wrapped.Unwrapped = false;
    EXPECT_EQ(Inner(), (Lines{"<Box>", "</Box>"}));
    for (int i = 1; i <= 5; ++i)
        unwrapped.AddValue(i);
    EXPECT_TRUE(unwrapped.HasItems());
    EXPECT_EQ(Inner(), (Lines{"<Pos>1</Pos>", "<Pos>2</Pos>", "<Pos>3</Pos>", "<Pos>4</Pos>", "<Pos>5</Pos>",
                              "<Box>", "</Box>"}));
    // One item goes by index and the remaining four by Clear, after which the output must be what
    // it was before any were added.
    unwrapped.Delete(0);
    unwrapped.Clear();
    EXPECT_FALSE(unwrapped.HasItems());
    EXPECT_EQ(Inner(), (Lines{"<Box>", "</Box>"}));
}

TEST_F(XsdTree, UnwrappedListsCollectTheirItemsAmongOtherElements)
{
    auto& values = Root().Add<TXsdValuesList>("V", XsdInteger);
    auto& items = Root().Add<TXsdElementsListOf<TPayment>>("P");
    // Items of both lists alternate, with the unknown X between them. Each list gathers its own by
    // name, in input order, and X raises nothing even with validation on.
    ASSERT_TRUE(Root().LoadFromXml("<Root><V>1</V><P><Amount>5</Amount><Paid>1</Paid></P><X/><V>2</V>"
                                   "<P><Amount>6</Amount><Paid>0</Paid></P><V>3</V></Root>"));
    ASSERT_EQ(values.Count(), 3);
    EXPECT_EQ(values.ValueAt(2)->GetText(), "3");
    ASSERT_EQ(items.ChildCount(), 2);
    EXPECT_EQ(items.Item(1).Amount.Value->GetText(), "6.00");
    // Every reading starts the lists afresh: V drops from three values to the single 9, and P,
    // absent this time, ends up empty.
    ASSERT_TRUE(Root().LoadFromXml("<Root><V>9</V></Root>"));
    ASSERT_EQ(values.Count(), 1);
    EXPECT_EQ(values.ValueAt(0)->GetText(), "9");
    EXPECT_FALSE(items.HasItems());
}

TEST_F(XsdTree, WrappedListsReadInsideTheirElement)
{
    auto& values = Root().Add<TXsdValuesList>("Codes", XsdToken);
    values.Unwrapped = false;
    // In a wrapped list the list's name goes to the surrounding element, so the items need a name
    // of their own.
    values.ItemName = "Code";
    values.AddValue("A");
    values.AddValue("B");
    TXmlLineList lines;
    Root().WriteXml(lines);
    EXPECT_EQ(Inner(), (Lines{"<Codes>", "<Code>A</Code>", "<Code>B</Code>", "</Codes>"}));
    // Emptied after writing, so the two values found below can only have come from reading the
    // lines back.
    values.Clear();
    ASSERT_TRUE(Root().LoadFromStrings(lines));
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values.ValueAt(1)->GetText(), "B");
}

TEST_F(XsdTree, ValuesListKeepsValuesThatRefusedTheirText)
{
    auto& values = Root().Add<TXsdValuesList>("V", XsdInteger);
    Schema.OnBeforeSetText = [](TXsdValue&, const std::string& text, bool& allow) { allow = text != "2"; };
    // The handler refuses "2" without raising, so the reading goes on and the item stays with its
    // initial "0".
    ASSERT_TRUE(Root().LoadFromXml("<Root><V>1</V><V>2</V></Root>"));
    ASSERT_EQ(values.Count(), 2);
    EXPECT_EQ(values.ValueAt(1)->GetText(), "0");
    // A raising check ends the reading; the failing value is not kept.
    EXPECT_THROW(Root().LoadFromXml("<Root><V>3</V><V>x</V><V>4</V></Root>"), EXsdInvalidValueFormat);
    // Reading stopped at x: the 3 before it is kept and the 4 after it is never reached.
    EXPECT_EQ(values.Count(), 1);
}

TEST_F(XsdTree, ValuesListOfAnUnknownTypeHoldsNothing)
{
    // No factory answers 999, so the list gets no value to hold. Adding and reading pass without
    // an error and leave it empty.
    auto& values = Root().Add<TXsdValuesList>("V", 999);
    values.AddValue(1);
    EXPECT_EQ(values.Count(), 0);
    ASSERT_TRUE(Root().LoadFromXml("<Root><V>1</V></Root>"));
    EXPECT_EQ(values.Count(), 0);
}

TEST_F(XsdTree, ElementsListThatMakesNoItemsRefusesInputWithItems)
{
    auto& list = Root().Add<TXsdElementsList>("L");
    // The base list does not know which class its items have and makes none. It is therefore
    // harmless only as long as the input holds no item for it, as the reading below shows.
    EXPECT_EQ(list.AddNew(), nullptr);
    EXPECT_TRUE(Root().LoadFromXml("<Root><Other/></Root>"));
    try {
        Root().LoadFromXml("<Root><L/></Root>");
        // Reached only when the call above returns, so a missing exception fails the test and does
        // not pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::EXmlError& error) {
        EXPECT_STREQ(error.what(), "The list Root cannot read its items.");
    }
    // Items made by the builder are added once and written.
    TXsdElement& item = list.Add<TXsdElement>("L", XsdString);
    EXPECT_EQ(list.ChildCount(), 1);
    item.Value->SetText("x");
    EXPECT_EQ(Inner(), (Lines{"<L>x</L>"}));
}

TEST_F(XsdTree, SequenceMatchesWhenAMemberIsPresentAndNoRequiredOneMissing)
{
    TXsdElement& holder = Root().Add<TXsdElement>("H");
    TXsdElement& single = Leaf(holder, "Single", "");
    TXsdSequence& pair = holder.Add<TXsdSequence>("Pair");
    TXsdElement& left = Leaf(pair, "Left", "");
    TXsdElement& right = Leaf(pair, "Right", "");
    // A sequence whose only member is optional: nothing is required, yet with no member present it
    // does not count as found and ends up omitted.
    TXsdSequence& loose = Optional(holder.Add<TXsdSequence>("Loose"));
    Optional(Leaf(loose, "Maybe", ""));
    // The alternatives are a single element and a whole sequence. The sequence wins as one unit
    // when both Left and Right are there.
    holder.AddChoice({&single, &pair});

    ASSERT_TRUE(Root().LoadFromXml("<Root><H><Left>l</Left><Right>r</Right></H></Root>"));
    EXPECT_TRUE(pair.Chosen);
    EXPECT_FALSE(single.Chosen);
    // Single is not optional, but as the alternative not taken it is marked omitted and not
    // reported as missing.
    EXPECT_TRUE(single.Omitted);
    EXPECT_EQ(right.Value->GetText(), "r");
    EXPECT_TRUE(loose.Omitted);
    // A sequence writes its members directly into the holder, without a tag for itself.
    EXPECT_EQ(Inner(), (Lines{"<H>", "<Left>l</Left>", "<Right>r</Right>", "</H>"}));
    EXPECT_EQ(left.Path(), "Root::H::Left");
}

TEST_F(XsdTree, ChoiceTakesTheSingleElementWhenTheSequenceIsIncomplete)
{
    TXsdElement& holder = Root().Add<TXsdElement>("H");
    TXsdElement& single = Leaf(holder, "Single", "");
    TXsdSequence& pair = holder.Add<TXsdSequence>("Pair");
    Leaf(pair, "Left", "");
    Leaf(pair, "Right", "");
    holder.AddChoice({&single, &pair});
    // Left alone does not complete the pair, so Single is chosen. Left then belongs to an
    // alternative not taken and is not written back.
    ASSERT_TRUE(Root().LoadFromXml("<Root><H><Single>s</Single><Left>l</Left></H></Root>"));
    EXPECT_TRUE(single.Chosen);
    EXPECT_FALSE(pair.Chosen);
    EXPECT_EQ(Inner(), (Lines{"<H>", "<Single>s</Single>", "</H>"}));
}

TEST_F(XsdTree, MultipliedElementHoldsItsMinimumAndWritesByPosition)
{
    auto& one = Root().Add<TMultipliedLines<1, 3>>("One", XsdInteger);
    auto& none = Root().Add<TMultipliedLines<0, 3>>("None", XsdInteger);
    // With a minimum of 1 the first item exists from the start; with 0 there is none, which
    // LastIndex reports as -1.
    EXPECT_EQ(one.LastIndex(), 0);
    EXPECT_EQ(none.LastIndex(), -1);
    EXPECT_FALSE(none.HasItems());
    // Asking for a position makes its item, here 2 before 0, while position 1 stays empty.
    // LastIndex gives the highest filled position, 2, though there are only two items, and writing
    // goes by position and passes over the gap.
    none.Item(2)->Value->SetValue(2);
    none.Item(0)->Value->SetValue(0);
    // Positions run from 0 to one below the maximum; beyond that the answer is null, not an item.
    EXPECT_EQ(none.Item(3), nullptr);
    EXPECT_EQ(none.LastIndex(), 2);
    EXPECT_EQ(Inner(), (Lines{"<One>0</One>", "<None>0</None>", "<None>2</None>"}));

    // Reading drops the earlier items and goes back to the minimum: one item for One, none for
    // None.
    ASSERT_TRUE(Root().LoadFromXml("<Root/>"));
    EXPECT_EQ(one.LastIndex(), 0);
    EXPECT_EQ(none.LastIndex(), -1);
    // The items of None take positions 0 and 1 in input order, although One stands between them.
    ASSERT_TRUE(Root().LoadFromXml("<Root><None>7</None><One>1</One><None>8</None></Root>"));
    EXPECT_EQ(none.LastIndex(), 1);
    EXPECT_EQ(none.Item(1)->Value->GetText(), "8");
}

TEST_F(XsdTree, MultipliedElementRefusesMoreItemsThanItsMaximum)
{
    auto& lines = Root().Add<TMultipliedLines<0, 2>>("N", XsdInteger);
    const char* input = "<Root><N>1</N><N>2</N><N>3</N></Root>";
    try {
        Root().LoadFromXml(input);
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::EXmlError& error) {
        EXPECT_STREQ(error.what(), "The element Root occurs more than 2 times.");
    }
    // With validation off the same input loads, but the limit still holds: 1 and 2 are kept and
    // the third item is dropped.
    Schema.IgnoreValidation = true;
    ASSERT_TRUE(Root().LoadFromXml(input));
    EXPECT_EQ(lines.LastIndex(), 1);
    EXPECT_EQ(lines.Item(1)->Value->GetText(), "2");
}
