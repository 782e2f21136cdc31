#pragma once

#include <QString>

// The generated paper shared by the paper window and its settings dialog: one
// paper at a time, back to the defaults each time the paper window is shown.
struct PaperState {
    static constexpr qint32 DefaultColor = 16369491; // 0x00BBGGRR, a light sky blue

    QString gPaperTitle = QStringLiteral("试卷题目");
    QString gPaperFields = QStringLiteral("7"); // decimal 0 … 15: 1 班级, 2 姓名, 4 得分, 8 时间
    quint8 gPaperNumbering = 1;
    quint8 gPaperClassField = 1;
    quint8 gPaperNameField = 1;
    quint8 gPaperScoreField = 1;
    quint8 gPaperTimeField = 0;
    qint32 gPaperColor = DefaultColor;
    qint32 gPaperCount = 0;
    QString gPaperAnswers; // "  <1>:23  <2>:45 …", built while the paper is generated

    void reset() { *this = PaperState(); }
};
