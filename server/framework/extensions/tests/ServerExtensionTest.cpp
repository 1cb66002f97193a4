// Server extensions: shared libraries of the data folder's "Ext", loaded at start-up only when the
// folder and the file are the server user's and nobody else may write them; their catalog entries,
// queries, extended actions, rights, data objects and backup exclusions.
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/LoginServerSupport.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/text/StrConv.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace ServerTest;

namespace {

using TRows = std::vector<std::string>;

// Mode 0700, which passes the folder check because group and others have no write bit.
constexpr std::filesystem::perms OwnerOnly = std::filesystem::perms::owner_all;
// The extension folder as the log names it, with the data folder written as "<data>".
const std::string ExtFolder = "<data>/Ext";

// A library to put into "Ext": where it comes from, its name there and its mode.
struct TExtFile
{
    std::filesystem::path Source;
    std::string Name;
    // 0600 is enough for loading; the check asks for no execute bit.
    std::filesystem::perms Mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
};

// Action 51 asks the extensions first.
class TExtensionThread : public TLoginThread
{
protected:
    // The base class answers only after false, since after true the reply has already been sent.
    void ExtendedAction() override
    {
        if (!RunExtensionAction(Fields().GetInteger("exaction"))) {
            TLoginThread::ExtendedAction();
        }
    }
};

class TExtensionServer : public TLoginServer
{
protected:
    // Makes the server's requests run through TExtensionThread, and so through RunExtensionAction.
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TExtensionThread>();
    }
};

// Derived fixtures vary the folder by overriding ExtFiles and ExtFolderMode. The files must be in
// place before the server starts, because extensions are looked up only then.
class ServerExtensionTest : public LoginServerFixture
{
protected:
    // The files of "Ext"; none: no folder at all.
    virtual std::vector<TExtFile> ExtFiles() const { return {}; }
    virtual std::filesystem::perms ExtFolderMode() const { return OwnerOnly; }

    void PrepareFolder() override
    {
        const std::vector<TExtFile> files = ExtFiles();
        if (files.empty()) {
            return;
        }
        const std::filesystem::path folder = FFolder / "Ext";
        std::filesystem::create_directory(folder);
        for (const TExtFile& file : files) {
            std::filesystem::copy_file(file.Source, folder / file.Name);
            // Replaces the whole mode, so neither the mode of the source file nor the umask
            // decides whether the check passes.
            std::filesystem::permissions(folder / file.Name, file.Mode);
        }
        // Set after the copying, so that a folder mode without write permission would not hinder
        // it.
        std::filesystem::permissions(folder, ExtFolderMode());
    }

    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TExtensionServer>();
        server->SetClock(FClock);
        return server;
    }

    // The service log's lines after their time stamp.
    TRows ServiceLog() const
    {
        TRows lines;
        for (const std::string& line : BodyLines(ReadFile(LogFolder() / "service.log"))) {
            // Drops the first 20 characters. The min keeps substr from throwing on a shorter line:
            // one of 12 characters becomes empty.
            lines.push_back(line.substr(std::min<std::size_t>(line.size(), 20)));
        }
        return lines;
    }

    // The lines about extensions, the data folder written as "<data>".
    TRows ExtensionLog() const
    {
        TRows lines;
        for (std::string line : ServiceLog()) {
            // Replaces each occurrence, searching from the start again; it ends because "<data>"
            // does not contain the folder's path.
            for (std::size_t at; (at = line.find(FFolder.string())) != std::string::npos;) {
                line.replace(at, FFolder.string().size(), "<data>");
            }
            // Without its first letter the word matches both "Extension" and "extension(s)". The
            // database warning contains neither, so it needs the second test.
            if (line.find("xtension") != std::string::npos ||
                line.find("initialization failed") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

class LoadedExtensions : public ServerExtensionTest
{
protected:
    std::vector<TExtFile> ExtFiles() const override
    {
        // The same library twice: each copy looks for "second" in its own file name and answers
        // accordingly, so the file names here are part of the test.
        return {{TEST_EXTENSION_PATH, "a_first.so"}, {TEST_EXTENSION_PATH, "b_second.so"}};
    }

    void SetUp() override
    {
        ServerExtensionTest::SetUp();
        // The login needs a running server, so it follows the base SetUp; FAdmin then serves as
        // the session id of the requests.
        FAdmin = LoginAs("admin");
    }

    // The fields are appended as they are, so they must start with "&" and already be encoded.
    TRows Select(const std::string& fields)
    {
        return Request(ActionForm(Protocol::ActionSelectQuery) + "&sessionid=" + FAdmin + fields);
    }

    std::string FAdmin;
};

} // namespace

TEST_F(ServerExtensionTest, NoFolderNoExtensions)
{
    EXPECT_EQ(FServer->Extensions().GetCount(), 0);
    EXPECT_EQ(ExtensionLog(), TRows{});
    EXPECT_EQ(FServer->AskExtensions(300, false), nullptr);
    // With an empty list no extension can exclude a table, so the answer is false.
    EXPECT_FALSE(FServer->Extensions().SkipTableFromBackup(300));
    // The framework's builder knows no query.
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionSelectQuery) +
                                "&query=7&sessionid=" + LoginAs("admin"))),
              ERROR_QUERY_DOESNT_EXIST);
}

TEST_F(LoadedExtensions, LoadInNameOrderAndStartTheirDatabases)
{
    // Two, although the second copy's database fails: a failed InitializeDatabase does not remove
    // an extension.
    ASSERT_EQ(FServer->Extensions().GetCount(), 2);
    // Both libraries are loaded before the first database is initialized, hence the warning comes
    // last.
    EXPECT_EQ(ExtensionLog(), (TRows{"[notice] 2 extension(s) found in " + ExtFolder + ".",
                                     "[notice] Extension a_first.so loaded successfully.",
                                     "[notice] Extension b_second.so loaded successfully.",
                                     "[warning] Database initialization failed for b_second.so."}));
    // The extensions' catalog entries.
    EXPECT_EQ(GetTablesArray().GetTableName(300), "tb_extnotes");
    EXPECT_EQ(GetFieldsArray().GetField(3002), "tb_extnotes.note");
    // The library's record is {300, 300, 0, 0, 1}: type, main table, no table of directory items,
    // first flag off, second flag on.
    const TDBObject* notes = GetObjectsArray().GetObject(300);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->MainTable, 300u);
    EXPECT_EQ(notes->DirItemsTable, 0u);
    EXPECT_FALSE(notes->FirstChangeFlag);
    EXPECT_TRUE(notes->SecondChangeFlag);

    EXPECT_TRUE(FServer->Extensions().SkipTableFromBackup(300));
    EXPECT_FALSE(FServer->Extensions().SkipTableFromBackup(1));
}

TEST_F(LoadedExtensions, QueriesTheyClaim)
{
    // Both claim query 7: the second one's SQL runs, with the parameters bound.
    const std::string text = "a 'quoted' <text> & \"more\"\r\nZażółć";
    Datacore::TSelectResult result;
    std::string reply;
    // The text holds "&" and a line break, so it is encoded for the form; parameter 0 ends up as
    // ?1 in the SQL.
    for (const std::string& line :
         Select("&query=7" + std::string("&0=") + Velmocommons::EncodeHttpPost(text))) {
        // Request returns separate lines; the line ends are put back to give ReadXmlText one text.
        reply += line + "\r\n";
    }
    ASSERT_TRUE(result.ReadXmlText(reply)) << reply;
    ASSERT_EQ(result.GetRecordCount(), 1);
    EXPECT_EQ(result.GetRecord(0)->GetField(0)->GetText(), "second");
    EXPECT_EQ(result.GetRecord(0)->GetField(1)->GetText(), text);
    // The symbol is the part of the column alias before the first "#": '3002#Notatka#10' gives
    // 3002.
    EXPECT_EQ(result.GetColumnSymbol(1), 3002u);

    struct TCase
    {
        std::string fields;
        int code;
    };
    const TCase cases[] = {
        // Only the first claims query 6: the builder decides, and it knows none.
        {"&query=6", ERROR_QUERY_DOESNT_EXIST},
        // Claimed without SQL, or with a block that is no text.
        {"&query=5", ERROR_INVALID_QUERY_PARAMS},
        {"&query=8", ERROR_INVALID_QUERY_PARAMS},
        {"&query=77", ERROR_QUERY_DOESNT_EXIST},
    };
    // For 5 both copies return 1 without text, for 8 the closing zero is overwritten with 'x', and
    // 77 is claimed by neither.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.fields);
        EXPECT_EQ(ErrorCode(Select(test.fields)), test.code);
    }

    // What they are told of the request: the parameters, the language shell (English is 1) and the
    // session's variables.
    const TRows context = Select("&query=9&0=&1=x");
    // The values are picked by line index below, so another number of lines must stop the test
    // here.
    ASSERT_EQ(context.size(), 15u) << testing::PrintToString(context);
    // Two parameters were sent, 0 and 1; the empty one counts as well.
    EXPECT_EQ(context[9], R"(<fld value="2" />)");
    EXPECT_EQ(context[10], R"(<fld value="1" />)");
    EXPECT_NE(context[11], R"(<fld value="0" />)");
    // The library adds this column only if the first parameter is an empty string, so "&0=" must
    // arrive as such and not be dropped.
    EXPECT_EQ(context[12], R"(<fld value="empty first" />)");
}

TEST_F(LoadedExtensions, ExtendedActionsRightsAndObjects)
{
    const TRows fields =
        Request(ActionForm(Protocol::ActionExtended) + "&exaction=700&x=a%3Db&sessionid=" + FAdmin);
    ASSERT_EQ(fields.size(), 1u);
    // The form's a%3Db reaches the extension decoded as a=b; the space in front is the one the
    // library puts before each field.
    EXPECT_NE(fields[0].find(" x=a=b"), std::string::npos) << fields[0];
    // Claimed without text, so RunExtensionAction answers with ReplyOk.
    EXPECT_EQ(Request(ActionForm(Protocol::ActionExtended) + "&exaction=701&sessionid=" + FAdmin),
              TRows{"OK"});
    // The library returns 0 but sets the error code, which must reach the client instead of the
    // base class's answer.
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionExtended) + "&exaction=702&sessionid=" + FAdmin)),
              ERROR_INVALID_INPUT);

    // The extension grants query 7 to everyone and refuses the login "denied".
    StandardUserRights()["clerk"] = {{3}, {}, {}, {}, {}, {}, {}, {}};
    const std::string clerk = LoginAs("clerk");
    // The library sets AllowedQueries[7 - 1]: the array is indexed by query id minus one.
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionSelectQuery) + "&query=7&sessionid=" + clerk)), 0);
    // The admin gets ERROR_QUERY_DOESNT_EXIST for the same query; here the missing right is
    // reported instead.
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionSelectQuery) + "&query=6&sessionid=" + clerk)),
              ERROR_NO_PRIVILEGES);
    AddUser("denied", 1, 1, HashPassword("deniedPass1", 1000));
    // The password is right; the login fails because the library finds "2=denied" among the user's
    // values and returns 0.
    EXPECT_EQ(ErrorCode(Login("denied", "deniedPass1")), ERROR_UNINITIALIZED_ACCESS_RIGHTS);

    // A type no factory knows is made by an extension.
    for (const std::unique_ptr<Datacore::TBasicDataObject>& object :
         {FServer->AskExtensions(300, false), Datacore::CreateDataObject(300, false)}) {
        // Asked both directly and through the general factory, which must reach the extensions for
        // a type it does not know itself.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetTypeId(), 300);
        ASSERT_NE(object->FindProperty(3002), nullptr);
        EXPECT_EQ(object->FindProperty(3002)->AsString(), "z rozszerzenia");
    }
    // For a type other than 300 the library gives no text, and no object comes of it.
    EXPECT_EQ(FServer->AskExtensions(301, false), nullptr);
}

namespace {

// Libraries nobody may trust, each refused with a line; the sound one beside them loads.
class RefusedFiles : public ServerExtensionTest
{
protected:
    std::vector<TExtFile> ExtFiles() const override
    {
        // The letters in front fix the order of the log lines. The modes are 0600 for the sound
        // file, 0602 for b_writable.so and 0420 for c_group.so.
        return {{TEST_EXTENSION_PATH, "a_sound.so"},
                {TEST_EXTENSION_PATH, "b_writable.so",
                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                     std::filesystem::perms::others_write},
                {TEST_EXTENSION_PATH, "c_group.so",
                 std::filesystem::perms::owner_read | std::filesystem::perms::group_write},
                {TEST_PARTIAL_EXTENSION_PATH, "d_partial.so"},
                {TestSupport::SourceFolder() + "/ServerExtensionTest.cpp", "e_notalibrary.so"},
                {TEST_EXTENSION_PATH, "notes.txt"}};
    }

    void PrepareFolder() override
    {
        // The base creates "Ext", which must exist before the link can be put into it.
        ServerExtensionTest::PrepareFolder();
        std::filesystem::create_symlink(TEST_EXTENSION_PATH, FFolder / "Ext" / "f_link.so");
    }
};

class WritableFolder : public ServerExtensionTest
{
protected:
    // The file itself would pass with its 0600, so the refusal is due to the folder alone.
    std::vector<TExtFile> ExtFiles() const override { return {{TEST_EXTENSION_PATH, "a_first.so"}}; }
    std::filesystem::perms ExtFolderMode() const override
    {
        // Mode 0703: the write bit of others is what the check finds, the execute bit plays no
        // part.
        return OwnerOnly | std::filesystem::perms::others_write | std::filesystem::perms::others_exec;
    }
};

} // namespace

TEST_F(RefusedFiles, OnlyTrustedLibrariesLoad)
{
    ASSERT_EQ(FServer->Extensions().GetCount(), 1);
    EXPECT_EQ(FServer->Extensions().GetExtension(0).FilePath(), (FFolder / "Ext" / "a_sound.so").string());
    const TRows log = ExtensionLog();
    // One line for the count and one for each of the six names. The sound copy has no "second" in
    // its name, so no database warning follows.
    ASSERT_EQ(log.size(), 7u) << testing::PrintToString(log);
    // Five copied files and the link end in ".so"; notes.txt is not counted and gets no line of
    // its own.
    EXPECT_EQ(log[0], "[notice] 6 extension(s) found in " + ExtFolder + ".");
    EXPECT_EQ(log[1], "[notice] Extension a_sound.so loaded successfully.");
    EXPECT_EQ(log[2], "[warning] Unable to load extension b_writable.so. Error message: it is writable by "
                      "other users");
    EXPECT_EQ(log[3], "[warning] Unable to load extension c_group.so. Error message: it is writable by "
                      "other users");
    EXPECT_EQ(log[4], "[warning] Unable to load extension d_partial.so. Error message: the library does not "
                      "export SkipTableFromBackup");
    // Searching backwards from position 0 tests for a prefix; the reason after it is left open.
    EXPECT_EQ(log[5].rfind("[warning] Unable to load extension e_notalibrary.so. Error message: ", 0), 0u)
        << log[5];
    EXPECT_EQ(log[6], "[warning] Unable to load extension f_link.so. Error message: it is no regular file");
}

TEST_F(WritableFolder, RefusesTheWholeFolder)
{
    // The folder is refused before it is listed, so there is no line about the number found
    // either.
    EXPECT_EQ(FServer->Extensions().GetCount(), 0);
    EXPECT_EQ(ExtensionLog(), TRows{"[warning] Extension folder " + ExtFolder +
                                    " refused. Error message: it is writable by other users"});
}

TEST_F(ServerExtensionTest, ALibraryOfAnotherUserIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    // The fixture's server is ended before its folder is cleared; a new one has to start, because
    // files are checked only while loading.
    FServer.reset();
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder / "Ext");
    // The mode is set explicitly: with a umask of 002 the new folder would be 0775, and the folder
    // would be refused instead of the file.
    std::filesystem::permissions(FFolder / "Ext", OwnerOnly);
    WriteFile(FFolder / "kvserver.ini", "[HTTPSERVER]\r\nPort=0\r\n");
    const std::filesystem::path library = FFolder / "Ext" / "foreign.so";
    std::filesystem::copy_file(TEST_EXTENSION_PATH, library);
    // The owner must change before StartServer. The folder stays root's and passes, so the file is
    // still counted as found.
    ASSERT_EQ(::chown(library.c_str(), 65534, 65534), 0);
    StartServer();
    EXPECT_EQ(FServer->Extensions().GetCount(), 0);
    EXPECT_EQ(ExtensionLog(), (TRows{"[notice] 1 extension(s) found in " + ExtFolder + ".",
                                     "[warning] Unable to load extension foreign.so. Error message: it does "
                                     "not belong to the server's user"}));
}
