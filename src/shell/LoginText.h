#pragma once

#include <QString>

// The texts of the login window, built from the user's profile record.
namespace LoginText {

struct Profile {
    QString myname;
    QString sex;
    qint64 age = 0; // index: 0 … 13 stand for 3 … 16 years, 14 for older
    QString grade;
    QString LastStudyDate;
    QString LastStudyTime;
    QString LastTestDate;
    QString LastTestSection;
    QString LastTestScore;
};

// The rich text of the profile panel; empty when the record has no name (the
// panel then keeps what it showed).
QString info(const Profile& p);
// Shown when the user's database cannot be read.
QString missingUser();

// "DATA\new.txt": first line "1", "2" or "3" (blanks ignored) → 人教版, 苏教版, 北师大版;
// anything else → 人教版. Returns the index 0 … 2.
int editionIndex(const QString& fileContent);
QString editionName(int index);
QString title(const QString& edition); // "<Title1><Center>《Quorvel》－－" + edition

// Length of a session as stored in LastStudyTime: "62分5秒".
QString studyTime(qint64 seconds);

} // namespace LoginText
