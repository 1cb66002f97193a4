#include "manager/remotestorage/core/CredentialStore.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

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

} // namespace
