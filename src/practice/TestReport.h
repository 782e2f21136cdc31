#pragma once

#include "controls/ReportDocument.h"

#include <QList>

class Dataset;

// The printout of a test's questions: under the title, for each question its
// running number, text, options and picture, in the test's own order.
namespace TestReport {
// `records` are record numbers of `q` (1-based); the current record is kept.
ReportDocument questions(const QString& title, Dataset& q, const QList<int>& records);
} // namespace TestReport
