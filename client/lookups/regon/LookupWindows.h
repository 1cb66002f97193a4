#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace Velmocommons {
class TBaseForm;
} // namespace Velmocommons

// What the look-ups' windows share: their texts, their modal showing and the output of their
// reports through the printing pipeline. GUI thread only.
namespace Clientlookups {

QString LookupText(const char* section, const char* key);
// The text with its "%s" filled.
QString LookupText(const char* section, const char* key, std::string_view argument);

// Shows window modally, popping up over parent while it is shown (also when an exception passes);
// the dialog's result.
int ShowModalOver(Velmocommons::TBaseForm& window, QWidget* parent);

// A borderless read-only field of a report window.
QLineEdit* NewReportField(QWidget* parent, const char* name);
// Adds the caption and its field as the grid's next row.
void AddReportRow(QGridLayout& grid, QLabel* caption, QWidget* field);

// stem, "_", the moment as yyyymmdd_hhnnss and suffix ("_VAT.pdf"), without the characters file
// names may not hold.
std::string ReportFileName(std::string_view stem, std::string_view suffix);

// The markup in the print preview; printed on the current printer when the preview's print
// command closed it. A failed run shows its reason.
void PreviewAndPrintReport(std::vector<std::string>& markup);
// The markup as a vector PDF laid out for the current printer, under the name the user chooses
// (fileName proposed). A failed run shows its reason; a cancelled one writes nothing.
void SaveReportToPdf(const std::vector<std::string>& markup, const std::string& fileName);
// The current printer's page set-up, owned by parent.
void ChooseReportPrinter(QWidget* parent);

} // namespace Clientlookups
