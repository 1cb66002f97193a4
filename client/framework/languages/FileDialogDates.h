#pragma once

// Qt's own file dialog writes its dates and sizes in the process locale (QLocale::system()), not in
// the default locale the interface language sets, so a Polish interface under an English
// environment showed "31 Dec 2026" among Polish column titles. Every non-native file dialog shown
// takes a proxy that writes those two columns in the default locale. GUI thread only.
namespace Velmocommons {

// Installs the filter on the application once; later calls do nothing.
void ShowFileDatesInTheDefaultLocale();

} // namespace Velmocommons
