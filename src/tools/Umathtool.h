#pragma once

#include "DivMul.h"
#include "Primes.h"
#include "controls/SkinnedForm.h"

#include <QStringList>
#include <QTimer>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class StyledText;

// The mathematics tools: primes, arithmetic sequences, divisors and multiples,
// fractions and unit conversion, one page each.
class Tfrmmathtool : public SkinnedForm {
    Q_OBJECT
public:
    explicit Tfrmmathtool(App& app, QWidget* parent = nullptr);

    // Window level.
    TImage* Image3;
    TImage* imgzshs;
    TImage* imgsl;
    TImage* imgysbs;
    TImage* imgfs;
    TImage* imgdwzh;
    TImage* imgtz;
    TImage* imgqc;
    TImage* imgjs;
    TImage* imgexit;
    QStackedWidget* Notebook1;
    QList<TImage*> pagePictures;

    // Page 0, primes.
    QLabel* Label6;
    QComboBox* cmbprime;
    QLabel* lblprimefirst;
    QLineEdit* txtprime;
    QLabel* lblprimeother;
    QLineEdit* txtprimeother;
    QLabel* lblresult;
    QLabel* lblprime;
    QPlainTextEdit* txtresult;

    // Page 1, arithmetic sequences.
    QLabel* Label32;
    QComboBox* dc1;
    QComboBox* dc2;
    QComboBox* dc3;
    QLineEdit* dc11;
    QLineEdit* dc21;
    QLineEdit* dc31;
    QLabel* Label27;
    QComboBox* dcr;
    QLineEdit* dcr1;

    // Page 2, divisors and multiples.
    QLabel* Label2;
    QComboBox* cmbdivMul;
    QLabel* lbldivMul1;
    QLineEdit* txtdivMul1;
    QLabel* lbldivMul2;
    QLineEdit* txtdivMul2;
    QLabel* lbldivMulresult;
    QPlainTextEdit* txtdivMulresult;

    // Page 3, fractions.
    QLabel* Label1;
    QComboBox* cmbfraction;
    QLineEdit* txtfraction11;
    QLineEdit* txtfraction12;
    QLineEdit* txtfraction21;
    QLineEdit* txtfraction22;
    QComboBox* fractionoperate;
    QLabel* Label3;
    QLabel* lblfraction1;
    QLabel* lblfraction2;
    QLineEdit* txtfraction1r1;
    QLineEdit* txtfraction1r2;
    QLineEdit* txtfraction2r1;
    QLineEdit* txtfraction2r2;
    QLineEdit* txtfractionr1;
    QLineEdit* txtfractionr2;

    // Page 4, unit conversion.
    QLabel* Label4;
    QComboBox* cmbunit;
    QGroupBox* gbunit;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label9;
    QLabel* Label5;
    QLabel* Label7;
    QComboBox* cmb1;
    QComboBox* cmb2;
    QLineEdit* txtold;
    QLineEdit* txtnew;
    QPushButton* btnzh;

    // The page the compute and clear buttons act on, "0" … "4".
    QString pageCode = QStringLiteral("0");
    bool gStopSearch = false;
    QStringList UnitFactors; // of the current category, indexed like the unit lists

    void FormShow();
    void selectPage(int page);
    void imgjsClick();
    void imgqcClick();
    void imgtzClick();
    void imgexitClick();
    void cmbprimeChange();
    void cmbdivMulChange();
    void cmbfractionChange();
    void cmbunitChange();
    void unitChange();

    void primeOperate();
    void sequenceCalc();
    void divMulOperate();
    void fractionOperate();
    void convert();

    // A range or multiples listing is running.
    bool listing() const { return m_listing != Listing::None; }
    // Numbers looked at per slice of the prime search, multiples per slice of
    // the multiples listing: small enough to keep each slice short.
    static constexpr int PrimeSlice = 2000;
    static constexpr int MultipleSlice = 250;

    void buttonDown(TImage* button) override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Listing { None, Primes, Multiples };
    void warn(const QString& caption, const QString& text);
    void startListing(Listing kind);
    void endListing();
    void sliceTimer();
    void setButtonEnabled(TImage* button, bool enabled);
    void appendWrapped(QPlainTextEdit* memo, const QString& batch, const QString& separator);
    void showFractionMode(bool common);

    Listing m_listing = Listing::None;
    QTimer m_slices;
    Primes::RangeSearch m_primes;
    DivMul::MultiplesListing m_multiples;
    QList<TImage*> m_menu;
    QList<QLineEdit*> m_fractionInputs;
    QList<QFrame*> m_commonBars;
    QFrame* m_operateBar = nullptr;
    int m_page = 0;
    int m_lineWidth = 0; // of the last line of the memo being listed into
};
