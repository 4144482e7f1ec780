#pragma once

#include <QObject>

#include "text/text.h"

class QWidget;

namespace quendal {

class DateBox;
class EntryBox;

// Shows text as the widget's tooltip and gives it as its accessible
// description, so a screen reader reads it when the widget takes the focus.
void setExplanation(QWidget* widget, const Text& text);

// Keeps the explanations of the two dates and the two day figures in step
// with what they explain: recomputed on every change of a date or a figure,
// by the user or by the program. Only the widgets' tooltips and accessible
// descriptions are written; the calculator sees nothing of it.
class ExplanationTips final : public QObject {
public:
    ExplanationTips(DateBox* startDate, DateBox* endDate, EntryBox* duration, EntryBox* interval);

private:
    void refresh();

    DateBox* startDate_;
    DateBox* endDate_;
    EntryBox* duration_;
    EntryBox* interval_;
};

}  // namespace quendal
