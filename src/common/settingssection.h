// One section of the settings file other than [Judge], for the parts of the program whose
// settings live in a section of their own (TGlobal keeps such sections when it writes the file).
#pragma once
#include <QHash>
#include <QString>

class SettingsSection
{
public:
    // Reads the section of the run's settings file (the one TGlobal reads, else <program>.ini
    // beside the program). Section and key names are compared without regard to letter case.
    explicit SettingsSection(const QString &name);

    // The trimmed value of key, or fallback when the key is missing or empty.
    QString value(const QString &key, const QString &fallback = QString()) const;

private:
    QHash<QString, QString> m_values; // by the key in lower case
};
