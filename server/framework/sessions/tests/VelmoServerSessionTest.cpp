/*
 * Runs server sessions against a folder of real files and checks which ids are accepted, what is
 * written and how it reads back. Open builds a session from form text, Store plants a session file
 * without going through a save, and FileCount shows whether anything was left behind. A session
 * gets its id from the request or from Begin or Create; variables then change in memory and reach
 * the disk with Save. Delete removes the file and the id together.
 */
#include "testsupport/files/DatabaseTestFolder.h"

#include "shared/foundation/application/Exceptions.h"
#include "server/framework/http/PostArray.h"
#include "server/framework/sessions/VelmoServerSession.h"

#include <set>

using namespace Velmoserver;

namespace {

// The prefix is followed by 32 characters, ten digits and the letters a to v; the ids refused
// below are variations of this one.
constexpr const char* StoredId = "VELMOSESSID_0123456789abcdefghijklmnopqrstuv";

class SessionStore : public DatabaseTestFolder
{
protected:
    std::filesystem::path Folder() const { return FFolder / "Sessions"; }

    // A session of a request whose form is the given text.
    TVelmoServerSession& Open(const std::string& form)
    {
        // Starts from empty fields, so nothing of an earlier form remains. The returned reference
        // is valid until the next Open, which destroys the session it refers to; take what is
        // needed from the old session before that.
        FFields = TPostArray();
        FFields.LoadFromForm(form);
        FSession = std::make_unique<TVelmoServerSession>(FFields, Folder());
        FSession->OpenFromRequest();
        return *FSession;
    }

    // Puts the content under the file name that belongs to StoredId, so a request with that id
    // finds it. The text is written as given, which lets tests use lines that a save would not
    // produce.
    void Store(const std::string& content) const
    {
        std::filesystem::create_directories(Folder());
        WriteFile(Folder() / TVelmoServerSession::FileNameOf(StoredId), content);
    }

    std::size_t FileCount() const
    {
        // The iterator would throw on a missing folder; here that simply counts as no files.
        if (!std::filesystem::exists(Folder())) {
            return 0;
        }
        const auto entries = std::filesystem::directory_iterator(Folder());
        return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
    }

    TPostArray FFields;
    std::unique_ptr<TVelmoServerSession> FSession;
};

} // namespace

TEST_F(SessionStore, OnlyAStoredWellFormedIdIsTakenAndNothingElseIsWritten)
{
    Store("logged=1\r\n");
    std::filesystem::create_directories(FFolder / "x");
    WriteFile(FFolder / "x" / "0123456789abcdefghijklmnopqrstuv", "logged=1\r\n");
    const std::string id = StoredId;
    const std::string ignored[] = {
        "",
        "VELMOSESSID_0123456789abcdefghijklmnopqrstu",   // 31 characters
        "VELMOSESSID_0123456789abcdefghijklmnopqrstuvw", // 33 characters
        "VELMOSESSID_0123456789ABCDEFGHIJKLMNOPQRSTUV",
        "velmosessid_0123456789abcdefghijklmnopqrstuv",
        "VELMOSESSID_../x/0123456789abcdefghijklmnopqr",
        "VELMOSESSID_/tmp/0123456789abcdefghijklmnopqr",
        "VELMOSESSID_0123456789abcdefghijklmnopqrst.u",
        "VELMOSESSID_00000000000000000000000000000000", // well formed, no file
    };
    for (const std::string& requested : ignored) {
        SCOPED_TRACE(requested);
        TVelmoServerSession& session = Open("sessionid=" + requested);
        EXPECT_EQ(session.Id(), "");
        EXPECT_EQ(session.GetVariableCount(), 0u);
        session.SetVariable("x", "1");
        session.Save();
        // The one file is the one Store wrote: a session without an id takes variables but its
        // save creates nothing.
        EXPECT_EQ(FileCount(), 1u);
    }
    // The same setup accepts the right id, so the refusals above come from the ids and not from an
    // unreadable file.
    TVelmoServerSession& session = Open("sessionid=" + id);
    EXPECT_EQ(session.Id(), id);
    EXPECT_TRUE(session.GetVariableBool("logged"));
}

TEST_F(SessionStore, BeginKeepsAStoredSessionAndMakesANewOneOtherwise)
{
    Store("logged=1\r\nid=7\r\n");
    TVelmoServerSession& stored = Open(std::string("sessionid=") + StoredId);
    // Begin after a successful open must neither draw a new id nor drop the loaded variables.
    stored.Begin();
    EXPECT_EQ(stored.Id(), StoredId);
    EXPECT_EQ(stored.GetVariableInt64("id"), 7);

    std::set<std::string> ids;
    for (const char* form : {"", "sessionid=", "sessionid=VELMOSESSID_00000000000000000000000000000000",
                             "sessionid=../../etc/passwd"}) {
        SCOPED_TRACE(form);
        TVelmoServerSession& session = Open(form);
        session.Begin();
        EXPECT_TRUE(TVelmoServerSession::IsWellFormedId(session.Id())) << session.Id();
        EXPECT_EQ(session.GetVariableCount(), 0u);
        EXPECT_FALSE(std::filesystem::exists(session.FilePath())) << "no file before the first save";
        ids.insert(session.Id());
    }
    // Four forms must give four different ids; one drawn twice would leave the set smaller.
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(SessionStore, SaveWritesOwnerOnlyLinesThatLoadBackWhole)
{
    TVelmoServerSession& session = Open("");
    session.Begin();
    // The blanks around the name are dropped before it is stored, as the first line of the file
    // shows.
    session.SetVariable(" logged ", "1");
    // The value holds an equals sign itself. Reading must split the line at the first one, or the
    // text would come back cut.
    session.SetVariable("name", "Zażółć = gęślą");
    session.SetVariableInt64("logtime", -1700000000);
    session.SetVariable("empty", "");
    session.Save();

    EXPECT_EQ(FileMode(Folder()), 0700u);
    EXPECT_EQ(FileMode(session.FilePath()), 0600u);
    EXPECT_EQ(ReadFile(session.FilePath()),
              "logged=1\r\nname=Zażółć = gęślą\r\nlogtime=-1700000000\r\nempty=\r\n");
    EXPECT_EQ(FileCount(), 1u) << "no temporary file left";

    // The argument is built from the old session's id before Open replaces that session, so the
    // old reference is not used afterwards.
    TVelmoServerSession& again = Open("sessionid=" + session.Id());
    ASSERT_EQ(again.GetVariableCount(), 4u);
    EXPECT_EQ(again.GetVariableNameAt(0), "logged");
    EXPECT_EQ(again.GetVariable("NAME"), "Zażółć = gęślą");
    EXPECT_EQ(again.GetVariableInt64("logtime"), -1700000000);
    // A variable with an empty value is still present, which GetVariable alone could not tell from
    // a missing one.
    EXPECT_TRUE(again.HasVariable("empty"));
    // With four variables the last index is 3; one past it gives empty text instead of an
    // exception.
    EXPECT_EQ(again.GetVariableAt(4), "");
    EXPECT_EQ(again.GetVariableNameAt(4), "");
}

TEST_F(SessionStore, ASaveThatChangesNothingLeavesTheFileAlone)
{
    // Contents cannot show whether an identical file was written again, but the inode can: a file
    // replaced by a newly made one gets another number under the same path. A path that cannot be
    // examined gives 0.
    const auto inode = [](const std::filesystem::path& path) {
        struct stat info
        {
        };
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    Store("logged=1\r\nlogtime=5\r\n");
    TVelmoServerSession& session = Open(std::string("sessionid=") + StoredId);
    const auto stored = inode(session.FilePath());
    // The number 5 becomes the text already stored, so setting it does not count as a change.
    session.SetVariableInt64("logtime", 5);
    session.Save();
    EXPECT_EQ(inode(session.FilePath()), stored);

    session.SetVariableInt64("logtime", 6);
    session.Save();
    EXPECT_NE(inode(session.FilePath()), stored);
    EXPECT_EQ(ReadFile(session.FilePath()), "logged=1\r\nlogtime=6\r\n");
    // A file that another request of the session removed (its logout) does not come back.
    std::filesystem::remove(session.FilePath());
    session.Save();
    EXPECT_FALSE(std::filesystem::exists(session.FilePath()));

    // A new session's file is written even without variables.
    TVelmoServerSession& fresh = Open("");
    fresh.Begin();
    fresh.Save();
    EXPECT_EQ(ReadFile(fresh.FilePath()), "");
    EXPECT_TRUE(std::filesystem::exists(fresh.FilePath()));
}

TEST_F(SessionStore, ANewSessionsFileIsMadeInPlaceAndNeverReplacesAnother)
{
    TVelmoServerSession& session = Open("");
    session.Begin();
    session.SetVariable("logged", "1");
    session.Save();
    EXPECT_EQ(ReadFile(session.FilePath()), "logged=1\r\n");
    EXPECT_EQ(FileMode(session.FilePath()), 0600u);
    EXPECT_EQ(FileCount(), 1u);

    // A file that came under a new id's name since the id was drawn stays as it is.
    TVelmoServerSession& other = Open("");
    other.Begin();
    // Begin has fixed the id and with it the path, but no file exists yet, so another one can be
    // planted there before the save.
    WriteFile(other.FilePath(), "someone else's");
    other.SetVariable("logged", "1");
    EXPECT_THROW(other.Save(), Velmocommons::EFileError);
    EXPECT_EQ(ReadFile(other.FilePath()), "someone else's");
    // The first session's file and the planted one: the failed save left no third file.
    EXPECT_EQ(FileCount(), 2u);
}

TEST_F(SessionStore, ReadsNamesTrimmedFirstOccurrenceFirstAndSkipsLinesWithoutEquals)
{
    // Six lines give four variables: x with 1, y, the empty name and last. X=2 repeats x in
    // another letter case and is dropped, the line without an equals sign is skipped, and the tail
    // counts though no line end follows it.
    Store("  x =1\r\nX=2\nno equals sign\r\ny= spaced \r\n=nameless\r\nlast=tail");
    TVelmoServerSession& session = Open(std::string("sessionid=") + StoredId);
    EXPECT_EQ(session.GetVariableCount(), 4u);
    EXPECT_EQ(session.GetVariable("x"), "1");
    EXPECT_EQ(session.GetVariableNameAt(0), "x");
    EXPECT_EQ(session.GetVariable(" Y\t"), " spaced ");
    EXPECT_EQ(session.GetVariable(""), "nameless");
    EXPECT_EQ(session.GetVariable("last"), "tail");

    session.SetVariable("Logged", "1");
    EXPECT_EQ(session.GetVariable(" logged "), "1");
    // Names match whatever their letter case, so this overwrites Logged instead of adding to the
    // five variables.
    session.SetVariable("LOGGED", "0");
    EXPECT_EQ(session.GetVariableCount(), 5u);
    EXPECT_FALSE(session.GetVariableBool("logged"));
    session.RemoveVariable(" X ");
    // The dropped X=2 line must not reappear once the first x is removed.
    EXPECT_FALSE(session.HasVariable("x"));
    EXPECT_EQ(session.GetVariableCount(), 4u);
}

TEST_F(SessionStore, IntegersKeepTheirDigitsAndAMinusBeforeThem)
{
    TVelmoServerSession& session = Open("");
    // Other characters are skipped, so 12ab3 reads as 123. A minus counts before the first digit
    // and is ignored after it: x-1-2 gives -12. A number too large for 64 bits gives 0, not the
    // nearest limit, while the largest one that fits is kept.
    const std::pair<const char*, std::int64_t> cases[] = {{"", 0},
                                                          {"abc", 0},
                                                          {"12ab3", 123},
                                                          {"-5", -5},
                                                          {"x-1-2", -12},
                                                          {"99999999999999999999", 0},
                                                          {"9223372036854775807", 9223372036854775807}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        session.SetVariable("n", text);
        EXPECT_EQ(session.GetVariableInt64("n"), value);
    }
    EXPECT_EQ(session.GetVariableInt64("missing"), 0);
}

TEST_F(SessionStore, DeleteRemovesTheFileAndForgetsTheId)
{
    Store("logged=1\r\n");
    TVelmoServerSession& session = Open(std::string("sessionid=") + StoredId);
    // Clearing empties the variables but keeps the id; it takes Delete to give up both the id and
    // the file.
    session.ClearVariables();
    EXPECT_EQ(session.Id(), StoredId);
    EXPECT_EQ(session.GetVariableCount(), 0u);
    session.Delete();
    EXPECT_EQ(session.Id(), "");
    EXPECT_EQ(FileCount(), 0u);
    session.SetVariable("logged", "1");
    // With the id forgotten the save has no file to write to, so a deleted session cannot return
    // through a late save.
    session.Save();
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(SessionStore, ANameThatIsNoFileIsIgnoredAndAnUnwritableFolderRaises)
{
    std::filesystem::create_directories(Folder() / TVelmoServerSession::FileNameOf(StoredId));
    FFields.LoadFromForm(std::string("sessionid=") + StoredId);
    TVelmoServerSession session(FFields, Folder());
    session.Begin(); // a folder in its place is no stored session
    EXPECT_NE(session.Id(), StoredId);
    // An ordinary file as the parent makes creating the folder fail whatever rights the test runs
    // with, which a permission bit would not do for root.
    WriteFile(FFolder / "blocker", "");
    TVelmoServerSession blocked(FFields, FFolder / "blocker" / "Sessions");
    blocked.Create();
    // EXPECT_THROW would not give access to the message, so the exception is caught by hand;
    // ADD_FAILURE keeps a save that succeeds from passing unnoticed.
    try {
        blocked.Save();
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::EFileError& error) {
        // The message names no session id: it would reach the log.
        EXPECT_EQ(std::string(error.what()).find(TVelmoServerSession::FileNameOf(blocked.Id())),
                  std::string::npos);
    }
}
