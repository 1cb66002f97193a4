#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWnd.h"


#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPushButton;
class QVBoxLayout;

// The edit window base made a ready dialog: a body for the subclass's controls above the Save and
// Cancel buttons. Mode 1 with an id loads the object (taking the edit lock unless FLoadReadOnly);
// a read-only object disables Save and says so in the caption. Save validates, then inserts a new
// object (its id becomes FObjectId) or updates an existing one, in modes 1 and 3; mode 2 only
// changes the caller's object. Server errors propagate (the close query shows them and the window
// stays open). GUI thread only.
namespace Velmocommons {

class TObjectBaseWndEx : public TObjectBaseWnd
{
    Q_OBJECT

public:
    TObjectBaseWndEx(std::string section, Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QPushButton* BSave = nullptr;
    QPushButton* BCancel = nullptr;
    // The caption of an editable object; the read-only form is made from it.
    QString FCaption;

    void SetEditMode(int mode) override;
    bool SaveObject(bool closing) override;
    void OnShellLoaded() override;

protected:
    // Where the subclass lays out its controls, above the buttons.
    QVBoxLayout& Body() const { return *FBody; }
    // The duplicate check sent with a save, and whether an update releases the edit lock; none and
    // no by default.
    std::optional<Datacore::TDuplicationParams> FDuplication;
    bool FDismissOnUpdate = false;
    // Set: a new object also joins its type's dictionary with this parameter (customers, products).
    std::optional<std::uint32_t> FDictionaryParam;

    virtual void BeforeLoadObject() {}
    virtual void AfterLoadObject() {}
    virtual void BeforeInsertObject() {}
    virtual void AfterInsertObject() {}
    virtual void BeforeUpdateObject() {}
    virtual void AfterUpdateObject() {}
    // The columns an update stores, asked after BeforeUpdateObject; empty: every column. A window
    // that edits part of its object names them here: the object's own save range stays whole.
    virtual std::vector<std::uint32_t> UpdatedColumns() const { return {}; }

private:
    void UpdateCaption();

    QVBoxLayout* FBody = nullptr;
};

} // namespace Velmocommons
