/*
 * Builds a temporary folder for a gtest fixture in SetUp, then deletes it and restores the
 * environment in TearDown. The path helpers derive from FFolder, so they are useful only after
 * SetUp has run. A derived fixture that overrides either method has to call the base version as
 * well.
 */
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// A fresh folder per test, with XDG_CONFIG_HOME pointed into it (and put back afterwards), so that
// no test reads or writes the user's own settings.
class SettingsTestFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        FFolder = std::filesystem::temp_directory_path() /
                  ("kv-settings-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
            // Copied, because the pointer from getenv may stop being valid once setenv changes the
            // variable.
            FOldConfigHome = old;
        }
        ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
    }

    void TearDown() override
    {
        // An empty optional means the variable was unset before the test, which differs from being
        // set to an empty string.
        if (FOldConfigHome) {
            ::setenv("XDG_CONFIG_HOME", FOldConfigHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        std::filesystem::remove_all(FFolder);
    }

    std::filesystem::path ConfigHome() const { return FFolder / "config"; }
    // The folder of the product's settings files.
    std::filesystem::path ConfigFolder() const { return ConfigHome() / "orvanta"; }

    static void WriteFile(const std::filesystem::path& path, const std::string& content)
    {
        // SetUp creates only FFolder itself, so the config folders first appear here.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static unsigned Mode(const std::filesystem::path& path)
    {
        struct stat info
        {
        };
        // When stat fails the result is 0, the same as for a file without any permission bits.
        return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }

    std::filesystem::path FFolder;
    std::optional<std::string> FOldConfigHome;
};
