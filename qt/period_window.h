#pragma once

#include <QWidget>
#include <array>

#include "form/period_window_layout.h"
#include "words/period_deadline.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quendal {

// The 期限计算 window: the controls of the shared period layout, each edit
// or pick computed again by the core at once. It holds no rule of the
// count; the core's lines are shown as they come.
class PeriodWindow final : public QWidget {
public:
    PeriodWindow();

    // Centred on the primary screen, activated, the focus on the 起算日.
    void showCentred();

    QWidget* control(PeriodControlId id) const;
    QRadioButton* radioButton(PeriodControlId id) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createControl(const PeriodLayoutControl& row, QWidget* group);
    void connectEdits();
    PeriodUnit checkedUnit() const;
    PeriodDirection checkedDirection() const;
    void recompute();
    void copySentence();

    std::array<QWidget*, periodLayoutControlCount> controls_{};
    QDateEdit* fromBox_ = nullptr;
    QLineEdit* countBox_ = nullptr;
    QPlainTextEdit* resultBox_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    PeriodOutcome outcome_;
};

// True when the program was started with the period window's one argument
// and nothing else (Qt's own options already taken out by QApplication).
bool asksForPeriodWindow(int argc, const char* const argv[]);

// Shows the period window and runs the event loop until it is closed;
// returns the exit status.
int runPeriodWindow();

}  // namespace quendal
