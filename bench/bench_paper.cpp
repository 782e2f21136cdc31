// A 100-item paper: composing it (items, numbering, layout, answer list,
// text lines) for several kinds of paper, and the paper window building it
// from pressing 出题 to the painted sheet.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_paper
//
// The window's pictures come from the build's DATA folder.
#include "exercises/Paper.h"
#include "exercises/PaperFile.h"
#include "exercises/uznchuti.h"
#include "shell/App.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollArea>

#include <algorithm>
#include <cstdio>

namespace {

qint64 g_sink = 0; // keeps the work from being optimised away

struct Kind {
    const char* name;
    int code;
    int rangeIndex;
};

double composeMicroseconds(Random& random, const Kind& k) {
    Paper::Request r;
    r.code = k.code;
    r.rangeIndex = k.rangeIndex;
    r.count = 100;
    const int papers = 500;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < papers; ++i) {
        const Paper::Sheet s = Paper::compose(random, r, 24);
        g_sink += s.content.height() + s.answers.size();
        g_sink += PaperFile::plainText(s.plan.title, QString(), s.lines).size();
    }
    return double(t.nsecsElapsed()) / 1e3 / papers;
}

// Pressing 出题 to the sheet painted, in milliseconds.
double windowMilliseconds(Tfrmznchuti& f) {
    QElapsedTimer t;
    t.start();
    f.imgokClick();
    while (f.building())
        QApplication::processEvents();
    const QPixmap sheet = f.sbox->grab();
    g_sink += sheet.width();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    SeededRandom random(20240601);

    const Kind kinds[] = {{"addition, 100以内", 1, 2},
                          {"division, 不限制", 8, 4},
                          {"all four, brackets, 100以内", 115, 2},
                          {"all four, brackets, 不限制", 115, 4}};
    std::printf("Composing a 100-item paper (mean of 500 papers)\n");
    for (const Kind& k : kinds)
        std::printf("  %-30s %8.1f us\n", k.name, composeMicroseconds(random, k));

    const QString data = QStringLiteral(QUORVEL_BUILD_DATA);
    App app(Paths(QFileInfo(data).absolutePath(), data), Services());
    Tfrmznchuti f(app);
    f.show();
    QApplication::processEvents();
    for (QCheckBox* c : {f.cbjiafa, f.cbjianfa, f.cbchengfa, f.cbchufa, f.cbkuohao})
        c->setChecked(true);
    f.cmbshuliang->setCurrentIndex(5);
    QList<double> runs;
    for (int i = 0; i < 20; ++i)
        runs << windowMilliseconds(f);
    std::sort(runs.begin(), runs.end());
    std::printf("\nPaper window, 100 items of all four operations with brackets, 出题 to painted sheet\n");
    std::printf("  best %.1f ms, median %.1f ms, worst %.1f ms (20 papers)\n", runs.first(),
                runs[runs.size() / 2], runs.last());
    return g_sink == 42 ? 1 : 0;
}
