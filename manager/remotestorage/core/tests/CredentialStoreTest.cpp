#include "manager/remotestorage/core/CredentialStore.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

using Remotefilestorage::TCredentialStore;

const std::string Key(32, '\x5a');

TEST(CredentialStore, ReplacesAndReadsBackTheBytes)
{
    const auto folder = TestSupport::FreshTestFolder("cred") / "credentials";
    const TCredentialStore store(folder, Key);
    ASSERT_TRUE(store.WriteCredentialText("Norwick_RDS_KV_GD", "first-token"));
    ASSERT_TRUE(store.WriteCredentialText("Norwick_RDS_KV_GD", "second-token"));
    std::string text = "unchanged";
    EXPECT_TRUE(store.ReadCredentialText("Norwick_RDS_KV_GD", text));
    EXPECT_EQ(text, "second-token");
    EXPECT_EQ(TestSupport::FileMode(folder) & 0777, 0700u);
    const auto file = store.FileOf("Norwick_RDS_KV_GD");
    EXPECT_EQ(TestSupport::FileMode(file) & 0777, 0600u);
    EXPECT_EQ(TestSupport::ReadFile(file).find("second-token"), std::string::npos);
    EXPECT_EQ(file.filename().string().size(), 64u);
}

TEST(CredentialStore, TheStreamFormKeepsAZeroByteTheTextFormCutsIt)
{
    const TCredentialStore store(TestSupport::FreshTestFolder("cred"), Key);
    const std::string value("ab\0cd", 5);
    ASSERT_TRUE(store.WriteCredential("t", value));
    std::string stream = "x";
    EXPECT_TRUE(store.ReadCredential("t", stream));
    EXPECT_EQ(stream, "x" + value);
    std::string text;
    EXPECT_TRUE(store.ReadCredentialText("t", text));
    EXPECT_EQ(text, "ab");
}

TEST(CredentialStore, AMissingTargetLeavesTheTextAsItWas)
{
    const TCredentialStore store(TestSupport::FreshTestFolder("cred"), Key);
    std::string text = "kept";
    EXPECT_FALSE(store.ReadCredentialText("absent", text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(store.DeleteCredential("absent"));
    ASSERT_TRUE(store.WriteCredentialText("empty", ""));
    EXPECT_TRUE(store.ReadCredentialText("empty", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(store.DeleteCredential("empty"));
    EXPECT_FALSE(store.CredentialExists("empty"));
}

TEST(CredentialStore, AnotherKeyReadsNothing)
{
    const auto folder = TestSupport::FreshTestFolder("cred");
    ASSERT_TRUE(TCredentialStore(folder, Key).WriteCredentialText("t", "secret"));
    std::string text;
    EXPECT_FALSE(TCredentialStore(folder, std::string(32, '\x11')).ReadCredentialText("t", text));
}

TEST(CredentialStore, APlantedLinkIsNeverFollowed)
{
    const auto folder = TestSupport::FreshTestFolder("cred");
    const auto victim = folder / "system-file";
    TestSupport::WriteFile(victim, "root:x:0:0");
    const TCredentialStore store(folder / "credentials", Key);
    ASSERT_TRUE(store.WriteCredentialText("t", "first"));
    std::filesystem::remove(store.FileOf("t"));
    std::filesystem::create_symlink(victim, store.FileOf("t"));

    std::string text = "kept";
    EXPECT_FALSE(store.ReadCredentialText("t", text));
    EXPECT_EQ(text, "kept");
    // The new value takes the link's place; the file it pointed to stays as it was.
    ASSERT_TRUE(store.WriteCredentialText("t", "second"));
    EXPECT_EQ(TestSupport::ReadFile(victim), "root:x:0:0");
    EXPECT_FALSE(std::filesystem::is_symlink(store.FileOf("t")));
    EXPECT_TRUE(store.ReadCredentialText("t", text));
    EXPECT_EQ(text, "second");
}

TEST(CredentialStore, AFolderOthersMayPlantInIsRefused)
{
    struct TCase
    {
        const char* name;
        std::function<void(const std::filesystem::path& folder, const std::filesystem::path& elsewhere)> spoil;
    };
    std::vector<TCase> cases = {
        {"writable by others", [](const auto& folder, const auto&) { ::chmod(folder.c_str(), 0777); }},
        {"writable by its group", [](const auto& folder, const auto&) { ::chmod(folder.c_str(), 0770); }},
        {"a link to another folder",
         [](const auto& folder, const auto& elsewhere) {
             std::filesystem::remove_all(folder);
             std::filesystem::create_symlink(elsewhere, folder);
         }},
    };
    if (::geteuid() == 0) {
        cases.push_back({"another user's", [](const auto& folder, const auto&) {
                             ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
                         }});
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = TestSupport::FreshTestFolder("cred");
        const auto folder = root / "credentials";
        const auto elsewhere = root / "elsewhere";
        std::filesystem::create_directories(elsewhere);
        ::chmod(elsewhere.c_str(), 0700);
        const TCredentialStore store(folder, Key);
        ASSERT_TRUE(store.WriteCredentialText("t", "secret"));
        c.spoil(folder, elsewhere);
        std::string text = "kept";
        EXPECT_FALSE(store.ReadCredentialText("t", text));
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(store.WriteCredentialText("t", "new"));
        EXPECT_FALSE(store.DeleteCredential("t"));
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
    }
}

} // namespace
