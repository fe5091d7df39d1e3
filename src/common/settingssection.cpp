/*
 * Loads one [section] of the settings file into a map keyed in lower case when constructed, and
 * answers lookups from that map. A file that cannot be opened leaves the map empty, so every
 * lookup gives its fallback.
 */
#include "common/settingssection.h"
#include "common/programfolder.h"
#include "common/tglobal.h"

#include <QFile>

namespace {
QString settingsPath()
{
    return hasGlobal() ? global().path() : programFolder() + programBaseName() + ".ini";
}
} // namespace

SettingsSection::SettingsSection(const QString &name)
{
    QFile f(settingsPath());
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(f.readAll());
    // A file saved by a Windows editor may begin with a byte-order mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    bool inSection = false;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // Every header line resets the state, so keys are collected only until the next
            // section begins; "[ name ]" matches too.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
            continue;
        }
        const int eq = line.indexOf('=');
        // A key written twice counts where it first stands.
        const QString key = line.left(eq).trimmed().toLower();
        // Lines without '=', lines starting with '=', and lines outside the section are skipped.
        if (inSection && eq > 0 && !m_values.contains(key))
            m_values.insert(key, line.mid(eq + 1).trimmed());
    }
}

QString SettingsSection::value(const QString &key, const QString &fallback) const
{
    const QString v = m_values.value(key.toLower());
    return v.isEmpty() ? fallback : v;
}
