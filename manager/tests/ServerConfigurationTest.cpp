// kvserver.ini through the window's values and back: only the edited keys change, the port is
// checked, and the schedule's rows follow the AUTOBACKUP section.
#include "ManagerTestFolder.h"

#include "manager/ConfigurationValues.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using namespace ManagerTest;
using namespace Kvmanager;

// Gives the tests a kvserver.ini in the data folder of ManagerFolder, so that what they check has
// gone through a real file and not only through objects in memory.
class ServerConfigurationFile : public ManagerFolder
{
protected:
    std::filesystem::path Ini() const { return Data() / "kvserver.ini"; }
    // Puts the text on disk first and then loads it from the same path that the tests later save
    // to and read back.
    void Load(TServerConfiguration& configuration, const std::string& text) const
    {
        WriteText(Ini(), text);
        configuration.Load(Ini());
    }
};

// Before, a kvserver.ini that was a symbolic link became a regular file, and between the two writers'
// renames it was the manager's (root's) with mode 0600, which the service could not read.
TEST_F(ServerConfigurationFile, SavingWritesThroughALinkAndTheFileIsNeverAnotherOwnersOrMode)
{
    // As root the file is given to the service's user, as the unit would have it, readable by its
    // group; a user's own file is owner-only.
    const bool root = ::geteuid() == 0;
    // Giving a file to another user needs root. Without root the ids are the test's own, so the
    // chown below changes nothing but still succeeds, and the same checks run either way.
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    const unsigned mode = root ? 0640 : 0600;
    struct Case
    {
        const char* name;
        bool link;
    };
    const Case cases[] = {{"a regular file", false}, {"a symbolic link to the file", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the link case the text lives in etc-kvserver.ini and kvserver.ini only points to it;
        // for the regular file both paths are the same. The checks on owner, mode and content look
        // at the target.
        const std::filesystem::path target = Data() / (c.link ? "etc-kvserver.ini" : "kvserver.ini");
        // The second case needs this name free for its link, and the first case left a regular
        // file there. Removing a name that does not exist is not an error.
        std::filesystem::remove(Ini());
        WriteText(target, "[HTTPSERVER]\nPort=4501\n");
        if (c.link) {
            // The link holds a bare file name, which is resolved from the link's own folder, so it
            // finds the target beside it.
            std::filesystem::create_symlink(target.filename(), Ini());
        }
        ASSERT_EQ(::chown(target.c_str(), owner, group), 0);
        // An explicit chmod sets the exact bits, whatever the process's umask made of the newly
        // written file.
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);

        // Watches the file while the manager saves: every state it passes through is the service's.
        std::atomic<bool> saving = true;
        // Raised by the watcher and read by the test, hence atomic.
        std::atomic<int> wrong = 0;
        std::thread watcher([&] {
            while (saving) {
                struct stat seen
                {
                };
                // A stat that fails is not counted, only a file seen with a wrong owner, group or
                // mode. The mask drops the file type: a regular file's 0100640 becomes 0640 before
                // it is compared.
                if (::stat(target.c_str(), &seen) == 0 &&
                    (seen.st_uid != owner || seen.st_gid != group || (seen.st_mode & 07777) != mode)) {
                    ++wrong;
                }
            }
        });
        TServerConfiguration configuration;
        configuration.Load(Ini());
        TConfigurationValues values = ValuesFromConfiguration(configuration);
        values.PortText = "4502";
        // An empty answer means that the values were accepted; otherwise it is the message for the
        // user.
        ASSERT_EQ(ValuesToConfiguration(values, configuration), "");
        // The first save writes the new port and the rest repeat it. Many saves give the watcher
        // more chances to look at the file in the middle of one.
        for (int i = 0; i < 20; ++i) {
            configuration.Save(Ini());
        }
        // Clearing the flag ends the watcher's loop, and the join makes sure that its last look is
        // counted before the result is read.
        saving = false;
        watcher.join();
        EXPECT_EQ(wrong.load(), 0);
        // A rename over kvserver.ini would replace the link itself, and this would then be a
        // regular file.
        EXPECT_EQ(std::filesystem::is_symlink(Ini()), c.link);
        // Read from the target, not through kvserver.ini: if the link had been replaced, the
        // target would still hold port 4501.
        EXPECT_NE(ReadText(target).find("Port=4502"), std::string::npos);
        struct stat after
        {
        };
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_mode & 07777, mode);
    }
}

TEST_F(ServerConfigurationFile, SavingChangesOnlyTheEditedKeysAndKeepsTheFilesOwnerAndMode)
{
    TServerConfiguration configuration;
    // CRLF line ends, comments, a key the tests leave alone and a section of unknown content are
    // all here so that the save can be shown to keep them byte for byte.
    Load(configuration, "; the administrator's notes\r\n"
                        "[HTTPSERVER]\r\n"
                        "Port=4501\r\n"
                        "UseSSL=1\r\n"
                        "; certificate of the TLS listener\r\n"
                        "CertificateFile=/etc/kv/cert.pem\r\n"
                        "[CUSTOM]\r\n"
                        "Unknown=kept as it is\r\n"
                        "[LOGS]\r\n"
                        "EnableProtocolLog=1\r\n"
                        "[KSEF]\r\n"
                        "KsefMode=2\r\n");
    ::chmod(Ini().c_str(), 0640);
    // The file has no KsefConfigure key, which reads as off, and its KsefMode of 2 is not
    // production.
    TConfigurationValues values = ValuesFromConfiguration(configuration);
    EXPECT_EQ(values.PortText, "4501");
    EXPECT_FALSE(values.KsefConfigure);
    EXPECT_FALSE(values.KsefProduction);
    // The letter is dropped from the typed port, leaving 4502.
    values.PortText = "45a02";
    values.EnableProtocolLog = false;
    values.KsefConfigure = true;
    values.KsefProduction = true;
    // The blanks around the path must not reach the file; the path is expected without them below.
    values.KsefPaths[AccessCer] = "  /etc/kv/ksef.cer ";
    // No day at all is a choice of its own and must be written: a file without the section would
    // show 31 instead.
    values.Schedule.DaysOfWeek = 0;
    ASSERT_EQ(ValuesToConfiguration(values, configuration), "");
    configuration.Save(Ini());

    const std::string text = ReadText(Ini());
    // Comparing the whole beginning covers the order, the comments and the line ends at once.
    // Within it only Port and EnableProtocolLog differ from the text loaded above.
    EXPECT_TRUE(text.starts_with("; the administrator's notes\r\n"
                                 "[HTTPSERVER]\r\n"
                                 "Port=4502\r\n"
                                 "UseSSL=1\r\n"
                                 "; certificate of the TLS listener\r\n"
                                 "CertificateFile=/etc/kv/cert.pem\r\n"
                                 "[CUSTOM]\r\n"
                                 "Unknown=kept as it is\r\n"
                                 "[LOGS]\r\n"
                                 "EnableProtocolLog=0\r\n"))
        << text;
    EXPECT_NE(text.find("KsefConfigure=1\r\n"), std::string::npos) << text;
    // Production turns the mode from 2 into 3.
    EXPECT_NE(text.find("KsefMode=3\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("KsefAccessCerFilePath=/etc/kv/ksef.cer\r\n"), std::string::npos) << text;
    // The loaded text had no such section, so the save has to add it, with the same CRLF line ends
    // as the rest.
    EXPECT_NE(text.find("[AUTOBACKUP]\r\nDaysOfWeek=0\r\n"), std::string::npos) << text;
    struct stat after
    {
    };
    ASSERT_EQ(::stat(Ini().c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    // What was saved reads back as it was typed.
    TServerConfiguration again;
    // A fresh object, so that the values can only come from the saved file.
    again.Load(Ini());
    EXPECT_TRUE(again.Settings.UseSSL);
    const TConfigurationValues read = ValuesFromConfiguration(again);
    EXPECT_EQ(read.PortText, "4502");
    EXPECT_FALSE(read.EnableProtocolLog);
    EXPECT_TRUE(read.KsefProduction);
    EXPECT_EQ(read.KsefPaths[AccessCer], "/etc/kv/ksef.cer");
    EXPECT_EQ(read.Schedule, values.Schedule);
}

// The port is checked as typed text, and a refusal must leave the whole configuration alone, not
// just the port. No file is needed for this.
TEST(ServerPort, ATextOutsideOneTo65535IsRefusedAndNothingChanges)
{
    // 65535 is the highest port accepted, and blanks around a number do no harm. The last text is
    // too large even for 64 bits, so it must be refused and not wrap round to some valid port.
    const struct
    {
        const char* text;
        int port; // 0: refused
    } cases[] = {{"45a01", 4501},
                 {"4501", 4501},
                 {" 80 ", 80},
                 {"65535", 65535},
                 {"", 0},
                 {"-", 0},
                 {"70000", 0},
                 {"0", 0},
                 {"-5", 0},
                 {"port", 0},
                 {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TServerConfiguration configuration;
        configuration.Settings.Port = 4501;
        // Tells whether the values were applied at all: the first two cases give the port that is
        // already set, so the port alone could not show it.
        configuration.Settings.EnableViesSearch = true;
        TConfigurationValues values = ValuesFromConfiguration(configuration);
        values.PortText = c.text;
        values.EnableViesSearch = false;
        const std::string message = ValuesToConfiguration(values, configuration);
        if (c.port == 0) {
            // The message repeats the text exactly as it was typed.
            EXPECT_EQ(message, "Nieprawidłowy port serwera: \"" + std::string(c.text) +
                                   "\". Podaj liczbę od 1 do 65535. Konfiguracji nie zapisano.");
            EXPECT_EQ(configuration.Settings.Port, 4501);
            // The other edit in the same values is held back too when the port is refused.
            EXPECT_TRUE(configuration.Settings.EnableViesSearch);
        } else {
            EXPECT_EQ(message, "");
            EXPECT_EQ(configuration.Settings.Port, c.port);
            EXPECT_FALSE(configuration.Settings.EnableViesSearch);
        }
    }
}

TEST_F(ServerConfigurationFile, TheScheduleFrameShowsTheFilesSection)
{
    // What a row shows when the file has no event for it: unchecked, at 0:00.
    const TScheduleRow Off{false, 0, 0};
    // Days are bits, Monday lowest: 31 is Monday to Friday and 65, being 1 + 64, is Monday and
    // Sunday. A number over 127 falls back to 31. An hour or minute out of range becomes 0 by
    // itself, so 30:15 shows as 0:15 and 23:75 as 23:00. A missing section gives one event at
    // 16:00, while Count=0 gives none.
    const struct
    {
        const char* name;
        const char* section;
        TScheduleValues shown;
    } cases[] = {
        {"no section", "", {31, {TScheduleRow{true, 16, 0}, Off, Off}}},
        {"one event",
         "[AUTOBACKUP]\nDaysOfWeek=65\nCount=1\nActive1=1\nHours1=7\nMinutes1=45\n",
         {65, {TScheduleRow{true, 7, 45}, Off, Off}}},
        {"days over 127",
         "[AUTOBACKUP]\nDaysOfWeek=200\nCount=1\nActive1=0\nHours1=9\nMinutes1=5\n",
         {31, {TScheduleRow{false, 9, 5}, Off, Off}}},
        {"hour 30 and minute 75",
         "[AUTOBACKUP]\nDaysOfWeek=1\nCount=2\nActive1=1\nHours1=30\nMinutes1=15\n"
         "Active2=1\nHours2=23\nMinutes2=75\n",
         {1, {TScheduleRow{true, 0, 15}, TScheduleRow{true, 23, 0}, Off}}},
        {"no events", "[AUTOBACKUP]\nDaysOfWeek=127\nCount=0\n", {127, {Off, Off, Off}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TServerConfiguration configuration;
        Load(configuration, std::string("[HTTPSERVER]\nPort=4501\n") + c.section);
        EXPECT_EQ(ValuesFromConfiguration(configuration).Schedule, c.shown);
    }
}

TEST_F(ServerConfigurationFile, TheScheduleFrameWritesThreeEventsAndTheDays)
{
    const struct
    {
        const char* name;
        TScheduleValues shown;
        // Count is 3 even when rows are unchecked, because an unchecked row keeps its time: 8:30
        // in the second row has to come back. 96 is 32 + 64, Saturday and Sunday.
        const char* written;
    } cases[] = {
        {"all days off, rows 2 and 3 unchecked",
         {0, {TScheduleRow{true, 16, 0}, TScheduleRow{false, 8, 30}, TScheduleRow{false, 0, 0}}},
         "DaysOfWeek=0\nCount=3\n"},
        {"weekend, every row",
         {96, {TScheduleRow{true, 1, 2}, TScheduleRow{true, 3, 4}, TScheduleRow{true, 23, 59}}},
         "DaysOfWeek=96\nCount=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TServerConfiguration configuration;
        Load(configuration, "[HTTPSERVER]\nPort=4501\n");
        TConfigurationValues values = ValuesFromConfiguration(configuration);
        values.Schedule = c.shown;
        ASSERT_EQ(ValuesToConfiguration(values, configuration), "");
        configuration.Save(Ini());
        const std::string text = ReadText(Ini());
        EXPECT_NE(text.find(std::string("[AUTOBACKUP]\n") + c.written), std::string::npos) << text;
        for (int n = 1; n <= 3; ++n) {
            // The keys in the file count from 1, the rows from 0.
            const TScheduleRow& row = c.shown.Rows[n - 1];
            const std::string number = std::to_string(n);
            EXPECT_NE(text.find("Active" + number + "=" + (row.Active ? "1" : "0") + "\n"),
                      std::string::npos);
            // The line end belongs to the search: without it Hours1=1 would also be found in
            // Hours1=16. Numbers are written without padding, so 1:02 gives Hours1=1 and
            // Minutes1=2.
            EXPECT_NE(text.find("Hours" + number + "=" + std::to_string(row.Hour) + "\n"), std::string::npos);
            EXPECT_NE(text.find("Minutes" + number + "=" + std::to_string(row.Minute) + "\n"),
                      std::string::npos);
        }
        TServerConfiguration again;
        again.Load(Ini());
        // Reading the file back must give the same rows, unchecked ones included.
        EXPECT_EQ(ValuesFromConfiguration(again).Schedule, c.shown);
    }
}

} // namespace
