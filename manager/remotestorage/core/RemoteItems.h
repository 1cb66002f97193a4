#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/text/CommonContainer.h"

#include <cstdint>
#include <string>

// The entries of a remote storage's listing: files, some of them archives of this product family
// recognised by their object names, and directories that own their entries.
namespace Remotefilestorage {

class TRemoteDirectory;
class TRemoteFileStorageClient;

class TRemoteItem
{
public:
    // Takes the parent's client; a root's client is set by its client.
    explicit TRemoteItem(TRemoteDirectory* parent);
    virtual ~TRemoteItem() = default;
    TRemoteItem(const TRemoteItem&) = delete;
    TRemoteItem& operator=(const TRemoteItem&) = delete;

    virtual std::string GetCaption() const { return Caption.empty() ? Name : Caption; }
    virtual bool ParseName() = 0;
    virtual bool BuildName() = 0;
    virtual bool IsFile() const = 0;
    virtual bool IsDirectory() const = 0;
    virtual bool IsDatabase() const = 0;

    TRemoteDirectory* Parent = nullptr;
    TRemoteFileStorageClient* Client = nullptr;
    std::string Name;
    std::string Caption;
    std::string Description;
    Velmocommons::TDateTime Modified;
};

enum TArchiveKind : int {
    akDatabase = 0,
    akSettings = 1,
    akUnrecognised = 2,
};

class TRemoteFile : public TRemoteItem
{
public:
    explicit TRemoteFile(TRemoteDirectory* parent);

    // Recognises an archive's name; false, changing nothing, for any other name. A size past 32 bits
    // is kept modulo 2^32 when it fits 64 bits; a longer one leaves the file unrecognised.
    bool ParseName() override;
    // The archive's name with a fresh random part; false, keeping Name, without a product code or
    // for an unrecognised kind.
    bool BuildName() override;
    bool IsFile() const override { return true; }
    bool IsDirectory() const override { return false; }
    bool IsDatabase() const override { return Kind == akDatabase; }

    std::uint32_t ArchiveSize = 0;
    // -1 after a store the user aborted.
    std::int32_t StoredSize = 0;
    Velmocommons::TDateTime TimeStamp;
    int ProductId;
    std::string Version;
    int Kind = akUnrecognised;
};

class TRemoteDirectory : public TRemoteItem
{
public:
    explicit TRemoteDirectory(TRemoteDirectory* parent);

    bool ParseName() override;
    bool BuildName() override { return true; }
    bool IsFile() const override { return false; }
    bool IsDirectory() const override { return true; }
    bool IsDatabase() const override { return false; }

    virtual unsigned Count() const { return static_cast<unsigned>(Items.getCount()); }
    virtual TRemoteItem* GetItem(unsigned index) const { return Items.getPointer(static_cast<int>(index)); }
    virtual bool IsRoot() const { return Parent == nullptr; }
    virtual void Clear() { Items.Clear(); }
    // Frees the item; false when it is not an entry.
    virtual bool Remove(TRemoteItem* item) { return Items.Delete(item); }
    // The directory owns the item from now on.
    virtual void Add(TRemoteItem* item) { Items.Add(item); }
    virtual bool Contains(const TRemoteItem* item) const { return Items.getIndex(item) >= 0; }
    // The first entry of exactly that name (case-sensitive); null when none.
    virtual TRemoteItem* FindByName(const std::string& name) const;

    Velmocommons::TCommonContainer<TRemoteItem> Items;
};

// The entry that stands for the parent of a listed directory.
class TRemoteUpDirectory : public TRemoteDirectory
{
public:
    using TRemoteDirectory::TRemoteDirectory;

    bool ParseName() override
    {
        Caption = "[..]";
        return true;
    }
};

} // namespace Remotefilestorage
