#pragma once

// The languages of the client: registration at start-up and the switch of the interface language
// while the program runs. GUI thread only.
namespace Velmocommons {

// Start-up, in this order. Starts the translation engine and registers interface languages 0
// (loaded into shell 0, active) and 1; false when the Polish shell cannot be loaded. A second call
// in the process registers nothing again and activates language 0.
bool RegisterInterfaceLanguages();
// Registers the document languages 0, 1, 2 and 5 (shells 1 to 4) not yet registered and activates
// interface language 0 again; false when a document shell cannot be loaded.
bool RegisterDocumentLanguages();

// Loads interface language code into shell 0, activates it and applies it, with its formats, to
// every window; false when no such language is registered or its shell cannot be loaded.
bool ChangeGUILanguage(int code);

// The code of the interface language shell 0 holds, by its symbol; 0 when it names none.
// GUILanguages().GetActive() names the first registered language whichever of them is loaded.
int ShownInterfaceLanguage();

// Dates, numbers and Qt's own dialogs follow the interface language whatever the process locale
// says: Polish (0) takes the Polish formats, Qt's Polish translations and the Polish locale, another
// language the environment's formats and an English locale (the environment's when it is English).
// The file dialogs write their dates in that locale too.
void ApplyInterfaceFormats(int code);

// Qt's own texts (its dialogs, the standard buttons with their letters) in the interface language
// code: Qt's Polish translations for Polish (0), Qt's English for another.
void UseQtTranslations(int code);

} // namespace Velmocommons
