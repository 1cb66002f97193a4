#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

// The remarks of a document with the ready-made texts of one kind (the subclasses choose it). The
// caller sets the remarks, shows the window modally and after OK takes the remarks and calls
// SaveDictionary; Cancel forgets the ready texts added or deleted while the window was shown. The
// ready texts are loaded once (LoadDictionary) and kept between showings; they travel through the
// connection the window was given. Section [REMARKSWND] or
// the subclass's. Server errors of LoadDictionary and SaveDictionary propagate. GUI thread only.
namespace Velmocommons {

class TDictionaryMemoFrame;

// The number every document's remarks window keeps on its memo frame.
inline constexpr std::uint32_t RemarksWindowTag = 1;

class TRemarksWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TRemarksWnd(Clientcommons::TServerConnection& connection, std::string section = "RemarksWnd",
                         QWidget* parent = nullptr);
    // With a memo frame of a kind of its own (the one with the language tags, say); the window
    // takes it over.
    TRemarksWnd(Clientcommons::TServerConnection& connection, std::string section, TDictionaryMemoFrame* dictFrame,
                QWidget* parent = nullptr);

    TDictionaryMemoFrame* DictFrame;
    QLabel* LSaved;
    QPushButton* BOK;
    QPushButton* BCancel;

    // Trimmed both ways.
    void SetRemarks(const std::string& remarks);
    std::string GetRemarks() const;
    void SetDictionaryTag(std::uint32_t tag);
    std::uint32_t GetDictionaryTag() const;
    void SetDictionaryKind(std::uint32_t kind);
    std::uint32_t GetDictionaryKind() const;
    // Sent only when ready texts were added or deleted.
    void SaveDictionary();
    void LoadDictionary();
    bool DictionaryLoaded() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Clientcommons::TObjectStore FStore;
};

} // namespace Velmocommons
