#pragma once

#include <string>
#include <unordered_set>

// The PDF files of one save batch in one folder: a document's file is the folder, its name and
// ".pdf". When this batch already wrote that file (a second document of an equal name, the names
// compared ignoring letter case), the first name "<name> (n).pdf", n = 1, 2 ..., that no file
// holds is taken instead; a file that exists from before is the caller's to ask about. Reads the
// file system; any thread, one batch per object.
namespace Clientinvoicelists {

class TBatchFileNames
{
public:
    explicit TBatchFileNames(std::string folder);

    struct TTarget
    {
        std::string path;
        // A file of that path exists from before this batch.
        bool replacesOlder = false;
    };

    // The target of a document whose file name (without extension) is name.
    TTarget TargetOf(const std::string& name) const;
    // Remembers a file this batch wrote.
    void Written(const std::string& path);
    bool WroteFile(const std::string& path) const;

private:
    std::string FFolder; // with its trailing "/"
    std::unordered_set<std::string> FWritten; // upper-cased paths
};

} // namespace Clientinvoicelists
