#pragma once

// A receipt file written whole before it appears: the text goes to a temporary file in the
// receipts folder, and publishing links it under its name exclusively, so a receipt closed in the
// same second as another gets a numbered name and never replaces it. Dropping an unpublished file
// removes it.

#include <filesystem>
#include <string>
#include <string_view>

namespace Clientfiscal {

class TStagedReceiptFile
{
public:
    // EFileError when the folder cannot be made or the text cannot be written and synced.
    TStagedReceiptFile(const std::filesystem::path& folder, std::string_view text);
    TStagedReceiptFile(const TStagedReceiptFile&) = delete;
    TStagedReceiptFile& operator=(const TStagedReceiptFile&) = delete;
    ~TStagedReceiptFile();

    // Links the file as "<stem>.xml", or "<stem> (2).xml", "(3)" ... when taken; the path given.
    // EFileError when no name can be taken.
    std::filesystem::path Publish(std::string_view stem);

private:
    std::filesystem::path FFolder;
    std::filesystem::path FTemporary;
};

} // namespace Clientfiscal
