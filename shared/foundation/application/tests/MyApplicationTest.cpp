/*
 * Checks the identity values of every program kind, the folders derived from the executable and
 * the environment, and the rule that the process-wide identity keeps its kind once built. Most
 * tests construct their own TMyApplication, so they leave the shared one alone; only the last test
 * goes through MyApp. The folder tests either place the executable by overriding GetDirectory or
 * change environment variables.
 */
#include "shared/foundation/application/MyApplication.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/Version.h"

#include "testsupport/files/SettingsTestFolder.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Velmocommons;
namespace fs = std::filesystem;

namespace {

// The expected values of one program kind, in the order in which the rows below list them.
struct ProgramCase
{
    TProgramKind kind;
    // A null title makes the test expect the product name of the build, so the row does not repeat
    // that text.
    const char* title; // nullptr: the product name
    const char* versionSign;
    std::uint32_t appId;
    const char* iniFile;
    const char* helpFile;
    const char* serverIniFile;
    const char* remoteIniFile;
    const char* dataFolder;
};

// A client whose executable lies in a given folder.
class TPlacedApplication : public TMyApplication
{
public:
    // Built as the client, so the data folder looked for is "kvclient". The tests pass a folder
    // with a trailing slash, as the real GetDirectory returns it.
    explicit TPlacedApplication(std::string directory)
        : TMyApplication(TProgramKind::Client), FDirectory(std::move(directory))
    {
    }
    // GetDataDirectory gets the program's folder through this virtual call, so the override moves
    // the whole lookup without a program having to be installed.
    std::string GetDirectory() const override { return FDirectory; }

private:
    std::string FDirectory;
};

using ConfigFolderTest = SettingsTestFolder;

} // namespace

TEST(MyApplication, EachProgramCarriesItsOwnValues)
{
    // The version sign is written out here instead of being taken from CurrentVersionSign, so a
    // change of that constant makes this test fail until the rows are changed too.
    const ProgramCase cases[] = {
        {TProgramKind::Client, nullptr, "KV221ORV26", 19, "kvclient.ini", "../kv.chm", "", "", "kvclient"},
        {TProgramKind::Server, nullptr, "KV221ORV26", 19, "kvclient.ini", "../kv.chm", "", "", "kvserver"},
        {TProgramKind::Manager, "Orvanta - Menedżer Serwera", "KV221ORV26", 19, "kvmanager.ini", "../kv.chm",
         "kvserver.ini", "remote.ini", "kvmanager"},
        {TProgramKind::FirewallSetup, "Orvanta Server Service Firewall Setup", "", 0, "", "", "", "",
         "kvsrvnetfw"},
    };
    for (const ProgramCase& c : cases) {
        const TMyApplication application(c.kind);
        // Names the program in the message of any failure below, since the same checks run for
        // every row.
        SCOPED_TRACE(application.Title());
        EXPECT_EQ(application.Kind(), c.kind);
        EXPECT_EQ(application.Title(), c.title != nullptr ? c.title : BuildVersion::ProductName);
        EXPECT_EQ(application.VersionSign(), c.versionSign);
        EXPECT_EQ(application.AppId(), c.appId);
        EXPECT_EQ(application.IniFile(), c.iniFile);
        EXPECT_EQ(application.HelpFile(), c.helpFile);
        EXPECT_EQ(application.ServerIniFile(), c.serverIniFile);
        EXPECT_EQ(application.RemoteFileStorageIniFile(), c.remoteIniFile);
        EXPECT_EQ(application.DataFolder(), c.dataFolder);
        EXPECT_EQ(application.ProductName(), BuildVersion::ProductName);
        EXPECT_EQ(application.ProductVersion(), BuildVersion::ProductVersion);
        EXPECT_EQ(application.FileVersion(), BuildVersion::FileVersion);
        EXPECT_EQ(application.Copyright(), BuildVersion::LegalCopyright);
        EXPECT_FALSE(application.PublisherEmail().empty());
        EXPECT_FALSE(application.PublisherWebsite().empty());
        // From here to the mutex, these are values that no program kind sets. They stay empty
        // strings, and a kind that starts to set one has to be given its own expectation.
        EXPECT_EQ(application.VersionSuffix(), "");
        EXPECT_EQ(application.DataFile(), "");
        EXPECT_EQ(application.LegacyDataFile(), "");
        EXPECT_EQ(application.ArchiveVersionSign(), "");
        EXPECT_EQ(application.Mutex(), "");
        // The version suffix is empty, so title, space and product version make up the whole text.
        EXPECT_EQ(application.GetShortName(),
                  application.Title() + " " + std::string(BuildVersion::ProductVersion));
    }
}

// Passing an empty TVersionInfo replaces the version block of the build, which shows how the texts
// are put together when parts are missing.
TEST(MyApplication, WithoutVersionTextsTheShortNameIsTheTitleAndASpace)
{
    const TMyApplication manager(TProgramKind::Manager, TVersionInfo{});
    EXPECT_EQ(manager.ProductVersion(), "");
    EXPECT_EQ(manager.FileVersion(), "");
    EXPECT_EQ(manager.Copyright(), "");
    // The manager has a title of its own, so only the version is missing and the space before it
    // remains at the end.
    EXPECT_EQ(manager.GetShortName(), "Orvanta - Menedżer Serwera ");

    const TMyApplication client(TProgramKind::Client, TVersionInfo{});
    // The client takes its title from the product name, which is empty here, so the short name
    // shrinks to the single space.
    EXPECT_EQ(client.Title(), "");
    EXPECT_EQ(client.GetShortName(), " ");
}

TEST(MyApplication, FoldersOfTheProgram)
{
    // Uses the real GetDirectory, so the result depends on where the test program itself lies.
    const TMyApplication application(TProgramKind::Client);
    const std::string directory = application.GetDirectory();
    EXPECT_TRUE(directory.ends_with("/"));
    // The folder of this test program, which lies in it.
    EXPECT_TRUE(fs::exists(directory + "foundation_tests"));
    // Holds as long as no ../share/kvclient/ folder exists relative to the test program; with one,
    // the lookup would choose that folder.
    EXPECT_EQ(application.GetDataDirectory(), directory);
    EXPECT_EQ(application.GetHintsDirectory(), directory + "Hints/");
}

TEST(MyApplication, AnInstalledProgramFindsItsDataUnderShareBesideItsBinFolder)
{
    // Two installed layouts and one build layout are made under one root. They have to exist on
    // disk, because GetDataDirectory asks the file system whether the share folder is there.
    const fs::path root = TestSupport::FreshTestFolder("installed-client");
    fs::create_directories(root / "opt/orvanta/bin");
    fs::create_directories(root / "opt/orvanta/share/kvclient/Hints");
    fs::create_directories(root / "build/client/app");
    fs::create_directories(root / "opt/other/bin");
    fs::create_directories(root / "opt/other/share/kvserver");
    // Each row pairs the program's folder with the data folder expected for it. For the first,
    // "opt/orvanta/bin/" leads over ".." to "opt/orvanta/share/kvclient/", which was created
    // above. In the last, only share/kvserver exists, so the client falls back to its own folder.
    struct
    {
        const char* programFolder;
        const char* dataFolder;
    } const cases[] = {
        {"opt/orvanta/bin/", "opt/orvanta/share/kvclient/"},
        // The build tree keeps the data beside the program.
        {"build/client/app/", "build/client/app/"},
        // Another program's data folder is not the client's.
        {"opt/other/bin/", "opt/other/bin/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.programFolder);
        // The path keeps the trailing slash of the row, which matters in the fallback cases, where
        // GetDataDirectory returns this text unchanged.
        const TPlacedApplication application((root / c.programFolder).string());
        EXPECT_EQ(application.GetDataDirectory(), (root / c.dataFolder).string());
        EXPECT_EQ(application.GetHintsDirectory(), (root / c.dataFolder).string() + "Hints/");
    }
}

TEST_F(ConfigFolderTest, ConfigurationAndDataFoldersFollowXdgElseHome)
{
    const TMyApplication application(TProgramKind::Client);
    // Compares against the folder given by the fixture, before the test changes the variables
    // itself.
    EXPECT_EQ(application.GetConfigDirectory(), ConfigHome().string() + "/orvanta/");

    const char* home = std::getenv("HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable. The optional keeps an unset HOME apart from an empty one.
    const std::optional<std::string> oldHome =
        home != nullptr ? std::optional<std::string>(home) : std::nullopt;
    ::setenv("HOME", "/home/someone", 1);
    // Neither value starts with a slash, so both are ignored and the folder is built from HOME:
    // "/home/someone" and ".config" give "/home/someone/.config/orvanta/".
    for (const char* ignored : {"", "relative/config"}) {
        ::setenv("XDG_CONFIG_HOME", ignored, 1);
        EXPECT_EQ(application.GetConfigDirectory(), "/home/someone/.config/orvanta/");
    }
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(application.GetConfigDirectory(), "/home/someone/.config/orvanta/");
    for (const char* ignored : {"", "relative/data"}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(application.GetUserDataDirectory(), "/home/someone/.local/share/orvanta/");
    }
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    // An absolute value wins over HOME, and the default ".local/share" is then not added.
    EXPECT_EQ(application.GetUserDataDirectory(), "/data/home/orvanta/");
    ::unsetenv("XDG_DATA_HOME");
    // The environment belongs to the whole process, so HOME is put back for the tests that run
    // later. The EXPECT checks above do not leave the function when they fail, so this is still
    // reached.
    if (oldHome) {
        ::setenv("HOME", oldHome->c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

// The identity is built once, of the kind set before (the client's in the test programs, which set
// none); the other tests of the program read it too, so this one leaves the kind as it is.
TEST(MyApplication, MyAppIsOneObjectForTheWholeProcess)
{
    // This call builds the identity if no earlier test has done so, which is what makes the
    // refusal below certain.
    const TMyApplication& first = MyApp();
    // Equal addresses show that the second call returns the same object and not an equal copy.
    EXPECT_EQ(&first, &MyApp());
    EXPECT_EQ(first.Kind(), TProgramKind::Client);
    EXPECT_EQ(first.IniFile(), "kvclient.ini");
    EXPECT_NO_THROW(SetMyAppProgramKind(TProgramKind::Client));
    // The identity is already the client's, so another kind is refused. The exception is thrown
    // before the stored kind changes.
    EXPECT_THROW(SetMyAppProgramKind(TProgramKind::Manager), Exception);
    EXPECT_EQ(MyApp().Kind(), TProgramKind::Client);
}
