/*
 * Builds the calculator window's controls from the layout table, keeps a typed pointer to each,
 * and later wires their events to the calculator's handlers. The constructor order matters:
 * controls first, then the keyboard router, the explanation tips and the held date change flush,
 * and last the WidgetForm, through which the handlers reach the controls. The retry timer and
 * every date box share one date change gate, and the timer's timeout delivers the gate's pending
 * change. unbindEvents clears every callback and connection that bindEvents made, so nothing
 * reaches the form while the window is being torn down.
 */
#include "main_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "accessible_factory.h"
#include "colours.h"
#include "form/duration_entry.h"
#include "explanation_tips.h"
#include "words/explanations.h"
#include "form/program.h"
#include "form/recalculation.h"
#include "rule_button.h"
#include "form/rule_selection.h"
#include "widget_form.h"

namespace quendal {

namespace {

// The client area left by the designed 471 x 276 outer frame: a 3-pixel
// border and a 23-pixel caption.
constexpr int frameBorder = 3;
constexpr int captionHeight = 23;

// Rules count from 1, so the first rule maps to slot 0 of the three-element arrays; a rule outside
// 1 to 3 has no slot.
std::size_t indexOf(CalcRule rule)
{
    return static_cast<std::size_t>(rule) - 1;
}

}  // namespace

// retryTimer_ is declared, and so built, before gate_, which takes it by reference; the lambda
// only runs on a timeout, when gate_ already exists.
MainWindow::MainWindow(const TickClock& clock)
    : retryTimer_([this] { gate_.deliverPending(); }), gate_(clock, retryTimer_)
{
    installAccessibleFactory();
    setUpWindow();
    createControls();
    createKeyboardRouter();
    explanationTips_ =
        std::make_unique<ExplanationTips>(startDateBox_, endDateBox_, durationBox_, intervalBox_);
    createHeldDateChangeFlush();  // after the router, so that it sees keys first
    // form() and bindEvents dereference form_, so neither may be called before the constructor has
    // finished.
    form_ = std::make_unique<WidgetForm>(*this);
}

MainWindow::~MainWindow()
{
    // Destroying the widgets can still move the focus out of the duration
    // box; its clean-up must no longer reach a form that is gone.
    unbindEvents();
}

void MainWindow::unbindEvents()
{
    // Every callback and connection that bindEvents set is undone here, one by one.
    for (Label* label : ruleLabels_) {
        label->onLeftButtonDown = nullptr;
    }
    for (QRadioButton* button : ruleButtons_) {
        disconnect(button, &QRadioButton::clicked, this, nullptr);
    }
    durationBox_->onTextChanged = nullptr;
    durationBox_->onKeyDown = nullptr;
    startDateBox_->onDateChanged = nullptr;
    endDateBox_->onDateChanged = nullptr;
    disconnect(bannerTimer_, &QTimer::timeout, this, nullptr);
}

CalculatorForm& MainWindow::form()
{
    return *form_;
}

void MainWindow::setUpWindow()
{
    setWindowTitle(
        QString::fromUtf8(quendal::windowTitle.data(), static_cast<qsizetype>(quendal::windowTitle.size())));
    // Set once here and inherited by the date boxes.
    setLocale(windowLocale());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // For the designed 471 x 276 outer frame this gives a 465 x 247 client area: 471 - 6 wide and
    // 276 - 6 - 23 high.
    setFixedSize(outerWidth - 2 * frameBorder, outerHeight - 2 * frameBorder - captionHeight);
    setAutoFillBackground(true);
}

void MainWindow::createControls()
{
    // From the last control of the layout to the first, the window's before
    // the group's: a later child lies above an earlier one, so an earlier
    // control lies above a later one of its parent (the rule labels above
    // their buttons).
    const auto& layout = windowLayout();
    for (const ControlParent pass : {ControlParent::window, ControlParent::ruleGroup}) {
        // ruleGroup_ is set when the group box row is created, so the group box row must belong to
        // the window pass, which runs first.
        QWidget* parent = pass == ControlParent::window ? static_cast<QWidget*>(this) : ruleGroup_;
        for (auto row = layout.rbegin(); row != layout.rend(); ++row) {
            if (row->parent == pass) {
                createControl(*row, parent);
            }
        }
    }
    ruleButton(CalcRule::fromBothDates)->setChecked(true);  // as laid out: rule 1
}

void MainWindow::createControl(const LayoutControl& row, QWidget* parent)
{
    const QColor colour = toQColor(row.textColour, palette());
    QWidget* widget = nullptr;
    switch (row.kind) {
    // The timer is not a widget, so it returns before the naming and geometry steps below.
    case ControlKind::timer:
        createBannerTimer(row);
        return;
    case ControlKind::label:
        widget = createLabel(row, colour, parent);
        break;
    case ControlKind::groupBox:
        ruleGroup_ = new QGroupBox(QString::fromUtf8(row.text), parent);
        widget = ruleGroup_;
        break;
    case ControlKind::entryBox: {
        auto* box = new EntryBox(row.fontHeight, colour, parent);
        (row.id == ControlId::durationBox ? durationBox_ : intervalBox_) = box;
        widget = box;
        break;
    }
    case ControlKind::dateBox: {
        // A font height of 0 in the table leaves the date box on the inherited font.
        const std::optional<int> ownFont =
            row.fontHeight != 0 ? std::optional<int>(row.fontHeight) : std::nullopt;
        auto* box = new DateBox(gate_, ownFont, parent);
        (row.id == ControlId::startDateBox ? startDateBox_ : endDateBox_) = box;
        widget = box;
        break;
    }
    case ControlKind::ruleButton:
        widget = createRuleButton(row, colour, parent);
        break;
    }
    widget->setObjectName(QString::fromUtf8(row.layoutName));
    widget->setGeometry(row.left, row.top, row.width, row.height);
    // An empty accessible name in the table leaves the widget's default name.
    if (*row.accessibleName != '\0') {
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    }
}

QWidget* MainWindow::createRuleButton(const LayoutControl& row, QColor colour, QWidget* parent)
{
    auto* button = new RuleButton(parent);
    button->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, colour);
    button->setPalette(palette);
    // A row whose id matches no rule's button id sets no explanation and fills no slot of
    // ruleButtons_.
    for (const CalcRule rule : allRules) {
        if (ruleButtonId(rule) == row.id) {
            setExplanation(button, ruleExplanation(rule));
            ruleButtons_[indexOf(rule)] = button;
        }
    }
    return button;
}

QWidget* MainWindow::createLabel(const LayoutControl& row, QColor colour, QWidget* parent)
{
    auto* label = new Label(QString::fromUtf8(row.text), colour, parent);
    for (const CalcRule rule : allRules) {
        if (ruleLabelId(rule) == row.id) {
            setExplanation(label, ruleExplanation(rule));
            ruleLabels_[indexOf(rule)] = label;
        }
    }
    // The banner label is also the only label that WidgetForm moves and resizes.
    if (row.id == ControlId::bannerLabel) {
        bannerLabel_ = label;
    }
    return label;
}

void MainWindow::createBannerTimer(const LayoutControl& row)
{
    bannerTimer_ = new QTimer(this);
    bannerTimer_->setObjectName(QString::fromUtf8(row.layoutName));
    bannerTimer_->setInterval(100);
    // In a normal start-up the event loop only starts after bindEvents has connected the timeout,
    // so no tick is delivered unconnected.
    bannerTimer_->start();  // its ticks arrive only through the event loop
}

void MainWindow::createKeyboardRouter()
{
    auto* rule1 = ruleButton(CalcRule::fromBothDates);
    auto* rule2 = ruleButton(CalcRule::fromStartAndDuration);
    auto* rule3 = ruleButton(CalcRule::fromEndAndDuration);
    // Owned by the window, as its child.
    new KeyboardRouter(this, {rule3, rule2, rule1, startDateBox_, endDateBox_, intervalBox_, durationBox_},
                       {rule3, rule2, rule1});
}

void MainWindow::createHeldDateChangeFlush()
{
    // The date boxes themselves are not in this list.
    std::vector<QWidget*> controls{durationBox_, intervalBox_};
    controls.insert(controls.end(), ruleButtons_.begin(), ruleButtons_.end());
    controls.insert(controls.end(), ruleLabels_.begin(), ruleLabels_.end());
    heldChangeFlush_ = std::make_unique<HeldDateChangeFlush>(gate_, controls);
}

QRadioButton* MainWindow::ruleButton(CalcRule rule) const
{
    return ruleButtons_[indexOf(rule)];
}

Label* MainWindow::ruleLabel(CalcRule rule) const
{
    return ruleLabels_[indexOf(rule)];
}

void MainWindow::bindEvents(ProgramState& program)
{
    // The lambdas capture the form and the program by reference; the form lives in form_ and the
    // caller keeps the program for the whole run, and unbindEvents clears the lambdas before the
    // form goes.
    CalculatorForm& calculator = *form_;
    for (const CalcRule rule : allRules) {
        connect(ruleButton(rule), &QRadioButton::clicked, this,
                [&calculator, rule] { selectRule(calculator, rule); });
        // A press anywhere on a rule's label selects the rule just as a click on its button does;
        // position and modifiers are ignored.
        ruleLabel(rule)->onLeftButtonDown = [&calculator, rule](int, int, int) {
            selectRule(calculator, rule);
        };
    }
    durationBox_->onTextChanged = [&calculator] { onDurationTextChanged(calculator); };
    durationBox_->onKeyDown = [&calculator](std::int32_t keyCode, std::int32_t shiftState) {
        onDurationKeyDown(calculator, keyCode, shiftState);
    };
    startDateBox_->onDateChanged = [&calculator] { onStartDateChanged(calculator); };
    endDateBox_->onDateChanged = [&calculator] { onEndDateChanged(calculator); };
    connect(bannerTimer_, &QTimer::timeout, this,
            [&calculator, &program] { onBannerTick(calculator, program); });
}

void MainWindow::showCentred()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Truncating division: on a screen smaller than the window the frame
    // starts left of or above the screen.
    move(screen.x() + (screen.width() - outerWidth) / 2, screen.y() + (screen.height() - outerHeight) / 2);
    // Rule 3 comes first in the keyboard router's control list. The focus is set before show so
    // that it is already in place when the window is activated.
    ruleButton(CalcRule::fromEndAndDuration)->setFocus(Qt::ActiveWindowFocusReason);
    show();
    activateWindow();
}

int MainWindow::outerFrameWidth() const
{
    const int frame = frameGeometry().width();
    // Without a window manager the frame width equals the client width, so two designed borders
    // are added instead, for example 465 + 6 = 471.
    return frame > width() ? frame : width() + 2 * frameBorder;
}

}  // namespace quendal
