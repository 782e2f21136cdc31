#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Dataset;

// Marking a handed-in paper and keeping its result in the user's database.
namespace Marking {

// An answer is right when it equals the bank's answer exactly (both are stored
// normalised).
inline bool isRight(const QString& answer, const QString& key) {
    return answer == key;
}

// The numbers of the wrong questions, six to a line: " 2, 5,11,".
QString wrongList(const QList<int>& wrongNumbers);
// The sound of a score band, as a program-relative path.
QString bandSound(int score);
// The digit pictures that show a score: "img1" (hundreds), "img00" … "img09"
// (tens), "img000" … "img009" (units). A score below 10 is one digit in the tens
// place; scores of 100 and more show the hundreds "1" (199 at most).
QStringList scorePictures(int score);
// A comprehensive paper scores the share of right answers in percent.
int unitScore(int right, int count);
// One question of a handed-in paper: the bank's answer, the child's answer and
// what it is worth. A question whose row could not be read counts as wrong.
struct PaperQuestion {
    QString key;
    QString answer;
    int points = 0;
    bool found = true;
};
struct MarkedPaper {
    QList<bool> right; // per question, in paper order
    int rightCount = 0;
    int wrongCount = 0;
    int score = 0;           // points of the right answers, or percent right on a comprehensive paper
    QList<int> wrongNumbers; // 1-based question numbers
    QString wrongList;       // as stored in 错题
};
MarkedPaper markPaper(const QList<PaperQuestion>& paper, bool unitTest);

// Dates go into the database as yyyy-MM-dd, whatever the desktop's language.
QString dateText(const QDate& day);

struct SectionResult {
    QString book, chapter, section;
    QString date;
    int score = 0;
    QString time;
    QString wrong;
};
enum class Store { Stored, Kept, Failed };
// Appends the result unless the section already has one (the first result of a
// section is kept until it is cleared). `rowid` receives the 序号 of the new row.
Store storeSection(Dataset& q, const SectionResult& r, qint64* rowid);
// Appends a comprehensive result; every paper adds a row.
bool storeUnit(Dataset& q, const QString& title, const QString& date, int wrongCount, int score,
               const QString& time, qint64* rowid);
// The last-test fields of the first profile record.
bool updateProfile(Dataset& q, const QString& section, const QString& date, int score);
// Deletes the row this marking stored (by its 序号) in ceshi or Unitceshi.
bool deleteStored(Dataset& q, const QString& table, qint64 rowid);

} // namespace Marking
