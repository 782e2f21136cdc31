/*
 * Declares the pattern-finding form whose widgets and signal connections Uzgl.cpp builds. m_sheet
 * holds the current PatternRules sheet, m_scores the per-row points that marking sets, and
 * m_lastHidden the column each answer box last covered so that resetBoard can return the box
 * there.
 */
#pragma once

#include "GameForm.h"
#include "PatternRules.h"

#include <QTimer>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

// 找规律: five number sequences, one number of each missing, against a
// progress bar; marked at 20 points a row.
class Tfrmzgl : public GameForm {
    Q_OBJECT
public:
    explicit Tfrmzgl(App& app);

    // Indexed [row][column], both 0-based; resetBoard shows only the first six columns on simple
    // sheets.
    std::array<std::array<QLabel*, 8>, 5> cells{};
    std::array<QLineEdit*, 5> answers{};
    std::array<QLabel*, 5> lblkey{};
    TImage* imgnda;
    TImage* imgndb;
    TImage* imgnda1;
    TImage* imgndb1;
    QComboBox* CmbRange;
    TImage* imgnext;
    TImage* imgjd;
    TImage* imgts;
    QList<TImage*> scorePictures; // img01, img02, img1, img2, img4, img6, img8, imgdx
    TImage* imgstate;
    QLabel* lblper;
    QLabel* lbltime;
    QTimer Timer1; // progress
    GameClock* clock;

    PatternRules::Difficulty difficulty() const;
    const PatternRules::Sheet& sheet() const { return m_sheet; }
    std::array<int, 5> scores() const { return m_scores; }
    int total() const;
    TImage* scorePicture(const QString& name) const;

    void FormShow();
    void NewSheet();
    void difficultyClick(PatternRules::Difficulty d);
    void imgjdClick();
    void imgtsClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void returnClick() override;

private:
    void resetBoard();
    void showSheet();
    void mark();
    PatternRules::Sheet m_sheet;
    std::array<int, 5> m_scores{};
    // 1-based columns; starting at 1 keeps the boxes over the first column, where the constructor
    // placed them.
    std::array<int, 5> m_lastHidden{1, 1, 1, 1, 1};
};
