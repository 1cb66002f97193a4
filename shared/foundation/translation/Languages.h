#pragma once

#include "shared/foundation/text/CommonContainer.h"

#include <string>
#include <string_view>
#include <vector>

// The registries of interface and document languages over the translation engine. Used on the GUI
// thread only (the server loads its shells without them); nothing here is guarded.
namespace Velmocommons {

// One registered language: where its shell comes from and which engine shell holds it.
class TLanguageRecord
{
public:
    virtual ~TLanguageRecord() = default;

    virtual std::string GetFileName() const { return FFileName; }
    virtual int GetResID() const { return FResID; }
    // Makes the record's shell the active one.
    virtual bool Activate() const;
    // Loads the file, else the resource, into the active shell and takes its [HEAD] as the
    // record's name and symbol. On failure the record stays as it was.
    virtual bool Load();
    // Reads only the [HEAD] of the file or resource.
    virtual bool LoadHeader();

    void SetFileName(std::string fileName) { FFileName = std::move(fileName); }
    void SetResID(int resID) { FResID = resID; }
    int Code() const { return FCode; }
    void SetCode(int code) { FCode = code; }
    int DLLIndex() const { return FDLLIndex; }
    void SetDLLIndex(int index) { FDLLIndex = index; }
    const std::string& ISOCode() const { return FISOCode; }
    const std::string& Name() const { return FName; }

protected:
    // Takes the active shell's header after a load.
    bool TakeLoadResult(bool loaded);

    std::string FFileName;
    int FResID = 0;
    int FCode = 0;
    int FDLLIndex = -1;
    std::string FISOCode;
    std::string FName;
};

// A language joined from several files or resources, loaded in order; its header is the first part's.
class TComplexLanguageRecord : public TLanguageRecord
{
public:
    // The first file name or id; empty or 0 when there is none.
    std::string GetFileName() const override;
    int GetResID() const override;
    bool Load() override;

    // Empty or 0 outside 0..count-1.
    std::string GetFileNames(int index) const;
    int GetResIDs(int index) const;
    int GetFileNameCount() const { return static_cast<int>(FFileNames.size()); }
    int GetResIDCount() const { return static_cast<int>(FResIDs.size()); }
    void AddFileName(std::string name) { FFileNames.push_back(std::move(name)); }
    void AddResID(int id) { FResIDs.push_back(id); }

private:
    std::vector<std::string> FFileNames;
    std::vector<int> FResIDs;
};

// Owns its records. Each look-up answers the first record in registration order, or nullptr.
class TLanguageContainer : public TCommonContainer<TLanguageRecord>
{
public:
    TLanguageRecord* FindByCode(int code) const;
    TLanguageRecord* FindByDLLIndex(int index) const;
    // The record whose shell is the active one.
    TLanguageRecord* GetActive() const;
};

// Created empty on first use; kept until the process ends.
TLanguageContainer& GUILanguages();
TLanguageContainer& DocLanguages();

// Registers an interface language held in engine shell 0; reads its header, loads no shell.
void LoadEmbeddedGUILang(int code, int resid);
void LoadEmbeddedGUILang(int code, const std::vector<int>& resids);
// Registers a document language in a new shell of its own, which it activates and loads; the
// new shell stays active. Answers the load's result (the record stays registered either way).
bool LoadEmbeddedDocLang(int code, int resid);
bool LoadEmbeddedDocLang(int code, const std::vector<int>& resids);

// False when no language of that code is registered.
bool ActivateGUILang(int code);
bool ActivateDocLang(int code);
// While a document language is active, show interface texts in between: SwitchToGUILang remembers
// the document language and activates interface language `code`; BackToDocLang returns to it once.
// Each does nothing when there is nothing to switch from.
void SwitchToGUILang(int code);
void BackToDocLang();

// "PL" 0, "EN" 1, "DE" 2, "IT" 3, "SE" 4, "NL" 5, "ES" 6, "FI" 7, "FR" 8; empty for other codes.
std::string LanguageCodeToString(int code);
// The inverse, ignoring blanks around and letter case; -1 for other texts.
int StringToLanguageCode(std::string_view text);

// Gives target's shell exactly the sections and keys of reference's shell; true when it changed
// anything. The texts of keys both hold stay.
bool VerifyResource(const TLanguageRecord& reference, const TLanguageRecord& target);

} // namespace Velmocommons
