// The print header of the receipts: company lines and left margin, the one row of zf_dyszb.
#pragma once
#include <QString>

struct PrintSettings {
    QString gsmc; // company name
    QString gsdh; // telephone
    QString gsdz; // address
    QString gsqt; // other remarks
    int zleft = 2; // left print margin
};

// The stored row; the defaults when the table is empty.
PrintSettings readPrintSettings();
// Stores s in the row, creating the row when the table has none. Throws DbError.
void savePrintSettings(const PrintSettings &s);
