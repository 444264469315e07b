#include "pictures/photographs.h"

#include "forms/appearance.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

namespace pictures {
namespace {

constexpr QSize InstrumentSize{200, 85};
constexpr QSize PortraitSize{118, 112};

// The screen of the instrument, in photograph pixels, both ends included.
constexpr QRect ScreenRect{QPoint(13, 12), QPoint(83, 65)};
constexpr int TraceTop = 38;  // the trace is two pixel rows thick
constexpr int TraceRows = 2;
constexpr QRgb ScreenBlue = qRgb(0, 0, 255);
constexpr QRgb TraceGrey = qRgb(0xE7, 0xE7, 0xE7);
constexpr int PortraitWhitest = 238;

int DevicePixel(int logical, double ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

// A device-pixel rectangle whose edges are the logical edges of `rect` rounded to whole pixels.
QRect DeviceRect(const QRect& rect, double ratio)
{
    const int left = DevicePixel(rect.left(), ratio);
    const int top = DevicePixel(rect.top(), ratio);
    const int right = DevicePixel(rect.right() + 1, ratio);
    const int bottom = DevicePixel(rect.bottom() + 1, ratio);
    return QRect(left, top, right - left, bottom - top);
}

using Painting = void (*)(QImage& image, double ratio);

QImage Painted(double ratio, QSize size, Painting paint)
{
    ratio = forms::saneDevicePixelRatio(ratio);
    QImage image(std::max(1, DevicePixel(size.width(), ratio)), std::max(1, DevicePixel(size.height(), ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    paint(image, ratio);
    return image;
}

// Stored pixels run R, G, B, X byte by byte, whatever the machine's byte order.
constexpr QImage::Format StoredFormat = QImage::Format_RGBX8888;

// The photograph the build stored, or a null image where none of that size is stored.
QImage StoredPhotograph(const char* stored, QSize size)
{
    const QByteArray pixels = QResource(QString::fromLatin1(stored)).uncompressedData();
    if (pixels.size() != qsizetype(size.width()) * size.height() * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(), size.width() * 4,
                  StoredFormat)
        .convertToFormat(QImage::Format_RGB32);
}

// At a ratio of 1 the picture the build stored; at any other, painted on first use.
const QImage& Cached(std::map<double, QImage>& cache, double ratio, QSize size, Painting paint, const char* stored)
{
    ratio = forms::saneDevicePixelRatio(ratio);
    auto found = cache.find(ratio);
    if (found != cache.end())
        return found->second;
    QImage image;
    if (ratio == 1.0)
        image = StoredPhotograph(stored, size);
    if (image.isNull())
        image = Painted(ratio, size, paint);
    return cache.emplace(ratio, std::move(image)).first->second;
}

// Film grain that is the same on every run: a hash of the pixel, in -1..1.
double Grain(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 32767.5 - 1.0;
}

QColor Grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

void Bevel(QPainter& p, const QRectF& r, qreal radius, const QColor& light, const QColor& dark, qreal width = 1.0)
{
    // Light from the upper left: the top and left edges catch it, the lower right falls in shade.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, light);
    g.setColorAt(0.45, light);
    g.setColorAt(0.55, dark);
    g.setColorAt(1.0, dark);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(g), width));
    const qreal half = width / 2;
    p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius, radius);
}

void SoftShadow(QPainter& p, const QPointF& centre, qreal rx, qreal ry, int alpha)
{
    QRadialGradient g(centre, std::max(rx, ry));
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(0.7, QColor(0, 0, 0, alpha * 2 / 3));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(centre);
    p.scale(rx / std::max(rx, ry), ry / std::max(rx, ry));
    p.translate(-centre);
    p.drawEllipse(centre, std::max(rx, ry), std::max(rx, ry));
    p.restore();
}

void Panel(QPainter& p)
{
    const QRectF all(QPointF(0, 0), QSizeF(InstrumentSize));

    // The case seen at the very edge of the frame, then the front panel inside it.
    QLinearGradient caseShade(0, 0, 0, all.height());
    caseShade.setColorAt(0.0, Grey(150));
    caseShade.setColorAt(1.0, Grey(112));
    p.fillRect(all, caseShade);

    const QRectF front = all.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient face(front.topLeft(), front.bottomLeft());
    face.setColorAt(0.0, QColor(222, 222, 220));
    face.setColorAt(0.55, QColor(210, 210, 209));
    face.setColorAt(1.0, QColor(192, 192, 192));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(front, 2.5, 2.5);

    // Light falls from the upper left: a broad sheen there, a falling-off toward the lower right.
    QRadialGradient sheen(QPointF(60, 0), 150);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(front, 2.5, 2.5);
    QLinearGradient falloff(QPointF(100, 40), QPointF(200, 85));
    falloff.setColorAt(0.0, QColor(0, 0, 0, 0));
    falloff.setColorAt(1.0, QColor(0, 0, 0, 34));
    p.setBrush(falloff);
    p.drawRoundedRect(front, 2.5, 2.5);

    Bevel(p, front, 2.5, QColor(250, 250, 250, 220), QColor(90, 90, 90, 200));
}

// An engraved line on the panel: a dark groove with the light catching its lower lip.
void Groove(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(QColor(120, 120, 120, 150), 0.7));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    p.drawLine(from + QPointF(0.6, 0.6), to + QPointF(0.6, 0.6));
}

void Display(QPainter& p)
{
    const QRectF bezel(5, 4, 86, 68);
    SoftShadow(p, bezel.center() + QPointF(1.5, 2), 46, 37, 40);

    QLinearGradient shell(bezel.topLeft(), bezel.bottomLeft());
    shell.setColorAt(0.0, QColor(176, 177, 180));
    shell.setColorAt(1.0, QColor(148, 149, 152));
    p.setPen(Qt::NoPen);
    p.setBrush(shell);
    p.drawRoundedRect(bezel, 3, 3);
    Bevel(p, bezel, 3, QColor(245, 245, 245), QColor(80, 80, 82), 1.2);

    // The recess that holds the tube: dark, with its upper lip in shadow.
    const QRectF recess(10, 9, 76, 61);
    QLinearGradient well(recess.topLeft(), recess.bottomLeft());
    well.setColorAt(0.0, QColor(18, 18, 24));
    well.setColorAt(1.0, QColor(46, 46, 54));
    p.setBrush(well);
    p.drawRoundedRect(recess, 1.5, 1.5);
    Bevel(p, recess, 1.5, QColor(40, 40, 44), QColor(225, 225, 228), 1.0);

    // The tube face glows a little past the screen's edge into the recess.
    QRadialGradient glow(QPointF(48, 39), 44);
    glow.setColorAt(0.6, QColor(40, 60, 255, 90));
    glow.setColorAt(1.0, QColor(40, 60, 255, 0));
    p.setBrush(glow);
    p.drawRect(recess.adjusted(1.5, 1.5, -1.5, -1.5));
}

struct KnobLook {
    QColor cap;    // the lit top of the knob
    QColor skirt;  // its rim in shade
    bool knurled;
};

void Knob(QPainter& p, QPointF centre, qreal radius, const KnobLook& look, qreal pointerDegrees)
{
    SoftShadow(p, centre + QPointF(radius * 0.25, radius * 0.35), radius * 1.25, radius * 1.25, 90);

    // Skirt: a conical gradient reads as a turned metal or moulded rim under a lamp.
    QConicalGradient rim(centre, 135);
    rim.setColorAt(0.0, look.cap.lighter(115));
    rim.setColorAt(0.25, look.skirt);
    rim.setColorAt(0.5, look.skirt.darker(140));
    rim.setColorAt(0.75, look.skirt);
    rim.setColorAt(1.0, look.cap.lighter(115));
    p.setPen(QPen(look.skirt.darker(180), 0.6));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);

    if (look.knurled) {
        const int ridges = std::max(12, static_cast<int>(radius * 4));
        for (int i = 0; i < ridges; ++i) {
            const qreal a = 2 * std::numbers::pi * i / ridges;
            const QPointF dir(std::cos(a), std::sin(a));
            const bool lit = (i % 2) == 0;
            p.setPen(QPen(lit ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 80), 0.5));
            p.drawLine(centre + dir * (radius * 0.78), centre + dir * (radius * 0.97));
        }
    }

    const qreal capRadius = radius * (look.knurled ? 0.74 : 0.68);
    QRadialGradient top(centre, capRadius, centre - QPointF(capRadius * 0.45, capRadius * 0.5));
    top.setColorAt(0.0, look.cap.lighter(125));
    top.setColorAt(0.6, look.cap);
    top.setColorAt(1.0, look.cap.darker(135));
    p.setPen(QPen(look.skirt.darker(150), 0.4));
    p.setBrush(top);
    p.drawEllipse(centre, capRadius, capRadius);

    const qreal a = pointerDegrees * std::numbers::pi / 180;
    const QPointF dir(std::cos(a), -std::sin(a));
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max<qreal>(0.6, radius * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + dir * (capRadius * 0.25), centre + dir * (capRadius * 0.9));

    // A pin-point highlight where the lamp reflects.
    QRadialGradient spot(centre - QPointF(capRadius * 0.4, capRadius * 0.45), capRadius * 0.45);
    spot.setColorAt(0.0, QColor(255, 255, 255, 150));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(centre, capRadius, capRadius);
}

void Key(QPainter& p, const QRectF& r, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(0.7, 0.9), 1.0, 1.0);

    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, colour.lighter(118));
    body.setColorAt(0.5, colour);
    body.setColorAt(1.0, colour.darker(125));
    p.setBrush(body);
    p.setPen(QPen(colour.darker(190), 0.5));
    p.drawRoundedRect(r, 1.0, 1.0);
    Bevel(p, r.adjusted(0.4, 0.4, -0.4, -0.4), 0.8, QColor(255, 255, 255, 150), QColor(0, 0, 0, 60), 0.6);
}

void Connector(QPainter& p, QPointF centre)
{
    SoftShadow(p, centre + QPointF(1.0, 1.2), 6.0, 6.0, 80);

    // Mounting ring flush with the panel, then the bayonet sleeve, the insulator and the pin.
    p.setPen(QPen(QColor(110, 110, 110), 0.5));
    p.setBrush(QColor(182, 182, 184));
    p.drawEllipse(centre, 5.0, 5.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 152));
    for (const qreal side : {-1.0, 1.0})
        p.drawRoundedRect(QRectF(centre.x() + side * 4.2 - 1.0, centre.y() - 0.7, 2.0, 1.4), 0.5, 0.5);

    QConicalGradient metal(centre, 120);
    metal.setColorAt(0.0, QColor(250, 250, 250));
    metal.setColorAt(0.2, QColor(150, 150, 155));
    metal.setColorAt(0.45, QColor(215, 215, 218));
    metal.setColorAt(0.7, QColor(110, 110, 115));
    metal.setColorAt(1.0, QColor(250, 250, 250));
    p.setPen(QPen(QColor(80, 80, 84), 0.5));
    p.setBrush(metal);
    p.drawEllipse(centre, 3.8, 3.8);

    QRadialGradient hole(centre, 2.4, centre + QPointF(0.6, 0.7));
    hole.setColorAt(0.0, QColor(70, 70, 74));
    hole.setColorAt(1.0, QColor(20, 20, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(hole);
    p.drawEllipse(centre, 2.4, 2.4);

    p.setBrush(QColor(214, 196, 150));
    p.drawEllipse(centre, 0.75, 0.75);
}

void Controls(QPainter& p)
{
    Groove(p, QPointF(96, 20.5), QPointF(155, 20.5));
    Groove(p, QPointF(96, 49.5), QPointF(155, 49.5));
    Groove(p, QPointF(157.5, 5), QPointF(157.5, 67));

    const KnobLook silver{QColor(220, 220, 222), QColor(150, 150, 154), true};
    const KnobLook black{QColor(78, 78, 82), QColor(40, 40, 44), true};
    const KnobLook grey{QColor(196, 196, 198), QColor(128, 128, 132), false};

    // Upper row: four small knobs; a row of push buttons under each of the two groups.
    const qreal columns[] = {104, 119, 134, 149};
    const qreal pointers[] = {120, 60, 95, 30};
    for (int i = 0; i < 4; ++i)
        Knob(p, QPointF(columns[i], 11), 4.6, i % 2 == 0 ? black : silver, pointers[i]);
    for (int i = 0; i < 5; ++i)
        Key(p, QRectF(97.5 + i * 11.4, 25, 7.5, 5), i == 2 ? QColor(120, 120, 124) : QColor(212, 212, 214));

    for (int i = 0; i < 4; ++i)
        Knob(p, QPointF(columns[i], 40), 4.1, grey, pointers[3 - i] + 40);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i)
        Key(p, QRectF(97.5 + i * 11.4, 55, 7.5, 5), i == 0 ? QColor(120, 120, 124) : QColor(212, 212, 214));

    // A small lamp beside the first key row, lit.
    QRadialGradient lamp(QPointF(152.5, 33.5), 1.6);
    lamp.setColorAt(0.0, QColor(255, 250, 200));
    lamp.setColorAt(0.5, QColor(120, 210, 90));
    lamp.setColorAt(1.0, QColor(40, 90, 40));
    p.setBrush(lamp);
    p.setPen(QPen(QColor(60, 60, 60), 0.4));
    p.drawEllipse(QPointF(152.5, 33.5), 1.4, 1.4);

    // Minor knobs between the key rows.
    Knob(p, QPointF(103, 66), 3.0, silver, 70);
    Knob(p, QPointF(115, 66), 3.0, silver, 130);
}

void TuningKnobAndKeypad(QPainter& p)
{
    const KnobLook big{QColor(200, 200, 203), QColor(110, 110, 116), true};
    Knob(p, QPointF(177, 19), 12.5, big, 50);

    // The finger dimple of a spinning knob.
    const QPointF dimple(181.5, 14.5);
    QRadialGradient dish(dimple, 2.2, dimple + QPointF(0.8, 0.9));
    dish.setColorAt(0.0, QColor(120, 120, 124));
    dish.setColorAt(0.8, QColor(170, 170, 174));
    dish.setColorAt(1.0, QColor(230, 230, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(dish);
    p.drawEllipse(dimple, 2.2, 2.2);

    const QRectF pad(161, 36, 33, 31);
    p.setBrush(QColor(0, 0, 0, 26));
    p.drawRoundedRect(pad, 1.5, 1.5);
    Bevel(p, pad, 1.5, QColor(0, 0, 0, 60), QColor(255, 255, 255, 160), 0.7);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool function = row == 3 && column != 1;
            Key(p, QRectF(163.5 + column * 10, 38.5 + row * 7, 8, 5),
                function ? QColor(128, 128, 134) : QColor(228, 228, 230));
        }
    }
}

void BottomRow(QPainter& p)
{
    for (int i = 0; i < 4; ++i)
        Connector(p, QPointF(108 + i * 22, 76.5));

    // Power switch under the display: a dark rocker in a recess.
    const QRectF recess(10, 74.5, 13, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 72));
    p.drawRoundedRect(recess, 1.2, 1.2);
    QLinearGradient rocker(recess.topLeft(), recess.bottomLeft());
    rocker.setColorAt(0.0, QColor(95, 95, 98));
    rocker.setColorAt(0.5, QColor(40, 40, 42));
    rocker.setColorAt(1.0, QColor(62, 62, 64));
    p.setBrush(rocker);
    p.drawRoundedRect(recess.adjusted(1, 1, -1, -1), 0.8, 0.8);
    Bevel(p, recess, 1.2, QColor(40, 40, 40, 200), QColor(255, 255, 255, 180), 0.6);

    // Ventilation slots along the foot of the panel.
    for (int i = 0; i < 8; ++i) {
        const QRectF slot(32 + i * 7, 76, 4, 5);
        p.setBrush(QColor(60, 60, 62));
        p.drawRoundedRect(slot, 1.2, 1.2);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.5));
        p.drawLine(slot.bottomLeft() + QPointF(0.8, 0.3), slot.bottomRight() + QPointF(-0.8, 0.3));
        p.setPen(Qt::NoPen);
    }
}

void AddGrain(QImage& image, double amplitude, std::uint32_t seed)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shift = static_cast<int>(std::lround(Grain(x, y, seed) * amplitude));
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + shift, 0, 255), std::clamp(qGreen(c) + shift, 0, 255),
                           std::clamp(qBlue(c) + shift, 0, 255));
        }
    }
}

void Screen(QImage& image, double ratio)
{
    // The screen is set in device pixels so that its edges fall exactly on whole pixels at any
    // ratio; only the trace's loops are painted smooth, and they stay inside it.
    const QRect screen = DeviceRect(ScreenRect, ratio);
    const QRect trace = DeviceRect(QRect(ScreenRect.left(), TraceTop, ScreenRect.width(), TraceRows), ratio);
    for (int y = screen.top(); y <= screen.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const bool onTrace = y >= trace.top() && y <= trace.bottom();
        std::fill(line + screen.left(), line + screen.right() + 1, onTrace ? TraceGrey : ScreenBlue);
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(screen.topLeft()) / ratio, QSizeF(screen.size()) / ratio));
    p.setPen(QPen(QColor(TraceGrey), 1.6));
    p.setBrush(Qt::NoBrush);
    const qreal middle = TraceTop + TraceRows / 2.0;
    for (const qreal x : {31.5, 48.5, 65.5})
        p.drawEllipse(QPointF(x, middle), 4.6, 10.5);
}

// The sitter faces a little to the viewer's left, lit from the upper left: the near cheek is
// bright, the far one turns into shade.

void SoftSpot(QPainter& p, QPointF centre, qreal rx, qreal ry, int level, int alpha)
{
    QRadialGradient g(centre, 1.0);
    g.setColorAt(0.0, Grey(level, alpha));
    g.setColorAt(1.0, Grey(level, 0));
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, 1.0, 1.0);
    p.restore();
}

void SoftStroke(QPainter& p, const QPainterPath& path, int level, int alpha, qreal width)
{
    p.setPen(QPen(Grey(level, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Ground(QPainter& p)
{
    QRadialGradient g(QPointF(40, 34), 105);
    g.setColorAt(0.0, Grey(92));
    g.setColorAt(0.45, Grey(54));
    g.setColorAt(1.0, Grey(14));
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(PortraitSize)), g);
}

void Coat(QPainter& p)
{
    QPainterPath coat;
    coat.moveTo(-2, 112);
    coat.lineTo(-2, 88);
    coat.cubicTo(6, 82, 20, 78.5, 34, 76.5);
    coat.cubicTo(41, 75.5, 46, 73.5, 48.5, 70.5);
    coat.lineTo(67.5, 70.5);
    coat.cubicTo(70, 73.5, 75, 75.5, 82, 76.5);
    coat.cubicTo(96, 78.5, 110, 82, 120, 88);
    coat.lineTo(120, 112);
    coat.closeSubpath();

    QLinearGradient cloth(0, 72, 0, 112);
    cloth.setColorAt(0.0, Grey(46));
    cloth.setColorAt(1.0, Grey(20));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(coat);

    p.save();
    p.setClipPath(coat);
    SoftSpot(p, QPointF(24, 82), 22, 7, 110, 110);  // the near shoulder in the light
    SoftSpot(p, QPointF(94, 80), 18, 4, 90, 70);    // the far shoulder's rim
    SoftSpot(p, QPointF(30, 102), 14, 9, 64, 60);   // a fold of the sleeve
    SoftSpot(p, QPointF(88, 100), 16, 12, 0, 90);
    p.restore();

    // A little light from behind rims the top of the shoulders against the dark ground.
    QPainterPath rim;
    rim.moveTo(0, 87);
    rim.cubicTo(6, 82, 20, 78.5, 34, 76.5);
    rim.moveTo(84, 76.8);
    rim.cubicTo(96, 78.5, 110, 82, 118, 87);
    SoftStroke(p, rim, 120, 90, 1.0);

    // Shirt front with the tie, in the opening of the coat.
    QPainterPath shirt;
    shirt.moveTo(49, 72);
    shirt.lineTo(67, 72);
    shirt.cubicTo(66, 84, 62, 95, 57.5, 104);
    shirt.cubicTo(53, 95, 50, 84, 49, 72);
    QLinearGradient linen(49, 72, 66, 100);
    linen.setColorAt(0.0, Grey(196));
    linen.setColorAt(1.0, Grey(120));
    p.setBrush(linen);
    p.setPen(Qt::NoPen);
    p.drawPath(shirt);

    QPainterPath tie;
    tie.moveTo(55.6, 79);
    tie.lineTo(59.8, 79);
    tie.lineTo(61.6, 97);
    tie.lineTo(57.6, 104);
    tie.lineTo(53.8, 97);
    tie.closeSubpath();
    QLinearGradient silk(55, 79, 61, 102);
    silk.setColorAt(0.0, Grey(92));
    silk.setColorAt(1.0, Grey(40));
    p.setBrush(silk);
    p.drawPath(tie);
    SoftSpot(p, QPointF(57.7, 77.6), 3.0, 2.2, 104, 255);  // the knot

    QPainterPath lapels;
    lapels.moveTo(48, 73);
    lapels.cubicTo(50, 84, 53.5, 95, 57.5, 104);
    lapels.moveTo(68, 73);
    lapels.cubicTo(66, 84, 61.5, 95, 57.5, 104);
    SoftStroke(p, lapels, 84, 160, 1.0);

    // The collar stands round the neck; its points lie on the shirt front.
    QPainterPath collar;
    collar.moveTo(50, 66.5);
    collar.cubicTo(52.5, 70.5, 55, 74, 57, 76.5);
    collar.lineTo(52.5, 82.5);
    collar.cubicTo(50.5, 78, 49.5, 72, 50, 66.5);
    collar.moveTo(66.5, 66.5);
    collar.cubicTo(64, 70.5, 61.5, 74, 58.5, 76.5);
    collar.lineTo(63.5, 82.5);
    collar.cubicTo(65.5, 78, 66.8, 72, 66.5, 66.5);
    QLinearGradient starch(50, 0, 67, 0);
    starch.setColorAt(0.0, Grey(226));
    starch.setColorAt(1.0, Grey(150));
    p.setPen(Qt::NoPen);
    p.setBrush(starch);
    p.drawPath(collar);
}

void Neck(QPainter& p)
{
    QPainterPath neck;
    neck.moveTo(50.5, 56);
    neck.lineTo(66, 56);
    neck.cubicTo(65.8, 62, 66, 67, 66.5, 72);
    neck.lineTo(50, 72);
    neck.cubicTo(50.5, 67, 50.7, 62, 50.5, 56);
    QLinearGradient skin(50, 0, 66, 0);
    skin.setColorAt(0.0, Grey(150));
    skin.setColorAt(1.0, Grey(96));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawPath(neck);

    // The shadow that the jaw throws down the throat.
    QLinearGradient under(0, 62, 0, 72);
    under.setColorAt(0.0, Grey(20, 170));
    under.setColorAt(1.0, Grey(20, 40));
    p.setBrush(under);
    p.drawPath(neck);
}

QPainterPath FaceOutline()
{
    QPainterPath face;
    face.moveTo(59, 18.5);
    face.cubicTo(70.5, 18.5, 77.5, 27, 77.5, 40);
    face.cubicTo(77.5, 48, 76.5, 55, 73.5, 60);
    face.cubicTo(70, 66, 62, 71.5, 57.5, 71.5);
    face.cubicTo(53, 71.5, 47, 67, 44.2, 61);
    face.cubicTo(41.5, 55, 40.5, 48, 40.5, 40);
    face.cubicTo(40.5, 27, 47.5, 18.5, 59, 18.5);
    return face;
}

void Ears(QPainter& p)
{
    for (const auto& [x, level] : {std::pair{41.2, 184}, std::pair{77.2, 124}}) {
        QRadialGradient g(QPointF(x, 46), 6.5);
        g.setColorAt(0.0, Grey(level));
        g.setColorAt(0.6, Grey(level - 20));
        g.setColorAt(1.0, Grey(level - 60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, 46.5), 3.3, 6.6);
        SoftSpot(p, QPointF(x + (x < 59 ? 0.6 : -0.6), 47), 1.3, 3.4, level - 70, 120);
    }
}

void Eyes(QPainter& p)
{
    for (const auto& [x, white] : {std::pair{50.0, 178}, std::pair{64.5, 146}}) {
        constexpr qreal y = 43.8;
        QPainterPath almond;
        almond.moveTo(x - 3.3, y + 0.1);
        almond.quadTo(x, y - 2.1, x + 3.3, y - 0.1);
        almond.quadTo(x, y + 1.9, x - 3.3, y + 0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(Grey(white));
        p.drawPath(almond);
        p.save();
        p.setClipPath(almond);
        const QPointF iris(x - 0.4, y);
        p.setBrush(Grey(72));
        p.drawEllipse(iris, 1.5, 1.5);
        p.setBrush(Grey(22));
        p.drawEllipse(iris, 0.7, 0.7);
        p.restore();
        p.setBrush(Grey(236, 200));
        p.drawEllipse(iris + QPointF(-0.5, -0.5), 0.35, 0.35);

        QPainterPath lid;
        lid.moveTo(x - 3.5, y + 0.2);
        lid.quadTo(x, y - 2.6, x + 3.5, y - 0.2);
        SoftStroke(p, lid, 60, 200, 0.8);
        QPainterPath crease;
        crease.moveTo(x - 3.0, y - 1.6);
        crease.quadTo(x, y - 3.6, x + 3.2, y - 2.0);
        SoftStroke(p, crease, 110, 70, 0.6);
        QPainterPath lower;
        lower.moveTo(x - 2.8, y + 1.2);
        lower.quadTo(x, y + 2.4, x + 2.8, y + 1.0);
        SoftStroke(p, lower, 120, 60, 0.6);
    }

    QPainterPath brows;
    brows.moveTo(44.5, 39.6);
    brows.cubicTo(46.5, 37.4, 50.5, 36.8, 54.5, 38.2);
    brows.moveTo(60.5, 38.0);
    brows.cubicTo(64, 36.8, 68, 37.2, 70.5, 39.2);
    SoftStroke(p, brows, 124, 190, 1.5);
}

void Face(QPainter& p)
{
    const QPainterPath face = FaceOutline();
    QRadialGradient skin(QPointF(58, 45), 30, QPointF(50, 38));
    skin.setColorAt(0.0, Grey(238));
    skin.setColorAt(0.5, Grey(218));
    skin.setColorAt(0.85, Grey(186));
    skin.setColorAt(1.0, Grey(158));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawPath(face);

    p.save();
    p.setClipPath(face);
    QLinearGradient turn(56, 0, 79, 0);
    turn.setColorAt(0.0, Grey(0, 0));
    turn.setColorAt(0.6, Grey(0, 60));
    turn.setColorAt(1.0, Grey(0, 140));
    p.setBrush(turn);
    p.drawPath(face);
    QLinearGradient jaw(0, 58, 0, 72);
    jaw.setColorAt(0.0, Grey(0, 0));
    jaw.setColorAt(1.0, Grey(0, 40));
    p.setBrush(jaw);
    p.drawPath(face);

    SoftSpot(p, QPointF(51, 31), 7, 4, 255, 60);      // the lamp on the forehead
    SoftSpot(p, QPointF(58, 26.5), 20, 3.0, 70, 80);  // the hair's shadow on the brow
    SoftSpot(p, QPointF(43.5, 35), 3.5, 6, 100, 60);  // temples
    SoftSpot(p, QPointF(75.5, 35), 3.5, 7, 40, 90);
    SoftSpot(p, QPointF(50, 43.3), 6.2, 4.2, 110, 80);  // eye sockets
    SoftSpot(p, QPointF(64.5, 43.3), 6.2, 4.5, 80, 110);
    SoftSpot(p, QPointF(50, 47.8), 3.6, 1.5, 130, 45);
    SoftSpot(p, QPointF(64.5, 47.8), 3.6, 1.5, 100, 55);
    SoftSpot(p, QPointF(58.3, 49.2), 2.3, 6.0, 100, 115);  // the shaded side of the nose
    SoftSpot(p, QPointF(54.6, 48.4), 1.5, 5.0, 255, 90);   // its lit ridge
    SoftSpot(p, QPointF(47.5, 52.5), 5.5, 4.5, 255, 55);   // the near cheek
    SoftSpot(p, QPointF(70.5, 53.5), 5.5, 7, 40, 70);      // under the far cheekbone
    SoftSpot(p, QPointF(56.6, 57.8), 3.4, 1.4, 90, 110);   // under the nose
    SoftSpot(p, QPointF(56.8, 65.6), 4.0, 1.7, 110, 85);   // under the lower lip
    SoftSpot(p, QPointF(55.8, 68.6), 3.5, 2.0, 255, 45);   // the chin
    p.restore();

    QPainterPath folds;
    folds.moveTo(52.0, 55.4);
    folds.quadTo(50.6, 58.2, 51.4, 62.0);
    folds.moveTo(61.2, 55.4);
    folds.quadTo(63.2, 58.2, 62.6, 62.0);
    SoftStroke(p, folds, 130, 50, 1.1);

    Eyes(p);

    SoftSpot(p, QPointF(54.2, 55.6), 1.3, 0.85, 50, 200);  // nostrils
    SoftSpot(p, QPointF(59.2, 55.6), 1.4, 0.85, 40, 200);
    SoftSpot(p, QPointF(56.4, 53.6), 1.9, 1.4, 255, 100);  // the tip of the nose

    constexpr qreal m = 61.6;  // the line where the lips meet
    QPainterPath upperLip;
    upperLip.moveTo(52.4, m);
    upperLip.cubicTo(54.2, m - 1.7, 55.7, m - 1.3, 56.6, m - 0.9);
    upperLip.cubicTo(57.5, m - 1.3, 59.2, m - 1.7, 61.0, m - 0.2);
    upperLip.cubicTo(58.5, m + 0.6, 54.8, m + 0.6, 52.4, m);
    p.setPen(Qt::NoPen);
    p.setBrush(Grey(146, 190));
    p.drawPath(upperLip);
    QPainterPath parting;
    parting.moveTo(52.4, m);
    parting.cubicTo(54.8, m + 0.8, 58.5, m + 0.8, 61.0, m - 0.2);
    SoftStroke(p, parting, 84, 220, 0.9);
    SoftSpot(p, QPointF(56.5, m + 2.1), 3.2, 1.1, 232, 110);  // the lower lip in the light
}

void Hair(QPainter& p)
{
    QPainterPath hair;
    hair.moveTo(41.2, 42);
    hair.cubicTo(38.8, 34, 39.2, 24, 44.5, 18);
    hair.cubicTo(49, 13, 55, 12, 60, 12.2);
    hair.cubicTo(68, 12.5, 75, 16, 78, 23);
    hair.cubicTo(80, 29, 79.4, 36, 77.6, 42);
    hair.cubicTo(77, 37, 76.5, 32, 74, 28.5);
    hair.cubicTo(70.5, 24.5, 64.5, 23.8, 58, 24.4);
    hair.cubicTo(51.5, 25, 47, 26.5, 44.8, 30.5);
    hair.cubicTo(43.2, 34, 42.2, 38, 41.2, 42);

    QLinearGradient silver(42, 12, 78, 40);
    silver.setColorAt(0.0, Grey(232));
    silver.setColorAt(0.45, Grey(206));
    silver.setColorAt(1.0, Grey(124));
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(hair);

    p.save();
    p.setClipPath(hair);
    // Combed strands: swept from a parting on the near side over the crown and down the far
    // side; short ones fall the other way above the near temple.
    for (int i = 0; i < 56; ++i) {
        const double t = i / 55.0;
        const double w = Grain(i, 3, 11);
        const double w2 = Grain(i, 7, 13);
        const QPointF from(47 + w * 1.2, 14 + t * 12);
        const QPointF bend(58 + t * 11 + w2 * 3, 10 + t * 9);
        const QPointF to(77 + w * 2, 22 + t * 22);
        QPainterPath strand;
        strand.moveTo(from);
        strand.quadTo(bend, to);
        const bool gap = i % 3 == 0;
        const int level = gap ? 118 + static_cast<int>(25 * w2) : 214 + static_cast<int>(24 * w);
        SoftStroke(p, strand, level, gap ? 80 : 110, gap ? 0.6 : 0.8);
    }
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        const double w = Grain(i, 5, 17);
        QPainterPath strand;
        strand.moveTo(47 + w, 14 + t * 13);
        strand.quadTo(42 + w, 22 + t * 9, 40.5 + w, 30 + t * 12);
        SoftStroke(p, strand, i % 3 == 0 ? 140 : 222, 90, 0.7);
    }
    SoftSpot(p, QPointF(53, 17), 11, 4.5, 255, 70);  // sheen on the crown
    SoftSpot(p, QPointF(75.5, 33), 4, 9, 30, 90);    // above the ears the hair is in shade
    SoftSpot(p, QPointF(42.5, 36), 3, 7, 60, 60);
    SoftSpot(p, QPointF(47.5, 20), 3, 7, 90, 60);  // the parting
    QLinearGradient shade(0, 14, 0, 44);
    shade.setColorAt(0.0, Grey(0, 0));
    shade.setColorAt(1.0, Grey(0, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(hair);
    p.restore();

    // Loose ends stand out past the outline and soften it against the ground.
    const QPointF crown(59.5, 29.5);
    for (int i = 0; i < 44; ++i) {
        const double a = std::numbers::pi * (1.05 + 0.9 * i / 43.0) + 0.04 * Grain(i, 1, 19);
        const QPointF radial(std::cos(a), std::sin(a));
        const QPointF along(-radial.y(), radial.x());
        const QPointF root = crown + QPointF(radial.x() * 19.0, radial.y() * 17.2);
        const double reach = 1.6 + 1.2 * (Grain(i, 2, 23) + 1);
        QPainterPath strand;
        strand.moveTo(root - radial * 1.0);
        strand.quadTo(root + along * reach * 0.8, root + along * reach * 1.4 + radial * 0.9);
        SoftStroke(p, strand, i % 4 == 0 ? 150 : 214, 90, 0.55);
    }
}

// A Gaussian blur, channel by channel: the softness of a small lens, so that no edge is sharper
// than a photograph's would be. Weights in 1/4096ths, taps too faint to change a level left out:
// the main window draws this before its first frame, so it must cost next to nothing.
void SoftFocus(QImage& image, double sigma)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<int> kernel;
    for (int i = 0;; ++i) {
        const double w = std::exp(-(i * i) / (2 * sigma * sigma));
        if (i > 0 && w < 1e-3)
            break;
        kernel.push_back(static_cast<int>(std::lround(w * 4096)));
    }
    const int reach = static_cast<int>(kernel.size()) - 1;
    int total = kernel[0];
    for (int i = 1; i <= reach; ++i)
        total += 2 * kernel[std::size_t(i)];

    // One pass along rows (step 1) or columns (step = width) of the pixels, in place.
    std::vector<QRgb> line(std::size_t(std::max(width, height)));
    auto pass = [&](QRgb* first, int count, int step) {
        for (int i = 0; i < count; ++i)
            line[std::size_t(i)] = first[std::ptrdiff_t(i) * step];
        for (int i = 0; i < count; ++i) {
            int r = 0, g = 0, b = 0;
            for (int k = -reach; k <= reach; ++k) {
                const QRgb c = line[std::size_t(std::clamp(i + k, 0, count - 1))];
                const int w = kernel[std::size_t(std::abs(k))];
                r += w * qRed(c);
                g += w * qGreen(c);
                b += w * qBlue(c);
            }
            first[std::ptrdiff_t(i) * step] = qRgb((r + total / 2) / total, (g + total / 2) / total,
                                                   (b + total / 2) / total);
        }
    };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    for (int y = 0; y < height; ++y)
        pass(pixels + std::ptrdiff_t(y) * stride, width, 1);
    for (int x = 0; x < width; ++x)
        pass(pixels + x, height, stride);
}

void PaintInstrument(QImage& image, double ratio)
{
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        Panel(p);
        Display(p);
        Controls(p);
        TuningKnobAndKeypad(p);
        BottomRow(p);
    }
    SoftFocus(image, 0.4 * ratio);
    AddGrain(image, 2.0, 7);
    Screen(image, ratio);
}

void PaintPortrait(QImage& image, double ratio)
{
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        Ground(p);
        Coat(p);
        Neck(p);
        Ears(p);
        Face(p);
        Hair(p);
    }
    SoftFocus(image, 0.7 * ratio);

    // Everything above is painted in greys; this makes it grey to the last bit, adds a faint
    // grain and keeps the whitest tone at 238.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double v = qGray(line[x]) + 2.5 * Grain(x, y, 23);
            const int level = std::clamp(static_cast<int>(std::lround(v)), 0, PortraitWhitest);
            line[x] = qRgb(level, level, level);
        }
    }
}

}  // namespace

QImage PaintInstrumentPhotograph(double devicePixelRatio)
{
    return Painted(devicePixelRatio, InstrumentSize, PaintInstrument);
}

QImage PaintPortraitPhotograph(double devicePixelRatio)
{
    return Painted(devicePixelRatio, PortraitSize, PaintPortrait);
}

QByteArray PhotographPixels(const QImage& photograph)
{
    const QImage pixels = photograph.convertToFormat(StoredFormat);  // four bytes a pixel: no padding
    return QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
}

const QImage& InstrumentPhotograph(double devicePixelRatio)
{
    static std::map<double, QImage> cache;
    return Cached(cache, devicePixelRatio, InstrumentSize, PaintInstrument, ":/photographs/instrument.pixels");
}

const QImage& PortraitPhotograph(double devicePixelRatio)
{
    static std::map<double, QImage> cache;
    return Cached(cache, devicePixelRatio, PortraitSize, PaintPortrait, ":/photographs/portrait.pixels");
}

}  // namespace pictures
