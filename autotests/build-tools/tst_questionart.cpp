// The question pictures: every kind draws from sample specs (edge values
// included) within the size the test window shows unstretched, and a bad spec
// fails with the kind's accepted form. All samples go onto contact sheets in the
// build folder, for a person to look at.

#include "QuestionArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

// One spec exactly as given to QuestionArt::render. The same text names the data row and captions
// the sample on its contact sheet.
struct Sample {
    const char* spec;
};

// Several specs per kind; each kind's first line is its everyday use.
const Sample kSamples[] = {
    {"clock 3:00"},
    {"clock 12:35"},
    {"clock 3:00 4:00 9:00 12:00"},
    {"clock 10:09:37"},
    {"clock 23:59:59 0:00:00"},
    {"digital 8:30"},
    {"digital 20:45:10"},
    {"digital 08:00 12:00 16:30 23:59"},
    {"count 苹果 5"},
    {"count 星星 20"},
    {"count 苹果 3 梨 4 花 5 小鱼 10"},
    {"compare 小猫 4 小鱼 6"},
    {"compare 苹果 10 梨 0"},
    {"plus 苹果 3 2"},
    {"plus 花 9 1"},
    {"minus 小球 5 2"},
    {"minus 气球 10 10"},
    {"sticks 13"},
    {"sticks 20"},
    {"numberline 0 10 3+4 9-5 ?7"},
    {"numberline 0 20 ?13"},
    {"numberline from=0 to=1 step=0.1 ?0.3 A=0.7"},
    {"numberline from=0 to=2 step=1/4 labels=all A=3/4 B=5/4"},
    {"numberline from=-5 to=5 ?-3 A=2"},
    {"numberline from=0 to=3 step=1/3 labels=units ?2/3 ?4/3 C=8/3"},
    {"numberline from=2.5 to=3.5 step=0.05 labels=2.5,3,3.5 A=2.85"},
    {"row 左右 小猫 小狗 小兔"},
    {"row 前后 小猪 熊猫 小猴 小兔 小鸡 小熊 小狗"},
    {"shelf 小熊 小猫+小球 小兔"},
    {"solids 长方体 正方体 圆柱 球 圆锥"},
    {"solids 圆锥"},
    {"money 1元*3 5角*2 1角*4"},
    {"money 100元 50元 20元 10元 5元"},
    {"money 10元*10 1分 2分 5分"},
    {"money 1元*10 5角*10"},
    {"ruler cm=10 from=2 to=8.5 object=铅笔"},
    {"ruler from=0 to=5 label=?厘米"},
    {"ruler cm=15 from=3.5 to=14.2 object=纸条 label=?cm"},
    {"ruler cm=3 from=0.5 to=2.5 object=钉子 marks=cm"},
    {"ruler cm=8 from=1 to=6 object=小棒"},
    {"ruler cm=6 from=0 to=4.5 object=橡皮"},
    {"scale max=5 value=2 thing=苹果"},
    {"scale max=1000 value=350 unit=克 thing=梨"},
    {"scale max=100 value=37 unit=kg"},
    {"scale max=2 value=0.5 unit=千克"},
    {"calendar 2024-2 mark=14 hide=29"},
    {"calendar 2023-9 mark=1,10"},
    {"calendar 2026-5"},
    {"abacus 2035"},
    {"abacus 305 cols=5"},
    {"abacus 3.25"},
    {"abacus 999999999"},
    {"abacus 0.005"},
    {"table title=我们最喜欢的水果 水果|苹果|梨|香蕉|桃 人数|8|5|?|6"},
    {"table 颜色|红|黄|蓝 票数|正7|正12|正3"},
    {"table title=三年级植树情况 项目\\班级|男生|女生|合计 一班|12|10|22 二班|14|9|? 三班|11|13|24"},
    {"compass"},
    {"compass hide=东南,西,北"},
    {"map 学校 北=公园 东=医院 南=邮局 西=书店"},
    {"map 学校 东北=商店 西南=少年宫 东南=电影院 西北=图书馆"},
    {"map 广场 北偏东30°=灯塔:600米 南偏西45°=码头:300米 西偏北20°=塔:450米"},
    {"angle 60"},
    {"angle 90 names=A,O,B label=∠1"},
    {"angle 125 protractor"},
    {"angle 45 protractor turn=20"},
    {"angle 30 90 135 180"},
    {"angle 180 label=?"},
    {"angle 360"},
    {"angle 240 names=A,O,B"},
    {"triangle angles=60,70 names=A,B,C"},
    {"triangle angles=90,35,?55"},
    {"triangle angles=30,?120,30"},
    {"triangle sides=3,4,5 unit=cm"},
    {"triangle sides=6,6,6 unit=dm names=A,B,C"},
    {"triangle base=6 height=4 unit=cm"},
    {"triangle base=5 height=3 apex=7 unit=m"},
    {"triangle base=8 height=?5 apex=0 unit=cm"},
    {"triangle angles=50,60 height"},
    {"rect w=6 h=4 unit=cm"},
    {"rect w=5 h=5 unit=dm names=A,B,C,D"},
    {"rect w=8 h=3 grid unit=cm"},
    {"rect w=20 h=1 unit=m"},
    {"rect w=?12 h=_3 unit=cm"},
    {"parallelogram base=6 height=4 unit=cm"},
    {"parallelogram base=8 height=3 side=5 unit=cm names=A,B,C,D"},
    {"parallelogram base=3 height=5 slant=5 unit=m"},
    {"trapezoid top=4 bottom=8 height=3 unit=cm"},
    {"trapezoid top=5 bottom=9 height=4 right unit=dm"},
    {"trapezoid top=2 bottom=10 height=?4 left=1 unit=m"},
    {"polygon pts=0,0;8,0;8,3;5,3;5,6;0,6 sides=8cm,3cm,3cm,3cm,5cm,6cm dashed=5,3;0,3"},
    {"polygon pts=0,0;6,0;6,4;3,7;0,4 sides=6m,,,,? dashed=0,4;6,4 names=A,B,C,D,E"},
    {"polygon pts=0,0;10,0;10,2;0,2"},
    {"circle r=3 unit=cm"},
    {"circle d=10 unit=dm"},
    {"circle r=5 inner=3 unit=m"},
    {"circle r=4 half unit=cm"},
    {"circle r=2 show=none"},
    {"grid size=10x6 cells=1,1-4,3 shape=6,1;9,1;9,4"},
    {"grid size=12x8 shape=1,1;4,1;4,3;1,3 move=6,2"},
    {"grid size=12x8 shape=2,2;5,2;2,6 axis=v6 mirror"},
    {"grid size=10x8 shape=5,4;8,4;8,5;5,5 turn=5,4,90 point=5,4,O"},
    {"grid size=20x12 shape=0,0;20,0;20,12 note=每个小方格的边长表示1cm"},
    {"grid size=8x5 shape=1,1;3.5,4;6,1 arrow=0,0;2,2 label=7,4,A"},
    {"grid size=6x6 axis=h3 shape=1,3;2,5;3,3 mirror"},
    {"position cols=6 rows=5 A=2,3 B=5,1 学校=0,4"},
    {"position cols=10 rows=8 图书馆=10,8 C=0,0"},
    {"cuboid l=8 w=5 h=4 unit=cm"},
    {"cuboid l=3 w=3 h=10 unit=dm"},
    {"cuboid l=12 w=?2 h=1 unit=m"},
    {"cube a=4 unit=cm"},
    {"cylinder r=2 h=5 unit=cm"},
    {"cylinder d=10 h=2 unit=dm"},
    {"cone r=3 h=6 unit=cm"},
    {"cone d=8 h=?3 unit=m"},
    {"cubes 211,100"},
    {"cubes 211,100 show=stack,front,left,top"},
    {"cubes 12,03 show=front,left,top"},
    {"cubes 55555,55555,55555,55555,55555"},
    {"cubes 1 show=stack,top"},
    {"squares 111,010"},
    {"squares 110,011 111,010 1111 11,11 010,111,010"},
    {"tangram"},
    {"tangram numbers"},
    {"fraction bar 3/4"},
    {"fraction bar 1/2 2/4 4/8 3/5 labels"},
    {"fraction bar 7/4 labels"},
    {"fraction circle 1/4 3/8 labels"},
    {"fraction circle 5/3"},
    {"fraction circle 0/6 1/1 16/16 1/16"},
    {"fraction grid 37/100 3/10 labels"},
    {"fraction grid 5/12 2/6"},
    {"barchart cats=一班,二班,三班,四班 data=28,35,?31,40 unit=人 title=各班人数"},
    {"barchart cats=春,夏,秋,冬 data=男生:12,15,9,6 data=女生:10,14,11,4 unit=人 title=最喜欢的季节"},
    {"barchart cats=足球,篮球,跳绳 data=一组:3,5,2 data=二组:4,2,6 data=三组:5,5,1"},
    {"barchart cats=苹果,梨,香蕉,桃子,葡萄 data=120,80,95,60,?150 step=20 horizontal unit=千克"},
    {"barchart cats=甲,乙,丙,丁,戊,己,庚,辛 data=1,2,3,4,5,6,7,8 xname=组别"},
    {"linechart cats=1月,2月,3月,4月,5月,6月 data=12,15,9,18,21,?25 unit=℃ title=月平均气温"},
    {"linechart cats=1,2,3,4,5,6,7,8,9,10,11,12 data=甲:5,6,8,9,7,6,5,8,9,10,12,13 "
     "data=乙:3,4,6,8,9,9,8,7,6,5,4,3"},
    {"linechart cats=周一,周二 data=0,100 xname=日期 unit=个"},
    {"piechart 文艺:25 体育:40 科技:20 其他:?15 title=兴趣小组人数"},
    {"piechart 水:70 其他:30"},
    {"piechart 一:5 二:5 三:10 四:20 五:25 六:35"},
    {"share 苹果 12 3"},
    {"share 梨 13 4"},
    {"share 星星 30 6"},
    {"share 花 8 2 undone"},
    {"share 小球 1 2"},
    {"array 3x4"},
    {"array 2x5 苹果"},
    {"array 10x12"},
    {"array 5x10 星星"},
    {"segments 苹果=30:30个 梨=30+12:多12个|?个"},
    {"segments 白兔=8:8只 黑兔=8+8+8|?只"},
    {"segments 全长=120:已修+~80:?米|200米"},
    {"segments 甲=5+5+5+5+5+5+5+5:每份|? 乙=3 丙=10:10 丁=1"},
};

// A spec that render must refuse. fault is matched as a substring, so it only needs a distinctive
// piece of the message.
struct Bad {
    const char* spec;
    const char* fault; // part of the message
};

// For each row, badSpecs expects a null image, an error containing the fault, and the accepted
// form. For example, "cubes 000" must fail with a message containing "at least one cube" and
// "form: cubes". The unknown kind "picture 3" must instead list every kind.
const Bad kBad[] = {
    {"picture 3", "unknown picture \"picture\""},
    {"clock 25:00", "clock wants H:MM"},
    {"clock 3:00:61", "clock wants H:MM"},
    {"digital 24:00", "no time"},
    {"count 苹果 21", "count wants"},
    {"numberline from=1 to=1", "from=A to=B with A < B"},
    {"numberline from=0 to=1 step=0.3", "equal steps"},
    {"numberline from=0 to=1 step=0.1 ?0.35", "hidden labels"},
    {"numberline from=0 to=1 step=0.1 a=0.5", "capital letter"},
    {"money 3元", "unknown piece"},
    {"money 1元*11", "count after *"},
    {"money 100元*10 50元*10 20元*1", "at most 20"},
    {"ruler cm=16", "cm is 3 … 15"},
    {"ruler cm=5 from=2 to=6", "past the ruler"},
    {"ruler from=3 to=2", "0 ≤ A < B"},
    {"ruler from=0 to=2.55", "steps of 0.1"},
    {"ruler object=尺子 from=0 to=2", "unknown object"},
    {"ruler length=5", "unknown key \"length\""},
    {"scale max=5 value=6", "value runs from 0 to max"},
    {"scale max=13 value=3", "round number"},
    {"calendar 2024-13", "YYYY-M"},
    {"calendar 2023-2 mark=29", "days of the month"},
    {"abacus 12.3456", "3 decimals"},
    {"abacus 305 cols=2", "cols is at least"},
    {"table a|b c", "same number of cells"},
    {"compass hide=中", "unknown direction"},
    {"map 学校 上=公园", "unknown direction"},
    {"map 学校 北偏东95°=塔", "unknown direction"},
    {"map 学校 北=公园:远", "does not start with a number"},
    {"angle 0", "no angle"},
    {"angle 200 protractor", "at most 180°"},
    {"angle 30 60 protractor", "single angle"},
    {"triangle angles=100,90", "nothing for C"},
    {"triangle angles=60,60,70", "add up to 190"},
    {"triangle sides=1,2,3", "no triangle"},
    {"triangle base=5", "height wants a positive number"},
    {"triangle base=5 height=3 sides=3,4,5", "exactly one"},
    {"rect w=6", "h wants a positive number"},
    {"rect w=6 h=x", "h wants a positive number"},
    {"rect w=6.5 h=2 grid", "whole sides"},
    {"parallelogram base=6 height=4 side=3", "shorter than the height"},
    {"trapezoid top=4 bottom=8 height=3 right left=1", "right trapezoid has none"},
    {"polygon pts=0,0;1,1", "3 … 12 corners"},
    {"polygon pts=0,0;1,0;1,1 sides=a,b,c,d", "4 labels for 3 sides"},
    {"polygon pts=0,0;1,0;1,1 dashed=0,0", "dashed=x1,y1;x2,y2"},
    {"circle r=3 d=6", "give r= or d="},
    {"circle r=3 inner=4", "smaller"},
    {"grid size=21x5", "C ≤ 20"},
    {"grid size=5x5 shape=1,1;6,1", "off the grid"},
    {"grid size=5x5 shape=1,1;2,1;2,2 move=4,0", "leaves the grid"},
    {"grid size=5x5 shape=1,1;2,1 turn=1,1,45", "DEG 90"},
    {"grid size=5x5 mirror", "mirror needs axis="},
    {"grid size=5x5 shape=1,1;1.3,2", "at least two points"},
    {"position cols=5 rows=5 A=6,1", "no point"},
    {"cuboid l=5 w=3", "h wants"},
    {"cylinder r=2 d=4 h=3", "give r= or d="},
    {"cubes 2a1", "rows of digits"},
    {"cubes 000", "at least one cube"},
    {"cubes 1 show=back", "show lists"},
    {"squares 12", "rows of 0 and 1"},
    {"tangram big", "numbers may follow"},
    {"fraction bar 5/17", "no fraction"},
    {"fraction pie 1/2", "bar, circle or grid"},
    {"fraction circle 5/2 5/2", "at most 4 circles"},
    {"barchart cats=a,b data=1", "1 values for 2 categories"},
    {"barchart cats=a,b data=1,2 data=3,4", "need names"},
    {"barchart cats=a,b data=1,2 max=1", "at least the largest"},
    {"linechart cats=a data=1", "2 … 12 categories"},
    {"piechart a:50 b:40", "90%, not 100%"},
    {"share 苹果 31 3", "1 … 30"},
    {"array 11x3", "too many"},
    {"segments 甲=0", "positive length"},
    {"segments", "1 … 4 bars"},
};

// Contact sheets go to the build folder the build defines. contactSheets clears old sheets there
// before writing new ones.
QString sheetFolder() {
    return QStringLiteral(QUORVEL_BUILD_FOLDER);
}

} // namespace

class TestQuestionArt : public QObject {
    Q_OBJECT
private slots:
    void samples_data();
    void samples();
    void everyKindHasSamples();
    void badSpecs_data();
    void badSpecs();
    void contactSheets();
};

// Each sample becomes one row, named by its spec, so a failing row shows the spec that broke.
void TestQuestionArt::samples_data() {
    QTest::addColumn<QString>("spec");
    for (const Sample& s : kSamples)
        QTest::newRow(s.spec) << QString::fromUtf8(s.spec);
}

// The 640 × 330 bound is the grey box each sample gets on a contact sheet, so every picture fits
// it unscaled. The lower bound of 40 pixels each way rejects near-empty images.
void TestQuestionArt::samples() {
    QFETCH(QString, spec);
    QString error;
    const QImage img = QuestionArt::render(spec, &error);
    QVERIFY2(!img.isNull(), qPrintable(error));
    QVERIFY2(img.width() <= 640 && img.height() <= 330,
             qPrintable(QStringLiteral("%1 × %2").arg(img.width()).arg(img.height())));
    QVERIFY(img.width() >= 40 && img.height() >= 40);
    // Something is drawn, on a white ground.
    int inked = 0;
    // Converting to RGB32 makes pixel() comparable with qRgb whatever format render returns.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    // Only every second pixel in each direction is checked: a quarter of the image. For 640 × 330
    // that is 320 × 165 = 52800 points, of which more than 20 must differ from white.
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2)
            inked += rgb.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(inked > 20);
    // The top-left corner must be pure white, i.e. the ground is painted and not left dark or
    // transparent.
    QCOMPARE(rgb.pixel(0, 0), qRgb(255, 255, 255));
}

// The kind is the text before the first space, so "fraction bar 3/4" counts for "fraction". Every
// name kindNames returns must have at least one sample. The help text must also document the
// segments form.
void TestQuestionArt::everyKindHasSamples() {
    QSet<QString> sampled;
    for (const Sample& s : kSamples)
        sampled << QString::fromUtf8(s.spec).section(QLatin1Char(' '), 0, 0);
    for (const QString& kind : QuestionArt::kindNames())
        QVERIFY2(sampled.contains(kind), qPrintable(kind));
    QVERIFY(QuestionArt::help().contains(QStringLiteral("segments NAME=PART")));
}

// Rows are named by the bad spec; fault is carried next to it for the substring check.
void TestQuestionArt::badSpecs_data() {
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("fault");
    for (const Bad& b : kBad)
        QTest::newRow(b.spec) << QString::fromUtf8(b.spec) << QString::fromUtf8(b.fault);
}

// render must return a null image and explain why in error.
void TestQuestionArt::badSpecs() {
    QFETCH(QString, spec);
    QFETCH(QString, fault);
    QString error;
    QVERIFY(QuestionArt::render(spec, &error).isNull());
    QVERIFY2(error.contains(fault), qPrintable(error));
    // The message repeats what the kind accepts (or, for an unknown kind, every kind).
    const QString kind = spec.section(QLatin1Char(' '), 0, 0);
    // A known kind must name its own form as "form: KIND". Otherwise the message lists every kind,
    // checked by the presence of the tangram form.
    if (QuestionArt::kindNames().contains(kind))
        QVERIFY2(error.contains(QStringLiteral("form: ") + kind), qPrintable(error));
    else
        QVERIFY2(error.contains(QStringLiteral("tangram [numbers]")), qPrintable(error));
}

// Pages of twelve samples, each under its spec.
void TestQuestionArt::contactSheets() {
    // Deleting old questionart-*.png first means a shorter sample list leaves no stale pages
    // behind.
    QDir folder(sheetFolder());
    for (const QString& old : folder.entryList({QStringLiteral("questionart-*.png")}))
        folder.remove(old);
    // A 660 × 370 cell holds the 20-pixel caption and the 640 × 330 drawing area. At offsets 10
    // and 8 plus 22 for the caption, the area ends at 650 and 360, inside the cell.
    const int perPage = 12, cellW = 660, cellH = 370;
    const int count = int(std::size(kSamples));
    int pages = 0;
    for (int first = 0; first < count; first += perPage) {
        // Two columns, and as many rows as half the samples on this page, rounded up. A last page
        // with 5 samples gets (5 + 1) / 2 = 3 rows, 3 × 370 = 1110 pixels tall.
        QImage sheet(2 * cellW, ((qMin(perPage, count - first) + 1) / 2) * cellH, QImage::Format_RGB32);
        sheet.fill(QColor(200, 205, 215));
        QPainter p(&sheet);
        for (int i = first; i < qMin(count, first + perPage); ++i) {
            const int slot = i - first;
            // Even slots go left and odd slots right, two per row. Slot 5 lands at x = 660 + 10 =
            // 670, y = 2 × 370 + 8 = 748.
            const QPoint at((slot % 2) * cellW + 10, (slot / 2) * cellH + 8);
            QString error;
            // Render errors are not checked here; samples reports them. This test only lays the
            // pictures out.
            const QImage img = QuestionArt::render(QString::fromUtf8(kSamples[i].spec), &error);
            p.setPen(Qt::black);
            p.setFont(QFont(QStringLiteral("WenQuanYi Zen Hei"), 11));
            p.drawText(QRect(at, QSize(cellW - 20, 20)), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(kSamples[i].spec));
            // The light box marks the full 640 × 330 area, so a smaller picture shows how much
            // room it leaves.
            p.fillRect(QRect(at + QPoint(0, 22), QSize(640, 330)), QColor(235, 238, 243));
            p.drawImage(at + QPoint(0, 22), img);
        }
        // Painting must end before save, so the sheet holds every drawn cell.
        p.end();
        ++pages;
        // Page numbers are padded to two digits (questionart-01.png, questionart-02.png…), so the
        // files sort in page order.
        QVERIFY(sheet.save(
            folder.filePath(QStringLiteral("questionart-%1.png").arg(pages, 2, 10, QLatin1Char('0')))));
    }
    qInfo("%d contact sheets in %s", pages, qPrintable(folder.absolutePath()));
}

QTEST_MAIN(TestQuestionArt)
#include "tst_questionart.moc"
