/*
 * Checks the instrument and portrait pictures and the program icon by reading pixels back and
 * testing sizes, colours and average brightness. Positions are written in photograph pixels;
 * Device() turns them into device pixels, and Sample() and MeanGrey() build on it, so one check
 * can run at several pixel ratios. The slots ending in _data supply the ratios or icon sizes. The
 * last test compares the pictures given out at ratio 1 with freshly painted ones, so stored pixels
 * and painting code have to change together.
 */
#include "pictures/photographs.h"
#include "pictures/program_icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <cmath>

namespace {

constexpr QRgb PureBlue = qRgb(0, 0, 255);
constexpr QRgb TraceGrey = qRgb(0xE7, 0xE7, 0xE7);

// The screen of the instrument in photograph pixels, both ends included.
constexpr int ScreenLeft = 13, ScreenTop = 12, ScreenRight = 83, ScreenBottom = 65;

int Device(int logical, double ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

// A photograph pixel at a whole ratio covers a block of ratio x ratio device pixels.
QRgb Sample(const QImage& image, int x, int y, double ratio)
{
    // Reads the top left device pixel of the block: column 38 at ratio 2 covers 76 and 77, and 76
    // is read. At a fractional ratio that pixel may be a blend, so callers use whole ratios.
    return image.pixel(Device(x, ratio), Device(y, ratio));
}

// Averages the red channel alone, which is the grey value because portraitIsGreyUpTo238 requires
// equal channels. bottom() and right() of a QRect are inclusive, hence the + 1: QRect(50, 29, 10,
// 5) at ratio 2 reads columns 100 to 119 and rows 58 to 67. The rectangle must lie inside the
// image and must not be empty, or count stays 0.
double MeanGrey(const QImage& image, const QRect& logical, double ratio)
{
    double sum = 0;
    int count = 0;
    for (int y = Device(logical.top(), ratio); y < Device(logical.bottom() + 1, ratio); ++y) {
        for (int x = Device(logical.left(), ratio); x < Device(logical.right() + 1, ratio); ++x) {
            sum += qRed(image.pixel(x, y));
            ++count;
        }
    }
    return sum / count;
}

}  // namespace

class TestPhotographs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizesFollowThePixelRatio_data();
    void sizesFollowThePixelRatio();
    void eachRatioIsDrawnOnce();
    void nonsenseRatiosStillGiveAPhotograph();
    void screenIsExactlyTheBlueRectangle_data();
    void screenIsExactlyTheBlueRectangle();
    void traceAndItsThreeLoopsAreLightGrey_data();
    void traceAndItsThreeLoopsAreLightGrey();
    void instrumentIsALightGreyPanel();
    void portraitIsGreyUpTo238_data();
    void portraitIsGreyUpTo238();
    void portraitHasALightFaceOverADarkCoatAndGround_data();
    void portraitHasALightFaceOverADarkCoatAndGround();
    void programIconIsASlantedWindowOnTransparency_data();
    void programIconIsASlantedWindowOnTransparency();
    void storedPhotographsAreThePaintingExactly();
};

using Maker = const QImage& (*)(double);
Q_DECLARE_METATYPE(Maker)

void TestPhotographs::sizesFollowThePixelRatio_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::newRow("instrument at ratio 1") << Maker(pictures::InstrumentPhotograph) << 1.0 << QSize(200, 85);
    QTest::newRow("instrument at ratio 2") << Maker(pictures::InstrumentPhotograph) << 2.0 << QSize(200, 85);
    QTest::newRow("portrait at ratio 1") << Maker(pictures::PortraitPhotograph) << 1.0 << QSize(118, 112);
    QTest::newRow("portrait at ratio 2") << Maker(pictures::PortraitPhotograph) << 2.0 << QSize(118, 112);
}

void TestPhotographs::sizesFollowThePixelRatio()
{
    QFETCH(Maker, maker);
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    const QImage& image = maker(ratio);
    QCOMPARE(image.size(), size * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(size));
    QVERIFY(!image.hasAlphaChannel());
}

void TestPhotographs::eachRatioIsDrawnOnce()
{
    // Addresses are compared, not pixels: a second call with the same ratio must hand back the
    // same image object, and ratio 2 must not take the place of ratio 1.
    QCOMPARE(&pictures::InstrumentPhotograph(1.0), &pictures::InstrumentPhotograph(1.0));
    QCOMPARE(&pictures::PortraitPhotograph(2.0), &pictures::PortraitPhotograph(2.0));
    QVERIFY(&pictures::InstrumentPhotograph(1.0) != &pictures::InstrumentPhotograph(2.0));
}

void TestPhotographs::nonsenseRatiosStillGiveAPhotograph()
{
    // NaN fails every ordered comparison, so a test such as ratio <= 0 lets it through, and
    // infinity passes as positive. Only the logical size is fixed here, not the ratio used
    // instead.
    for (const double ratio : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        const QImage& instrument = pictures::InstrumentPhotograph(ratio);
        QCOMPARE(instrument.deviceIndependentSize(), QSizeF(200, 85));
        QCOMPARE(pictures::PortraitPhotograph(ratio).deviceIndependentSize(), QSizeF(118, 112));
    }
}

void TestPhotographs::screenIsExactlyTheBlueRectangle_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.5, edges between photograph pixels") << 1.5;
}

void TestPhotographs::screenIsExactlyTheBlueRectangle()
{
    QFETCH(double, ratio);
    const QImage& image = pictures::InstrumentPhotograph(ratio);
    // The last column is one less than where the next photograph pixel starts. At ratio 1.5 this
    // gives columns 20 to 125 and rows 18 to 98; scaling ScreenRight itself would lose column 167
    // at ratio 2.
    const QRect screen(QPoint(Device(ScreenLeft, ratio), Device(ScreenTop, ratio)),
                       QPoint(Device(ScreenRight + 1, ratio) - 1, Device(ScreenBottom + 1, ratio) - 1));

    for (const QPoint corner : {screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()})
        QCOMPARE(image.pixel(corner), PureBlue);

    // Inside, only blue, the grey of the trace, or the two blended where a loop's edge is smoothed;
    // outside, not one pixel of pure blue.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (screen.contains(x, y)) {
                // Blending blue with the trace grey keeps red and green equal and between 0 and
                // 0xE7, about (115, 115, 243) half way, so unequal values or a brighter red mean a
                // foreign colour.
                if (qRed(c) != qGreen(c) || qRed(c) > 0xE7)
                    QFAIL(qPrintable(QString("screen pixel %1,%2 is #%3").arg(x).arg(y).arg(c, 6, 16)));
            } else if (c == PureBlue) {
                QFAIL(qPrintable(QString("pure blue outside the screen at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

void TestPhotographs::traceAndItsThreeLoopsAreLightGrey_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestPhotographs::traceAndItsThreeLoopsAreLightGrey()
{
    QFETCH(double, ratio);
    const QImage& image = pictures::InstrumentPhotograph(ratio);

    // The trace crosses the whole screen on rows 38-39; blue just above and below it.
    for (const int x : {ScreenLeft, 20, 40, 57, 75, ScreenRight}) {
        QCOMPARE(Sample(image, x, 38, ratio), TraceGrey);
        QCOMPARE(Sample(image, x, 39, ratio), TraceGrey);
    }
    QCOMPARE(Sample(image, 20, 36, ratio), PureBlue);
    QCOMPARE(Sample(image, 20, 41, ratio), PureBlue);

    // Three upright loops stand on it: their tops and bottoms are lit well clear of the trace,
    // with plain screen between and beside them.
    for (const int x : {31, 48, 65}) {
        for (const int y : {28, 49}) {
            // Rows 28 and 49 each lie ten rows from the trace. The limit is 150 rather than the
            // exact grey because a loop's smoothed edge may fall on the sampled pixel; pure blue
            // has red 0.
            const QRgb c = Sample(image, x, y, ratio);
            QVERIFY2(qRed(c) > 150, qPrintable(QString("loop at %1,%2 is #%3").arg(x).arg(y).arg(c, 6, 16)));
        }
    }
    for (const int x : {22, 40, 57, 75})
        QCOMPARE(Sample(image, x, 28, ratio), PureBlue);
}

void TestPhotographs::instrumentIsALightGreyPanel()
{
    const QImage& image = pictures::InstrumentPhotograph(1.0);
    // Bare panel: right of the minor knobs, between the lower key row and the connectors.
    for (const QPoint at : {QPoint(130, 66), QPoint(96, 45), QPoint(3, 40)}) {
        const QRgb c = image.pixel(at);
        QVERIFY2(qRed(c) > 170 && qGreen(c) > 170 && qBlue(c) > 170, qPrintable(QString::number(c, 16)));
        QVERIFY(std::abs(qRed(c) - qBlue(c)) < 12);
    }
}

void TestPhotographs::portraitIsGreyUpTo238_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.25") << 1.25;
}

void TestPhotographs::portraitIsGreyUpTo238()
{
    QFETCH(double, ratio);
    const QImage& image = pictures::PortraitPhotograph(ratio);
    int darkest = 255, lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                QFAIL(qPrintable(QString("colour at %1,%2: #%3").arg(x).arg(y).arg(c, 6, 16)));
            darkest = std::min(darkest, qRed(c));
            lightest = std::max(lightest, qRed(c));
        }
    }
    QVERIFY(lightest <= 238);
    // A photograph uses its range: near-black corners, near-white highlights.
    QVERIFY(darkest < 25);
    QVERIFY(lightest > 220);
}

void TestPhotographs::portraitHasALightFaceOverADarkCoatAndGround_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestPhotographs::portraitHasALightFaceOverADarkCoatAndGround()
{
    QFETCH(double, ratio);
    const QImage& image = pictures::PortraitPhotograph(ratio);
    // The rectangles are in photograph pixels and stay inside the 118 x 112 picture. A patch is
    // averaged so that single highlights or shadows do not decide; light areas must be above 160
    // and dark ones below 80.
    const double forehead = MeanGrey(image, QRect(50, 29, 10, 5), ratio);
    const double cheek = MeanGrey(image, QRect(45, 50, 6, 6), ratio);
    const double hair = MeanGrey(image, QRect(50, 15, 10, 5), ratio);
    const double nearCoat = MeanGrey(image, QRect(10, 95, 20, 14), ratio);
    const double farCoat = MeanGrey(image, QRect(88, 95, 20, 14), ratio);
    const double groundLeft = MeanGrey(image, QRect(2, 2, 12, 12), ratio);
    const double groundRight = MeanGrey(image, QRect(102, 40, 12, 20), ratio);
    QVERIFY2(forehead > 180 && cheek > 180, qPrintable(QString("%1 %2").arg(forehead).arg(cheek)));
    QVERIFY2(hair > 160, qPrintable(QString::number(hair)));
    for (const double dark : {nearCoat, farCoat, groundLeft, groundRight})
        QVERIFY2(dark < 80, qPrintable(QString::number(dark)));
}

void TestPhotographs::programIconIsASlantedWindowOnTransparency_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 x 16") << 16;
    QTest::newRow("32 x 32") << 32;
    QTest::newRow("48 x 48") << 48;
}

void TestPhotographs::programIconIsASlantedWindowOnTransparency()
{
    QFETCH(int, size);
    const QIcon icon = pictures::ProgramIcon();
    // QIcon can answer a request by scaling down a larger picture, so the size must be present in
    // its own right before its pixels are judged.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);

    // The caption bar is cyan and lies above the white body; the grey shadow falls below right.
    int cyanLowest = -1, whiteHighest = size, greyLowest = -1, outlineLowest = -1, cyan = 0, white = 0;
    // y grows downwards, so lowest means the largest y. Only exact, fully opaque colours are
    // counted, as qRgb() sets alpha 255; a blended pixel of another value falls in none of the
    // groups.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == qRgb(0, 255, 255)) {
                ++cyan;
                cyanLowest = std::max(cyanLowest, y);
            } else if (c == qRgb(255, 255, 255)) {
                ++white;
                whiteHighest = std::min(whiteHighest, y);
            } else if (c == qRgb(128, 128, 128)) {
                greyLowest = std::max(greyLowest, y);
            } else if (c == qRgb(0, 0, 0)) {
                outlineLowest = std::max(outlineLowest, y);
            }
        }
    }
    // The minimum grows with the size: 8, 16 and 24 cyan pixels. It also ensures that cyanLowest
    // is a real row when firstOpaque() uses it below.
    QVERIFY(cyan >= size / 2);
    QVERIFY(white > cyan);
    QVERIFY(cyanLowest < whiteHighest);
    QVERIFY(greyLowest > outlineLowest);

    // Drawn at a slant: the top of the window starts further right than its bottom edge.
    auto firstOpaque = [&image](int y) {
        // Partly transparent pixels are passed over; a row without an opaque pixel gives -1.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return x;
        return -1;
    };
    // The caption's lowest row must start more than 2, 4 or 6 pixels right of the lowest black
    // row, for sizes 16, 32 and 48; an upright window would start both at the same column.
    QVERIFY(firstOpaque(cyanLowest) > firstOpaque(outlineLowest) + size / 8);
}

void TestPhotographs::storedPhotographsAreThePaintingExactly()
{
    // At one pixel per pixel the windows show what the build stored, and it is what the code paints.
    QVERIFY(QFile::exists(QStringLiteral(":/photographs/instrument.pixels")));
    // A getter that painted the picture when the stored pixels are absent would still pass the
    // comparisons below, so the resources are checked first.
    QVERIFY(QFile::exists(QStringLiteral(":/photographs/portrait.pixels")));
    QCOMPARE(pictures::InstrumentPhotograph(1), pictures::PaintInstrumentPhotograph(1));
    QCOMPARE(pictures::PortraitPhotograph(1), pictures::PaintPortraitPhotograph(1));
}

QTEST_MAIN(TestPhotographs)
#include "test_photographs.moc"
