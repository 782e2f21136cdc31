#pragma once

#include "controls/SkinnedForm.h"

class QComboBox;
class QLabel;
class StyledText;

// The calendar window: today's lunar date, the look-up of any date 1901 … 2050,
// the lunar festivals and the notable days of the chosen month.
class Tfrmdatecn : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmdatecn(App& app, QWidget* parent = nullptr);

    TImage* img1;
    TImage* imgclose;
    QLabel* lbltaday;
    StyledText* AAText2;
    StyledText* AAText1;
    QComboBox* Dyear;
    QComboBox* Dmonth;
    QComboBox* Ddate;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* lblcnyear;
    StyledText* lblday1;

    void FormShow();
    // A year picked, or typed as one of the list's entries.
    void DyearChange();
    // Enter or leaving the box: a year that is not an entry becomes "2050".
    void DyearExit();
    void DmonthChange();
    void DdateChange();
    // Enter or leaving the box: a day that is not an entry becomes "1".
    void DdateExit();
    void imgcloseClick();
    void lookup();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void applyYear(int index);
    void selectDay(int index);
    int m_year = -1; // the year entry the day list was filled for
};
