// The markup of the styled-text panels: parsing and laying out any text.
#include "controls/StyledText.h"

#include <QApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    static StyledText* label = [] {
        auto* l = new StyledText;
        l->setStyle(QStringLiteral("Title1"),
                    StyledText::makeStyle(QStringLiteral("serif"), 16, Qt::red, true));
        l->setStyle(QStringLiteral("Text1"), StyledText::makeStyle(QStringLiteral("serif"), 14, Qt::black));
        l->resize(300, 200);
        return l;
    }();
    (void)StyledText::parse(text, {QStringLiteral("title1"), QStringLiteral("text1")});
    label->setText(text.left(4000)); // layout is slow for huge texts; parsing above takes all
    (void)label->contentHeight(size % 2 ? 300 : 37);
    return 0;
}
