#pragma once

#include "controls/SkinnedForm.h"

#include <QMenu>

class QButtonGroup;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class Dataset;

// The marked paper: score, sound and picture digits, the list of questions with
// the right answers, the review of one question, favourites, printing, clearing
// the stored result and the score chart.
class Tfrmceshigo : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmceshigo(App& app);
    ~Tfrmceshigo() override;

    // Columns of LVtest; the four option texts ride along in hidden columns.
    enum Column {
        ColNumber,
        ColTopic,
        ColKey,
        ColAnswer,
        ColPoints,
        ColJudge,
        ColA,
        ColB,
        ColC,
        ColD,
        ColumnCount
    };

    TImage* Image1;
    QLabel* lbltitle; // its hint: term + "——" + section
    QLabel* lbltime;
    QLabel* lbltol;
    QLabel* lbltolright;
    QLabel* lbltolwrong;
    TImage* img1;          // the hundreds "1"
    QList<TImage*> img0x;  // img00 … img09, tens
    QList<TImage*> img00x; // img000 … img009, units
    TImage* imgzhshow;
    QTableWidget* LVtest;
    QPlainTextEdit* TOPIC;
    TImage* dbimg;
    QFrame* pnlbg;
    TImage* imgbg;
    QFrame* pnlkeytxt;
    QLabel* txtkey;
    QFrame* pnlkeychoice;
    QLabel *lba, *lbb, *lbc, *lbd;
    QRadioButton *rba, *rbb, *rbc, *rbd;
    QLabel *lblitema, *lblitemb, *lblitemc, *lblitemd;
    QFrame* pnlpd;
    QRadioButton *rbright, *rbwrong;
    TImage *imgchart, *imgprint, *imgclear, *imgshow, *imgbz, *imgmini, *imgclose, *imgexit;
    QMenu poplist;
    QMenu PopupMenu1;

    void FormShow();
    void LVtestSelect(int row);
    void favOneClick();
    void hintClick();
    void favAllClick();
    void clearClick();
    void imgprintClick();
    void imgchartClick();
    void helpClick();

    int score() const { return m_score; }
    int rightCount() const { return m_right; }
    QString wrongText() const { return m_wrongList; }
    qint64 storedRow() const { return m_storedRow; } // 序号 of the result this marking stored; 0 for none

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dataset& query();
    void mark();
    void showScore(int score);
    bool setFavourite(int recno);
    void showPanel(QFrame* panel);

    bool m_marked = false;
    int m_score = 0;
    int m_right = 0;
    QString m_wrongList;
    QList<int> m_wrongRecords;
    qint64 m_storedRow = 0;
    QButtonGroup* m_choices;
    QButtonGroup* m_judge;
};
