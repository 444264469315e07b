// Build tool: paints the program icon for the desktop's icon theme, one PNG per size in the theme's
// own folders (icons/hicolor/NxN/apps/zoq.png), and the two photographs at one device pixel per
// pixel, for the program to show without painting them.
#include "pictures/photographs.h"
#include "pictures/program_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace {

bool Store(const QImage& photograph, const QString& path)
{
    QFile file(path);
    const QByteArray pixels = pictures::PhotographPixels(photograph);
    return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QIcon icon = pictures::ProgramIcon();
    for (const int size : pictures::ProgramIconSizes) {
        const QString apps = folder + QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!QDir().mkpath(apps) || !icon.pixmap(size, size).save(apps + QStringLiteral("/zoq.png")))
            return 1;
    }
    const bool saved = Store(pictures::PaintInstrumentPhotograph(1), folder + QStringLiteral("instrument.pixels"))
                       && Store(pictures::PaintPortraitPhotograph(1), folder + QStringLiteral("portrait.pixels"));
    return saved ? 0 : 1;
}
