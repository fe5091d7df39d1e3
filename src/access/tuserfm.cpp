/*
 * Operator maintenance window over the shared quserk statement. A grid lists the userk rows, and
 * three boxes show the current row's code, name and three-character number. A mode (browse, adding
 * or modifying) decides whether a save inserts a row or updates the current one. A change of row
 * in the statement, 取消, or a delete ends editing and refills the boxes from the stored row. Saving
 * asks for a password through TDialogfm and passes the row to saveOperator; deleting goes through
 * deleteOperator and changing a password through changePassword. The superuser code is kept
 * read-only in the code box, and modify and delete refuse it.
 */
#include "access/tuserfm.h"

#include "access/operatoraccounts.h"
#include "access/tdialogfm.h"
#include "access/tmmlr1_fm.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/keyfilter.h"
#include "common/loggedinoperator.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString hintTitle = QStringLiteral("提示");

QLineEdit *box(const char *name, int maxLength, QWidget *parent)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    // The columns of userk hold no more.
    b->setMaxLength(maxLength);
    return b;
}
} // namespace

Tuserfm::Tuserfm(QWidget *parent) : QWidget(parent)
{
    // FormShow runs on the first show rather than in the constructor, so quserk is opened only
    // once the window is first shown.
    runOnFirstShow(this, [this] { FormShow(); });
    // The window is deleted when closed; closeEvent runs first and closes the shared statement.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Tuserfm");
    setWindowTitle(QStringLiteral("用户管理"));

    auto *all = new QVBoxLayout(this);
    all->addLayout(buildBoxes());
    all->addLayout(buildButtons());

    DBGrid1 = new ResultGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setAccessibleName(QStringLiteral("用户管理"));
    // The grid's columns come from quserk's dm, loginuser and userid fields, with the given widths
    // in pixels.
    DBGrid1->bind(dbhouse().quserk, {{QStringLiteral("用户代码"), "dm", 110},
                                     {QStringLiteral("用户姓名"), "loginuser", 140},
                                     {QStringLiteral("用户ID"), "userid", 80}});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setMaximumWidth(420);
    connect(DBGrid1, &ResultGrid::clicked, this, &Tuserfm::DBGrid1CellClick);
    // A row the person moves to drops what was typed and not saved.
    connect(&dbhouse().quserk, &Statement::currentChanged, this, [this] {
        endEditing();
    });
    all->addWidget(DBGrid1, 1);

    for (const char *note : {"注：用户ID号不能有重复！", "admin用户是系统默认用户,用户代号不能删除和修改，密码可以修改",
                             "输入用户ID后请直接回车或点上面的“保存”按钮！", "新增操作员请先点击“新增”按钮"})
        all->addWidget(new QLabel(QString::fromUtf8(note), this));

    auto *change = new QAction(QStringLiteral("密码修改"), this);
    change->setObjectName("passwordAction");
    connect(change, &QAction::triggered, this, &Tuserfm::passwordClick);
    addAction(change);
    // With ActionsContextMenu, a right-click on the window offers the same password change as the
    // 密码修改 button.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QLayout *Tuserfm::buildBoxes()
{
    DBEdit1 = box("DBEdit1", 7, this);
    DBEdit2 = box("DBEdit2", 10, this);
    // A maximum of 3 characters for the number box works together with the exact-length check in
    // boxesComplete.
    DBEdit3 = box("DBEdit3", 3, this);
    installPasswordFilter(DBEdit3);
    // eventFilter receives DBEdit1's focus changes, so protectCode runs on focus in and focus out
    // as well as on every text change.
    DBEdit1->installEventFilter(this);
    connect(DBEdit1, &QLineEdit::textChanged, this, &Tuserfm::protectCode);
    // Enter moves from code to name to number, and Enter in the number box saves.
    connect(DBEdit1, &QLineEdit::returnPressed, DBEdit2, qOverload<>(&QWidget::setFocus));
    connect(DBEdit2, &QLineEdit::returnPressed, DBEdit3, qOverload<>(&QWidget::setFocus));
    connect(DBEdit3, &QLineEdit::returnPressed, this, &Tuserfm::saveClick);

    auto *boxes = new QGridLayout;
    const QList<std::pair<const char *, QLineEdit *>> rows = {
        {"用户代号:", DBEdit1}, {"用户姓名:", DBEdit2}, {"用户ID", DBEdit3}};
    for (int r = 0; r < rows.size(); ++r) {
        QLabel *label = buddyLabel(QString::fromUtf8(rows[r].first), rows[r].second, this);
        label->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        boxes->addWidget(label, r, 0);
        boxes->addWidget(rows[r].second, r, 1);
    }
    // Column 2 takes the spare width, so the label and box columns keep their natural size at the
    // left.
    boxes->setColumnStretch(2, 1);
    return boxes;
}

QLayout *Tuserfm::buildButtons()
{
    auto *row = new QHBoxLayout;
    auto button = [&](const char *caption, const char *name, void (Tuserfm::*slot)()) {
        QPushButton *b = namedButton(this, QString::fromUtf8(caption), name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    button("新增", "addButton", &Tuserfm::addClick);
    button("修改", "modifyButton", &Tuserfm::modifyClick);
    button("删除", "deleteButton", &Tuserfm::deleteClick);
    button("取消", "cancelButton", &Tuserfm::cancelClick);
    button("保存", "saveButton", &Tuserfm::saveClick);
    button("密码修改", "passwordButton", &Tuserfm::passwordClick);
    QPushButton *back = namedButton(this, QStringLiteral("返回"), "returnButton");
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(back);
    row->addStretch();
    return row;
}


void Tuserfm::closeEvent(QCloseEvent *event)
{
    // quserk is shared through dbhouse(), so it is closed here when the window closes.
    dbhouse().quserk.close();
    QWidget::closeEvent(event);
}

bool Tuserfm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBEdit1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        protectCode();
    return QWidget::eventFilter(watched, event);
}

void Tuserfm::FormShow()
{
    openOperators();
    // Browsing the first operator; only the number can be typed into.
    setNameAndCodeEditable(false);
}

void Tuserfm::openOperators(const QString &current)
{
    auto &q = dbhouse().quserk;
    q.reset("select * from userk");
    q.open();
    // With no code given, no locate is done and the statement keeps the position it opened at.
    if (!current.isEmpty())
        q.locate("dm", current);
    showCurrentRow();
}

void Tuserfm::showCurrentRow()
{
    const auto &q = dbhouse().quserk;
    // A closed or empty statement clears all three boxes.
    const bool row = q.isOpen() && !q.isEmpty();
    DBEdit1->setText(row ? q.field("dm").asString() : QString());
    DBEdit2->setText(row ? q.field("loginuser").asString() : QString());
    DBEdit3->setText(row ? q.field("userid").asString() : QString());
}

void Tuserfm::protectCode()
{
    // The superuser's code is never edited, however it is typed.
    DBEdit1->setReadOnly(LoggedInOperator::isSuperuserCode(DBEdit1->text()));
}

void Tuserfm::setNameAndCodeEditable(bool editable)
{
    // Only the code and the name are locked; the number box is never made read-only here.
    DBEdit1->setReadOnly(!editable);
    DBEdit2->setReadOnly(!editable);
}

void Tuserfm::endEditing()
{
    // Order matters: the mode goes back to browse, the boxes are refilled from the stored row, and
    // then code and name are locked.
    m_mode = Mode::Browse;
    showCurrentRow();
    setNameAndCodeEditable(false);
}

void Tuserfm::DBGrid1CellClick()
{
    const auto &q = dbhouse().quserk;
    if (!q.isOpen() || q.isEmpty())
        return;
    // The code is normalised, so " abc" becomes "ABC". It is read by modifyClick and deleteClick
    // and changes only on a grid click, so moving by keyboard leaves it at the last clicked row.
    m_selectedCode = q.field("dm").asString().trimmed().toUpper();
    // protectCode tests the box text, not m_selectedCode.
    protectCode();
}

void Tuserfm::addClick()
{
    // Adding makes the next save insert a row, whatever row is current.
    m_mode = Mode::Adding;
    setNameAndCodeEditable(true);
    DBEdit1->clear();
    DBEdit2->clear();
    DBEdit3->clear();
    DBEdit1->setFocus();
}

void Tuserfm::modifyClick()
{
    // Refused when either the box or the last clicked row holds the superuser code. The box test
    // is skipped when the box is empty.
    if ((!DBEdit1->text().isEmpty() && LoggedInOperator::isSuperuserCode(DBEdit1->text())) ||
        LoggedInOperator::isSuperuserCode(m_selectedCode)) {
        DBEdit1->setReadOnly(true);
        prompter().notice(QStringLiteral("超级用户不能修改！"));
        return;
    }
    // Only browse becomes modifying; adding stays adding, so 修改 while adding does not turn the
    // save into an update.
    if (m_mode == Mode::Browse)
        m_mode = Mode::Modifying;
    setNameAndCodeEditable(true);
}

void Tuserfm::cancelClick()
{
    endEditing();
}

bool Tuserfm::refuse(const QString &message, QWidget *focus)
{
    prompter().notice(message, hintTitle, Prompter::Icon::Information);
    focus->setFocus();
    return false;
}

bool Tuserfm::boxesComplete()
{
    if (DBEdit1->text().isEmpty())
        return refuse(QStringLiteral("请输入用户代号!"), DBEdit1);
    if (DBEdit2->text().isEmpty())
        return refuse(QStringLiteral("请输入用户姓名!"), DBEdit2);
    if (DBEdit3->text().isEmpty())
        return refuse(QStringLiteral("请输入用户ID号!"), DBEdit3);
    // The box holds at most 3 characters, so only shorter numbers fail here, such as "12".
    if (DBEdit3->text().size() != 3)
        return refuse(QStringLiteral("输入用户ID号长度应为3位!"), DBEdit3);
    return true;
}

void Tuserfm::saveClick()
{
    if (!boxesComplete())
        return;
    const auto &q = dbhouse().quserk;
    // A save also counts as new when there is no current row to update, for example in modifying
    // mode over an empty table.
    const bool isNew = m_mode == Mode::Adding || !q.isOpen() || q.isEmpty();
    // Another operator may share the number of an existing one; only new rows are tested.
    if (isNew && operatorNumberInUse(DBEdit3->text())) {
        prompter().notice(QStringLiteral("用户ID不能重复！"));
        return;
    }
    const OperatorRow row{DBEdit1->text(), DBEdit2->text(), DBEdit3->text()};
    TDialogfm dialog(row.dm, this);
    // Cancelling the password cancels the save; the row stays in the boxes.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // For an update, the key is the stored code of the current row, so a code changed in the box
    // renames that row. An empty key marks a new row.
    switch (saveOperator(isNew ? QString() : q.field("dm").asString(), row, dialog.password())) {
    case OperatorSave::DuplicateCode:
        prompter().notice(QStringLiteral("用户重复，请重新输入!"), hintTitle);
        // A duplicate code throws away what was typed; a bad password keeps the boxes as they are,
        // so the save can be tried again.
        endEditing();
        return;
    case OperatorSave::BadPassword:
        prompter().notice(QStringLiteral("密码必须为数字值！"), hintTitle);
        return;
    case OperatorSave::Saved:
        break;
    }
    m_mode = Mode::Browse;
    // The operators are reopened at the saved code, so the grid and the boxes show the row just
    // saved.
    openOperators(row.dm);
    setNameAndCodeEditable(false);
}

void Tuserfm::deleteClick()
{
    // This test uses the last clicked row; the row actually current is checked again after the
    // confirmation.
    if (LoggedInOperator::isSuperuserCode(m_selectedCode)) {
        DBEdit1->setReadOnly(true);
        prompter().notice(QStringLiteral("超级用户不能删除！"));
        return;
    }
    auto &all = dbhouse().qcx;
    all.reset("select * from userk");
    all.open();
    // The count uses the separate qcx statement, so quserk's current row is not moved. A count of
    // exactly 1 refuses the delete.
    const int operators = all.recordCount();
    all.close();
    if (operators == 1) {
        prompter().notice(QStringLiteral("系统至少要有一条用户登录记录!"), hintTitle, Prompter::Icon::Information);
        return;
    }
    // What is deleted is a stored row, not one being typed.
    endEditing();
    const auto &q = dbhouse().quserk;
    if (!q.isOpen() || q.isEmpty()) {
        prompter().notice(QStringLiteral("没有数据记录可删除了!"), hintTitle);
        return;
    }
    // Answering no deletes nothing, but editing has already ended.
    if (!prompter().ask(QStringLiteral("您确定要删除该记录吗？!"), hintTitle))
        return;
    const QString code = q.field("dm").asString();
    if (LoggedInOperator::isSuperuserCode(code)) {
        prompter().notice(QStringLiteral("超级用户，不能删除!"), hintTitle);
        return;
    }
    deleteOperator(code);
    // Reopened with no code, so the grid returns to the position the statement opens at.
    openOperators();
}

void Tuserfm::passwordClick()
{
    Tmmlr1_fm dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The operator is whatever code the code box shows, which may be typed text while editing. The
    // old password is checked by changePassword, and its result picks the notice.
    switch (changePassword(DBEdit1->text(), dialog.oldPassword(), dialog.newPassword())) {
    case PasswordChange::Changed:
        prompter().notice(QStringLiteral("密码成功更改！"));
        break;
    case PasswordChange::WrongOldPassword:
        prompter().notice(QStringLiteral("原密码输入不对！"));
        break;
    case PasswordChange::BadPassword:
        prompter().notice(QStringLiteral("密码必须为数字值！"), QStringLiteral("提示"));
        break;
    }
}
