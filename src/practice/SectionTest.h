#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class Dataset;

// The rules of a section test that need no window: the chooser's texts and
// paper choices, the section query, the clock, how an answer is stored and
// where the options of a choice question stand.
namespace SectionTest {

// Section-test mode of the chooser: the hint of its OK button.
QString modeHint();  // "同步小节测试"
QStringList terms(); // "一年级上" … "六年级下"
// The items of cmbnandu: the whole section and the two half papers.
QStringList paperChoices();

QString title(const QString& section, const QString& term);      // testtitle
QString shownTitle(const QString& section, const QString& term); // lbltitleshow
QString titleHint(const QString& term, const QString& section);  // hint of lbltitle
// The text the runner shows before the test starts.
QString description();

// The test questions of one section, in 难度 order (ties in bank order). The
// table must be one of book1 … book12; every value is bound.
bool openSection(Dataset& q, const QString& book, const QString& chapter, const QString& section);

// The record numbers (1-based, in query order) that make up a paper of a section
// of `count` questions: choice 0 is every question; choices 1 and 2 are the odd
// and the even positions, so both half papers run from easy to hard and
// together make the whole section.
QList<int> paperRecords(int choice, int count);
// The points each question of a paper carries. The whole section keeps the
// bank's points; a half paper is re-scored so that its points add up to 100
// (largest remainders; equal shares when the bank gives no points).
QList<int> paperPoints(const QList<int>& bankPoints, bool halfPaper);

// "0:" + minutes + ":" + seconds, each as its last two digits: 425 → "0:07:05".
QString clockText(qint64 seconds);

// A typed answer as stored: line breaks as the edit box keeps them (CR LF),
// normalised, and trimmed when it has fewer than two lines.
QString savedFillIn(const QString& typed);
int lineCount(const QString& memoText);

// The text of an option without its tag "(A):" … "(D):".
QString optionText(const QString& stored, int index);
// How many options a choice question shows: option C decides between two and
// more, option D between three and four.
int optionCount(const QStringList& options);
bool sideBySide(const QStringList& options); // some option holds a fraction bar "──"

struct OptionPlace {
    QRect letter; // "A:" label
    QRect radio;
    QRect label; // option text
};
struct OptionLayout {
    int count = 0;
    bool sideBySide = false;
    QList<OptionPlace> places; // `count` entries
};
// The runner's places (form coordinates) and the marking form's (inside its
// answer panel), for the option texts without tags.
OptionLayout runnerLayout(const QStringList& options);
OptionLayout reviewLayout(const QStringList& options);

// The symbol keyboard: the text each key inserts (its hint), in rows of nine;
// the blank key inserts " " and "换行" starts a new line. Places are inside the
// keyboard picture.
QStringList keyboardKeys();
QString keyCaption(const QString& key); // what is painted on the key
QRect keyRect(int index);
QSize keyboardSize();

// The question picture: its frame width and whether it is stretched.
struct PictureFit {
    int width = 0;
    bool stretch = false;
};
PictureFit pictureFit(QSize picture);

} // namespace SectionTest
