#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The program-wide variables of a section or comprehensive test: what was chosen,
// the answers while the test runs, and the paper handed in for marking. They
// outlive the windows that fill them.
struct TestState {
    // The chosen section.
    QString testbook;    // "book1" … "book12"
    QString testchapter; // 1-based chapter number, as text
    QString testsection; // 1-based section number, as text
    QString testtitle;   // "《" + section + "》－－同步小节测试（" + term + "）"
    QString testnandu = QStringLiteral("0"); // paper choice: "0" all, "1" and "2" the two half papers
    qint32 topiccount = 0;                   // questions of the test

    // The running test. The lists grow with the test, so a section of any size
    // fits: entry k belongs to question k, entry 0 is unused.
    QStringList myanswers;
    QList<int> topicrecno; // record number in adoquetest of question k
    qint32 topicindex = 0; // question shown, 1 … topiccount; 0 before the start

    // The comprehensive paper, the same again for a drawn paper.
    QString unittitle;    // "一年级上期末测试": begins with the term, so the score chart finds it
    qint32 unitcount = 0; // questions drawn, at most 50
    QStringList unitanswers;
    QList<int> unitrecno;
    qint32 unitindex = 0;

    // The paper handed in: entry k − 1 belongs to question k.
    QStringList paperanswers;
    QList<int> paperrecno;
    qint32 papercount = 0;
    bool isunittest = false;
    QString unittesttitle;
    qint32 reviewrecno = 0;
};
