#pragma once
// A picture area: an optional fixed picture at its top-left, clipped, and lines printed into it.
// Printed lines are kept, so they survive every repaint until the area is cleared, and a screen
// reader reads them as the area's accessible description.

#include "forms/layout.h"

#include <QFrame>
#include <QStringList>

namespace forms {

class PictureArea : public QFrame {
    Q_OBJECT
public:
    PictureArea(PictureMaker picture, bool bordered, QWidget* parent);

    void clear();
    void printLine(const QString& text);
    const QStringList& printedLines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureMaker m_picture;
    QStringList m_lines;
};

}  // namespace forms
