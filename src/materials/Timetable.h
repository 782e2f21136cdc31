#pragma once

#include <QString>
#include <QStringList>

class Dataset;

// The child's weekly timetable: one record of the user table Mylesson with the
// 64 text columns txt1 … txt64, row by row (txt1 … txt8 are the first row).
namespace Timetable {

constexpr int Rows = 8;
constexpr int Columns = 8;
constexpr int Boxes = Rows * Columns;
constexpr int MaxLength = 10; // characters in one box

QString column(int n); // "txt" + n, 1-based

// Opens `q` on Mylesson (first record by row id) and reads the 64 boxes. A
// table without a record reads as empty boxes. False when the table or one
// of its columns cannot be read.
bool read(Dataset& q, QStringList& boxes);
// The record's values as last read or written, without asking the database
// again (`q` still on Mylesson); false when `q` is not.
bool current(const Dataset& q, QStringList& boxes);
// Writes the boxes into the first record; a table without one gets it.
bool save(Dataset& q, const QStringList& boxes);
// Sets every box of the first record to null; a table without one gets it.
bool clear(Dataset& q);

} // namespace Timetable
