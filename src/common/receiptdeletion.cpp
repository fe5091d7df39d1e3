/*
 * Guards the deletion of a whole receipt. Any operator who is not the superuser gets a notice and
 * false, and is not asked. The superuser gets a yes/no question built from q's current fjbh, fjmc
 * and zdlsh fields, and true only on Yes.
 */
#include "common/receiptdeletion.h"

#include "common/loggedinoperator.h"
#include "common/prompter.h"
#include "db/statement.h"

bool mayDeleteWholeReceipt(const Statement &q)
{
    if (!loggedInOperator().isSuperuser()) {
        prompter().notice(QStringLiteral("您不是ADMIN用户，不能使用本功能！"));
        return false;
    }
    return prompter().ask(QStringLiteral("您确定要删除房间号为") + q.field(QStringLiteral("fjbh")).asString()
                              + QStringLiteral("名称为 ") + q.field(QStringLiteral("fjmc")).asString()
                              + QStringLiteral(";自动流水号 ") + q.field(QStringLiteral("zdlsh")).asString()
                              + QStringLiteral("的记录吗？"),
                          QStringLiteral("询问"));
}
