// Operator rows as steps: the default and refused passwords, the code kept unique, the grants
// following a renamed operator and going with a deleted one, and the password change.
#include "access/operatoraccounts.h"
#include "db/dberror.h"
#include "support/roomlettest.h"

// Adds operator zhang, password 25, number 002, with two grants; the tests also expect an admin
// operator with password 1 and 23 grants at rowid 1, zhang being rowid 2.
class OperatorAccounts : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        exec("insert into userk(dm,loginuser,pd,userid) values('zhang','张三','25','002')");
        exec("insert into yhqxb(loginuser,funcename,funccname) values('zhang','s_fjxxgl','房屋信息管理'),"
             "('zhang','m_jcsjgl','基础数据管理')");
    }
    // Ordering by rowid makes before-and-after comparisons notice a row deleted and inserted
    // again, not only changed values.
    QList<QStringList> operators() const { return rows("select dm,loginuser,pd,userid from userk order by rowid"); }
    QList<QStringList> grants() const { return rows("select loginuser,funcename from yhqxb order by rowid"); }
};

TEST_F(OperatorAccounts, ANewOperatorGetsThePasswordTypedOrTheDefaultOne)
{
    // An empty password stores the default 1; a negative whole number such as -739 is stored as
    // typed.
    EXPECT_EQ(saveOperator("", {"li", "李四", "003"}, ""), OperatorSave::Saved);
    EXPECT_EQ(saveOperator("", {"wang", "王五", "004"}, "-739"), OperatorSave::Saved);
    EXPECT_EQ(rows("select dm,loginuser,pd,userid from userk where rowid>2 order by rowid"),
              (QList<QStringList>{{"li", "李四", "1", "003"}, {"wang", "王五", "-739", "004"}}));
}

TEST_F(OperatorAccounts, PasswordsTheLoginRefusesAreNeverStored)
{
    const auto before = operators();
    // Each refused value is tried through all three entry points: a new operator, a modified one
    // and a password change.
    for (const QString &password : {"1.5", ".", "-", "1-2", "12345678", "9999999999"}) {
        EXPECT_EQ(saveOperator("", {"li", "李四", "003"}, password), OperatorSave::BadPassword) << password.toStdString();
        EXPECT_EQ(saveOperator("zhang", {"zhang", "张三", "002"}, password), OperatorSave::BadPassword) << password.toStdString();
        EXPECT_EQ(changePassword("zhang", "25", password), PasswordChange::BadPassword) << password.toStdString();
    }
    // Unlike saveOperator, changePassword refuses an empty new password instead of storing the
    // default.
    EXPECT_EQ(changePassword("zhang", "25", ""), PasswordChange::BadPassword);
    EXPECT_EQ(operators(), before);
}

TEST_F(OperatorAccounts, ACodeBelongsToOneOperatorWhateverItsLetterCase)
{
    const auto before = operators();
    // Codes compare without letter case: ZHANG clashes with zhang for a new row, and renaming
    // zhang to Admin clashes with admin.
    EXPECT_EQ(saveOperator("", {"ZHANG", "另一个", "005"}, "3"), OperatorSave::DuplicateCode);
    EXPECT_EQ(saveOperator("zhang", {"Admin", "张三", "002"}, "3"), OperatorSave::DuplicateCode);
    EXPECT_EQ(operators(), before);
    // An operator keeps his own code, also written in other letters; the number may repeat.
    EXPECT_EQ(saveOperator("zhang", {"Zhang", "张三丰", "001"}, ""), OperatorSave::Saved);
    // The code is stored in its new letter case, and the empty password replaces 25 with the
    // default 1.
    EXPECT_EQ(rows("select dm,loginuser,pd,userid from userk where rowid=2"),
              (QList<QStringList>{{"Zhang", "张三丰", "1", "001"}}));
}

TEST_F(OperatorAccounts, ARenamedOperatorTakesHisGrantsAlong)
{
    EXPECT_EQ(saveOperator("zhang", {"zhao", "张三", "002"}, "8"), OperatorSave::Saved);
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 0);
    EXPECT_EQ(count("yhqxb", "loginuser='zhao'"), 2);

    // Half a rename is no rename: the row stays as it was when the grants cannot follow.
    exec("create trigger stop_grants before update on yhqxb begin select raise(abort,'grants locked'); end");
    const auto before = operators();
    // The trigger makes the grant update fail, so the save throws DbError and the userk rename
    // must be undone with it.
    EXPECT_THROW(saveOperator("zhao", {"qian", "张三", "002"}, "8"), DbError);
    EXPECT_EQ(operators(), before);
}

TEST_F(OperatorAccounts, DeletingAnOperatorDeletesHisGrantsInTheSameStep)
{
    exec("insert into userk(dm,loginuser,pd,userid) values('li','李四','1','003')");
    exec("insert into yhqxb(loginuser,funcename,funccname) values('li','s_fjyd','房间预租管理')");
    // The trigger stops only li's grants from going, so zhang's delete below still succeeds.
    exec("create trigger stop_grants before delete on yhqxb when old.loginuser='li' "
         "begin select raise(abort,'grants locked'); end");
    EXPECT_THROW(deleteOperator("li"), DbError);
    EXPECT_EQ(count("userk", "dm='li'"), 1) << "nothing deleted when his grants cannot go";

    // zhang's row and both of his grants go together.
    deleteOperator("zhang");
    EXPECT_EQ(count("userk", "dm='zhang'"), 0);
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 0);
    // A new operator with the same code starts without any grant.
    saveOperator("", {"zhang", "张新", "006"}, "");
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 0);
    // admin's 23 grants are untouched by deleting and re-adding zhang.
    EXPECT_EQ(count("yhqxb", "loginuser='admin'"), 23);
}

TEST_F(OperatorAccounts, PasswordChangeNeedsTheOldPassword)
{
    // A wrong old password and another operator's password are both answered WrongOldPassword, and
    // nothing is written.
    EXPECT_EQ(changePassword("zhang", "1", "77"), PasswordChange::WrongOldPassword);
    EXPECT_EQ(changePassword("admin", "25", "77"), PasswordChange::WrongOldPassword);
    EXPECT_EQ(value("select pd from userk where dm='zhang'"), "25");
    // The operator is found whatever the letter case of the code, and only his row changes.
    EXPECT_EQ(changePassword("ZHANG", "25", "77"), PasswordChange::Changed);
    EXPECT_EQ(value("select pd from userk where dm='zhang'"), "77");
    EXPECT_EQ(value("select pd from userk where dm='admin'"), "1");
}
