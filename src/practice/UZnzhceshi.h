#pragma once

#include "Uceshi.h"

// The comprehensive test runner: the section runner's window in its
// comprehensive mode, over a paper drawn by the comprehensive chooser.
class TfrmZnzhceshi : public Tfrmceshi {
    Q_OBJECT
public:
    // Ready for the paper titled `unittitle`; the chooser has opened the bank.
    explicit TfrmZnzhceshi(App& app);

    // The drawn paper: the first `count` rows of adoquetest, in their order.
    void loadPaper(int count);
    QString paperTitle() const override;

protected:
    int fitPicture(QPixmap& picture) const override;
};
