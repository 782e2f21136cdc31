// A small window to try the list box and scroll bar by hand: the three looks
// side by side (the middle one multi-select), and a scroll bar of its own.
//
//   build/autotests/controls/demo_listbox
#include "controls/Fonts.h"
#include "controls/uIListControl.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    QWidget w;
    w.setWindowTitle(QStringLiteral("列表框"));
    w.resize(620, 420);
    w.setStyleSheet(QStringLiteral("QWidget#demo { background: #dfeefc; } QLabel { color: #233a66; }"));
    w.setObjectName(QStringLiteral("demo"));

    QStringList lessons;
    // Ten thousand entries give the boxes a long list to scroll through.
    for (int i = 1; i <= 10000; ++i)
        lessons << QStringLiteral("第%1课　%2")
                       .arg(i)
                       .arg(i % 3 == 0   ? QStringLiteral("认识钟表")
                            : i % 3 == 1 ? QStringLiteral("100以内的加法和减法")
                                         : QStringLiteral("表内乘法"));
    // One entry per look, each with the caption text. Only the flat box allows multiple selection.
    const struct {
        TListControlGUI look;
        const char* title;
        bool multi;
    } looks[] = {{lcgLowered, "lcgLowered", false},
                 {lcgFlat, "lcgFlat（多选）", true},
                 {lcgIintaglio, "lcgIintaglio", false}};
    int x = 20;
    for (const auto& l : looks) {
        // Titles are decoded as UTF-8 because the flat one holds Chinese text.
        auto* caption = new QLabel(QString::fromUtf8(l.title), &w);
        caption->setGeometry(x, 12, 180, 20);
        auto* box = new TIListBox(&w);
        box->setObjectName(QString::fromUtf8(l.title));
        box->setFont(PixelFont(QStringLiteral("宋体"), 14));
        box->setGUIStyle(l.look);
        // Only the lowered box drops automatic row height for fixed rows of 34. The others keep
        // whatever height the box computes.
        if (l.look == lcgLowered) {
            box->setAutoItemHeight(false);
            box->setItemHeight(34);
        }
        box->setMultiSelect(l.multi);
        box->setGeometry(x, 36, 180, 300);
        box->Items().assign(lessons);
        // The active item (2) and the current item (1) differ, so both states can be seen next to
        // each other.
        box->setActiveItem(2);
        box->setItemIndex(1);
        x += 200;
    }
    auto* caption = new QLabel(QStringLiteral("TIScrollBar"), &w);
    caption->setGeometry(20, 350, 180, 20);
    auto* bar = new TIScrollBar(&w);
    bar->setGeometry(20, 376, 580, 16);
    bar->model().setPageSize(10);
    auto* value = new QLabel(&w);
    value->setGeometry(240, 350, 200, 20);
    // The label stays empty until the bar first emits OnChange. After that it shows the model's
    // position.
    QObject::connect(bar, &TIScrollBar::OnChange, value, [bar, value] {
        value->setText(QStringLiteral("Position %1").arg(bar->model().position()));
    });
    w.show();
    return app.exec();
}
