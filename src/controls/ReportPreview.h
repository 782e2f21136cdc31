#pragma once

#include "ReportDocument.h"

class App;
class QWidget;

// The print preview every print button uses: the document laid out on pages
// with zoom, print, page setup, and export to PDF, HTML, RTF and JPEG images.
// An empty document shows nothing.
namespace ReportPreview {
void show(App& app, QWidget* owner, const ReportDocument& doc);
} // namespace ReportPreview
