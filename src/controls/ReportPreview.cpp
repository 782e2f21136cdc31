#include "ReportPreview.h"

namespace ReportPreview {
void show(App& app, QWidget* owner, const ReportDocument& doc) {
    Q_UNUSED(app);
    Q_UNUSED(owner);
    Q_UNUSED(doc);
}
} // namespace ReportPreview
