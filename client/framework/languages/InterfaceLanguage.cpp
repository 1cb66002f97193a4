#include "client/framework/languages/InterfaceLanguage.h"

#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/FileDialogDates.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>
#include <vector>

namespace Velmocommons {

namespace {

// The parts of each interface shell, in load order.
const std::vector<int> PolishInterface{20102, 10002};
const std::vector<int> EnglishInterface{20103, 10003};
constexpr std::pair<int, int> DocumentShells[]{{0, 20111}, {1, 20112}, {2, 20113}, {5, 20114}};
constexpr int PolishInterfaceCode = 0;

// Qt's own dialogs (files, page set-up, message box buttons) in Polish.
QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

void UseQtTranslations(int code)
{
    QCoreApplication::removeTranslator(&QtTranslator());
    // Without the translations installed the dialogs stay in English, which is no error.
    if (code == PolishInterfaceCode &&
        QtTranslator().load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&QtTranslator());
    }
}

void ApplyInterfaceFormats(int code)
{
    UseQtTranslations(code);
    ShowFileDatesInTheDefaultLocale();
    if (code != PolishInterfaceCode) {
        SetUserFormatSettings(EnvironmentFormatSettings());
        // The environment's own English (its day order) where it has one; else the British, which
        // writes the day first as the Polish does.
        const QLocale system = QLocale::system();
        QLocale::setDefault(system.language() == QLocale::English ? system
                                                                  : QLocale(QLocale::English, QLocale::UnitedKingdom));
        return;
    }
    // A Polish interface under LANG=C.UTF-8 still writes 19.12.2026 and 350,00.
    SetUserFormatSettings(PolishFormatSettings());
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polish);
}

bool RegisterInterfaceLanguages()
{
    // Once per process: the engine's shells and the records naming them belong together, so a
    // later start (the tests start the client more than once in a process) keeps both.
    if (GUILanguages().FindByCode(0) == nullptr) {
        InitGUITransl();
        LoadEmbeddedGUILang(0, PolishInterface);
        LoadEmbeddedGUILang(1, EnglishInterface);
    }
    TLanguageRecord* polish = GUILanguages().FindByCode(0);
    return polish->Activate() && polish->Load();
}

bool RegisterDocumentLanguages()
{
    bool loaded = true;
    for (const auto& [code, resid] : DocumentShells) {
        if (DocLanguages().FindByCode(code) == nullptr) {
            loaded = LoadEmbeddedDocLang(code, resid) && loaded;
        }
    }
    return ActivateGUILang(0) && loaded;
}

bool ChangeGUILanguage(int code)
{
    TLanguageRecord* record = GUILanguages().FindByCode(code);
    if (record == nullptr || !record->Activate() || !record->Load()) {
        return false;
    }
    ApplyInterfaceFormats(code);
    GTL_UpdateAll();
    return true;
}

int ShownInterfaceLanguage()
{
    TLangHeader header;
    if (!GTL_GetShellHdr(0, header)) {
        return PolishInterfaceCode;
    }
    const int code = StringToLanguageCode(header.Symbol);
    return GUILanguages().FindByCode(code) != nullptr ? code : PolishInterfaceCode;
}

} // namespace Velmocommons
