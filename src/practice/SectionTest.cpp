/*
 * Holds the section-test rules that need no window: chooser and title texts, the query for one
 * section's questions, half papers and their rescored points, the clock, how typed answers are
 * stored, and the fixed pixel places of options and keyboard keys. openSection fixes the question
 * order. paperRecords picks record numbers in that order, and paperPoints scores the picked
 * questions. Both option layouts count options through optionCount and sideBySide.
 */
#include "SectionTest.h"

#include "AnswerRules.h"
#include "shell/CurriculumTree.h"
#include "shell/Database.h"
#include "shell/UDMMath.h"

#include <algorithm>
#include <numeric>

namespace SectionTest {

QString modeHint() {
    return QStringLiteral("同步小节测试");
}

QStringList terms() {
    return CurriculumTree::termCaptions();
}

QStringList paperChoices() {
    return {QStringLiteral("本节全部题目"), QStringLiteral("本节测试（1）"), QStringLiteral("本节测试（2）")};
}

QString title(const QString& section, const QString& term) {
    return QStringLiteral("《") + section + QStringLiteral("》－－同步小节测试（") + term +
           QStringLiteral("）");
}

QString shownTitle(const QString& section, const QString& term) {
    return QStringLiteral("《") + section + QStringLiteral("》－－（") + term + QStringLiteral("）");
}

QString titleHint(const QString& term, const QString& section) {
    return term + QStringLiteral("——") + section;
}

QString description() {
    // A line of 152 hyphens after a layout tag; it frames the instructions, and the parts are
    // separated by '\r'.
    const QString rule = QStringLiteral("<Textline><Left>") + QString(152, QLatin1Char('-'));
    return QString() + QLatin1Char('\r') + QStringLiteral("<Title1><Center>测试说明:") + QLatin1Char('\r') +
           rule + QLatin1Char('\r') +
           QStringLiteral("<text1><Left>　　请认真检查答案，在交卷前，小朋友填写的答案都可以修改。\r\n") +
           QStringLiteral("<text1><Left>　　测试完成后，请点击右侧的“交卷”按钮进行试卷评测！\r\n") + rule +
           QLatin1Char('\r') + QStringLiteral("<Text2><Right>点击“开始”按钮进入测试……");
}

bool openSection(Dataset& q, const QString& book, const QString& chapter, const QString& section) {
    // A table name cannot be a bound value, so it must be one of the bank tables; otherwise the
    // dataset is closed so no earlier rows stay open.
    if (!TDMMath::bankTables().contains(book)) {
        q.close();
        return false;
    }
    // Questions with an empty 题目 or with 归类 '0' are left out, and rowid breaks ties in 难度 so the
    // order is the same on every opening.
    return q.open(book, QStringLiteral("第几章 = ? and 第几节 = ? and 题目 <> '' and 归类 <> '0'"),
                  {chapter, section}, QStringLiteral("难度, rowid"));
}

QList<int> paperRecords(int choice, int count) {
    QList<int> out;
    // For count 5, choice 0 gives 1…5, choice 1 gives 1, 3, 5 and choice 2 gives 2, 4; any other
    // choice acts as 0.
    for (int k = 1; k <= count; ++k) {
        if (choice == 1 && k % 2 == 0)
            continue;
        if (choice == 2 && k % 2 == 1)
            continue;
        out << k;
    }
    return out;
}

QList<int> paperPoints(const QList<int>& bankPoints, bool halfPaper) {
    if (!halfPaper || bankPoints.isEmpty())
        return bankPoints;
    QList<qint64> weights;
    for (int p : bankPoints)
        weights << qMax(0, p);
    qint64 total = std::accumulate(weights.begin(), weights.end(), qint64(0));
    if (total == 0) {
        weights.fill(1);
        total = weights.size();
    }
    QList<int> out;
    QList<QPair<qint64, int>> remainders; // remainder, index
    int given = 0;
    for (int i = 0; i < weights.size(); ++i) {
        const qint64 share = weights[i] * 100;
        out << int(share / total);
        given += out.last();
        remainders.append({share % total, i});
    }
    // Largest remainders first; earlier questions win ties.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Each share is floored, so fewer points than questions are missing, and these go one each to
    // the largest remainders. Example: bank points 5, 5, 5 give 500 / 15 = 33 remainder 5 each, 99
    // in all, so the first question gets the extra point: 34, 33, 33.
    for (int i = 0; given < 100 && i < remainders.size(); ++i, ++given)
        ++out[remainders[i].second];
    return out;
}

QString clockText(qint64 seconds) {
    // Each part keeps only its last two digits and no hours are shown: 3725 seconds give
    // "0:62:05", and 6125 seconds (102 minutes) give "0:02:05".
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("0:") + two(seconds / 60) + QLatin1Char(':') + two(seconds % 60);
}

int lineCount(const QString& memoText) {
    if (memoText.isEmpty())
        return 0;
    QString t = memoText;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Example: "a\r\nb\r\n" becomes "a\nb\n", two breaks plus one, minus one for the closing
    // break, so 2.
    int lines = int(t.count(QLatin1Char('\n'))) + 1;
    if (t.endsWith(QLatin1Char('\n')))
        --lines; // a closing line break starts no line of its own
    return lines;
}

QString savedFillIn(const QString& typed) {
    QString t = typed;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Folding to LF first makes both LF and CR LF end as a single CR LF.
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString entry = AnswerRules::NormalizeAnswer(t);
    // The line count comes from the text before normalising; only one-line answers lose their
    // surrounding spaces.
    if (lineCount(t) < 2)
        entry = entry.trimmed();
    return entry;
}

QString optionText(const QString& stored, int index) {
    return AnswerRules::ReplaceSymbol(stored, QStringLiteral("(%1):").arg(QChar(u'A' + index)), QString());
}

int optionCount(const QStringList& options) {
    // value() gives an empty string past the end, so a short list counts as missing options, and a
    // D without a C still gives 2.
    const auto present = [&](int i) { return !options.value(i).trimmed().isEmpty(); };
    if (!present(2))
        return 2;
    return present(3) ? 4 : 3;
}

bool sideBySide(const QStringList& options) {
    const int n = optionCount(options);
    // Only the options that will be shown are checked.
    for (int i = 0; i < n; ++i)
        if (options.value(i).contains(QStringLiteral("──")))
            return true;
    return false;
}

namespace {
constexpr QSize letterSize(24, 24);
constexpr QSize radioSize(17, 17);
} // namespace

OptionLayout runnerLayout(const QStringList& options) {
    OptionLayout l;
    l.count = optionCount(options);
    l.sideBySide = sideBySide(options);
    if (!l.sideBySide) {
        // Every table is indexed by count − 2: row 0 for two options, row 2 for four. Stacked
        // options put letter, radio and a 636-wide label on one row each, with the label 6 pixels
        // above its radio.
        static const QList<int> radios[] = {{501, 565}, {483, 531, 580}, {461, 509, 557, 605}};
        static const QList<int> letters[] = {{497, 565}, {478, 527, 576}, {458, 507, 556, 605}};
        for (int i = 0; i < l.count; ++i) {
            const int rt = radios[l.count - 2][i];
            l.places.append({QRect(QPoint(50, letters[l.count - 2][i]), letterSize),
                             QRect(QPoint(74, rt), radioSize), QRect(92, rt - 6, 636, 29)});
        }
        return l;
    }
    static const QList<int> letterLefts[] = {{90, 340}, {80, 280, 480}, {50, 180, 310, 440}};
    static const QList<int> radioLefts[] = {{112, 362}, {102, 302, 502}, {74, 204, 334, 464}};
    static const QList<int> labelLefts[] = {{130, 380}, {120, 320, 520}, {92, 222, 352, 482}};
    static const QList<int> widths[] = {{210, 210}, {160, 160, 200}, {88, 88, 88, 88}};
    for (int i = 0; i < l.count; ++i) {
        // Side by side, all options share the row at 526; an option holding a fraction bar starts
        // its label at 484 instead of 493.
        const int top = options.value(i).contains(QStringLiteral("──")) ? 484 : 493;
        const int n = l.count - 2;
        l.places.append({QRect(QPoint(letterLefts[n][i], 526), letterSize),
                         QRect(QPoint(radioLefts[n][i], 526), radioSize),
                         QRect(labelLefts[n][i], top, widths[n][i], 85)});
    }
    return l;
}

OptionLayout reviewLayout(const QStringList& options) {
    OptionLayout l;
    l.count = optionCount(options);
    l.sideBySide = sideBySide(options);
    if (!l.sideBySide) {
        // In the marking panel, stacked rows put the letter at x 5, the radio at 21 and the label
        // at 40, each at its row's top from this table.
        static const QList<int> tops[] = {{38, 76}, {29, 58, 90}, {8, 36, 67, 96}};
        for (int i = 0; i < l.count; ++i) {
            const int t = tops[l.count - 2][i];
            l.places.append({QRect(QPoint(5, t), QSize(16, 20)), QRect(QPoint(21, t), radioSize),
                             QRect(40, t - 2, 460, 25)});
        }
        return l;
    }
    static const QList<int> letterLefts[] = {{50, 260}, {20, 170, 320}, {5, 130, 255, 380}};
    static const QList<int> radioLefts[] = {{72, 282}, {42, 192, 342}, {27, 152, 277, 402}};
    static const QList<int> labelLefts[] = {{90, 300}, {60, 210, 360}, {45, 170, 295, 420}};
    // Four options side by side get 80-pixel labels; two or three get 100.
    const int width = l.count == 4 ? 80 : 100;
    for (int i = 0; i < l.count; ++i) {
        const int n = l.count - 2;
        l.places.append({QRect(QPoint(letterLefts[n][i], 60), QSize(22, 20)),
                         QRect(QPoint(radioLefts[n][i], 60), radioSize),
                         QRect(labelLefts[n][i], 25, width, 75)});
    }
    return l;
}

QStringList keyboardKeys() {
    // 45 keys in rows of nine make five rows; the space key and "换行" are the last two.
    return {QStringLiteral("1"),   QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
            QStringLiteral("5"),   QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
            QStringLiteral("9"),   QStringLiteral("0"),  QStringLiteral("＋"), QStringLiteral("－"),
            QStringLiteral("×"),   QStringLiteral("÷"),  QStringLiteral("＝"), QStringLiteral("＜"),
            QStringLiteral("＞"),  QStringLiteral("，"), QStringLiteral("○"),  QStringLiteral("●"),
            QStringLiteral("◇"),   QStringLiteral("◆"),  QStringLiteral("□"),  QStringLiteral("■"),
            QStringLiteral("△"),   QStringLiteral("▲"),  QStringLiteral("☆"),  QStringLiteral("★"),
            QStringLiteral("%"),   QStringLiteral("‰"),  QStringLiteral("π"),  QStringLiteral("°"),
            QStringLiteral("′"),   QStringLiteral("″"),  QStringLiteral("∶"),  QStringLiteral("∠"),
            QStringLiteral("㎡"),  QStringLiteral("㎏"), QStringLiteral("㎝"), QStringLiteral("㎜"),
            QStringLiteral("㎞"),  QStringLiteral("──"), QStringLiteral("-"),  QStringLiteral(" "),
            QStringLiteral("换行")};
}

QString keyCaption(const QString& key) {
    return key == QLatin1String(" ") ? QStringLiteral("空格") : key;
}

namespace {
constexpr int keyColumns = 9, keyW = 44, keyH = 38, keyGap = 2, keyMargin = 6;
}

QRect keyRect(int index) {
    // Index 10 lands in row 1, column 1, at (52, 46).
    const int row = index / keyColumns, column = index % keyColumns;
    return QRect(keyMargin + column * (keyW + keyGap), keyMargin + row * (keyH + keyGap), keyW, keyH);
}

QSize keyboardSize() {
    const int rows = int((keyboardKeys().size() + keyColumns - 1) / keyColumns);
    // With 45 keys this is 12 + 9·44 + 8·2 = 424 wide and 12 + 5·38 + 4·2 = 210 high.
    return QSize(2 * keyMargin + keyColumns * keyW + (keyColumns - 1) * keyGap,
                 2 * keyMargin + rows * keyH + (rows - 1) * keyGap);
}

PictureFit pictureFit(QSize picture) {
    if (picture.isEmpty())
        return {};
    // An empty size gives width 0 and no stretch. A 300×400 picture gets a 302-wide frame and is
    // stretched, and any picture 700 or wider is capped at 700.
    return {picture.width() >= 700 ? 700 : picture.width() + 2, picture.height() >= 336};
}

} // namespace SectionTest
