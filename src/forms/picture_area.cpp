/*
 * Paints the frame, then a picture made anew on each paint, then the stored lines on top.
 * printLine and clear only change the list and the accessible description, then ask for a repaint,
 * so all drawing is done from that list in paintEvent.
 */
#include "forms/picture_area.h"

#include <QPainter>

namespace forms {

PictureArea::PictureArea(PictureMaker picture, bool bordered, QWidget* parent)
    : QFrame(parent), m_picture(picture)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    if (bordered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the sunken frame two pixels wide
        setLineWidth(2);
    }
}

void PictureArea::clear()
{
    m_lines.clear();
    setAccessibleDescription(QString());
    update();
}

void PictureArea::printLine(const QString& text)
{
    m_lines << text;
    setAccessibleDescription(m_lines.join(QLatin1Char('\n')));
    update();
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    if (m_picture)
        painter.drawImage(inside.topLeft(), m_picture(devicePixelRatioF()));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = inside.top();
    for (const QString& line : m_lines) {
        // A line that would start on the last pixel row or lower is skipped; one starting higher
        // is drawn and clipped.
        if (top >= inside.bottom())
            break;
        // drawText takes the baseline, so the ascent is added to top.
        painter.drawText(inside.left(), top + metrics.ascent(), line);
        top += metrics.height();
    }
}

}  // namespace forms
