#pragma once

#include <string>
#include <vector>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// What an object edit window asks the client's extensions at fixed moments: after filling its
// controls, after its edit mode was set, when validating, after saving and for the printout; the
// order and supply windows also tell them when they have been made. The
// client registers its extension list here at start-up; until then nothing vetoes and no printout
// is provided. GUI thread only.
namespace Velmocommons {

class TEditWindowHooks
{
public:
    virtual ~TEditWindowHooks() = default;

    virtual int AfterObjectToControls(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                      bool firstTime) = 0;
    virtual int AfterEditModeSet(QWidget& editWindow, Datacore::TBasicDataObject& object) = 0;
    // False vetoes.
    virtual bool ValidateObject(QWidget& editWindow, Datacore::TBasicDataObject& object, bool flag) = 0;
    virtual int AfterObjectSaved(QWidget& editWindow, Datacore::TBasicDataObject& object) = 0;
    virtual int WindowCreated(QWidget& window) = 0;
    // True: the lines are the printout.
    virtual bool ProvidePrintout(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                 std::vector<std::string>& lines) = 0;
};

// The hooks in force: those registered, else ones that agree to everything and provide nothing.
TEditWindowHooks& EditWindowHooks();
// Not owned; nullptr goes back to the default. Answers the hooks replaced.
TEditWindowHooks* SetEditWindowHooks(TEditWindowHooks* hooks);

} // namespace Velmocommons
