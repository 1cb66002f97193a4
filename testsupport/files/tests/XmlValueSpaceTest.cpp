// The value-space comparison of two documents: blanks and the form of a number do not count, a
// changed value, a missing element, another namespace and a broken document do.
#include "testsupport/files/XmlValueSpace.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::ValueOf;
using TestSupport::ValueSpaceDifference;

TEST(XmlValueSpace, TheValueSpaceComparisonSeesAChangedValue)
{
    EXPECT_EQ(ValueOf(" 12.50 "), "12.5");
    EXPECT_EQ(ValueOf("007.000"), "7");
    EXPECT_EQ(ValueOf("-0.10"), "-0.1");
    EXPECT_EQ(ValueOf("ul.  Długa\n 1"), "ul. Długa 1");
    // Digits and a point are not enough: the whole text must be a number, so a time stamp keeps
    // its form.
    EXPECT_EQ(ValueOf("2026-03-22T03:27:54.0792168Z"), "2026-03-22T03:27:54.0792168Z");
    EXPECT_EQ(ValueSpaceDifference("<a><b>1.50</b><c>x</c></a>", "<a><b>1.5</b><c> x </c></a>"), "");
    EXPECT_EQ(ValueSpaceDifference("<a><b>1.50</b></a>", "<a><b>1.51</b></a>"), "/a/b: 1.5 against 1.51");
    // The b elements agree, so the comparison gets as far as the count.
    EXPECT_EQ(ValueSpaceDifference("<a><b>1</b><c/></a>", "<a><b>1</b></a>"), "/a: 2 elements against 1");
}

TEST(XmlValueSpace, PrefixesDoNotCountButNamespacesDo)
{
    EXPECT_EQ(
        ValueSpaceDifference("<a xmlns=\"urn:x\"><b>1</b></a>", "<p:a xmlns:p=\"urn:x\"><p:b>1</p:b></p:a>"),
        "");
    // The message gives local names without namespaces, so both sides read a although urn:x and
    // urn:y differ.
    EXPECT_EQ(ValueSpaceDifference("<a xmlns=\"urn:x\"><b>1</b></a>", "<a xmlns=\"urn:y\"><b>1</b></a>"),
              "/a against a");
    // The second text leaves its root element open.
    EXPECT_EQ(ValueSpaceDifference("<a><b>1</b></a>", "<a><b>1</b>"),
              "the second document is not well-formed");
}

TEST(XmlValueSpace, PlaceholdersTakeValuesOfTheirKind)
{
    // The kind is found anywhere in the name and in any case: IdWew_1 is lowered to idwew_1 and
    // gives the internal identifier, issue_date holds date, and invoice_number holds none of the
    // kinds and falls to 17.
    EXPECT_EQ(
        TestSupport::FilledPlaceholders("<NIP>#nip#</NIP><IDWew>#IdWew_1#</IDWew><P_1>#issue_date#</P_1>"
                                        "<P_2>#invoice_number#</P_2>"),
        "<NIP>5265877635</NIP><IDWew>5265877635-00001</IDWew><P_1>2026-03-02</P_1><P_2>17</P_2>");
}

} // namespace
