// The operators of userk as one step each: saving an operator with his password, deleting him
// with his grants, and changing a password after the old one was confirmed. Every password they
// store is one the login accepts.
#pragma once
#include <QString>

// An operator row as the boxes of the operators window hold it.
struct OperatorRow {
    QString dm;        // operator code
    QString loginuser; // name
    QString userid;    // three-character operator number
};

// Whether the login will take the password: empty (the default password is stored instead) or a
// whole number in the login's sense of at most 7 characters.
bool acceptablePassword(const QString &password);
// Whether some operator already carries the number.
bool operatorNumberInUse(const QString &userid);

enum class OperatorSave { Saved, DuplicateCode, BadPassword };
// Writes the operator with the password (empty: the default password). originalCode is the code
// the row had when it was read, empty for a new operator; a changed code takes the operator's
// grants along, so none stay behind under the old code. A refusal writes nothing; a database
// error (DbError) leaves nothing half-written.
OperatorSave saveOperator(const QString &originalCode, const OperatorRow &row, const QString &password);

// Deletes the operator and every grant of his together, so a later operator given the same code
// does not inherit them. Throws DbError with nothing deleted.
void deleteOperator(const QString &code);

enum class PasswordChange { Changed, WrongOldPassword, BadPassword };
// Replaces the password of the operator with the code when the old password is his.
PasswordChange changePassword(const QString &code, const QString &oldPassword, const QString &newPassword);
