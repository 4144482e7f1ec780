#include "window_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include "window_palette.h"

namespace quendal {

namespace {

// The group frame of the layout: a one-pixel line with the title on it at
// the top left, and nothing painted inside, so the window's face shows
// through and the opaque rule labels blend in.
constexpr int titleIndent = 8;  // from the frame's left edge to the title's gap
constexpr int titleGap = 2;     // on each side of the title, where the line breaks

QRect groupBoxRect(const QStyleOptionGroupBox& option, QStyle::SubControl part)
{
    const QFontMetrics& metrics = option.fontMetrics;
    const int titleHeight = metrics.height();
    const QRect frame = option.rect.adjusted(0, titleHeight / 2, 0, 0);
    switch (part) {
    case QStyle::SC_GroupBoxFrame:
        return frame;
    case QStyle::SC_GroupBoxLabel:
        return QRect(option.rect.left() + titleIndent, option.rect.top(),
                     metrics.horizontalAdvance(option.text) + 2 * titleGap, titleHeight);
    case QStyle::SC_GroupBoxContents:
        return option.rect.adjusted(1, titleHeight, -1, -1);
    default:
        return {};
    }
}

bool isPlainGroupBox(const QStyleOptionComplex* option)
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return group && !(group->subControls & QStyle::SC_GroupBoxCheckBox);
}

class WindowStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Qt would show the caret of an unfocused box that has a selection.
        if (hint == SH_BlinkCursorWhenTextSelected && widget && !widget->hasFocus()) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_GroupBox && isPlainGroupBox(option)) {
            return groupBoxRect(*qstyleoption_cast<const QStyleOptionGroupBox*>(option), part);
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_GroupBox || !isPlainGroupBox(option)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const auto& group = *qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const QRect frame = groupBoxRect(group, SC_GroupBoxFrame);
        const QRect title = groupBoxRect(group, SC_GroupBoxLabel);
        painter->save();
        painter->setClipRegion(QRegion(group.rect).subtracted(QRegion(title)));
        painter->setPen(group.palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->restore();
        drawItemText(painter, title, Qt::AlignCenter | Qt::TextSingleLine, group.palette,
                     group.state & State_Enabled, group.text, QPalette::WindowText);
    }
};

}  // namespace

void useWindowLook()
{
    if (!qobject_cast<QProxyStyle*>(QApplication::style())) {
        QApplication::setStyle(new WindowStyle);  // the application takes ownership
    }
    // One family per platform: every family named but not installed costs a
    // fallback search at start-up.
    QFont font = QApplication::font();
#if defined(Q_OS_WIN)
    font.setFamily(QStringLiteral("Microsoft YaHei"));
#else
    font.setFamily(QStringLiteral("WenQuanYi Micro Hei"));
#endif
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    QApplication::setFont(font);
    // The program's only window and its pop-ups (calendar, menus) alike;
    // style sheets also read their palette() colours from here.
    if (const auto light = lightPaletteInstead(QApplication::palette())) {
        QApplication::setPalette(*light);
    }
    // A platform theme may give tooltips a font of their own; the
    // explanations are Chinese and read in the window's font.
    QToolTip::setFont(font);
}

}  // namespace quendal
