/*
 * Checks how TLocalSettingsBase loads the server list, path, port and SSL flag from the SERVER
 * section of an INI file and saves them back. Loading is tried with many small files, with no file
 * and with a malformed one. Saving goes into a file that already has content, because keys the
 * settings do not own must survive. The list is compared as a whole, so order and duplicates
 * count.
 */
#include "shared/foundation/settings/LocalSettingsBase.h"

#include "shared/foundation/application/Exceptions.h"

#include "testsupport/files/SettingsTestFolder.h"

#include <gtest/gtest.h>

using namespace Velmocommons;
namespace fs = std::filesystem;

namespace {

using LocalSettingsTest = SettingsTestFolder;

std::vector<std::string> ServersOf(const TLocalSettingsBase& settings)
{
    std::vector<std::string> servers;
    for (int i = 0; i < settings.GetServerCount(); ++i) {
        servers.push_back(settings.GetServer(i));
    }
    return servers;
}

} // namespace

TEST_F(LocalSettingsTest, ReadsTheServerSectionOfKvclientIni)
{
    struct Case
    {
        const char* content;
        const char* path;
        std::vector<std::string> servers;
        // 80 stands both for a missing Port and for one that is no number, as in "Port=x".
        std::int32_t port;
        bool useSSL;
    };
    // The list comes from Path1, Path2 and so on, and from Path. In the second case a, a, b leaves
    // {"a", "b"}, and Path=b is already in it. A missing number ends the list, so without Path2
    // the c of Path3 is not reached, whereas an empty Path2 is merely skipped. Duplicates are
    // found without regard to case, also for "ö", and the first spelling stays.
    const Case cases[] = {
        {"[SERVER]\nPath=srv1\n", "srv1", {"srv1"}, 80, false},
        {"[SERVER]\nPath=b\nPath1=a\nPath2=a\nPath3=b\nPort=4501\nUseSSL=1\n", "b", {"a", "b"}, 4501, true},
        {"[SERVER]\nPath1=a\nPath3=c\n", "", {"a"}, 80, false},
        {"[SERVER]\nPath1=a\nPath2=\nPath3=c\n", "", {"a", "c"}, 80, false},
        {"[SERVER]\nPath1=Host\nPath2=HOST\nPath3=höst\nPath4=HÖST\n", "", {"Host", "höst"}, 80, false},
        {"[SERVER]\nPath=\nPath1=\n", "", {}, 80, false},
        {"[SERVER]\nPath=\n", "", {}, 80, false},
        {"[SERVER]\nPort=x\nUseSSL=yes\n", "", {}, 80, false},
        {"[OTHER]\nPath=elsewhere\n", "", {}, 80, false},
    };
    const fs::path path = FFolder / "kvclient.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        WriteFile(path, c.content);
        TLocalSettingsBase settings;
        settings.LoadFromFile(path);
        EXPECT_EQ(settings.Path(), c.path);
        EXPECT_EQ(ServersOf(settings), c.servers);
        EXPECT_EQ(settings.Port(), c.port);
        EXPECT_EQ(settings.UseSSL(), c.useSSL);
    }
}

TEST_F(LocalSettingsTest, MissingFileKeepsTheDefaults)
{
    TLocalSettingsBase settings;
    settings.LoadFromFile(FFolder / "missing.ini");
    EXPECT_EQ(settings.Path(), "");
    // Without a file the list keeps its default entry, whereas a file that names no server leaves
    // the list empty, as the cases above show.
    EXPECT_EQ(ServersOf(settings), (std::vector<std::string>{"localhost"}));
    EXPECT_EQ(settings.Port(), 80);
    EXPECT_FALSE(settings.UseSSL());
    // An index outside the list, above or below, gives an empty string and no exception.
    EXPECT_EQ(settings.GetServer(5), "");
    EXPECT_EQ(settings.GetServer(-1), "");
}

TEST_F(LocalSettingsTest, SaveWritesKeysInOrderKeepsOtherKeysAndReadsBack)
{
    const fs::path path = ConfigFolder() / "kvclient.ini";
    WriteFile(path, "[SERVER]\nPath1=old1\nPath2=old2\nPath3=old3\n[FISCAL]\nPrinter=emulator\n");

    TLocalSettingsBase saved;
    saved.SetPath("srv.example");
    saved.AddServer("srv.example");
    // The default list already holds "localhost", so this adds nothing and the lower-case spelling
    // is what gets saved.
    saved.AddServer("LOCALHOST");
    saved.SetPort(4501);
    saved.SetUseSSL(true);
    saved.SaveToFile(path);

    // Path1 and Path2 are overwritten where they stand, while Path3 is left alone because the list
    // has only two servers. Keys that were not there yet follow at the end of the section.
    EXPECT_EQ(ReadFile(path), "[SERVER]\nPath1=localhost\nPath2=srv.example\nPath3=old3\nPath=srv.example\n"
                              "Port=4501\nUseSSL=1\n\n[FISCAL]\nPrinter=emulator\n");
    EXPECT_EQ(FileMode(path), 0600u);

    TLocalSettingsBase loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Path(), "srv.example");
    // The old Path3 continues the numbering after the two saved servers, so it is read back as a
    // third one.
    EXPECT_EQ(ServersOf(loaded), (std::vector<std::string>{"localhost", "srv.example", "old3"}));
    EXPECT_EQ(loaded.Port(), 4501);
    EXPECT_TRUE(loaded.UseSSL());
}

TEST_F(LocalSettingsTest, MalformedFileIsReportedWithItsLine)
{
    const fs::path path = FFolder / "kvclient.ini";
    WriteFile(path, "[SERVER]\nPath=srv\nPort 4501\n");
    TLocalSettingsBase settings;
    try {
        settings.LoadFromFile(path);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("line 3"), std::string::npos) << message;
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    }
    EXPECT_EQ(settings.Path(), "");
}
