// The windows' fonts, each family asked of the font database once.
#include "Fonts.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// The common sans serif that stands in for a family that is not installed.
const QString& Fallback()
{
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

// The family itself where it is installed, else the fallback. Asking the font
// database first is cheaper than letting fontconfig search for a substitute. Its
// list of families is read, not QFontDatabase::hasFamily, which first has
// fontconfig match the name to a substitute: some 0.25 ms for each family not
// installed, before the window can be shown.
QStringList FamilyOr(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? QStringList{family, Fallback()}
                                                                           : QStringList{Fallback()};
}

QFont Sized(const QStringList& families, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont look::Verdana(int pixelSize, bool bold)
{
    static const QStringList families = FamilyOr(QStringLiteral("Verdana"));
    QFont font = Sized(families, pixelSize);
    font.setBold(bold);
    return font;
}

QFont look::MsSansSerif(int pixelSize)
{
    static const QStringList families = FamilyOr(QStringLiteral("MS Sans Serif"));
    return Sized(families, pixelSize);
}
