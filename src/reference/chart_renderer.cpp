#include "reference/chart_renderer.h"

#include "forms/appearance.h"
#include "reference/lettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace reference {
namespace {

QRectF Cells(int x0, int x1, int y0, int y1)
{
    return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QPointF Centre(int x, int y)
{
    return QPointF(x + 0.5, y + 0.5);
}

// A straight stroke from pixel centre to pixel centre, running half a pixel past both so that
// the end pixels are its own. A 1-pixel stroke is one pixel thick across its major axis, one
// pixel to each column of a shallow line and to each row of a steep one, as lines are drawn on
// a bitmap; thicker strokes are measured square to the line.
QPolygonF Stroke(QPointF from, QPointF to, double width)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF along = length > 0 ? d / length : QPointF(1, 0);
    QPointF across = QPointF(-along.y(), along.x()) * (width / 2);
    if (width <= 1)
        across = std::abs(d.x()) >= std::abs(d.y()) ? QPointF(0, 0.5) : QPointF(0.5, 0);
    const QPointF a = from - along * 0.5;
    const QPointF b = to + along * 0.5;
    return QPolygonF({a + across, b + across, b - across, a - across});
}

// Maps a symbol drawn in its own frame, u along the wire over `length` and v across it over
// `depth` from the side `v0`, onto its extent.
QTransform Frame(QRectF extent, Side v0, double length, double depth)
{
    const bool vertical = v0 == Side::Left || v0 == Side::Right;
    const double alongScale = (vertical ? extent.height() : extent.width()) / length;
    const double acrossScale = (vertical ? extent.width() : extent.height()) / depth;
    switch (v0) {
    case Side::Up: return QTransform(alongScale, 0, 0, acrossScale, extent.left(), extent.top());
    case Side::Down: return QTransform(alongScale, 0, 0, -acrossScale, extent.left(), extent.bottom());
    case Side::Left: return QTransform(0, alongScale, acrossScale, 0, extent.left(), extent.top());
    case Side::Right: return QTransform(0, alongScale, -acrossScale, 0, extent.right(), extent.top());
    }
    return {};
}

QImage CheckerTile(Colour even, Colour odd)
{
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixelColor(0, 0, ChartColour(even));
    tile.setPixelColor(1, 1, ChartColour(even));
    tile.setPixelColor(1, 0, ChartColour(odd));
    tile.setPixelColor(0, 1, ChartColour(odd));
    return tile;
}

class ChartPainter {
public:
    ChartPainter(QPainter& painter, bool smooth) : m_painter(painter), m_lettering(smooth)
    {
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
        m_painter.setPen(Qt::NoPen);
    }

    void draw(const Primitive& primitive)
    {
        std::visit([this](const auto& p) { drawOne(p); }, primitive);
    }

private:
    void fill(const QPainterPath& path, Colour colour = Black) { m_painter.fillPath(path, ChartColour(colour)); }
    void fill(const QPolygonF& polygon, Colour colour = Black)
    {
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        fill(path, colour);
    }
    void fill(QRectF cells, Colour colour = Black) { m_painter.fillRect(cells, ChartColour(colour)); }
    void blank(QRectF cells) { fill(cells, White); }

    // A curve stroked 1 pixel wide.
    void trace(const QPainterPath& curve, Qt::PenCapStyle cap = Qt::FlatCap)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(1);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(Qt::RoundJoin);
        fill(stroker.createStroke(curve));
    }

    void fillChecker(const QPainterPath& region, Colour even, Colour odd)
    {
        QBrush brush(CheckerTile(even, odd));
        m_painter.setBrushOrigin(0, 0);
        m_painter.fillPath(region, brush);
    }

    void drawOne(const Text& text) { m_lettering.draw(m_painter, text); }

    void drawOne(const Bar& bar) { fill(Cells(bar.x0, bar.x1, bar.y0, bar.y1), bar.colour); }

    void drawOne(const Box& box)
    {
        const int t = box.thickness;
        fill(Cells(box.x0, box.x1, box.y0, box.y0 + t - 1));
        fill(Cells(box.x0, box.x1, box.y1 - t + 1, box.y1));
        fill(Cells(box.x0, box.x0 + t - 1, box.y0, box.y1));
        fill(Cells(box.x1 - t + 1, box.x1, box.y0, box.y1));
    }

    void drawOne(const Line& line)
    {
        fill(Stroke(Centre(line.fromX, line.fromY), Centre(line.toX, line.toY), line.width), line.colour);
    }

    void drawOne(const Arc& arc)
    {
        const QPointF centre = Centre(arc.centreX, arc.centreY);
        const auto ring = [&](double r) { return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)); };
        const double span = arc.toDegrees - arc.fromDegrees;
        QPainterPath path;
        path.arcMoveTo(ring(arc.radius + 0.5), arc.fromDegrees);
        path.arcTo(ring(arc.radius + 0.5), arc.fromDegrees, span);
        path.arcTo(ring(arc.radius - 0.5), arc.toDegrees, -span);
        path.closeSubpath();
        fill(path);
    }

    // Drawn in a 41 x 17 frame, peaks up, the wire's rows at v 9 and 10. The strokes are
    // parallelograms cut level at the peaks and valleys, 4.5 pixels wide measured along the
    // wire, which makes them 4 to 5 pixels thick across.
    void drawOne(const Resistor& r)
    {
        const QRectF extent = Cells(r.x0, r.x1, r.y0, r.y1);
        blank(extent);
        const bool vertical = extent.height() > extent.width();
        const QTransform frame = Frame(extent, vertical ? Side::Right : Side::Up, 41, 17);

        constexpr double Width = 4.5;
        constexpr double Wire = 11;  // the zig-zag leaves and meets the wire at its lower edge
        constexpr double Rises[] = {Wire, 17, 17, 17, 17, Wire};
        double travel = 0;
        for (double rise : Rises)
            travel += rise;
        const double step = (41 - Width) / travel;
        // Stubs of the wire's own two rows, so the first and last strokes meet it squarely.
        fill(frame.map(QPolygonF(QRectF(0, Wire - 2, Width / 2, 2))));
        fill(frame.map(QPolygonF(QRectF(41 - Width / 2, Wire - 2, Width / 2, 2))));
        double u = Width / 2;
        double v = Wire;
        bool up = true;
        for (double rise : Rises) {
            const double nextU = u + rise * step;
            const double nextV = up ? v - rise : v + rise;
            fill(frame.map(QPolygonF(
                {{u - Width / 2, v}, {u + Width / 2, v}, {nextU + Width / 2, nextV}, {nextU - Width / 2, nextV}})));
            u = nextU;
            v = nextV;
            up = !up;
        }
    }

    // Drawn in a 41 x 15 frame, humps up: a rise from the wire (rows 11 and 12), four humps
    // along the top, three loops hanging between them down to row 14, a fall to the wire.
    void drawOne(const Coil& coil)
    {
        const QRectF extent = Cells(coil.x0, coil.x1, coil.y0, coil.y1);
        blank(extent);
        QPainterPath path;
        path.moveTo(0.5, 12.5);
        path.cubicTo(0.5, 4, 2.5, 0.5, 5.5, 0.5);
        for (double j : {10.5, 20.5, 30.5}) {
            path.cubicTo(j - 2, 0.5, j, 2.5, j + 1, 6);
            path.cubicTo(j + 2, 9.5, j + 2, 14.5, j, 14.5);
            path.cubicTo(j - 2, 14.5, j - 2, 9.5, j - 1, 6);
            path.cubicTo(j, 2.5, j + 2, 0.5, j + 5, 0.5);
        }
        path.cubicTo(38.5, 0.5, 40.5, 4, 40.5, 12.5);
        trace(Frame(extent, coil.humps, 41, 15).map(path), Qt::SquareCap);
    }

    // Drawn to scale in its own frame: u across the plates from the straight one, c along them.
    void drawOne(const Capacitor& cap)
    {
        const QRectF extent = Cells(cap.x0, cap.x1, cap.y0, cap.y1);
        const bool vertical = cap.curvedPlate == Side::Up || cap.curvedPlate == Side::Down;
        const double across = vertical ? extent.height() : extent.width();
        const double along = vertical ? extent.width() : extent.height();
        QTransform frame;
        switch (cap.curvedPlate) {
        case Side::Right: frame = QTransform(1, 0, 0, 1, extent.left(), extent.top()); break;
        case Side::Left: frame = QTransform(-1, 0, 0, 1, extent.right(), extent.top()); break;
        case Side::Down: frame = QTransform(0, 1, 1, 0, extent.left(), extent.top()); break;
        case Side::Up: frame = QTransform(0, -1, 1, 0, extent.left(), extent.bottom()); break;
        }
        constexpr double Middle = 6.5;  // the curved plate's middle, 4 pixels past the straight plate
        fill(frame.map(QPolygonF(QRectF(2, 0, Middle - 0.5 - 2, along))), White);
        fill(frame.map(QPolygonF(QRectF(0, 0, 2, along))));
        // 23 pixels long on the 24 of the straight plate, from the second row to the last, its
        // middle on the wire's lower row
        const double ends = across - 0.5;
        QPainterPath plate;
        plate.moveTo(ends, 1.5);
        plate.quadTo(2 * Middle - ends, (1 + along) / 2, ends, along - 0.5);
        trace(frame.map(plate), Qt::SquareCap);
    }

    void drawRim(QRectF extent, double thickness)
    {
        QPainterPath rim;
        rim.addEllipse(extent);
        rim.addEllipse(extent.adjusted(thickness, thickness, -thickness, -thickness));
        rim.setFillRule(Qt::OddEvenFill);
        fill(rim);
    }

    void drawOne(const AcSource& source)
    {
        const QRectF extent = Cells(source.x0, source.x1, source.y0, source.y1);
        blank(extent);
        drawRim(extent, 2);
    }

    void drawOne(const Battery& battery)
    {
        const QRectF extent = Cells(battery.x0, battery.x1, battery.y0, battery.y1);
        blank(extent);
        constexpr int Rows[] = {0, 6, 11, 18};  // long, short, long, short, in a 20-row battery
        constexpr int Short = 11;
        const int height = battery.y1 - battery.y0 + 1;
        const int width = battery.x1 - battery.x0 + 1;
        const int shortLeft = battery.x0 + (width - Short) / 2;
        for (int i = 0; i < 4; ++i) {
            const int top = battery.y0 + int(std::lround(Rows[i] * (height - 2) / 18.0));
            if (i % 2 == 0)
                fill(Cells(battery.x0, battery.x1, top, top + 1));
            else
                fill(Cells(shortLeft, shortLeft + Short - 1, top, top + 1));
        }
    }

    void drawOne(const Switch& sw)
    {
        const QRectF pivot = Cells(sw.x0, sw.x1, sw.y0, sw.y1);
        QPainterPath dot;
        dot.addEllipse(pivot);
        fill(dot);
        fill(Stroke(pivot.center(), Centre(sw.tipX, sw.tipY), 3));
    }

    void drawOne(const Dot& d)
    {
        QPainterPath dot;
        dot.addEllipse(Cells(d.x0, d.x1, d.y0, d.y1));
        fill(dot);
    }

    void drawOne(const ArrowTip& tip)
    {
        const QRectF e = Cells(tip.x0, tip.x1, tip.y0, tip.y1);
        const QPointF c = e.center();
        switch (tip.points) {
        case Side::Left: fill(QPolygonF({{e.left(), c.y()}, e.topRight(), e.bottomRight()})); break;
        case Side::Right: fill(QPolygonF({{e.right(), c.y()}, e.topLeft(), e.bottomLeft()})); break;
        case Side::Up: fill(QPolygonF({{c.x(), e.top()}, e.bottomLeft(), e.bottomRight()})); break;
        case Side::Down: fill(QPolygonF({{c.x(), e.bottom()}, e.topLeft(), e.topRight()})); break;
        }
    }

    void drawOne(const Meter& meter)
    {
        const QRectF extent = Cells(meter.x0, meter.x1, meter.y0, meter.y1);
        blank(extent);
        drawRim(extent, 2.5);
        const QPointF lowerLeft(extent.left() + extent.width() * 0.27, extent.top() + extent.height() * 0.73);
        const QPointF upperRight(extent.left() + extent.width() * 0.73, extent.top() + extent.height() * 0.27);
        fill(Stroke(lowerLeft, upperRight, 3));
    }

    // The tick starts a little below the middle, rises a pixel or two, falls to the bottom and
    // climbs to the bar.
    void drawOne(const Radical& radical)
    {
        const bool heavy = radical.weight == Weight::Heavy;
        const int height = radical.y1 - radical.y0 + 1;
        const int sign = radical.barFrom - radical.x0;
        const QPointF start = Centre(radical.x0, radical.y0 + height * 6 / 10);
        const QPointF hook = Centre(radical.x0 + sign / 4, radical.y0 + height / 2);
        const QPointF bottom = Centre(radical.x0 + sign * 9 / 20, radical.y1 - (heavy ? 1 : 0));
        const QPointF top = Centre(radical.barFrom, radical.y0);
        fill(Stroke(start, hook, heavy ? 2 : 1));
        fill(Stroke(hook, bottom, heavy ? 4 : 1));
        fill(Stroke(bottom, top, heavy ? 2 : 1));
        fill(Cells(radical.barFrom, radical.x1, radical.y0, radical.y0 + (heavy ? 1 : 0)));
    }

    void drawOne(const Checker& checker)
    {
        QPainterPath region;
        region.addRect(Cells(checker.x0, checker.x1, checker.y0, checker.y1));
        fillChecker(region, checker.even, checker.odd);
    }

    void drawOne(const Triangle& t)
    {
        const QPointF a = Centre(t.ax, t.ay);
        const QPointF b = Centre(t.bx, t.by);
        const QPointF c = Centre(t.cx, t.cy);
        QPainterPath inside;
        inside.addPolygon(QPolygonF({a, b, c}));
        inside.closeSubpath();
        fillChecker(inside, t.even, t.odd);
        fill(Stroke(a, b, 1));
        fill(Stroke(b, c, 1));
        fill(Stroke(c, a, 1));
    }

    QPainter& m_painter;
    Lettering m_lettering;
};

}  // namespace

QColor ChartColour(Colour colour)
{
    return QColor(forms::toRgb(colour));
}

QImage RenderChart(const Chart& chart, double devicePixelRatio)
{
    const double ratio = forms::saneDevicePixelRatio(devicePixelRatio);
    QImage image(std::max(1, int(std::lround(chart.width * ratio))),
                 std::max(1, int(std::lround(chart.height * ratio))), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartPainter chartPainter(painter, !qFuzzyCompare(ratio, 1.0));
    for (const Primitive& primitive : chart.primitives)
        chartPainter.draw(primitive);
    return image;
}

namespace {

// The same pixels at a bit a pixel, where a chart has only two colours (most have: wire and paper).
QImage TwoColour(const QImage& indexed)
{
    QImage mono(indexed.size(), QImage::Format_Mono);
    mono.setColorTable(indexed.colorTable());
    mono.fill(0);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* from = indexed.constScanLine(y);
        uchar* to = mono.scanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (from[x])
                to[x >> 3] |= uchar(0x80u >> (x & 7));
        }
    }
    return mono;
}

// A chart drawn without antialiasing has a handful of colours: kept as one byte a pixel, or one
// bit where it has two, exactly, it takes a quarter (or a thirty-second) of the memory while its
// window is open. Smooth HiDPI drawings stay as drawn.
QImage Kept(const QImage& drawn)
{
    if (drawn.devicePixelRatio() != 1.0)
        return drawn;
    QImage indexed(drawn.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            if (x > 0 && from[x] == from[x - 1]) {  // runs of white and of wire are the rule
                to[x] = to[x - 1];
                continue;
            }
            qsizetype index = colours.indexOf(from[x]);  // a few colours: a short look-up
            if (index < 0) {
                if (colours.size() == 256)
                    return drawn;
                index = colours.size();
                colours.append(from[x]);
            }
            to[x] = uchar(index);
        }
    }
    indexed.setColorTable(colours);
    return colours.size() <= 2 ? TwoColour(indexed) : indexed;
}

}  // namespace

const QImage& CachedChart(const Chart& chart, double devicePixelRatio)
{
    static std::map<std::pair<const Chart*, double>, QImage> rendered;
    const auto key = std::make_pair(&chart, forms::saneDevicePixelRatio(devicePixelRatio));
    auto found = rendered.find(key);
    if (found == rendered.end())
        found = rendered.emplace(key, Kept(RenderChart(chart, key.second))).first;
    return found->second;
}

}  // namespace reference
