/*
 * Exercises TDBSafeMemIniFile from parsing to saving, together with the number conversions used
 * for its values. Content enters through SetText, the Write calls or a file read by the
 * constructor, is changed in memory, and reaches the disk only with UpdateFile. Several tests
 * therefore compare three views of the same data: the single values read, the text from GetText
 * and the bytes and mode of the saved file. Errors in the text or in names are expected as
 * EConvertError, errors of the file system as EFileError.
 */
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include "shared/foundation/application/Exceptions.h"

#include "testsupport/files/SettingsTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Velmocommons;
namespace fs = std::filesystem;

namespace {

using IniFileTest = SettingsTestFolder;

// Values that an INI line could lose or misread if written as they are.
const std::string RoundTripValues[] = {
    "",
    "plain",
    "a=b=c",
    "[not a section]",
    "; not a comment",
    " leading space",
    "trailing tab\t",
    "\"quoted\"",
    "\"",
    "\"\"",
    " \" ",
    "C:\\Prog\\App\\",
    "\\\\server\\share",
    std::string("nul\0inside", 10),
    "\x01\x1F\x7F",
    "ú ű ÷ ů ¤",
    "zażółć gęślą jaźń",
};

// Passes only if the check throws an EConvertError whose message contains the given part. Both
// failures are non-fatal, so a loop over cases goes on to the next one. An exception of another
// type is not caught here and fails the whole test.
template <typename Check> void ExpectEConvertErrorMentioning(Check check, const std::string& part)
{
    try {
        check();
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& error) {
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
}

} // namespace

TEST_F(IniFileTest, EveryValueWithoutLineBreaksComesBackThroughTextAndFile)
{
    const fs::path path = FFolder / "values.ini";
    TDBSafeMemIniFile written(path);
    for (std::size_t i = 0; i < std::size(RoundTripValues); ++i) {
        written.WriteString("Values", "Key" + std::to_string(i), RoundTripValues[i]);
    }
    written.UpdateFile();

    // The values go two ways, through GetText and SetText and through the file on disk. The
    // default "missing" differs from the empty value under Key0, so a lost key cannot pass for an
    // empty one.
    TDBSafeMemIniFile fromText;
    fromText.SetText(written.GetText());
    const TDBSafeMemIniFile fromFile(path);
    for (std::size_t i = 0; i < std::size(RoundTripValues); ++i) {
        SCOPED_TRACE(RoundTripValues[i]);
        const std::string key = "Key" + std::to_string(i);
        EXPECT_EQ(fromText.ReadString("Values", key, "missing"), RoundTripValues[i]);
        EXPECT_EQ(fromFile.ReadString("Values", key, "missing"), RoundTripValues[i]);
    }
}

TEST_F(IniFileTest, ReadsHandWrittenFilesLeniently)
{
    TDBSafeMemIniFile ini;
    // The text starts with a UTF-8 byte order mark and uses CRLF line ends. "[server]" names the
    // same section as "[ Server ]", since case does not count, so Extra joins the keys already
    // there.
    ini.SetText("\xEF\xBB\xBF; comment\r\n"
                "\r\n"
                "  [ Server ]  \r\n"
                "  Port = 4501 \r\n"
                "port=9999\r\n"
                "Name=\"  padded  \"\r\n"
                "[server]\r\n"
                "Extra=merged\r\n");
    // Names are listed in their first spelling and in file order, so neither "server" nor "port"
    // appears a second time.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Server"}));
    EXPECT_EQ(ini.ReadSection("SERVER"), (std::vector<std::string>{"Port", "Name", "Extra"}));
    EXPECT_EQ(ini.ReadInteger("SERVER", "PORT", 0), 4501) << "the first of two equal keys counts";
    // The quotes keep the two spaces on either side, while the quotes themselves are not part of
    // the value.
    EXPECT_EQ(ini.ReadString("server", "name", ""), "  padded  ");
    EXPECT_EQ(ini.ReadString("Server", "Extra", ""), "merged");
    EXPECT_EQ(ini.ReadString("Server", "Missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nowhere", "Port", "def"), "def");
}

TEST_F(IniFileTest, MalformedLineNamesFileAndLineAndKeepsContent)
{
    struct Case
    {
        const char* text;
        const char* line;
    };
    // Lines are counted from 1. The cases are a line without an equals sign, a section header that
    // is not closed, an empty key name, and a key before the first section.
    const Case cases[] = {
        {"[A]\nK=1\njust text\n", "line 3"},
        {"[A]\n[B\n", "line 2"},
        {"[A]\n=value\n", "line 2"},
        {"K=1\n[A]\n", "line 1"},
    };
    const fs::path path = FFolder / "broken.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(path, c.text);
        ExpectEConvertErrorMentioning([&] { TDBSafeMemIniFile ini(path); }, c.line);
        ExpectEConvertErrorMentioning([&] { TDBSafeMemIniFile ini(path); }, path.string());

        TDBSafeMemIniFile ini;
        ini.SetText("[Kept]\nK=v\n");
        ExpectEConvertErrorMentioning([&] { ini.SetText(c.text); }, c.line);
        EXPECT_EQ(ini.ReadString("Kept", "K", ""), "v");
    }
}

TEST_F(IniFileTest, RefusesNamesAndValuesItCouldNotReadBack)
{
    TDBSafeMemIniFile ini;
    // Written as they are, these names would come back as something else: "a=b" would split into
    // key "a", ";K" would be a comment, "[K]" a section header, and "K " would lose its space.
    const std::pair<std::string, std::string> badNames[] = {
        {"", "K"},    {" S", "K"}, {"S\n", "K"}, {"S", ""},    {"S", "a=b"},
        {"S", "[K]"}, {"S", ";K"}, {"S", "K "},  {"S", "K\r"},
    };
    for (const auto& [section, ident] : badNames) {
        SCOPED_TRACE(section + "/" + ident);
        EXPECT_THROW(ini.WriteString(section, ident, "v"), EConvertError);
    }
    EXPECT_THROW(ini.WriteString("S", "K", "line\nbreak"), EConvertError);
    EXPECT_THROW(ini.WriteString("S", "K", "carriage\rreturn"), EConvertError);
    // A refused write must not even leave the new section "S" behind as an empty header.
    EXPECT_EQ(ini.GetText(), "");
}

TEST_F(IniFileTest, UpdateFileWritesOwnerOnlyAndKeepsKeysItDidNotTouch)
{
    const fs::path path = ConfigFolder() / "kept.ini";
    WriteFile(path, "[Other]\nKey=old\n[Mine]\nValue=1\n");
    // The file is opened to group and others first, so that the mode 0600 found later shows that
    // UpdateFile sets the mode and does not carry over the old one.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);

    TDBSafeMemIniFile ini(path);
    ini.WriteInteger("Mine", "Value", 2);
    ini.WriteBool("Mine", "Flag", true);
    ini.UpdateFile();

    // The whole file was loaded by the constructor and is written back whole, which is how
    // "[Other]" survives. The writer puts a blank line between sections, adds the new key at the
    // end of its section and stores true as 1.
    EXPECT_EQ(ReadFile(path), "[Other]\nKey=old\n\n[Mine]\nValue=2\nFlag=1\n");
    EXPECT_EQ(FileMode(path), 0600u);

    // The parent folders are not there yet, so UpdateFile has to make them, and the innermost one
    // must be open to the owner only.
    const fs::path fresh = FFolder / "new" / "folder" / "fresh.ini";
    TDBSafeMemIniFile created(fresh);
    created.WriteString("S", "K", "v");
    created.UpdateFile();
    EXPECT_EQ(FileMode(fresh), 0600u);
    EXPECT_EQ(FileMode(fresh.parent_path()), 0700u);
}

TEST_F(IniFileTest, FailedReadOrWriteIsReportedAndLeavesNoTemporaryFile)
{
    // A folder where the file should be: reading fails, and writing fails at the rename, after the
    // content went to the temporary file.
    const fs::path occupied = FFolder / "occupied.ini";
    fs::create_directories(occupied / "inside");
    EXPECT_THROW(TDBSafeMemIniFile{occupied}, EFileError);

    const fs::path later = FFolder / "later.ini";
    // A path with no file behind it is accepted here. The folder takes its place only afterwards,
    // so that the error comes from UpdateFile and not from the constructor.
    TDBSafeMemIniFile ini(later);
    ini.WriteString("S", "K", "v");
    fs::create_directories(later / "inside");
    EXPECT_THROW(ini.UpdateFile(), EFileError);
    EXPECT_TRUE(fs::exists(later / "inside"));
    // A leftover temporary file would show up beside the target under a name that starts with a
    // dot.
    for (const auto& entry : fs::directory_iterator(FFolder)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
    // An object made without a path has nowhere to write, which is an error and not a silent
    // no-op.
    EXPECT_THROW(TDBSafeMemIniFile().UpdateFile(), EFileError);
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey)
{
    TDBSafeMemIniFile ini;
    ini.SetText("[A]\nK1=1\nK2=2\n[B]\nK=3\n");
    // Both deletions use lower-case names for upper-case entries. The text at the end shows that
    // erasing a section removes its header too.
    ini.DeleteKey("a", "k1");
    ini.EraseSection("b");
    EXPECT_FALSE(ini.ValueExists("A", "K1"));
    EXPECT_TRUE(ini.ValueExists("A", "K2"));
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(ini.GetText(), "[A]\nK2=2\n");
}

TEST(IniNumbers, IntegersBooleansAndFloatsAreReadLocaleFree)
{
    struct Case
    {
        const char* text;
        std::int32_t integer; // default 7
        bool boolean;         // default true
        double number;        // default 9.5
    };
    // Text that is not an integer gives the default 7, as does 2147483648, one more than an int32
    // can hold. ReadFloat differs: text that is no number, such as "1,5" or "12x", gives 0, and
    // the default 9.5 is kept for empty or blank values. With a default of true, only the integer
    // 0 gives false.
    const Case cases[] = {
        {"12", 12, true, 12},   {" -3 ", -3, true, -3},
        {"0", 0, false, 0},     {"1.5", 7, true, 1.5},
        {"1,5", 7, true, 0},    {"+2.25", 7, true, 2.25},
        {"1e3", 7, true, 1000}, {"2147483648", 7, true, 2147483648.0},
        {"12x", 7, true, 0},    {"inf", 7, true, 0},
        {"true", 7, true, 0},   {"", 7, true, 9.5},
        {"   ", 7, true, 9.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDBSafeMemIniFile ini;
        // The quotes carry the spaces of " -3 " through the INI parsing, so that the number
        // conversions have to deal with them.
        ini.SetText(std::string("[N]\nV=\"") + c.text + "\"\n");
        EXPECT_EQ(ini.ReadInteger("N", "V", 7), c.integer);
        EXPECT_EQ(ini.ReadBool("N", "V", true), c.boolean);
        EXPECT_EQ(ini.ReadFloat("N", "V", 9.5), c.number);
    }
    const TDBSafeMemIniFile empty;
    EXPECT_EQ(empty.ReadFloat("N", "V", 9.5), 9.5);
    EXPECT_EQ(empty.ReadBool("N", "V", false), false);
}

TEST(IniNumbers, FloatsAreWrittenWithAPointAndFifteenDigits)
{
    // Fifteen significant digits hide the rounding error of 0.1 + 0.2, which is stored as
    // 0.30000000000000004 and written as 0.3. For 1.0 / 3 they cut digits off, so writing a value
    // can change it slightly.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},
        {-2, "-2"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {1234567.25, "1234567.25"},
        {1e20, "1e+20"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SafeIniFloatToStr(value), text);
        TDBSafeMemIniFile ini;
        ini.WriteFloat("F", "V", value);
        EXPECT_EQ(ini.ReadString("F", "V", ""), text);
        // Compared with the number the text stands for and not with the value written, because
        // 0.333333333333333 does not lead back to the same double as 1.0 / 3.
        EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "V", 0), SafeIniStrToFloat(text));
    }
    // Words for special values count as no number. One leading plus is accepted, as in "+2.25"
    // above, but not a second sign after it.
    EXPECT_EQ(SafeIniStrToFloat("nan"), 0);
    EXPECT_EQ(SafeIniStrToFloat("+-1"), 0);
}
