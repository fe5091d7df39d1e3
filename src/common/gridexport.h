// Export of a result grid to a workbook: header of the visible columns but the first, then each
// row's fields. An .xls workbook holds them as text, at most 65535 data rows; an .xlsx workbook
// holds numbers as numbers and dates as dates, with no such limit.
#pragma once

#include <functional>

class QString;
class ResultGrid;

enum class ExportOutcome { Saved, Cancelled, Failed };

// Writes the grid's rows into a new .xlsx at path (replacing an existing file only when complete).
// progress(rows written) is called now and then; when it returns false the export stops and
// leaves no file. On failure error says why.
ExportOutcome writeGridXlsx(const ResultGrid &grid, const QString &path, const std::function<bool(int)> &progress,
                            QString *error);

// Asks for the file and writes it, with the questions and messages the person expects.
void exportGrid(ResultGrid &grid);
// After a successful export the workbook is opened with the desktop's associated program;
// tests switch that off.
void setOpenExportedFiles(bool open);
