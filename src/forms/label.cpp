/*
 * Draws a caption itself, line by line, in place of QLabel's own painting. Each repaint wraps the
 * text afresh, so a changed text, font or width needs no cache to be cleared.
 */
#include "forms/label.h"

#include <QPainter>

namespace forms {

Label::Label(const QString& caption, bool opaque, QWidget* parent) : QLabel(caption, parent)
{
    setAutoFillBackground(opaque);
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}

QStringList Label::wrap(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    int i = 0;
    const int n = int(caption.size());
    while (i < n) {
        int wordStart = i;
        while (wordStart < n && caption[wordStart] == QLatin1Char(' '))
            ++wordStart;
        int wordEnd = wordStart;
        while (wordEnd < n && caption[wordEnd] != QLatin1Char(' '))
            ++wordEnd;
        const QString spaces = caption.mid(i, wordStart - i);
        const QString word = caption.mid(wordStart, wordEnd - wordStart);
        const QString candidate = line + spaces + word;
        // The first word is taken unmeasured, and so is a word after a break: one wider than the
        // box keeps a line to itself, unsplit.
        if (line.isEmpty() && lines.isEmpty()) {
            line = candidate;  // the caption's own leading spaces stay
        } else if (line.isEmpty()) {
            line = word;
        } else if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else {
            lines << line;
            line = word;
        }
        i = wordEnd;
    }
    // Trailing spaces that do not fit leave `line` empty and add no blank line; an empty caption
    // still yields one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QStringList Label::wrappedLines() const
{
    return wrap(text(), fontMetrics(), width());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int y = metrics.ascent();
    for (const QString& line : wrappedLines()) {
        // Tests the line's top, not its baseline: at height 20 with 13-pixel lines, tops 0 and 13
        // are drawn, the second cut off, and 26 stops.
        if (y - metrics.ascent() >= height())
            break;
        painter.drawText(0, y, line);
        y += metrics.height();
    }
}

}  // namespace forms
