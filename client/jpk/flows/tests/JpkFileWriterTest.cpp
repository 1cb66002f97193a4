// A JPK file is written whole or not at all: the bytes as given, and on a failure the target as it
// was and no temporary file beside it.
#include "client/jpk/flows/JpkFileWriter.h"

#include "shared/foundation/application/Exceptions.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace JpkFileWriterTest {

std::size_t FilesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(JpkFileWriter, WritesTheBytesAndReplacesAnOlderFile)
{
    const auto folder = TestSupport::FreshTestFolder("jpkwriter");
    const auto path = folder / "JPK_FA_2026-03-01_2026-03-31.xml";
    TestSupport::WriteFile(path, "old");
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>Łąka</JPK>\r\n";
    Clientjpk::WriteJpkFile(path.string(), text);
    EXPECT_EQ(TestSupport::ReadFile(path), text);
    EXPECT_EQ(FilesIn(folder), 1u);
}

TEST(JpkFileWriter, AFailureLeavesNothingHalfWritten)
{
    const auto folder = TestSupport::FreshTestFolder("jpkwriter");
    const auto directory = folder / "taken";
    std::filesystem::create_directory(directory);
    TestSupport::WriteFile(directory / "inside", "kept");
    const struct
    {
        const char* What;
        std::filesystem::path Path;
    } cases[] = {{"missing folder", folder / "missing" / "JPK.xml"}, {"a folder in the way", directory}};
    for (const auto& c : cases) {
        EXPECT_THROW(Clientjpk::WriteJpkFile(c.Path.string(), "<JPK/>\r\n"), Velmocommons::Exception) << c.What;
        EXPECT_EQ(FilesIn(folder), 1u) << c.What;
        EXPECT_EQ(TestSupport::ReadFile(directory / "inside"), "kept") << c.What;
    }
}

} // namespace JpkFileWriterTest
