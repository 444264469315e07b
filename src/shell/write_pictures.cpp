// Build tool: paints the program icon for the desktop's icon theme, one PNG per size, and the two
// photographs at one device pixel per pixel, for the program to show without painting them.
#include "reference/photographs.h"
#include "shell/program_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

namespace {

bool Store(const QImage& photograph, const QString& path)
{
    QFile file(path);
    const QByteArray pixels = reference::PhotographPixels(photograph);
    return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const QIcon icon = shell::ProgramIcon();
    for (int size : {16, 32, 48, 64}) {
        if (!icon.pixmap(size, size).save(folder + QStringLiteral("zoq-%1.png").arg(size)))
            return 1;
    }
    const bool saved = Store(reference::PaintInstrumentPhotograph(1), folder + QStringLiteral("instrument.pixels"))
        && Store(reference::PaintPortraitPhotograph(1), folder + QStringLiteral("portrait.pixels"));
    return saved ? 0 : 1;
}
