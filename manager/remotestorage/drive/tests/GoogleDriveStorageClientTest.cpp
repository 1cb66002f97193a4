/*
 * Tests the Drive client's file operations, token handling and error reports against a fake Drive
 * server. Most tests follow one path: prepare files or scripted replies in the fake, call the
 * client, then compare the client's items with the fake's files and with the requests it recorded.
 * Scripted replies are used up first, after which the fake answers normally, so a test can fail
 * one request and let the next succeed. The fixture starts signed in with "access-1" and
 * "refresh-1"; a token "access-2" therefore proves that a refresh took place.
 */
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "manager/remotestorage/drive/DriveErrorReport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/remotestorage/FakeGoogleDrive.h"

#include <gtest/gtest.h>

#include <sstream>

namespace GoogleDriveStorageClientTest {
namespace {

using namespace Remotefilestorage;
using DriveTest::TChunkAnswer;
using DriveTest::TDownloadFault;
using DriveTest::TFakeDriveFile;
using DriveTest::TFakeGoogleDrive;
using DriveTest::TScriptedReply;

// A repeatable pattern with a period of 251 bytes: 0, 138, 25 and so on. A chunk of 262144 bytes
// is no multiple of 251, so a chunk that is lost, doubled or put in the wrong place changes the
// content and fails the comparison.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 7919) % 251);
    }
    return bytes;
}

// A file of the fake Drive with the fields a test names.
TFakeDriveFile Named(std::string name, std::string parent = "root")
{
    TFakeDriveFile file;
    file.Name = std::move(name);
    file.Parent = std::move(parent);
    return file;
}

// To Drive a folder is a file with this MIME type; nothing else tells the two apart here.
TFakeDriveFile Folder(std::string name)
{
    TFakeDriveFile folder = Named(std::move(name));
    folder.MimeType = "application/vnd.google-apps.folder";
    return folder;
}

TFakeDriveFile WithContent(std::string name, std::string content)
{
    TFakeDriveFile file = Named(std::move(name));
    file.Content = std::move(content);
    return file;
}

// Copies the recorded requests with this method, in the order the fake lists them. Tests count
// them to prove that a step was sent once, was repeated or was not sent at all.
std::vector<KsefTest::TReceivedRequest> RequestsOf(const TFakeGoogleDrive& drive, const std::string& method)
{
    std::vector<KsefTest::TReceivedRequest> found;
    for (const auto& request : drive.Requests()) {
        if (request.Method == method) {
            found.push_back(request);
        }
    }
    return found;
}

// In these tests the PUT requests are the upload's chunks, so this is the sequence of byte ranges
// the client sent.
std::vector<std::string> ContentRanges(const TFakeGoogleDrive& drive)
{
    std::vector<std::string> ranges;
    for (const auto& request : RequestsOf(drive, "PUT")) {
        ranges.push_back(request.Header("Content-Range"));
    }
    return ranges;
}

// A client that is signed in without a sign-in: the tokens are set by hand and the current folder
// is the root. The token's expiry is left unset, so a test that needs one sets it itself.
class GoogleDriveClientTest : public testing::Test
{
protected:
    GoogleDriveClientTest()
    {
        const auto folder = TestSupport::FreshTestFolder("gdrive");
        KsefTest::SharedTestCa().WriteRootPem(folder / "ca.pem");
        Client.Endpoints.TrustedCertificatesFile = (folder / "ca.pem").string();
        Client.Endpoints.DriveApiBase = Drive.DriveApiBase();
        Client.Endpoints.UploadApiBase = Drive.UploadApiBase();
        Client.Endpoints.TokenUrl = Drive.TokenUrl();
        Client.Endpoints.RevocationUrl = Drive.RevocationUrl();
        Client.ErrorReportFolder = folder / "Errors";
        Client.Tokens.ClientId = "client-1";
        Client.Tokens.AccessToken = "access-1";
        Client.Tokens.RefreshToken = "refresh-1";
        Client.Current = Client.GetRoot();
    }

    // Stays null when StoreDatabase returns without adding an archive, which is how a test tells
    // "nothing stored" from a failure that raises.
    TRemoteItem* StoreBytes(const std::string& bytes)
    {
        std::istringstream data(bytes);
        TRemoteItem* stored = nullptr;
        Client.StoreDatabase(data, stored);
        return stored;
    }

    // A folder that does not exist counts as 0: the error code form of the iterator reports it
    // without raising, and the loop is not entered.
    std::size_t ReportCount() const
    {
        std::error_code error;
        std::size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(Client.ErrorReportFolder, error);
             !error && it != std::filesystem::directory_iterator(); ++it) {
            ++count;
        }
        return count;
    }

    // Declared before the client, so it is destroyed after it and the server outlives its user.
    TFakeGoogleDrive Drive;
    TGoogleDriveStorageClient Client;
};

TEST_F(GoogleDriveClientTest, StoreSendsChunksOfQuarterMebibyteAndAddsTheConfirmedArchive)
{
    const std::string bytes = Bytes(600000);
    TRemoteItem* stored = StoreBytes(bytes);
    ASSERT_NE(stored, nullptr);
    // 600000 bytes are two chunks of 262144 and a rest of 75712. Both ends of a range are
    // inclusive, so the last one ends at 599999.
    EXPECT_EQ(ContentRanges(Drive),
              (std::vector<std::string>{"bytes 0-262143/600000", "bytes 262144-524287/600000",
                                        "bytes 524288-599999/600000"}));
    const auto* file = dynamic_cast<TGoogleDriveFile*>(stored);
    ASSERT_NE(file, nullptr);
    // The id comes from the fake's reply, so finding the content under it shows that the item and
    // the stored file are the same.
    EXPECT_EQ(Drive.File(file->Id).Content, bytes);
    EXPECT_EQ(Drive.File(file->Id).Name, file->Name);
    EXPECT_EQ(Drive.File(file->Id).Parent, "root");
    EXPECT_TRUE(file->IsDatabase());
    EXPECT_EQ(file->StoredSize, 600000);
    EXPECT_TRUE(Client.GetRoot()->Contains(stored));
    EXPECT_FALSE(Client.IsBusy());
}

struct TResumeCase
{
    const char* Name;
    TChunkAnswer FirstAnswer;
    // The Content-Range the client must send after the first answer.
    const char* SecondRange;
};

class GoogleDriveResumeTest : public GoogleDriveClientTest, public testing::WithParamInterface<TResumeCase>
{
};

TEST_P(GoogleDriveResumeTest, ContinuesFromTheConfirmedByte)
{
    // Replaces the answer to the first chunk; the later chunks are answered normally. With
    // "bytes=0-100000" confirmed, the next chunk starts at 100001 and is again a full 262144
    // bytes, so it ends at 362144.
    Drive.ScriptChunks({GetParam().FirstAnswer});
    const std::string bytes = Bytes(600000);
    TRemoteItem* stored = StoreBytes(bytes);
    ASSERT_NE(stored, nullptr);
    const auto ranges = ContentRanges(Drive);
    // An assertion that stops the test, since the next line reads the second element.
    ASSERT_GE(ranges.size(), 2u);
    EXPECT_EQ(ranges[1], GetParam().SecondRange);
    EXPECT_EQ(Drive.File(static_cast<TGoogleDriveFile*>(stored)->Id).Content, bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoogleDriveResumeTest,
                         testing::Values(TResumeCase{"PartOfTheChunk",
                                                     {308, "bytes=0-100000", 100001},
                                                     "bytes 100001-362144/600000"},
                                         // No Range: nothing of the chunk arrived, so it goes again.
                                         TResumeCase{"NoRange", {308, "", 0}, "bytes 0-262143/600000"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GoogleDriveClientTest, EmptyDataStartsASessionAndSendsNoChunk)
{
    // The single POST opens the session, but without a chunk no file is confirmed, so no item is
    // handed back and the root stays empty.
    EXPECT_EQ(StoreBytes(""), nullptr);
    EXPECT_EQ(RequestsOf(Drive, "POST").size(), 1u);
    EXPECT_TRUE(RequestsOf(Drive, "PUT").empty());
    EXPECT_EQ(Client.GetRoot()->Count(), 0u);
}

// A stream that cannot seek (a pipe) or that claims more bytes than it gives.
class TAwkwardBuffer : public std::stringbuf
{
public:
    // The claimed size matters just for a seekable buffer; without seeking, both overrides fail
    // before it is used.
    TAwkwardBuffer(const std::string& bytes, bool seekable, std::streamoff claimed)
        : std::stringbuf(bytes), FSeekable(seekable), FClaimed(claimed)
    {
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode mode) override
    {
        if (!FSeekable) {
            // The standard's value for a failed seek, which the stream reports as an error or as
            // position -1.
            return pos_type(off_type(-1));
        }
        // A stream's tellg asks for offset 0 from the current position, so the flag has to survive
        // such a call: after a seek to the end of a buffer claiming 400000, tellg gives 400000
        // though 300000 bytes are held. The real read position is not moved meanwhile.
        FAtClaimedEnd = way == std::ios_base::end || (way == std::ios_base::cur && FAtClaimedEnd);
        return FAtClaimedEnd ? pos_type(FClaimed) : std::stringbuf::seekoff(offset, way, mode);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode mode) override
    {
        // Going to an absolute position leaves the claimed end, so reading goes on with the real
        // bytes.
        FAtClaimedEnd = false;
        return FSeekable ? std::stringbuf::seekpos(position, mode) : pos_type(off_type(-1));
    }

private:
    bool FSeekable;
    bool FAtClaimedEnd = false;
    std::streamoff FClaimed;
};

TEST_F(GoogleDriveClientTest, AStreamWithoutSeekingIsStoredWholeAndAShortOneRaises)
{
    const std::string bytes = Bytes(300000);
    // Its size cannot be asked for, so the client has to find it by reading to the end.
    TAwkwardBuffer pipe(bytes, false, 0);
    std::istream piped(&pipe);
    TRemoteItem* stored = nullptr;
    Client.StoreDatabase(piped, stored);
    const auto* file = dynamic_cast<TGoogleDriveFile*>(stored);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Drive.File(file->Id).Content, bytes);

    TAwkwardBuffer shortBuffer(bytes, true, 400000);
    std::istream shortStream(&shortBuffer);
    // 400000 bytes are claimed and 300000 can be read.
    EXPECT_THROW(Client.StoreDatabase(shortStream, stored), Velmocommons::Exception);
    EXPECT_EQ(Client.GetRoot()->Count(), 1u);
    // The one POST belongs to the first store: the missing bytes are noticed before a second
    // upload session is opened.
    EXPECT_EQ(RequestsOf(Drive, "POST").size(), 1u);
}

TEST_F(GoogleDriveClientTest, AnUploadThatDriveNeverConfirmsRaisesAndAddsNothing)
{
    // The answer confirms all 1000 bytes, yet 308 still means "incomplete". With no bytes left to
    // send and no file in the reply, the client must raise and not add an archive.
    Drive.ScriptChunks({{308, "bytes=0-999", 1000}});
    EXPECT_THROW(StoreBytes(Bytes(1000)), Velmocommons::Exception);
    EXPECT_EQ(Client.GetRoot()->Count(), 0u);
    EXPECT_FALSE(Client.IsBusy());
}

TEST_F(GoogleDriveClientTest, AnUploadThatStopsReceivingRaisesInsteadOfLooping)
{
    // Four answers without progress are prepared but three requests are expected: the client gives
    // up by itself, not because the script ran out.
    Drive.ScriptChunks({{308, "", 0}, {308, "", 0}, {308, "", 0}, {308, "", 0}});
    EXPECT_THROW(StoreBytes(Bytes(1000)), Velmocommons::Exception);
    EXPECT_EQ(RequestsOf(Drive, "PUT").size(), 3u);
}

TEST_F(GoogleDriveClientTest, AbortingAStoreRaisesAndAddsNothing)
{
    Client.OnStoreProgress = [](TRemoteFileStorageClient&, bool& abort, std::int64_t, std::int64_t) {
        abort = true;
    };
    // The callback asks for the abort at its first call, so one of the three chunks is sent.
    // EAbort tells the user's own abort from a failed upload.
    EXPECT_THROW(StoreBytes(Bytes(600000)), EAbort);
    EXPECT_EQ(RequestsOf(Drive, "PUT").size(), 1u);
    EXPECT_EQ(Client.GetRoot()->Count(), 0u);
}

struct TDownloadCase
{
    const char* Name;
    std::size_t Size;
    TDownloadFault Fault;
    bool Raises;
    // How many requests for content are expected; requests for metadata are not counted.
    std::size_t ContentRequests;
};

class GoogleDriveDownloadTest : public GoogleDriveClientTest,
                                public testing::WithParamInterface<TDownloadCase>
{
};

TEST_P(GoogleDriveDownloadTest, RetrievesExactlyTheFileOrRaises)
{
    const TDownloadCase& testCase = GetParam();
    const std::string bytes = Bytes(testCase.Size);
    const std::string id = Drive.AddFile(WithContent("a.zip", bytes));
    Drive.DownloadFault = testCase.Fault;
    // Made by hand without a listing: just the id is set, so the client has to learn the size from
    // Drive.
    TGoogleDriveFile file(Client.GetRoot());
    file.Id = id;
    std::ostringstream dest;
    if (testCase.Raises) {
        EXPECT_THROW(Client.Retrieve(&file, dest), Velmocommons::Exception);
    } else {
        Client.Retrieve(&file, dest);
        EXPECT_EQ(dest.str(), bytes);
    }
    std::size_t contentRequests = 0;
    for (const auto& request : RequestsOf(Drive, "GET")) {
        // "alt=media" in the address marks a request for the content; without it Drive answers
        // with metadata.
        contentRequests += request.Target.find("alt=media") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(contentRequests, testCase.ContentRequests);
}

// 600000 bytes need three ranges of up to 262144. An empty file needs none, as there is no valid
// range to ask for, and must still succeed with empty output.
INSTANTIATE_TEST_SUITE_P(Cases, GoogleDriveDownloadTest,
                         testing::Values(TDownloadCase{"ThreeRanges", 600000, TDownloadFault::None, false, 3},
                                         TDownloadCase{"EmptyFile", 0, TDownloadFault::None, false, 0},
                                         // Its parts name another total: the first one already raises.
                                         TDownloadCase{"ShortFileRaises", 600000, TDownloadFault::ShortFile,
                                                       true, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GoogleDriveClientTest, RangesAskedAreTheQuarterMebibyteChunks)
{
    const std::string id = Drive.AddFile(WithContent("a.zip", Bytes(600000)));
    TGoogleDriveFile file(Client.GetRoot());
    file.Id = id;
    std::ostringstream dest;
    Client.Retrieve(&file, dest);
    std::vector<std::string> ranges;
    for (const auto& request : RequestsOf(Drive, "GET")) {
        // Passes over the requests that ask for no range, such as one for metadata.
        if (request.HasHeader("Range")) {
            ranges.push_back(request.Header("Range"));
        }
    }
    EXPECT_EQ(ranges,
              (std::vector<std::string>{"bytes=0-262143", "bytes=262144-524287", "bytes=524288-599999"}));
}

TEST_F(GoogleDriveClientTest, ListingOfThreePagesKeepsTheOrderAndOneWayUp)
{
    const std::string folderId = Drive.AddFile(Folder("Kopie"));
    for (int i = 0; i < 250; ++i) {
        Drive.AddFile(Named("plik" + std::to_string(i), folderId));
    }
    TFakeDriveFile trashed = Named("usunięty", folderId);
    // A trashed file must not appear in the listing, so it is left out of the counts below.
    trashed.Trashed = true;
    Drive.AddFile(trashed);
    TFakeDriveFile document = Named("Dokument", folderId);
    document.MimeType = "application/vnd.google-apps.document";
    Drive.AddFile(document);
    ASSERT_TRUE(Client.Refresh());
    ASSERT_EQ(Client.GetRoot()->Count(), 1u);
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(Client.GetRoot()->GetItem(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetCaption(), "[Kopie]");
    ASSERT_TRUE(Client.ChangeDirectory(folder));
    ASSERT_TRUE(Client.Refresh());
    // 250 files, the document and one way up make 252.
    ASSERT_EQ(folder->Count(), 252u);
    int upEntries = 0;
    for (unsigned i = 0; i < folder->Count(); ++i) {
        upEntries += dynamic_cast<TGoogleDriveUpDirectory*>(folder->GetItem(i)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(upEntries, 1);
    EXPECT_EQ(folder->GetItem(99)->Name, "plik99");
    // The way up comes after the first page of 100 files, at index 100, and pushes "plik100" to
    // 101. It must be added once, not once for each page.
    EXPECT_EQ(folder->GetItem(100)->GetCaption(), "[..]");
    EXPECT_EQ(folder->GetItem(101)->Name, "plik100");
    EXPECT_EQ(folder->GetItem(251)->Name, "Dokument");
    const auto* listedDocument = dynamic_cast<TGoogleDriveFile*>(folder->GetItem(251));
    ASSERT_NE(listedDocument, nullptr);
    // A Google document is listed as a file, but not as a kind of archive the program knows.
    EXPECT_EQ(listedDocument->Kind, akUnrecognised);
    // One listing of the root and three pages of the folder; changing the directory sends no
    // request of its own.
    EXPECT_EQ(RequestsOf(Drive, "GET").size(), 4u);
    // A second listing starts afresh.
    ASSERT_TRUE(Client.Refresh());
    EXPECT_EQ(folder->Count(), 252u);
}

TEST_F(GoogleDriveClientTest, FolderNamesWithQuotesAndBreaksStayValidJson)
{
    // The quotes, the backslash and the line break must be escaped in the request's JSON, and the
    // Polish letters must arrive as UTF-8. The fake holding the same name proves both.
    const std::string name = "Kopie \"roczne\"\\2026\nżółw";
    Client.OnGetDirectoryName = [&](TGoogleDriveStorageClient&, std::string& typed) {
        typed = name;
        return true;
    };
    TRemoteDirectory* created = nullptr;
    ASSERT_TRUE(Client.CreateDirectory(created));
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(created);
    ASSERT_NE(folder, nullptr);
    // The reply to a creation does not fill all the fields, and the item says so.
    EXPECT_TRUE(folder->MetadataIncomplete);
    EXPECT_EQ(Drive.File(folder->Id).Name, name);
    EXPECT_EQ(Drive.File(folder->Id).MimeType, "application/vnd.google-apps.folder");
    EXPECT_EQ(folder->Name, name);
}

TEST_F(GoogleDriveClientTest, ToggleStarredSendsTheStringAndClearsOnlyAfterSuccess)
{
    TFakeDriveFile starred = Named("a.zip");
    starred.Starred = true;
    const std::string id = Drive.AddFile(starred);
    ASSERT_TRUE(Client.Refresh());
    auto* file = dynamic_cast<TGoogleDriveFile*>(Client.GetRoot()->GetItem(0));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->Starred);
    // Fails the first attempt. The local flag must still be set afterwards, so that it goes on
    // matching Drive; the second attempt reaches the fake's normal handling and clears both.
    Drive.ScriptReplies({{500, R"({"error":{"code":500,"message":"Backend Error"}})"}});
    EXPECT_THROW(Client.ToggleStarred(file), Velmocommons::Exception);
    EXPECT_TRUE(file->Starred);
    ASSERT_TRUE(Client.ToggleStarred(file));
    EXPECT_FALSE(file->Starred);
    EXPECT_FALSE(Drive.File(id).Starred);
    // The value goes out as the text "false" in quotes, not as a JSON boolean.
    EXPECT_EQ(RequestsOf(Drive, "PATCH").back().Body, R"({"starred":"false"})");
}

TEST_F(GoogleDriveClientTest, RenameAndDescriptionAreWrittenAndReadBack)
{
    const std::string id = Drive.AddFile(Named("stary"));
    ASSERT_TRUE(Client.Refresh());
    TRemoteItem* item = Client.GetRoot()->GetItem(0);
    Client.OnGetItemNewName = [](TGoogleDriveStorageClient&, std::string& name) {
        name = "nowy \"plik\"";
        return true;
    };
    Client.OnGetDescription = [](TGoogleDriveStorageClient&, std::string& text) {
        text = "Kopia z grudnia\nłącznie";
        return true;
    };
    ASSERT_TRUE(Client.RenameItem(item));
    ASSERT_TRUE(Client.EditDescription(item));
    EXPECT_EQ(Drive.File(id).Name, "nowy \"plik\"");
    EXPECT_EQ(Drive.File(id).Description, "Kopia z grudnia\nłącznie");
    // Reads the item again from Drive, so the description checked next is the one Drive holds and
    // not the one typed.
    ASSERT_TRUE(Client.FetchItemMetadata(item));
    EXPECT_EQ(item->Description, "Kopia z grudnia\nłącznie");
    std::string text;
    ASSERT_TRUE(Client.GetItemMetadataText(item, text));
    EXPECT_NE(text.find("\"id\":\"" + id + "\""), std::string::npos);
    Client.OnGetItemNewName = [](TGoogleDriveStorageClient&, std::string&) { return false; };
    EXPECT_FALSE(Client.RenameItem(item));
    // One request for the rename and one for the description; the rename the user cancelled sends
    // none.
    EXPECT_EQ(RequestsOf(Drive, "PATCH").size(), 2u);
}

TEST_F(GoogleDriveClientTest, DeletingRemovesOnDriveAndLocallyButNotTheWayUp)
{
    const std::string folderId = Drive.AddFile(Folder("Kopie"));
    Drive.AddFile(Named("a.zip", folderId));
    ASSERT_TRUE(Client.Refresh());
    auto* folder = static_cast<TRemoteDirectory*>(Client.GetRoot()->GetItem(0));
    ASSERT_TRUE(Client.ChangeDirectory(folder));
    ASSERT_TRUE(Client.Refresh());
    // The file at index 0 and the way up at index 1.
    ASSERT_EQ(folder->Count(), 2u);
    std::vector<TRemoteItem*> deleted;
    Client.OnItemDeleted = [&](TGoogleDriveStorageClient&, TRemoteItem* item) { deleted.push_back(item); };
    // Deleting the way up returns true, yet it sends nothing, removes nothing and does not call
    // OnItemDeleted.
    ASSERT_TRUE(Client.DeleteItem(folder->GetItem(1)));
    EXPECT_EQ(folder->Count(), 2u);
    EXPECT_TRUE(RequestsOf(Drive, "DELETE").empty());
    TRemoteItem* file = folder->GetItem(0);
    ASSERT_TRUE(Client.DeleteItem(file));
    // The item is gone from the folder by now, so the pointer is just compared and must not be
    // followed.
    EXPECT_EQ(deleted, std::vector<TRemoteItem*>{file});
    EXPECT_EQ(folder->Count(), 1u);
    // What is left on Drive is the folder itself.
    EXPECT_EQ(Drive.Files().size(), 1u);
}

TEST_F(GoogleDriveClientTest, UserInfoNamesTheSignedInUser)
{
    ASSERT_TRUE(Client.FetchUserInfo());
    EXPECT_EQ(Client.UserName, "Jan Kowalski");
    EXPECT_EQ(Client.UserEmail, "jan.kowalski@example.com");
}

TEST_F(GoogleDriveClientTest, AnErrorTextRefreshesTheTokenAndRetriesOnce)
{
    // Here "error" is a text, the form OAuth errors have. It makes the client refresh the token
    // and send the request again, which gives two GET requests; the failed first one still leaves
    // a report.
    Drive.ScriptReplies({{401, R"({"error":"invalid_token"})"}});
    ASSERT_TRUE(Client.FetchUserInfo());
    EXPECT_EQ(Client.Tokens.AccessToken, "access-2");
    EXPECT_EQ(RequestsOf(Drive, "GET").size(), 2u);
    EXPECT_EQ(ReportCount(), 1u);
}

TEST_F(GoogleDriveClientTest, AnErrorObjectIsNotRetried)
{
    // Here "error" is an object, the form of the Drive API's own errors. A new token would not
    // help, so the client raises at once and keeps "access-1".
    Drive.ScriptReplies({{404, R"({"error":{"code":404,"message":"File not found"}})"}});
    try {
        Client.FetchUserInfo();
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::Exception& error) {
        // Just the start is compared, because the path of the report follows it.
        EXPECT_TRUE(std::string(error.what())
                        .starts_with("HTTP 404 Not Found. Detailed error information stored in "))
            << error.what();
    }
    EXPECT_EQ(Client.Tokens.AccessToken, "access-1");
    EXPECT_EQ(ReportCount(), 1u);
    EXPECT_FALSE(Client.IsBusy());
}

TEST_F(GoogleDriveClientTest, AFailedRefreshWhileRetryingSaysSo)
{
    // The fake now expects another refresh token, so the refresh with "refresh-1" is refused. The
    // user must then see the text about the refresh, not the first 401.
    Drive.RefreshToken = "another";
    Drive.ScriptReplies({{401, R"({"error":"invalid_token"})"}});
    try {
        Client.FetchUserInfo();
        ADD_FAILURE() << "no exception";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), ErrorUnableRefreshTokenText);
    }
    EXPECT_FALSE(Client.IsBusy());
}

TEST_F(GoogleDriveClientTest, ReportFilesAreOwnerOnlyAndKeepNoToken)
{
    Drive.ScriptReplies({{403, R"({"error":{"code":403,"message":"<forbidden>"}})"}});
    EXPECT_THROW(Client.FetchUserInfo(), Velmocommons::Exception);
    // Stops the test unless there is exactly one report, since the next line takes the first entry
    // of the folder without a check.
    ASSERT_EQ(ReportCount(), 1u);
    const auto report = std::filesystem::directory_iterator(Client.ErrorReportFolder)->path();
    EXPECT_EQ(TestSupport::FileMode(report), 0600u);
    EXPECT_EQ(TestSupport::FileMode(Client.ErrorReportFolder), 0700u);
    const std::string text = TestSupport::ReadFile(report);
    // The "*" of the fields parameter is written as %2A in the report's address.
    EXPECT_NE(text.find("<requestUri>" + Drive.DriveApiBase() + "/about?fields=%2A</requestUri>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<responseStatusCode>403</responseStatusCode>"), std::string::npos);
    // The report is XML, so angle brackets from the reply have to be escaped.
    EXPECT_NE(text.find("&lt;forbidden&gt;"), std::string::npos);
    // Looks for the common start of the fake's access tokens, so it would find the first as well
    // as a refreshed one.
    EXPECT_EQ(text.find("access-"), std::string::npos);
}

TEST(DriveErrorReportTest, TheTokenParameterLosesItsValue)
{
    // A parameter called exactly "token" keeps its name and loses its value, and its neighbours
    // stay. "mytoken=1" is a different name, and "token" without "=" has no value to lose.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://g/revoke?token=abc", "https://g/revoke?token="},
        {"https://g/a?b=1&token=abc&c=2", "https://g/a?b=1&token=&c=2"},
        {"https://g/a?mytoken=1&token", "https://g/a?mytoken=1&token"},
        {"https://g/a", "https://g/a"},
    };
    for (const auto& [uri, expected] : cases) {
        EXPECT_EQ(UriWithoutToken(uri), expected) << uri;
    }
}

TEST_F(GoogleDriveClientTest, SignOutRevokesAndForgetsTheTokens)
{
    ASSERT_TRUE(Client.Disconnect());
    EXPECT_EQ(Drive.RevokedTokens(), std::vector<std::string>{"access-1"});
    EXPECT_FALSE(Client.IsConnected());
    // With the tokens forgotten there is nothing left to sign out of, so a second call answers
    // false.
    EXPECT_FALSE(Client.Disconnect());
}

// The three values after the name shape the fake's next token reply; the rest is the result and
// the client's state expected after it.
struct TTokenReplyCase
{
    const char* Name;
    std::string NextAccessToken;
    std::string NextRefreshToken;
    int ExpiresIn;
    bool Refreshed;
    std::string AccessToken;
    std::string RefreshToken;
    bool HasExpiry;
};

class GoogleDriveTokenReplyTest : public GoogleDriveClientTest,
                                  public testing::WithParamInterface<TTokenReplyCase>
{
};

TEST_P(GoogleDriveTokenReplyTest, TakesWhatTheReplyHolds)
{
    const TTokenReplyCase& testCase = GetParam();
    Drive.NextAccessToken = testCase.NextAccessToken;
    Drive.NextRefreshToken = testCase.NextRefreshToken;
    Drive.NextExpiresIn = testCase.ExpiresIn;
    EXPECT_EQ(Client.RefreshAccessToken(false), testCase.Refreshed);
    EXPECT_EQ(Client.Tokens.AccessToken, testCase.AccessToken);
    EXPECT_EQ(Client.Tokens.RefreshToken, testCase.RefreshToken);
    // An expiry of 0 means that none is known.
    EXPECT_EQ(Client.Tokens.ExpiresAt != 0, testCase.HasExpiry);
}

// A reply without an access token changes nothing, not even the refresh token it brings. A reply
// without a refresh token keeps the old one, because it stays valid for the next refresh.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoogleDriveTokenReplyTest,
    testing::Values(
        TTokenReplyCase{"Complete", "access-2", "refresh-2", 3600, true, "access-2", "refresh-2", true},
        TTokenReplyCase{"WithoutExpiresIn", "access-2", "", 0, true, "access-2", "refresh-1", false},
        TTokenReplyCase{"WithoutAccessToken", "", "refresh-2", 3600, false, "access-1", "refresh-1", false},
        TTokenReplyCase{"WithoutRefreshToken", "access-2", "", 3600, true, "access-2", "refresh-1", true}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(GoogleDriveClientTest, ATokenAboutToExpireIsRefreshedBeforeTheRequest)
{
    // Still valid for a minute, which the client already treats as too close. The single GET below
    // shows that it refreshed first and did not wait for a refused request.
    Client.Tokens.ExpiresAt = static_cast<std::int64_t>(std::time(nullptr)) + 60;
    ASSERT_TRUE(Client.FetchUserInfo());
    EXPECT_EQ(Client.Tokens.AccessToken, "access-2");
    EXPECT_EQ(RequestsOf(Drive, "GET").size(), 1u);
}

} // namespace
} // namespace GoogleDriveStorageClientTest
