#pragma once

#include <string>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

// Settings texts are stored with no secret under the built-in key, which every copy of the programs
// carries: a client without the installation's key (or of an older version) sends its secrets so,
// and they are enciphered again under the installation's key before they are stored. Any thread.

// The text with such values enciphered again; the text itself when it holds none.
std::string WithInstallationKeySecrets(std::string text);
// The same for the settings texts of a saved object: the company settings record's and a user's own.
void ReencipherSavedSettings(Datacore::TBasicDataObject& object);

} // namespace Gxserver
