#pragma once

#include "Paper.h"
#include "controls/ReportDocument.h"
#include "controls/SkinnedForm.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class ByteGridText;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class Tfrmshijuanset;

// 智能出题系统: composes an arithmetic paper from the chosen operations, range
// and count, shows it as an exam sheet with an answer box after every item,
// marks it on hand-in, saves and prints it. Closing the window frees it.
class Tfrmznchuti : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmznchuti(App& app);
    ~Tfrmznchuti() override;

    TImage* imgbg;
    TImage* imgclose;
    TImage* imgmini;
    TImage* imgbz;
    QCheckBox* cbjiafa;
    QCheckBox* cbjianfa;
    QCheckBox* cbchengfa;
    QCheckBox* cbchufa;
    QCheckBox* cbkuohao;
    TImage* imgjiafa;
    TImage* imgjianfa;
    TImage* imgchengfa;
    TImage* imgchufa;
    TImage* imgkuohao;
    QComboBox* cmbyunsuan;
    QComboBox* cmbdeshu;
    QComboBox* cmbshuliang;
    TImage* imgok;
    TImage* imgkey;
    TImage* imgsave;
    TImage* imgprint;
    TImage* imghint;
    TImage* imgset;
    QList<TImage*> imgdigits; // imgzero … imgnine
    TImage* imgclear;
    TImage* imgbreak;
    QLabel* lbltimecap;
    QLabel* lbltime;
    QLabel* lblper;
    QProgressBar* pbper;
    QList<QPushButton*> colourButtons; // btnsound, FlatButton1 … FlatButton3
    QScrollArea* sbox;
    QWidget* sheet; // the scroll box's content
    QLabel* lblName;
    QLabel* lblminxi;
    QLabel* lblFirst;
    QLabel* lblsecond;
    QList<ByteGridText*> itemLabels; // 100 of each, hidden until used
    QList<QLineEdit*> answerBoxes;
    QList<QLabel*> markLabels;
    QList<Paper::Line> RichEdit1; // the paper as lines, for saving and printing
    QTimer Timer1;                // the clock
    QPointer<Tfrmshijuanset> frmshijuanset;

    void FormShow();
    void cmbyunsuanChange();
    void imgokClick();
    void imgkeyClick();
    void imgsaveClick();
    void imgprintClick();
    void imghintClick();
    void imgsetClick();
    void colourClick(qint32 colour);
    void keypadClick(TImage* key);
    void Timer1Timer();

    // Generation is spread over the event loop, one item per step, so the
    // progress shows without the window running a loop of its own.
    bool building() const { return m_building; }
    void finishBuilding(); // runs the remaining steps at once
    bool paperShown() const;
    int right() const { return m_right; }
    int seconds() const { return m_seconds; }
    const Paper::Sheet& currentSheet() const { return m_sheet; }

    // Colour of the sheet, of the answer boxes of the current paper.
    void paintSheet(qint32 colour);
    void paintBoxes(qint32 colour, int count);
    // What the printed paper holds: title, header fields and the paper's lines.
    ReportDocument printDocument() const;

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStep();
    void placeItem(const Paper::Item& item);
    void finishPaper();
    void setBuilding(bool on);
    void focusBox(int index);
    int boxIndex(QWidget* w) const;
    bool savePaper(const QString& file, int filterIndex);

    Paper::Sheet m_sheet;
    QTimer m_build;
    int m_next = 0; // items placed so far
    bool m_building = false;
    int m_right = 0;
    int m_seconds = 0;
    QMap<TImage*, int> m_keyCodes; // keypad buttons: the key each one types
};
