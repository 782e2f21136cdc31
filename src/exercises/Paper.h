#pragma once

#include "platform/Random.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// A generated arithmetic paper: its title and section headings, the items with
// their numbers and answers, where each item, answer box and mark sits on the
// sheet, the lines that are saved and printed, and the marking of a hand-in.
namespace Paper {

// The sheet and its controls, in pixels.
inline constexpr int SheetWidth = 676;
inline constexpr int SheetHeight = 596;
inline constexpr int LabelLeft = 10;
inline constexpr int LabelHeight = 45;
inline constexpr int HeadingWidth = 635;
inline constexpr int HeadingHeight = 44;
inline constexpr int FirstHeadingTop = 100;
inline constexpr int ByteWidth = 9; // an item label draws every GBK byte in a 9-pixel cell
inline constexpr int BoxWidth = 52;
inline constexpr int MarkWidth = 50;
inline constexpr int MarkHeight = 25;
inline constexpr int MaxItems = 100;

// The choices of the window's lists, in list order.
QStringList rangeTexts();               // "20以内" … "不限制"
QStringList limitTexts(int rangeIndex); // the range's own text and "不限制"; only "不限制" for no range
QStringList countTexts();               // " 10 道" … "100 道"
int rangeValue(int rangeIndex);         // 20, 50, 99, 999, 2000
int countValue(int countIndex);         // 10, 20, 30, 50, 80, 100
inline constexpr int UnlimitedRange = 4;
inline constexpr int DefaultRange = 2; // "100以内"
inline constexpr int DefaultCount = 3; // " 50 道"

// 1 addition + 2 subtraction + 4 multiplication + 8 division, +100 with
// brackets; 0 when no operation is chosen (brackets alone are no paper).
int operationCode(bool add, bool subtract, bool multiply, bool divide, bool brackets);

// The header-field line of a mask (1 班级, 2 姓名, 4 得分, 8 时间, summed); empty
// for 0 and for anything outside 0 … 15.
QString headerFields(int mask);
QString headerFields(const QString& fields); // the decimal text kept in gPaperFields
int fieldsMask(bool classField, bool nameField, bool scoreField, bool timeField);

struct Request {
    int code = 1; // operation code, 1 … 15 or 101 … 115
    int rangeIndex = DefaultRange;
    bool limited = true; // results stay within the range (never for "不限制")
    int count = 50;
    bool numbering = true;
};

struct Plan {
    QString title;
    QString firstHeading; // empty for the one-section codes
    QString secondHeading;
    bool headings = false;
    int firstSize = 0; // items of the first section
    int columns = 1;
    int labelWidth = 0; // item label width by the window's rule
    int range = 99;
    int limit = 99; // negative: no limit
};
Plan plan(const Request& request);

// "(n)" and two spaces (one from n = 10 on) before the item text; two spaces
// without numbering.
QString labelText(int number, const QString& itemText, bool numbering);

struct Item {
    int index = 0;   // 1-based through the whole paper (the answer list counts so)
    int section = 0; // 0 or 1
    int number = 0;  // as printed: restarts in the second section
    QString text;    // the label text
    qint64 answer = 0;
    QRect label;
    QRect box;
    QPoint mark;
};

struct Line {
    QString text;
    bool heading = false;
};

struct Sheet {
    Plan plan;
    QList<Item> items;
    QRect firstHeading; // null when the headings are not shown
    QRect secondHeading;
    QList<Line> lines; // the paper as text, without title and header fields
    QString answers;   // "  <1>:23  <2>:45 …"
    QSize content;     // what the items, boxes and marks cover, plus a margin
};

// Generates and lays out a whole paper. `boxHeight` is the answer box's height.
Sheet compose(Random& random, const Request& request, int boxHeight);

// Hand-in: the typed text without surrounding spaces must read exactly as the
// answer in decimal ("07" is not 7).
bool isRight(const QString& typed, qint64 answer);
QString markText(bool right); // "√ " or "× "
QString summary(int count, int right, const QString& answers);

// The paper as it is saved and printed: title, header-field line, then the lines.
QStringList textLines(const QString& title, const QString& fields, const QList<Line>& lines);

} // namespace Paper
