// Tip pictures: the dictionary entries that are a rule or a formula more than a
// figure. One family, driven by the table below: the term on a coloured chip and
// the rule with a worked example, some with a small figure beside it.

#include "TipScenes.h"

using namespace Tip;

namespace {

// One dictionary card. name is the picture name it is registered under, term goes on the chip, and
// each entry of lines becomes one formula row. figure, when set, draws into a 256×64 band above
// the text.
struct Card {
    const char* name;
    const char* term;
    QStringList lines;
    std::function<void(QPainter&, const QRectF&)> figure = {};
};

void drawCard(QPainter& p, const Card& c, int index) {
    // The accent comes from the card's position in the list, so reordering cards changes their
    // colours.
    const QColor col = ArtStyle::accent(index);
    const QString term = QString::fromUtf8(c.term);
    // The chip is as wide as the term at size 20 plus 40 pixels, capped at 250, and centred on x
    // 140. A radius of 17 on a height of 34 gives it fully round ends.
    const qreal chipW = qMin(250.0, formulaWidth(term, 20) + 40);
    box(p, QRectF(140 - chipW / 2, 12, chipW, 34), col, col.darker(125), 17, 1.5);
    // The term is centred at y 29, the chip's middle (12 + 34 / 2).
    label(p, {140, 29}, term, 20, Qt::white, Qt::AlignCenter, false);
    // Without a figure the text fills y 54 to 202. A figure takes 54 to 118 and pushes the text
    // down to 122 to 202.
    QRectF text(12, 54, 256, 148);
    if (c.figure) {
        const QRectF fig(12, 54, 256, 64);
        c.figure(p, fig);
        text = QRectF(12, 122, 256, 80);
    }
    // Lines with stacked fractions need more room and a larger size to stay legible.
    const qreal lh = qMin(46.0, text.height() / c.lines.size());
    // Rows are centred as a block. Three rows of 46 in the 54–202 area start at 128 − 69 = 59, so
    // their centres fall at 82, 128 and 174.
    const qreal top = text.center().y() - lh * c.lines.size() / 2;
    for (int i = 0; i < c.lines.size(); ++i) {
        const bool fraction = c.lines[i].contains(u'{');
        // This parses as fraction ? A : ((more than three rows or a figure) ? 16 : 18). A fraction
        // row starts at 21, or 18 beside a figure, and a plain row starts at 18 unless the card is
        // crowded.
        qreal px = fraction ? (c.figure ? 18 : 21) : c.lines.size() > 3 || c.figure ? 16 : 18;
        // Shrinks one point at a time until the row fits 4 pixels inside the text width. It stops
        // at 10 even if the row still overflows.
        while (formulaWidth(c.lines[i], px) > text.width() - 4 && px > 10)
            px -= 1;
        // The first row is in ink and the later rows in a darker shade of the accent.
        formula(p, {140, top + lh * (i + 0.5)}, c.lines[i], px, i == 0 ? kInk : col.darker(150),
                Qt::AlignCenter, false);
    }
}

// Draws n dots in a centred row and outlines the first pairs pairs of neighbours as grouped.
void dotsRow(QPainter& p, const QRectF& r, int n, int pairs, const QColor& col) {
    // Spacing is 26 pixels unless n + 1 steps would overrun the rect, in which case the width is
    // shared out evenly.
    const qreal step = qMin(26.0, r.width() / (n + 1));
    const qreal x0 = r.center().x() - step * (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const QPointF c(x0 + i * step, r.center().y());
        circle(p, c, 8, soft(col, 0.3), col.darker(120), 1.2);
        // Each odd index closes a pair with the dot before it, and its box runs from 11 pixels
        // left of the previous dot to 11 right of this one. With n 7 and pairs 3, indices 1, 3 and
        // 5 get boxes and the seventh dot is left over. With n 8 and pairs 4, every dot is paired.
        if (i % 2 == 1 && i / 2 < pairs)
            box(p, QRectF(c.x() - step - 11, c.y() - 12, step + 22, 24), QColor(), kInk, 12, 1.2);
    }
}

const QList<Card>& cards() {
    // A function-local static is built on first call, so the registration object below can use it
    // during static start-up. The list is never changed afterwards, which keeps pointers into it
    // valid.
    static const QList<Card> list{
        {"gs_ziranshu",
         "自然数",
         {"0，1，2，3，4，……", "0是最小的自然数", "没有最大的自然数"},
         [](QPainter& p, const QRectF& r) {
             // Ticks from 0 to 8 in steps of 1, with a red dot on each whole number.
             const NumberLine l = numberLine(p, r.left() + 14, r.right() - 20, r.center().y() + 6, 0, 8, 1);
             for (int i = 0; i <= 8; ++i)
                 dot(p, {l.x(i), l.y}, 3.5, kRed);
         }},
        {"gs_zhengshu",
         "整数",
         {"…，－2，－1，0，1，2，…", "正整数、0和负整数"},
         [](QPainter& p, const QRectF& r) {
             const NumberLine l = numberLine(p, r.left() + 14, r.right() - 20, r.center().y() + 6, -4, 4, 1);
             // Negatives are blue, positives red, and zero is in ink.
             for (int i = -4; i <= 4; ++i)
                 dot(p, {l.x(i), l.y}, 3.5, i < 0 ? kBlue : i > 0 ? kRed : kInk);
         }},
        {"gs_jinsishu", "近似数", {"四舍五入法", "37856≈38000", "3.1415≈3.14"}},
        {"gs_gusuan", "估算", {"198＋403≈200＋400＝600", "49×21≈50×20＝1000", "396÷4≈400÷4＝100"}},
        {"gs_jishu",
         "奇数",
         {"不能被2整除：1，3，5，7，9…", "奇数＋奇数＝偶数"},
         [](QPainter& p, const QRectF& r) { dotsRow(p, r, 7, 3, kOrange); }},
        {"gs_oushu",
         "偶数",
         {"能被2整除：0，2，4，6，8…", "偶数＋偶数＝偶数"},
         [](QPainter& p, const QRectF& r) { dotsRow(p, r, 8, 4, kTeal); }},
        {"gs_yinshu",
         "因数",
         {"12的因数：1，2，3，4，6，12", "1×12  2×6  3×4"},
         [](QPainter& p, const QRectF& r) {
             // Each point is the columns × rows of a 12-cell rectangle: 12×1, 6×2 and 4×3.
             const QList<QPoint> dims{{12, 1}, {6, 2}, {4, 3}};
             qreal x = r.left() + 10;
             for (const QPoint& d : dims) {
                 const qreal u = 9;
                 grid(p, QRectF(x, r.center().y() - d.y() * u / 2, d.x() * u, d.y() * u), d.x(), d.y(),
                      kOrange.darker(110), 1);
                 // At 9 pixels a cell the widths are 108, 54 and 36. With 14-pixel gaps starting
                 // from left + 10, the last one ends 236 pixels in, inside the 256-wide band.
                 x += d.x() * u + 14;
             }
         }},
        {"gs_beishu", "倍数", {"3的倍数：3，6，9，12，15，……", "最小的倍数是它本身", "没有最大的倍数"}},
        {"gs_beishutezheng",
         "2、5、3的倍数特征",
         {"2的倍数：个位是0，2，4，6，8", "5的倍数：个位是0或5", "3的倍数：各位数字和是3的倍数",
          "171：1＋7＋1＝9"}},
        {"gs_heshu", "合数", {"除了1和本身还有别的因数", "4，6，8，9，10，12……", "最小的合数是4"}},
        {"gs_zuidagongyinshu", "最大公因数", {"12和18的公因数：1，2，3，6", "最大公因数是6", "2×3＝6"}},
        {"gs_gongbeishu",
         "公倍数",
         {"4的倍数：4，8，12，16，20，24…", "6的倍数：6，12，18，24…", "公倍数：12，24，36，……"}},
        {"gs_huzhishu", "互质数", {"公因数只有1的两个数", "8和9  5和12  1和7"}},
        {"gs_fushu",
         "正数和负数",
         {"零上5℃记作＋5℃", "零下5℃记作－5℃", "0既不是正数也不是负数"},
         [](QPainter& p, const QRectF& r) {
             const NumberLine l = numberLine(p, r.left() + 14, r.right() - 20, r.center().y() + 6, -5, 5, 1);
             line(p, {l.x(-5), l.y}, {l.x(0), l.y}, kBlue, 3);
             line(p, {l.x(0), l.y}, {l.x(5), l.y}, kRed, 3);
         }},
        {"gs_jiafa", "加法", {"加数＋加数＝和", "35＋27＝62", "和－一个加数＝另一个加数"}},
        {"gs_jianfa", "减法", {"被减数－减数＝差", "62－27＝35", "验算：27＋35＝62"}},
        {"gs_chengfa",
         "乘法",
         {"因数×因数＝积", "4＋4＋4＝3×4＝12"},
         [](QPainter& p, const QRectF& r) {
             // Three groups of four circles, each group laid out 2 by 2, with the groups 70 pixels
             // apart.
             for (int g = 0; g < 3; ++g)
                 for (int k = 0; k < 4; ++k)
                     circle(p, {r.left() + 40 + g * 70 + (k % 2) * 18, r.top() + 16 + (k / 2) * 18}, 7,
                            soft(kGreen, 0.3), kGreen.darker(120), 1.2);
         }},
        {"gs_chufa", "除法", {"被除数÷除数＝商", "29÷4＝7……1", "余数一定比除数小"}},
        {"gs_sizeyunsuan", "四则运算", {"先乘除，后加减", "有括号先算括号里的", "48－36÷4×2＝30"}},
        {"gs_jiafajiaohuan", "加法交换律", {"a＋b＝b＋a", "25＋37＝37＋25＝62"}},
        {"gs_jiafajiehe", "加法结合律", {"（a＋b）＋c＝a＋（b＋c）", "37＋25＋75", "＝37＋（25＋75）＝137"}},
        {"gs_chengfajiaohuan", "乘法交换律", {"a×b＝b×a", "8×7＝7×8＝56"}},
        {"gs_chengfajiehe", "乘法结合律", {"（a×b）×c＝a×（b×c）", "13×125×8", "＝13×（125×8）＝13000"}},
        {"gs_jianfaxingzhi", "减法的性质", {"a－b－c＝a－（b＋c）", "274－56－44", "＝274－（56＋44）＝174"}},
        {"gs_chufaxingzhi", "除法的性质", {"a÷b÷c＝a÷（b×c）", "3600÷25÷4", "＝3600÷（25×4）＝36"}},
        {"gs_shangbubian",
         "商不变的规律",
         {"被除数和除数同时乘或除以", "相同的数（0除外），商不变", "240÷40＝24÷4＝6"}},
        {"gs_jibianhua", "积的变化规律", {"15×4＝60", "15×40＝600", "一个因数乘10，积也乘10"}},
        {"gs_jiafenshu",
         "假分数",
         {"分子大于或等于分母", "{5/5}＝1    {7/4}＝1{3/4}"},
         [](QPainter& p, const QRectF& r) {
             // Two circles in quarters, one with all four parts filled and one with three, so
             // together they show seven quarters.
             fractionCircle(p, {r.center().x() - 34, r.center().y()}, 28, 4, 4);
             fractionCircle(p, {r.center().x() + 34, r.center().y()}, 28, 4, 3);
         }},
        {"gs_yuefen", "约分", {"分子分母同时除以公因数", "{12/18}＝{2/3}", "（用最大公因数6去除）"}},
        {"gs_zuijianfenshu",
         "最简分数",
         {"分子分母只有公因数1", "{2/3}  {5/8}  {7/10}", "{4/6}不是最简分数"}},
        {"gs_tongfen",
         "通分",
         {"化成同分母的分数", "{1/4}＝{3/12}    {1/6}＝{2/12}"},
         [](QPainter& p, const QRectF& r) {
             // Both bars are in twelfths, with 3 and 2 parts filled to match 3/12 and 2/12.
             fractionBar(p, QRectF(r.left() + 20, r.top() + 6, 216, 24), 12, 3, soft(kOrange, 0.2));
             fractionBar(p, QRectF(r.left() + 20, r.top() + 36, 216, 24), 12, 2, soft(kBlue, 0.3));
         }},
        {"gs_fenshudaxiao",
         "分数的大小比较",
         {"{5/9}＞{4/9}    {1/3}＞{1/5}", "{3/4}＝{9/12}    {5/6}＝{10/12}", "所以{3/4}＜{5/6}"}},
        {"gs_fenshuchufa",
         "分数与除法",
         {"a÷b＝{a/b}（b≠0）", "3÷4＝{3/4}"},
         [](QPainter& p, const QRectF& r) {
             // Three empty circles in quarters, each then given one shaded sector, so three wholes
             // yield three quarters.
             for (int k = 0; k < 3; ++k)
                 fractionCircle(p, {r.center().x() - 70 + k * 70, r.center().y()}, 26, 4, 0);
             for (int k = 0; k < 3; ++k)
                 sector(p, {r.center().x() - 70 + k * 70, r.center().y()}, 26, 0, 90, kOrange, kInk, 1.5);
         }},
        {"gs_fenshujiajian", "分数加减法", {"{2/7}＋{3/7}＝{5/7}", "{1/4}＋{1/6}＝{3/12}＋{2/12}＝{5/12}"}},
        {"gs_fenshuchengfa", "分数乘法", {"{2/3}×{3/4}＝{6/12}＝{1/2}", "3×{2/7}＝{6/7}", "20×{3/4}＝15"}},
        {"gs_daoshu", "倒数", {"乘积是1的两个数互为倒数", "{3/5}×{5/3}＝1", "4的倒数是{1/4}，0没有倒数"}},
        {"gs_fenshuchufa2",
         "分数除法",
         {"除以一个数，等于乘它的倒数", "{3/4}÷{3/8}＝{3/4}×{8/3}＝2", "6÷{2/3}＝6×{3/2}＝9"}},
        {"gs_fenshuxiaoshu",
         "分数和小数互化",
         {"0.75＝{75/100}＝{3/4}", "{3/8}＝3÷8＝0.375", "{1/3}＝0.333……"}},
        {"gs_xiaoshuxingzhi", "小数的性质", {"末尾添上或去掉0，大小不变", "0.5＝0.50＝0.500", "3.800＝3.8"}},
        {"gs_xiaoshudianyidong", "小数点位置移动", {"0.36×10＝3.6", "0.36×100＝36", "45÷100＝0.45"}},
        {"gs_xiaoshuchengfa", "小数乘法", {"先按整数乘，再数小数位数", "2.4×0.15＝0.36", "0.2×0.3＝0.06"}},
        {"gs_xiaoshuchufa", "小数除法", {"8.4÷4＝2.1", "1.68÷0.4＝16.8÷4＝4.2", "3÷0.25＝300÷25＝12"}},
        {"gs_baifenshuhuhua",
         "百分数的互化",
         {"0.35＝35%    1.2＝120%", "{3/4}＝0.75＝75%", "40%＝{40/100}＝{2/5}"}},
        {"gs_zhekou", "折扣", {"八折＝80%    八五折＝85%", "现价＝原价×折扣", "300×85%＝255（元）"}},
        {"gs_chengshu", "成数", {"三成＝30%    七成五＝75%", "500×（1＋20%）＝600（吨）"}},
        {"gs_shuilv", "税率", {"应纳税额＝收入×税率", "200000×3%＝6000（元）"}},
        {"gs_lilv", "利率", {"利息＝本金×利率×存期", "5000×2.25%×2＝225（元）", "本息和＝5225元"}},
        {"gs_zengjiabaifen",
         "增加百分之几",
         {"（100－80）÷80＝25%", "（100－80）÷100＝20%", "单位“1”不同，结果不同"}},
        {"gs_bi", "比", {"6∶4＝6÷4＝1.5", "前项∶后项＝比值", "比的后项不能是0"}},
        {"gs_bixingzhi", "比的基本性质", {"前项后项同乘或除以同一个数", "（0除外），比值不变", "12∶18＝2∶3"}},
        {"gs_anbifenpei",
         "按比分配",
         {"60本书按2∶3分", "60×{2/5}＝24（本）", "60×{3/5}＝36（本）"},
         [](QPainter& p, const QRectF& r) {
             // Five equal boxes, the first two orange and the other three blue, for a 2∶3 split
             // into fifths.
             for (int i = 0; i < 5; ++i)
                 box(p, QRectF(r.left() + 28 + i * 40, r.top() + 16, 40, 30),
                     i < 2 ? soft(kOrange, 0.3) : soft(kBlue, 0.35), kInk, 0, 1.2);
         }},
        {"gs_bili", "比例", {"2∶3＝8∶12", "外项：2和12    内项：3和8", "2×12＝3×8＝24"}},
        {"gs_jiebili", "解比例", {"x∶4＝3∶6", "6x＝4×3", "x＝2"}},
        {"gs_fanbili", "反比例", {"x×y＝k（一定）", "单价×数量＝120元", "10×12＝20×6＝30×4"}},
        {"gs_zimu", "用字母表示数", {"S＝ab    a×b＝b×a", "3×a写作3a    a×a写作a^2", "a＝5时，3a＋2＝17"}},
        {"gs_dengshixingzhi",
         "等式的性质",
         {"两边同时加减同一个数", "两边同时乘或除以同一个数（0除外）", "x＋5＝12    x＝7"}},
        {"gs_jiefangcheng", "解方程", {"3x－4＝11", "3x＝15", "x＝5"}},
        {"gs_dengcha",
         "等差数列求和",
         {"和＝（首项＋末项）×项数÷2", "1＋2＋……＋100", "＝（1＋100）×100÷2＝5050"}},
        {"gs_duobianxing",
         "多边形的内角和",
         {"（n－2）×180°", "五边形：540°", "六边形：720°"},
         [](QPainter& p, const QRectF& r) {
             // A regular pentagon. Triangles fanned from vertex 0 to each pair of later vertices
             // give three triangles, and 3 × 180° = 540°.
             const QPolygonF poly = regular(r.center() + QPointF(0, 2), 32, 5, 36);
             for (int t = 0; t < 3; ++t)
                 shape(p, QPolygonF{poly[0], poly[t + 1], poly[t + 2]}, soft(rainbow(t * 2 + 1), 0.55), kInk,
                       1.2);
         }},
        {"gs_yuanzhoulv", "圆周率", {"π＝C÷d", "π＝3.1415926……", "计算时取3.14"}},
        {"gs_zhouchang", "周长", {"长方形 C＝（a＋b）×2", "正方形 C＝4a", "圆 C＝πd＝2πr"}},
        {"gs_mianji",
         "面积",
         {"长方形 S＝ab    正方形 S＝a^2", "平行四边形 S＝ah", "三角形 S＝ah÷2    圆 S＝πr^2"}},
        {"gs_zhouduichen",
         "轴对称图形",
         {"对折后两侧完全重合", "长方形2条  正方形4条  圆无数条"},
         [](QPainter& p, const QRectF& r) {
             const QPointF c = r.center();
             shape(p, QPolygonF{c + QPointF(-40, 28), c + QPointF(0, -28), c + QPointF(40, 28)},
                   soft(kOrange, 0.5), kInk, 1.5);
             // The dashed line runs vertically through the centre, under the apex, which is the
             // triangle's axis.
             dashed(p, c + QPointF(0, -34), c + QPointF(0, 34), kRed, 1.6);
         }},
        {"gs_pingyixuanzhuan",
         "平移与旋转",
         {"平移：方向不变，位置改变", "旋转：绕一个点转动", "电梯上下是平移，指针转动是旋转"}},
        {"gs_biaomianji",
         "立体图形的表面积",
         {"长方体 S＝（ab＋ah＋bh）×2", "正方体 S＝6a^2", "3×3×6＝54（平方厘米）"}},
        {"gs_tiji", "体积和容积", {"V＝Sh", "1立方分米＝1升", "1立方厘米＝1毫升"}},
        {"gs_zongjia", "单价、数量和总价", {"单价×数量＝总价", "3×8＝24（元）", "24÷6＝4（元）"}},
        {"gs_gongcheng",
         "工作效率和工作总量",
         {"工作效率×工作时间＝工作总量", "1÷（{1/10}＋{1/15}）", "＝1÷{1/6}＝6（天）"}},
        {"gs_zhongweishu", "中位数", {"3，5，7，9，100", "中位数是7", "2，4，6，8：（4＋6）÷2＝5"}},
        {"gs_zhongshu", "众数", {"33，34，34，35，34，36，33，34", "34出现4次", "众数是34"}},
        {"gs_tongjibiao", "统计表", {"苹果12  香蕉8  橘子10  西瓜15", "合计45人", "一个“正”字表示5"}},
        {"gs_zhishuwenti",
         "植树问题",
         {"两端都种：棵数＝间隔数＋1", "只种一端：棵数＝间隔数", "两端都不种：棵数＝间隔数－1"}},
        {"gs_zhiliang", "质量单位", {"1吨＝1000千克", "1千克＝1000克", "1千克＝2斤  1斤＝500克"}},
        {"gs_shijian", "时间单位", {"1时＝60分  1分＝60秒", "1日＝24时  1年＝12个月", "1世纪＝100年"}},
        {"gs_runnian",
         "平年和闰年",
         {"平年365天  2月28天", "闰年366天  2月29天", "四年一闰，百年不闰，四百年再闰"}},
    };
    return list;
}

// Registers every card under its picture name.
const struct CardRegistration {
    // Runs at static start-up. Each drawing captures a pointer into the static list together with
    // the card's index, which drawCard turns into the accent colour.
    CardRegistration() {
        for (int i = 0; i < cards().size(); ++i) {
            const Card* c = &cards()[i];
            Registration(
                c->name, [c, i](QPainter& p) { drawCard(p, *c, i); }, __FILE__);
        }
    }
} cardRegistration;

} // namespace
