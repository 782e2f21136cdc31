#pragma once

#include "ScoreChart.h"
#include "controls/SkinnedForm.h"

class FlatComboBox;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;

// The score chart: the latest section or comprehensive results as a line, the
// details of one result, and deleting the results on show.
class Tfrmstudychart : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmstudychart(App& app, QWidget* parent = nullptr);
    ~Tfrmstudychart() override;

    TImage* Image1;
    TImage *imgtbcs, *imgzhcs;
    QChartView* chtstudy;
    QLabel* lblabout;
    FlatComboBox* cmbtest;
    FlatComboBox* cmbsection;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label11;
    QLabel *lblbook, *lblchapter, *lblsection, *lblscore, *lblwrong, *lbldate, *lbltime;
    TImage *imgts, *imgbz, *imgmini, *imgclose, *imgexit;

    ScoreChart::View view() const { return m_view; }
    // The points on the chart, in order.
    QList<QPointF> points() const;

    void FormShow();
    void ChooseTest();
    void cmbsectionChange();
    void switchView(ScoreChart::View view);
    void imgtsClick();
    void helpClick();

    void buttonDown(TImage* button) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void clearDetails();
    void showDetails(int entry);

    ScoreChart::View m_view = ScoreChart::View::Section;
    QLineSeries* m_line;
    QScatterSeries* m_marks;
};
