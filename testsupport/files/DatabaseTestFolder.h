#pragma once

// A fresh folder per test for database files, removed afterwards.
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

using TestSupport::FileMode;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

class DatabaseTestFolder : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string DatabasePath() const { return (FFolder / "kv.dat").string(); }

    // The first column of the first row as text; "<none>" without a row, "<null>" for NULL.
    static std::string QueryText(sqlite3* connection, const std::string& sql);

    std::filesystem::path FFolder;
};
