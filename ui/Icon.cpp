// The program's window icon, read from the pictures built into the program.
#include "Icon.hpp"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QtMath>

#include <iterator>

namespace {

// The window icon's size on a screen of scale 1, and the sizes of it built into the program.
constexpr int IconPx = 32;
constexpr int BuiltInIconPx[] = {32, 48, 64, 128};
// The 32-pixel picture as raw pixels, stored uncompressed: rows of 8-bit RGBA, straight alpha.
constexpr char RawIconPath[] = ":/icons/ravnosum-32.rgba";
constexpr int RawIconRowBytes = IconPx * 4;

} // namespace

// The desktop takes other sizes than this one from the installed icon theme. At scale 1
// the icon is made from raw pixels, so that start-up needs no PNG decoder; a larger size is
// read as PNG outright, so that no image format plugin is loaded to guess its format.
QIcon look::AppIcon(qreal scale)
{
    const int wanted = qCeil(IconPx * scale);
    if (wanted <= IconPx) {
        const QResource raw(QString::fromLatin1(RawIconPath));
        if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression &&
            raw.size() == qint64{RawIconRowBytes} * IconPx)
            return QIcon(
                QPixmap::fromImage(QImage(raw.data(), IconPx, IconPx, RawIconRowBytes, QImage::Format_RGBA8888)));
    }
    int size = BuiltInIconPx[std::size(BuiltInIconPx) - 1];
    for (int px : BuiltInIconPx) {
        if (px >= wanted) {
            size = px;
            break;
        }
    }
    QImageReader reader(QStringLiteral(":/icons/ravnosum-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
