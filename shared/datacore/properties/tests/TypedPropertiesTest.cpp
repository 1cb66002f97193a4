/*
 * Tests the property kinds through their public behaviour: text, stream and XML forms, limits,
 * assignments, change handlers and version gating. A table drives the round trip over all kinds,
 * and the remaining tests each take one rule to its edges. Properties are attached to a small
 * owner object, and nearly each one gets its own column id, because the process-wide catalogue
 * keeps the first registration of an id. A new test should therefore pick ids that no other test
 * uses for another kind or other tags.
 */
#include "shared/datacore/properties/TypedProperties.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>

using namespace Datacore;
using namespace DatacoreTest;
using Velmocommons::Currency;

namespace {

class TypedPropertiesTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so this scope begins before the test body and
    // ends after it.
    DatacoreTest::TTestFactoryScope testFactory;
};

std::string StreamBytes(const TObjectProperty& property)
{
    std::string bytes;
    TStreamWriter writer(bytes);
    property.WriteToStream(writer);
    return bytes;
}

// Hex text keeps zero and unprintable bytes readable when a comparison fails.
std::string StreamHex(const TObjectProperty& property)
{
    return Velmocommons::StreamToHexText(StreamBytes(property));
}

// One row sets text on a property of typeCode and lists what must come out. asString also serves
// for AsUtf8, and streamHex has two digits per byte in stream order.
struct KindCase
{
    int typeCode;
    std::string_view text;
    std::string_view asString;
    std::string_view streamHex;
    std::string_view xmlValue;
};

} // namespace

// Every kind: set from a text, read back as text, its stream bytes and its XML value; the stream
// form read into a fresh property gives the same text.
TEST_F(TypedPropertiesTest, TextStreamAndXmlFormOfEveryKind)
{
    // Numbers are little-endian: 12.5 in money is 125000 scaled, hex 1E848, and streams as
    // 48E80100 and four zero bytes. Texts start with their length in bytes, so the ten bytes of "a
    // b <&\"ą>" start with 0A. The narrow kinds wrap: 70000 - 65536 = 4464. A date text that does
    // not parse gives day zero, 1899-12-30.
    const KindCase cases[] = {
        {1, "2", "1", "01", "1"},
        {1, "true", "0", "00", "0"},
        {2, "12a3", "123", "7B000000", "123"},
        {2, "", "0", "00000000", "0"},
        {2, "-5", "-5", "FBFFFFFF", "-5"},
        {3, "-1", "4294967295", "FFFFFFFF", "4294967295"},
        {4, "1.5", "1.500000", "000000000000F83F", "1.500000"},
        {4, "-0.000001", "-0.000001", "8DEDB5A0F7C6B0BE", "-0.000001"},
        {5, "12.5", "12.500000", "48E8010000000000", "12.500000"},
        {5, "-0.0001", "-0.000100", "FFFFFFFFFFFFFFFF", "-0.000100"},
        {6, "a\r\nb <&\"ą>", "a b <&\"ą>", "0A612062203C2622C4853E", "a b &lt;&amp;&quot;ą&gt;"},
        {6, "", "", "00", ""},
        {6, "a\nb\r\nc\rd", "a b c\rd", "0761206220630D64", "a b c&#13;d"},
        {7, "2024-03-05 18:30:00", "2024-03-05 18:30:00", "ABAAAAAA9825E640", "2024-03-05 18:30:00"},
        {7, "2024-03-05 18:30", "2024-03-05 18:30:00", "ABAAAAAA9825E640", "2024-03-05 18:30:00"},
        {7, "2024-03-05T18", "1899-12-30 00:00:00", "0000000000000000", "1899-12-30 00:00:00"},
        {8, "2024-03-05 18:30:00", "2024-03-05", "000000008025E640", "2024-03-05"},
        {8, "2024-02-30", "1899-12-30", "0000000000000000", "1899-12-30"},
        {9, "07:30", "07:30:00", "000000000000D43F", "07:30:00"},
        {9, "7:30", "00:00:00", "0000000000000000", "00:00:00"},
        {10, "line\r\n'two'", "line\r\n'two'", "0B006C696E650D0A2774776F27", "line&#13;&#10;&apos;two&apos;"},
        {11, "0aff", "0AFF", "020000000AFF", "0AFF"},
        {11, "abc", "", "00000000", ""},
        {13, "300", "44", "2C", "44"},
        {14, "70000", "4464", "7011", "4464"},
    };
    // Each row uses three new ids, 2500 to 2574 over the 25 rows. A reused id would keep the type
    // code of the kind that registered it first, and the GetType check would fail.
    std::uint16_t column = 2500;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.typeCode) + " " + std::string(c.text));
        // The holder owns the created properties, so nothing is deleted here.
        TGenericHolder holder;
        TObjectProperty* property = CreatePropertyOfType(c.typeCode, holder, column++);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->GetType(), c.typeCode);
        property->SetAsString(c.text);
        EXPECT_EQ(property->AsString(), c.asString);
        EXPECT_EQ(property->AsUtf8(), c.asString);
        EXPECT_EQ(StreamHex(*property), c.streamHex);
        EXPECT_EQ(property->AsXmlValue(), c.xmlValue);
        // The text already there must survive, which shows that the value is appended and does not
        // replace it.
        std::string appended = "<fld ";
        property->AppendXmlValue(appended);
        EXPECT_EQ(appended, "<fld " + std::string(c.xmlValue));

        TObjectProperty* copy = CreatePropertyOfType(c.typeCode, holder, column++);
        const std::string bytes = StreamBytes(*property);
        TStreamReader reader(bytes);
        // Properties made by type code have empty version tags, so the gate lets this read
        // through.
        copy->ReadFromStream(reader, "");
        // Nothing left over means that the reader took exactly the bytes the writer gave.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(copy->AsString(), c.asString);

        copy->Clear();
        // A cleared property must look like one just created, whatever the empty value of its kind
        // is.
        EXPECT_EQ(copy->AsString(), CreatePropertyOfType(c.typeCode, holder, column++)->AsString());
    }
    TGenericHolder holder;
    // Code 12 is an empty slot inside the table and 15 is the first code past its end. Both calls
    // can share an id, since no property is constructed and no column registered.
    EXPECT_EQ(CreatePropertyOfType(12, holder, 2600), nullptr);
    EXPECT_EQ(CreatePropertyOfType(15, holder, 2600), nullptr);
    EXPECT_EQ(holder.GetPropertyCount(), 0);
}

// The writers that append (object XML's) give the texts of the kinds' own, at the ends of their ranges.
TEST_F(TypedPropertiesTest, AppendedNumberTextsMatchTheValueTexts)
{
    // The amounts cover zero, a sign with no whole units (-1 is "-0.000100"), the last fraction
    // before a whole unit (9999), and both ends of the 64-bit range, where the lowest has no
    // positive counterpart.
    for (const std::int64_t scaled :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1}, std::int64_t{9999}, std::int64_t{-10000},
          std::int64_t{123456789012}, INT64_MAX, INT64_MIN}) {
        SCOPED_TRACE(scaled);
        const Currency amount = Currency::FromScaled(scaled);
        std::string appended = "x";
        AppendMoneyWireText(appended, amount);
        // The expected text comes from the general money formatter with six decimals, a separate
        // route from the digit-by-digit writer.
        EXPECT_EQ(appended, "x" + Velmocommons::CurrencyToLocalText(amount, 6, WireFormatSettings()));
        EXPECT_EQ(MoneyWireText(amount), appended.substr(1));
    }
    TMixedObject owner;
    TDoubleProperty floating(owner, 0, 2610);
    // Negative zero and -1e-9 test the sign of values that show no digits other than zero in six
    // decimals; the last two need over 300 digits, more than a small fixed buffer holds.
    for (const double value : {-0.0, -1e-9, 0.1 + 0.2, 1e300, -std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(value);
        floating.SetValue(value);
        std::string appended = "x";
        floating.AppendXmlValue(appended);
        EXPECT_EQ(appended, "x" + floating.AsXmlValue());
        EXPECT_EQ(appended.substr(1), Velmocommons::FloatToFormatText(value, -1));
    }
    floating.SetValue(std::numeric_limits<double>::infinity());
    std::string appended;
    // Infinity has no value text. The string is used again below, and the exact match there also
    // shows that the failed call appended nothing.
    EXPECT_THROW(floating.AppendXmlValue(appended), Velmocommons::EConvertError);
    TUnsignedIntegerProperty whole(owner, 0, 2611);
    whole.SetValue(UINT32_MAX);
    whole.AppendXmlValue(appended);
    EXPECT_EQ(appended, "4294967295");
}

TEST_F(TypedPropertiesTest, TextsThatAreNoValues)
{
    TBasicDataObject owner(1);
    TIntegerProperty integer(owner, 0, 2700);
    TDoubleProperty number(owner, 0, 2701);
    TCurrencyProperty money(owner, {}, 2702);

    // A lone minus makes no number, and the twenty digits of the next text exceed the largest
    // 64-bit value, about 9.2e18.
    EXPECT_THROW(integer.SetAsString("-"), Velmocommons::EConvertError);
    EXPECT_THROW(integer.SetAsString("12345678901234567890"), Velmocommons::EConvertError);
    EXPECT_THROW(number.SetAsString("abc"), Velmocommons::EConvertError);
    // "1e20" is a valid number, but money ends near 9.2e14.
    EXPECT_THROW(money.SetAsString("1e20"), Velmocommons::EConvertError);
    // An empty text is no error and sets zero.
    number.SetAsString("");
    EXPECT_EQ(number.GetValue(), 0.0);
    money.SetAsString("922337203685.4775");
    EXPECT_EQ(money.GetValue().Scaled(), 9223372036854775);
}

TEST_F(TypedPropertiesTest, ConstructionNormalisesDefaults)
{
    TMixedObject object;
    EXPECT_EQ(object.GetPropertyCount(), 13);
    // Days count from 1899-12-30, so 45356 is 2024-03-05. The fraction is the time of day: 0.25 is
    // 06:00 and 45356.5 is noon.
    EXPECT_EQ(object.due.GetValue(), 45356.0);
    EXPECT_EQ(object.at.GetValue(), 0.25);
    EXPECT_EQ(object.created.GetValue(), 45356.5);
    EXPECT_EQ(object.price.AsString(), "12.500000");
    EXPECT_EQ(object.name.Length(), 6u);

    TVarcharProperty oneLine(object, "a\r\nb", 2710);
    EXPECT_EQ(oneLine.GetValue(), "a b");
    const std::string longDefault(300, 'x');
    TVarcharProperty kept(object, longDefault, 2711);
    // The limit of 255 bytes applies to set texts and to the stream, not to a default.
    EXPECT_EQ(kept.GetValue(), longDefault);

    TDateProperty date(object, 0, 2712);
    // 18.5 / 24 is the time 18:30, which a date drops when it is set.
    date.SetValue(45356.0 + 18.5 / 24);
    EXPECT_EQ(date.GetValue(), 45356.0);
    EXPECT_EQ(date.AsString(), "2024-03-05");
    // The argument loses its time part as well, so 45356.9 equals the day 45356.
    EXPECT_TRUE(date.IsEqual(45356.9));
    EXPECT_TRUE(date.IsLess(45357.1));
    EXPECT_EQ(date.AddDays(2), 45358.0);
}

// Cuts happen between characters, so that the stored text and the stream stay valid UTF-8.
TEST_F(TypedPropertiesTest, TextLimitsCutBetweenCharacters)
{
    TBasicDataObject owner(1);
    TVarcharProperty varchar(owner, "", 2720);
    TTextProperty text(owner, "", 2721);

    varchar.SetAsString(std::string(300, 'x'));
    EXPECT_EQ(varchar.GetValue().size(), 255u);

    std::string polish;
    for (int i = 0; i < 200; ++i)
        polish += "ą"; // two bytes each
    varchar.SetAsString(polish);
    // 127 characters of two bytes make 254; one more would need 256, so the last byte of the limit
    // stays free.
    EXPECT_EQ(varchar.GetValue().size(), 254u);
    EXPECT_TRUE(Velmocommons::IsValidUtf8(varchar.GetValue()));
    // The leading single byte shifts the characters by one, and 1 + 127 * 2 fills the limit of 255
    // exactly, with 128 characters.
    varchar.SetAsUtf8("x" + polish);
    EXPECT_EQ(varchar.GetValue().size(), 255u);
    EXPECT_EQ(varchar.Length(), 128u);

    std::string euros;
    for (int i = 0; i < 22000; ++i)
        euros += "€"; // three bytes each
    text.SetAsString("ab" + euros);
    // 2 + 21844 * 3 = 65534; another three-byte character would pass 65535.
    EXPECT_EQ(text.GetValue().size(), 65534u);
    EXPECT_TRUE(Velmocommons::IsValidUtf8(text.GetValue()));

    // 0xC4 opens a two-byte character that never comes, so it is replaced by the three bytes of
    // U+FFFD.
    varchar.SetAsString("a\xC4");
    EXPECT_EQ(varchar.GetValue(), "a\xEF\xBF\xBD");
}

TEST_F(TypedPropertiesTest, TextKindsCopyAllBytesButStreamTheirLimit)
{
    TBasicDataObject owner(1);
    TTextProperty text(owner, "", 2730);
    TVarcharProperty varchar(owner, "", 2731);

    std::string thousand;
    for (int i = 0; i < 500; ++i)
        thousand += "ł";
    text.SetAsString(thousand);
    // Between text kinds the value is copied whole, so this property now holds 1000 bytes despite
    // its limit of 255.
    varchar.Assign(text);
    EXPECT_EQ(varchar.GetValue().size(), 1000u);

    const std::string bytes = StreamBytes(varchar);
    // One length byte and 254 bytes of text: the stream form is cut to whole characters even
    // though the value is not.
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 254);
    EXPECT_TRUE(Velmocommons::IsValidUtf8(bytes.substr(1)));

    text.SetAsString("a\r\nb");
    varchar.Assign(text);
    // The copy keeps the line break too, where SetAsString on this kind would have made it a
    // blank.
    EXPECT_EQ(varchar.GetValue(), "a\r\nb");
}

TEST_F(TypedPropertiesTest, StringOperations)
{
    TBasicDataObject owner(1);
    TVarcharProperty name(owner, "  Zażółć Gęślą\t", 2740);

    EXPECT_EQ(name.UpperCase(), "  ZAŻÓŁĆ GĘŚLĄ\t");
    EXPECT_EQ(name.LowerCase(), "  zażółć gęślą\t");
    EXPECT_EQ(name.Trimmed(), "Zażółć Gęślą");
    // Two blanks, six letters, a blank, five letters and a tab make 15 characters, though the
    // value has more bytes. Position 5 is therefore the third letter.
    EXPECT_EQ(name.Length(), 15u);
    EXPECT_EQ(name.CharAt(5), "ż");
    // Positions run from 1 to 15, so 0 and 16 are the nearest ones outside.
    EXPECT_THROW(name.CharAt(0), Velmocommons::Exception);
    EXPECT_THROW(name.CharAt(16), Velmocommons::Exception);
    EXPECT_FALSE(name.IsBlank());
    EXPECT_TRUE(name.IsEqual("  Zażółć Gęślą\t"));
    EXPECT_EQ(name.Concat("!"), "  Zażółć Gęślą\t!");

    name.SetValue(" \t ");
    // Blank means nothing is left after trimming, while empty looks at the stored bytes, so a text
    // of blanks and a tab is one but not the other.
    EXPECT_TRUE(name.IsBlank());
    EXPECT_FALSE(name.IsEmpty());
    name.Clear();
    EXPECT_TRUE(name.IsEmpty());
}

TEST_F(TypedPropertiesTest, BlobForms)
{
    TBasicDataObject owner(1);
    TBlobProperty blob(owner, 2750);
    TBlobProperty other(owner, 2751);

    blob.SetAsString("0AFF");
    EXPECT_EQ(blob.GetSize(), 2u);
    EXPECT_EQ(blob.AsBase64(), "Cv8=");
    other.LoadFromBase64("Cv8=");
    EXPECT_EQ(other.AsString(), "0AFF");
    // Text that is no Base64 empties the blob; it raises no error, and the two bytes loaded before
    // are gone.
    other.LoadFromBase64("not base64!");
    EXPECT_EQ(other.GetSize(), 0u);

    std::string target = "old";
    // CopyToStream replaces what the target held, whereas SaveToStream below appends, which brings
    // the two bytes to four.
    blob.CopyToStream(target);
    EXPECT_EQ(target, std::string("\x0A\xFF"));
    blob.SaveToStream(target);
    EXPECT_EQ(target.size(), 4u);
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    other.LoadFromStream(std::string("\x00\x01\x02", 3));
    EXPECT_EQ(other.AsString(), "000102");

    const std::string file = (std::filesystem::temp_directory_path() / "datacore_blob_test.bin").string();
    blob.SaveToFile(file);
    other.LoadFromFile(file);
    // The file is removed before the next checks, so that loading it again meets a missing file
    // and raises EFileError.
    std::remove(file.c_str());
    EXPECT_EQ(other.AsString(), "0AFF");
    EXPECT_THROW(other.LoadFromFile(file), Velmocommons::EFileError);
    EXPECT_THROW(blob.SaveToFile("/nonexistent-folder/x.bin"), Velmocommons::EFileError);

    other.Clear();
    other.Assign(blob);
    EXPECT_EQ(other.AsString(), "0AFF");
}

namespace {

struct AssignCase
{
    const char* what;
    std::function<void(TBasicDataObject&)> check;
};

} // namespace

// Between kinds the value passes, not its text: numbers as numbers (rounded half away from zero
// where a whole number is asked for), date-times as date-times, the rest through the text.
TEST_F(TypedPropertiesTest, AssignBetweenKindsKeepsTheValue)
{
    TBasicDataObject owner(1);
    TIntegerProperty integer(owner, 0, 2760);
    TUnsignedIntegerProperty unsignedInteger(owner, 0, 2761);
    TDoubleProperty number(owner, 0, 2762);
    TCurrencyProperty money(owner, {}, 2763);
    TBooleanProperty flag(owner, false, 2764);
    TByteProperty byte(owner, 0, 2765);
    TVarcharProperty text(owner, "", 2766);
    TDateTimeProperty dateTime(owner, 0, 2767);
    TDateProperty date(owner, 0, 2768);
    TTimeProperty time(owner, 0, 2769);

    number.SetValue(1.5);
    integer.Assign(number);
    EXPECT_EQ(integer.GetValue(), 2);
    // -2.5 tells the rounding rules apart: half away from zero gives -3, half to even would give
    // -2.
    number.SetValue(-2.5);
    integer.Assign(number);
    EXPECT_EQ(integer.GetValue(), -3);
    number.SetValue(0.1);
    money.Assign(number);
    // 0.1 has no exact binary form, yet a tenth must arrive as exactly 1000 scaled.
    EXPECT_EQ(money.GetValue().Scaled(), 1000);

    money.SetAsString("12.5");
    number.Assign(money);
    EXPECT_EQ(number.GetValue(), 12.5);
    integer.Assign(money);
    EXPECT_EQ(integer.GetValue(), 13);
    money.Assign(integer);
    EXPECT_EQ(money.AsString(), "13.000000");

    // Rounding to a whole number first would make 0.4 false; the flag tests the number itself.
    // Going back, true gives 1.
    number.SetValue(0.4);
    flag.Assign(number);
    EXPECT_TRUE(flag.GetValue());
    number.Assign(flag);
    EXPECT_EQ(number.GetValue(), 1.0);
    // Narrower kinds take the low bits here as they do from texts: 300 - 256 = 44, and -1 becomes
    // the largest unsigned value.
    integer.SetValue(300);
    byte.Assign(integer);
    EXPECT_EQ(byte.GetValue(), 44);
    integer.SetValue(-1);
    unsignedInteger.Assign(integer);
    EXPECT_EQ(unsignedInteger.GetValue(), 4294967295u);

    number.SetValue(1.5);
    // Text kinds accept no converted value, so this goes through the number's wire text, and the
    // integer below is parsed from "42".
    text.Assign(number);
    EXPECT_EQ(text.GetValue(), "1.500000");
    text.SetValue("42");
    integer.Assign(text);
    EXPECT_EQ(integer.GetValue(), 42);

    // The date takes the whole day and the time takes the fraction. Assigning the date back gives
    // midnight, since the time was already dropped.
    dateTime.SetValue(45356.0 + 18.5 / 24);
    date.Assign(dateTime);
    EXPECT_EQ(date.GetValue(), 45356.0);
    time.Assign(dateTime);
    EXPECT_EQ(time.AsString(), "18:30:00");
    dateTime.Assign(date);
    EXPECT_EQ(dateTime.GetValue(), 45356.0);

    number.SetValue(1e30);
    // The range error reaches the caller; there is no second try through the text.
    EXPECT_THROW(integer.Assign(number), Velmocommons::EConvertError);
    EXPECT_THROW(money.Assign(number), Velmocommons::EConvertError);
}

TEST_F(TypedPropertiesTest, ChangeHandlerSeesAndAdjustsSetValues)
{
    // The handler holds a bare pointer to this object. Being declared before the properties, it is
    // destroyed after them.
    struct TWatcher
    {
        int calls = 0;
        void Changing(double& value)
        {
            ++calls;
            if (value < 0)
                value = 0;
        }
    } watcher;
    TBasicDataObject owner(1);
    // The defaults are stored as they are, since no handler can be set during construction; -7
    // also shows that a property without a handler keeps negatives.
    TDoubleProperty number(owner, 5, 2780);
    TDoubleProperty other(owner, -7, 2781);
    TCurrencyProperty money(owner, {}, 2782);
    number.onChanging = TChangeHandler<double>::Bind<&TWatcher::Changing>(watcher);

    number.SetValue(-3);
    EXPECT_EQ(number.GetValue(), 0.0);
    number.SetAsString("-4.5");
    EXPECT_EQ(number.GetValue(), 0.0);
    // Money has no handler bound here and keeps -1, so it is the assignment to the number that
    // brings it to 0.
    money.SetAsString("-1");
    number.Assign(money); // another kind goes through the setter
    EXPECT_EQ(number.GetValue(), 0.0);
    // One call each for SetValue, SetAsString and the assignment from another kind.
    EXPECT_EQ(watcher.calls, 3);

    number.Assign(other); // the same kind stores directly
    // Add stores without calling the handler, so -7 becomes -8 rather than 0.
    number.Add(-1);
    EXPECT_EQ(number.GetValue(), -8.0);
    std::string bytes;
    TStreamWriter writer(bytes);
    other.WriteToStream(writer);
    TStreamReader reader(bytes);
    // Reading from a stream bypasses the handler as well, which the unchanged count of calls
    // confirms.
    number.ReadFromStream(reader, "");
    EXPECT_EQ(number.GetValue(), -7.0);
    EXPECT_EQ(watcher.calls, 3);
}

TEST_F(TypedPropertiesTest, ReadingGatedByTheStreamsDataVersion)
{
    TMixedObject object;
    std::string bytes;
    TStreamWriter writer(bytes);
    // One byte for level and eight for ratio, nine in all; the reads below must take them in this
    // order.
    writer.WriteInt<std::uint8_t>(9);
    writer.WriteDouble(2.5);

    struct GateCase
    {
        const TObjectProperty* property;
        std::string_view tag;
        bool reads;
    };
    // The rows show count present under each tag tried, ratio from V2 on and level from V3 on. An
    // empty stream tag lets ratio through but not flags, and the tag "X1" passes for count but not
    // for ratio.
    const GateCase cases[] = {
        {&object.count, "", true},   {&object.count, "V1", true},  {&object.count, "X1", true},
        {&object.ratio, "", true},   {&object.ratio, "V1", false}, {&object.ratio, "V2", true},
        {&object.ratio, "V3", true}, {&object.ratio, "X1", false}, {&object.level, "V2", false},
        {&object.level, "V3", true}, {&object.flags, "", false},   {&object.flags, "V3", false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.property->GetColumnId()) + " in " + std::string(c.tag));
        EXPECT_EQ(c.property->ExistsInDataVersion(c.tag), c.reads);
    }

    TStreamReader reader(bytes);
    object.level.ReadFromStream(reader, "V1");
    // A gated read must leave the position alone as well as the value; otherwise the columns after
    // it would read from the wrong place.
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_EQ(object.level.GetValue(), 3);
    object.level.ReadFromStream(reader, "V3");
    EXPECT_EQ(object.level.GetValue(), 9);
    object.ratio.ReadFromStream(reader, "V1");
    // Level took one byte and the skipped ratio none, so the double still starts at position 1.
    EXPECT_EQ(reader.Position(), 1u);
    object.ratio.ReadFromStream(reader, "");
    EXPECT_EQ(object.ratio.GetValue(), 2.5);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST_F(TypedPropertiesTest, DamagedStreamValuesAreRefused)
{
    TBasicDataObject owner(1);
    TBooleanProperty flag(owner, false, 2790);
    TVarcharProperty text(owner, "", 2791);
    TBlobProperty blob(owner, 2792);

    // A flag byte must be 0 or 1; 7 is refused and not taken as true.
    TStreamReader badFlag(std::string_view("\x07", 1));
    EXPECT_THROW(flag.ReadFromStream(badFlag, ""), EStreamError);
    // The length says five bytes but three follow. The literal is split because "\x05abc" would
    // run on as a single hex escape.
    TStreamReader shortText(std::string_view("\x05"
                                             "abc",
                                             4));
    EXPECT_THROW(text.ReadFromStream(shortText, ""), EStreamError);
    // The little-endian length is 2147483647 with two bytes behind it, so the read must fail with
    // EStreamError.
    TStreamReader hugeBlob(std::string_view("\xFF\xFF\xFF\x7F"
                                            "ab",
                                            6));
    EXPECT_THROW(blob.ReadFromStream(hugeBlob, ""), EStreamError);
    // Here even the length byte is missing.
    TStreamReader empty(std::string_view{});
    EXPECT_THROW(text.ReadFromStream(empty, ""), EStreamError);

    // An old stream whose text was cut inside a character still gives a valid text.
    TStreamReader cut(std::string_view("\x04"
                                       "a\xC5\x82\xC5",
                                       5));
    // The length of four covers "a", the two bytes of "ł" and a lone 0xC5. The last becomes
    // U+FFFD, so the stored text has six bytes.
    text.ReadFromStream(cut, "");
    EXPECT_EQ(text.GetValue(), "ał\xEF\xBF\xBD");
}
