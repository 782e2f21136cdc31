#include "ArtStyle.h"

namespace ArtStyle {

QFont font(FontKind kind, int pixelSize, bool bold) {
    QFont f(kind == Kai    ? QStringLiteral("AR PL UKai CN")
            : kind == Song ? QStringLiteral("AR PL UMing CN")
                           : QStringLiteral("WenQuanYi Zen Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor ink() { return QColor(60, 50, 70); }

} // namespace ArtStyle
