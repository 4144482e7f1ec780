#include "window_palette.h"

#include <QApplication>
#include <QStyle>

namespace quendal {

namespace {

bool isDark(const QColor& colour)
{
    return colour.lightness() < 128;
}

}  // namespace

std::optional<QPalette> lightPaletteInstead(const QPalette& platform)
{
    if (!isDark(platform.color(QPalette::Window))) {
        return std::nullopt;
    }
    // The style's standard palette is its light one; a style that follows
    // the dark theme there gets Qt's palette for the classic light face.
    const QPalette standard = QApplication::style()->standardPalette();
    return isDark(standard.color(QPalette::Window)) ? QPalette(QColor(240, 240, 240)) : standard;
}

}  // namespace quendal
