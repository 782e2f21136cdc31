/*
 * Turns a paper request into a titled, laid-out sheet, and supplies the window's list texts,
 * header-field line and hand-in marking. plan derives the range, limit, title, headings, section
 * split and column rule from the request. compose then generates every item through GenerateItem
 * and widens the columns to fit the longest left-hand item. It places headings, labels, answer
 * boxes and marks row by row, building the saved text lines and the answer list as it goes.
 */
#include "Paper.h"

#include "ItemGenerator.h"
#include "shell/Gbk.h"

namespace Paper {

namespace {

// This is the start of the answer blank that ends each item text; compose finds it to put the
// answer box over it. The item number's "(" is followed by a digit, so it does not match here.
const QString kBlankStart = QStringLiteral("(      ");

struct Names {
    const char* operations;
    const char* first;
    const char* second;
    const char* firstBracketed;
    const char* secondBracketed;
};

// The two-section codes: operations name and section headings.
const Names* sectionNames(int base) {
    static const Names add{"加法", "一、单步计算", "二、连加运算", "一、带括号的加法运算（题型一）",
                           "二、带括号的加法运算（题型二）"};
    static const Names sub{"减法", "一、单步计算", "二、连减运算", "一、带括号的减法运算（题型一）",
                           "二、带括号的减法运算（题型二）"};
    static const Names addSub{"加法与减法", "一、三个数的加减法混合运算", "二、四个数的加减法混合运算",
                              "一、带括号的加减法混合运算（题型一）", "二、带括号的加减法混合运算（题型二）"};
    static const Names mul{"乘法", "一、单步计算", "二、连乘运算", "一、带括号的乘法运算（题型一）",
                           "二、带括号的乘法运算（题型二）"};
    static const Names addMul{"加法与乘法", "一、加法与乘法混合运算（题型一）",
                              "二、加法与乘法混合运算（题型二）", "一、带括号的加法与乘法混合运算（题型一）",
                              "二、带括号的加法与乘法混合运算（题型二）"};
    static const Names subMul{"减法与乘法", "一、减法与乘法混合运算（题型一）",
                              "二、减法与乘法混合运算（题型二）", "一、带括号的减法与乘法混合运算（题型一）",
                              "二、带括号的减法与乘法混合运算（题型二）"};
    static const Names div{"除法", "一、单步计算", "二、连除运算", "一、带括号的除法运算（题型一）",
                           "二、带括号的除法运算（题型二）"};
    static const Names addDiv{"加法与除法", "一、加法与除法混合运算（题型一）",
                              "二、加法与除法混合运算（题型二）", "一、带括号的加法与除法混合运算（题型一）",
                              "二、带括号的加法与除法混合运算（题型二）"};
    static const Names subDiv{"减法与除法", "一、减法与除法混合运算（题型一）",
                              "二、减法与除法混合运算（题型二）", "一、带括号的减法与除法混合运算（题型一）",
                              "二、带括号的减法与除法混合运算（题型二）"};
    static const Names mulDiv{"乘除法", "一、乘法与除法混合运算（题型一）",
                              "二、乘法与除法混合运算（题型二）", "一、带括号的乘法与除法混合运算（题型一）",
                              "二、带括号的乘法与除法混合运算（题型二）"};
    // Bases 7, 11, 13, 14 and 15 have no entry and return null, so plan gives them one section and
    // a name from mixedName.
    switch (base) {
    case 1:
        return &add;
    case 2:
        return &sub;
    case 3:
        return &addSub;
    case 4:
        return &mul;
    case 5:
        return &addMul;
    case 6:
        return &subMul;
    case 8:
        return &div;
    case 9:
        return &addDiv;
    case 10:
        return &subDiv;
    case 12:
        return &mulDiv;
    default:
        return nullptr;
    }
}

// The one-section codes name every operation they mix.
QString mixedName(int base) {
    // Without division, only base 7 reaches here from plan, so the fixed three-operation name
    // applies. With division, each set bit adds its operation, e.g. base 13 gives 加法、乘法、除法混合运算.
    if (!(base & 8))
        return QStringLiteral("加法、减法、乘法混合运算");
    QString name;
    if (base & 1)
        name += QStringLiteral("加法、");
    if (base & 2)
        name += QStringLiteral("减法、");
    if (base & 4)
        name += QStringLiteral("乘法、");
    return name + QStringLiteral("除法混合运算");
}

int textWidth(const QString& text) {
    // Each GBK byte takes one ByteWidth cell, so a full-width character costs 18 pixels.
    return Gbk::GbkWidth(text) * ByteWidth;
}

} // namespace

QStringList rangeTexts() {
    return {QStringLiteral("20以内"), QStringLiteral("50以内"), QStringLiteral("100以内"),
            QStringLiteral("1000以内"), QStringLiteral("不限制")};
}

QStringList limitTexts(int rangeIndex) {
    const QStringList ranges = rangeTexts();
    // Only indices 0 … 3 have a range of their own to limit to; the unlimited index, and any index
    // out of range, offer 不限制 alone.
    if (rangeIndex < 0 || rangeIndex >= UnlimitedRange)
        return {QStringLiteral("不限制")};
    return {ranges[rangeIndex], QStringLiteral("不限制")};
}

QStringList countTexts() {
    return {QStringLiteral(" 10 道"), QStringLiteral(" 20 道"), QStringLiteral(" 30 道"),
            QStringLiteral(" 50 道"), QStringLiteral(" 80 道"), QStringLiteral("100 道")};
}

int rangeValue(int rangeIndex) {
    // Index 2 is "100以内" but yields 99. The clamp sends a stray index to 20 or 2000.
    static const int values[] = {20, 50, 99, 999, 2000};
    return values[qBound(0, rangeIndex, UnlimitedRange)];
}

int countValue(int countIndex) {
    static const int values[] = {10, 20, 30, 50, 80, 100};
    return values[qBound(0, countIndex, 5)];
}

int operationCode(bool add, bool subtract, bool multiply, bool divide, bool brackets) {
    const int code = (add ? 1 : 0) + (subtract ? 2 : 0) + (multiply ? 4 : 0) + (divide ? 8 : 0);
    // Brackets with no operation give 0, not 100. Add and multiply with brackets give 105.
    if (code == 0)
        return 0;
    return brackets ? code + 100 : code;
}

QString headerFields(int mask) {
    if (mask <= 0 || mask > 15)
        return {};
    QStringList parts;
    if (mask & 1)
        parts << QStringLiteral("班级：____");
    if (mask & 2)
        parts << QStringLiteral("姓名：____");
    if (mask & 4)
        parts << QStringLiteral("得分：____");
    if (mask & 8)
        parts << QStringLiteral("时间：____");
    return parts.join(QStringLiteral("  "));
}

QString headerFields(const QString& fields) {
    bool ok = false;
    // Empty or non-numeric text gives an empty line; surrounding spaces are ignored.
    const int mask = fields.trimmed().toInt(&ok);
    return ok ? headerFields(mask) : QString();
}

int fieldsMask(bool classField, bool nameField, bool scoreField, bool timeField) {
    return (classField ? 1 : 0) + (nameField ? 2 : 0) + (scoreField ? 4 : 0) + (timeField ? 8 : 0);
}

Plan plan(const Request& request) {
    Plan p;
    const int base = request.code % 100;
    const bool brackets = request.code > 100;
    const int rangeIndex = qBound(0, request.rangeIndex, UnlimitedRange);
    const bool unlimitedRange = rangeIndex == UnlimitedRange;

    p.range = rangeValue(rangeIndex);
    // The limit is -1 (none) when not asked for or when there is no range; otherwise results stay
    // within the range value.
    p.limit = request.limited && !unlimitedRange ? p.range : -1;

    // Index 2 with code 103 gives "100以内的加法与减法（带括号）".
    QString title =
        unlimitedRange ? QStringLiteral("不限制条件的") : rangeTexts()[rangeIndex] + QStringLiteral("的");
    if (const Names* n = sectionNames(base)) {
        title += QString::fromUtf8(n->operations);
        p.headings = true;
        p.firstHeading = QString::fromUtf8(brackets ? n->firstBracketed : n->first);
        p.secondHeading = QString::fromUtf8(brackets ? n->secondBracketed : n->second);
        // The first section gets three fifths of the items, rounded down: 50 items split 30 and
        // 20. For the counts the window offers this is always even, so in two columns the second
        // section starts in the left column.
        p.firstSize = request.count * 3 / 5;
    } else {
        title += mixedName(base);
        p.firstSize = request.count;
    }
    if (brackets)
        title += QStringLiteral("（带括号）");
    p.title = title;

    // Up to ten items sit one per row, 666 pixels wide.
    if (request.count <= 10) {
        p.columns = 1;
        p.labelWidth = SheetWidth - 10;
    } else {
        p.columns = 2;
        // Base column widths are 393 pixels for the listed codes with no range, 438 for code 115
        // with range 1000 or none, and 353 otherwise. compose may still widen them.
        static const QList<int> wideMixed{7, 107, 11, 111, 13, 113, 14, 114, 15};
        if (unlimitedRange && wideMixed.contains(request.code))
            p.labelWidth = SheetWidth / 2 + 55;
        else if ((rangeIndex == 3 || unlimitedRange) && request.code == 115)
            p.labelWidth = SheetWidth / 2 + 100;
        else
            p.labelWidth = SheetWidth / 2 + 15;
    }
    return p;
}

QString labelText(int number, const QString& itemText, bool numbering) {
    if (!numbering)
        return QStringLiteral("  ") + itemText;
    // "(9)  " and "(10) " are both five characters, so item texts start in the same column.
    return QLatin1Char('(') + QString::number(number) + QLatin1Char(')') +
           (number <= 9 ? QStringLiteral("  ") : QStringLiteral(" ")) + itemText;
}

Sheet compose(Random& random, const Request& request, int boxHeight) {
    Sheet sheet;
    sheet.plan = plan(request);
    const Plan& p = sheet.plan;
    const int count = qBound(0, request.count, MaxItems);

    // The items first: the columns must be wide enough for the widest of them.
    sheet.items.reserve(count);
    for (int i = 1; i <= count; ++i) {
        Item item;
        item.index = i;
        // With firstSize 30, item 31 falls in section 1 and is printed as (1).
        item.section = i <= p.firstSize ? 0 : 1;
        item.number = item.section == 0 ? i : i - p.firstSize;
        const GeneratedItem g = GenerateItem(random, request.code, p.range, p.limit, item.section);
        item.answer = g.answer;
        item.text = labelText(item.number, g.text, request.numbering);
        sheet.items << item;
    }

    // An item longer than the rule's column width would run into its right-hand
    // neighbour; such a paper gets wider columns.
    int width = p.labelWidth;
    // Only odd-index items stand in the left column, and their text must end before the right
    // column starts. One byte cell of slack is added.
    if (p.columns == 2)
        for (const Item& item : std::as_const(sheet.items))
            if (item.index % 2 == 1)
                width = qMax(width, textWidth(item.text) + ByteWidth);

    // Items start just under the first heading, at 144, or at 100 when there are no headings.
    const int firstTop = p.headings ? FirstHeadingTop + HeadingHeight : FirstHeadingTop;
    if (p.headings) {
        sheet.firstHeading = QRect(LabelLeft, FirstHeadingTop, HeadingWidth, HeadingHeight);
        sheet.lines << Line{p.firstHeading, true};
    }
    // Where the next row starts.
    int nextTop = firstTop;
    for (int k = 0; k < sheet.items.size(); ++k) {
        Item& item = sheet.items[k];
        const bool startsSecond = p.headings && item.index == p.firstSize + 1;
        const bool rightColumn = p.columns == 2 && item.index % 2 == 0;
        if (startsSecond) {
            sheet.secondHeading = QRect(LabelLeft, nextTop, HeadingWidth, HeadingHeight);
            // bottom() is the heading's last pixel row, so the first +1 reaches its end and the
            // second leaves a one-pixel gap.
            nextTop = sheet.secondHeading.bottom() + 1 + 1;
            sheet.lines << Line{p.secondHeading, true};
        }
        if (rightColumn) {
            const Item& left = sheet.items[k - 1];
            // The right label sits one pixel past the left one at the same top. Its text joins the
            // line last added, which is this row's left item.
            item.label = QRect(left.label.left() + width + 1, left.label.top(), width, LabelHeight);
            sheet.lines.last().text += QStringLiteral("  ") + item.text;
        } else {
            item.label = QRect(LabelLeft, nextTop, width, LabelHeight);
            // Rows are 45 pixels high with a 1-pixel gap, giving tops 144, 190, 236, and so on.
            nextTop = item.label.top() + LabelHeight + 1;
            sheet.lines << Line{p.columns == 1 ? QStringLiteral("    ") + item.text : item.text, false};
        }
        const int at = Gbk::GbkPos(kBlankStart, item.text);
        // The box starts one pixel before the blank's GBK byte offset times ByteWidth. It is
        // centred vertically in the label, then moved 5 pixels down; the mark sits 10 right and 18
        // down from its corner.
        item.box = QRect(item.label.left() + ByteWidth * at - 1,
                         item.label.top() + (LabelHeight - boxHeight) / 2 + 5, BoxWidth, boxHeight);
        item.mark = QPoint(item.box.left() + 10, item.box.top() + 18);
        // Answers are keyed by index through the whole paper, not by the printed number, e.g. "
        // <31>:45".
        sheet.answers += QStringLiteral("  <") + QString::number(item.index) + QStringLiteral(">:") +
                         QString::number(item.answer);
    }

    // The content size is the exclusive right and bottom edges of the first heading and of every
    // label text, box and mark, plus a LabelLeft margin on both sides.
    int right = sheet.firstHeading.isNull() ? 0 : sheet.firstHeading.right() + 1;
    int bottom = firstTop;
    for (const Item& item : std::as_const(sheet.items)) {
        right = qMax(right, item.label.left() + textWidth(item.text));
        right = qMax(right, item.box.right() + 1);
        right = qMax(right, item.mark.x() + MarkWidth);
        bottom = qMax(bottom, item.label.bottom() + 1);
        bottom = qMax(bottom, item.mark.y() + MarkHeight);
    }
    sheet.content = QSize(right + LabelLeft, bottom + LabelLeft);
    return sheet;
}

bool isRight(const QString& typed, qint64 answer) {
    // The comparison is textual, so "+7" is wrong for 7 and a negative answer needs its minus
    // sign.
    return typed.trimmed() == QString::number(answer);
}

QString markText(bool right) {
    return right ? QStringLiteral("√ ") : QStringLiteral("× ");
}

QString summary(int count, int right, const QString& answers) {
    // Wrong answers are count − right; the parts are separated by carriage returns.
    return QStringLiteral("本次测试中，共出题") + QString::number(count) + QStringLiteral("道,做对") +
           QString::number(right) + QStringLiteral("道,做错") + QString::number(count - right) +
           QStringLiteral("道。") + QLatin1Char('\r') + QStringLiteral("本次出题的答案如下：") +
           QLatin1Char('\r') + answers;
}

QStringList textLines(const QString& title, const QString& fields, const QList<Line>& lines) {
    QStringList out{title, fields};
    for (const Line& l : lines)
        out << l.text;
    return out;
}

} // namespace Paper
