#pragma once
// A static label: caption from the top-left, aligned left, wrapped at spaces to the width of its
// box without collapsing runs of spaces; never resizes itself, cuts off what does not fit.

#include <QLabel>
#include <QStringList>

namespace forms {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, bool opaque, QWidget* parent);

    // The caption as it stands on the screen, one text a line.
    QStringList wrappedLines() const;

    // Wraps at spaces to `width` pixels: a run of spaces counts in full, so a long run can push
    // the next word down; the spaces at a break are dropped.
    static QStringList wrap(const QString& caption, const QFontMetrics& metrics, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms
