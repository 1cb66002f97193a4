#pragma once

// A fresh folder per test, with XDG_CONFIG_HOME pointed into it (and put back afterwards), so that
// no test reads or writes the user's own settings.
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using TestSupport::FileMode;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

class SettingsTestFolder : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path ConfigHome() const { return FFolder / "config"; }
    // The folder of the product's settings files.
    std::filesystem::path ConfigFolder() const { return ConfigHome() / "orvanta"; }

    std::filesystem::path FFolder;
    std::optional<std::string> FOldConfigHome;
};
