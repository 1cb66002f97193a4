#include "client/objectwindows/editwindows/EditWindowHooks.h"

namespace Velmocommons {

namespace {

class TNoHooks : public TEditWindowHooks
{
public:
    int AfterObjectToControls(QWidget&, Datacore::TBasicDataObject&, bool) override { return 0; }
    int AfterEditModeSet(QWidget&, Datacore::TBasicDataObject&) override { return 0; }
    bool ValidateObject(QWidget&, Datacore::TBasicDataObject&, bool) override { return true; }
    int AfterObjectSaved(QWidget&, Datacore::TBasicDataObject&) override { return 0; }
    int WindowCreated(QWidget&) override { return 0; }
    bool ProvidePrintout(QWidget&, Datacore::TBasicDataObject&, std::vector<std::string>&) override
    {
        return false;
    }
};

TNoHooks NoHooks;
TEditWindowHooks* Registered = nullptr;

} // namespace

TEditWindowHooks& EditWindowHooks()
{
    return Registered != nullptr ? *Registered : NoHooks;
}

TEditWindowHooks* SetEditWindowHooks(TEditWindowHooks* hooks)
{
    TEditWindowHooks* previous = Registered;
    Registered = hooks;
    return previous;
}

} // namespace Velmocommons
