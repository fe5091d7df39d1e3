// Raised when a copy of the database file was not made or a file cannot be restored; the text
// says why in words for the person.
#pragma once
#include <QString>
#include <stdexcept>

class CopyError : public std::runtime_error
{
public:
    // BadSource: the file to copy is no sound database of this system; nothing was touched.
    // CopyFailed: the copy could not be written, checked or put in place; the target is as it was.
    enum class Kind { BadSource, CopyFailed };

    CopyError(Kind kind, const QString &text) : std::runtime_error(text.toStdString()), m_kind(kind), m_text(text) {}
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }

private:
    Kind m_kind;
    QString m_text;
};
