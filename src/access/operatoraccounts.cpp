/*
 * Keeps the operators of userk and their grants in yhqxb consistent, through the shared statements
 * of dbhouse(). A password is checked by acceptablePassword before anything is written. A code is
 * checked as unique inside the same Transaction that writes the row. A changed code moves the
 * operator's grants along with it, and a delete removes the grants with the operator. Changing a
 * password first looks for the row with both the code and the old password.
 */
#include "access/operatoraccounts.h"

#include "common/values.h"
#include "db/schema.h"
#include "db/tdbhouse.h"

namespace {
// The longest password the password boxes take.
constexpr int longestPassword = 7;

// Counts the rows with the code. When editing, the operator's own row is left out, so keeping code
// A01 on operator A01 counts 0.
bool codeTaken(const QString &code, const QString &originalCode)
{
    auto &q = dbhouse().qcx;
    q.reset("select count(*) as expr1001 from userk where dm= :dm ");
    // An operator keeps his own code, also when only its letter case changes.
    if (!originalCode.isEmpty())
        q.add(" and dm<> :olddm ");
    q.param("dm") = code;
    if (!originalCode.isEmpty())
        q.param("olddm") = originalCode;
    q.open();
    const bool taken = q.field("expr1001").asInteger() != 0;
    q.close();
    return taken;
}

void bindRow(Statement &q, const OperatorRow &row, const QString &password)
{
    q.param("dm") = row.dm;
    q.param("loginuser") = row.loginuser;
    q.param("userid") = row.userid;
    // An empty password stores the schema's default password instead.
    q.param("pd") = password.isEmpty() ? QString::fromLatin1(schema::defaultPassword) : password;
}

void insertOperator(const OperatorRow &row, const QString &password)
{
    auto &q = dbhouse().qins;
    q.reset("insert into userk(dm,loginuser,pd,userid) values(:dm,:loginuser,:pd,:userid)");
    bindRow(q, row, password);
    q.execSQL();
}

void updateOperator(const QString &originalCode, const OperatorRow &row, const QString &password)
{
    auto &q = dbhouse().qup;
    q.reset("update userk set dm=:dm,loginuser=:loginuser,pd=:pd,userid=:userid where dm=:olddm");
    bindRow(q, row, password);
    q.param("olddm") = originalCode;
    q.execSQL();
    // qup is cleared and reused for the second update, which renames the grants to the new code
    // inside the caller's transaction.
    q.clear();
    q.add("update yhqxb set loginuser=:dm where loginuser=:olddm");
    q.param("dm") = row.dm;
    q.param("olddm") = originalCode;
    q.execSQL();
}
} // namespace

bool acceptablePassword(const QString &password)
{
    // Accepts an empty password or a whole number of up to 7 characters: "1234567" passes, while
    // "12345678" and "12a" are refused.
    return password.isEmpty() || (password.size() <= longestPassword && isInteger(password));
}

bool operatorNumberInUse(const QString &userid)
{
    auto &q = dbhouse().qcx;
    q.reset("select * from userk where userid=:userid");
    q.param("userid") = userid;
    q.open();
    const bool used = !q.isEmpty();
    q.close();
    return used;
}

OperatorSave saveOperator(const QString &originalCode, const OperatorRow &row, const QString &password)
{
    // The password is refused before a transaction opens. Returning DuplicateCode leaves the
    // transaction without a commit.
    if (!acceptablePassword(password))
        return OperatorSave::BadPassword;
    Transaction step(dbhouse().adoacccon);
    if (codeTaken(row.dm, originalCode))
        return OperatorSave::DuplicateCode;
    if (originalCode.isEmpty())
        insertOperator(row, password);
    else
        updateOperator(originalCode, row, password);
    step.commit();
    return OperatorSave::Saved;
}

void deleteOperator(const QString &code)
{
    Transaction step(dbhouse().adoacccon);
    auto &q = dbhouse().qup;
    // Both deletes share one transaction, so an operator cannot lose his row but keep his grants.
    for (const char *sql : {"delete from userk where dm=:dm", "delete from yhqxb where loginuser=:dm"}) {
        q.reset(sql);
        q.param("dm") = code;
        q.execSQL();
    }
    step.commit();
}

PasswordChange changePassword(const QString &code, const QString &oldPassword, const QString &newPassword)
{
    // An empty new password is refused here, although acceptablePassword takes it, so this path
    // always stores a password that was typed.
    if (newPassword.isEmpty() || !acceptablePassword(newPassword))
        return PasswordChange::BadPassword;
    auto &q = dbhouse().userk;
    q.reset("select * from userk where dm= :sm and pd= :pd");
    q.param("sm") = code;
    q.param("pd") = oldPassword;
    q.open();
    const bool found = !q.isEmpty();
    q.close();
    if (!found)
        return PasswordChange::WrongOldPassword;
    auto &up = dbhouse().qup;
    up.reset("update userk set pd=:aaspd where dm=:qdsm");
    up.param("aaspd") = newPassword;
    up.param("qdsm") = code;
    up.execSQL();
    return PasswordChange::Changed;
}
