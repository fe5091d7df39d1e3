#include "reports/bandreport.h"

#include <QFontDatabase>
#include <QGuiApplication>

QString BandReport::defaultFontFamily()
{
    const QString song = QStringLiteral("AR PL UMing CN");
    // Asking the font database before the application exists is fatal; such a report keeps the sans face.
    if (qGuiApp && QFontDatabase::hasFamily(song))
        return song;
    return QStringLiteral("WenQuanYi Zen Hei");
}

double BandReport::millimetresPerUnit() const
{
    return unit == ReportUnit::Millimetre ? 1.0 : 25.4 / 96.0;
}

QVariant BandReport::value(const QString &name) const
{
    auto it = values.constFind(name);
    if (it != values.constEnd())
        return *it;
    for (it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return QVariant();
}
