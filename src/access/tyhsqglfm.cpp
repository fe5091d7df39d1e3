/*
 * Grants window: an editable combo picks an operator code, and three single-column lists show the
 * function groups (funk), the functions of the current group (subfunk) and that operator's grants
 * (yhgrant). Buttons and double-clicks move grants between these lists. A change of row in the
 * groups list reopens the functions for that group, and each change to the grants reopens yhgrant
 * for the combo's code. Giving a list the focus makes it active: its heading turns red and the
 * buttons are enabled either for granting (groups, functions) or for revoking (grants). While the
 * window is open it replaces the application-wide tooltip palette, and closeEvent puts the saved
 * one back.
 */
#include "access/tyhsqglfm.h"

#include "access/functiongrants.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/loggedinoperator.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QString hintTitle = QStringLiteral("提示");
// The pop-up hints of this window stand out in red while it is open.
const QColor hintColour(221, 26, 99);
} // namespace

Tyhsqglfm::Tyhsqglfm(QWidget *parent) : QWidget(parent)
{
    // As in the operators window, the statements are opened on the first show, and the window is
    // deleted when it closes.
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Tyhsqglfm");
    setWindowTitle(QStringLiteral("用户授权管理"));

    auto *heading = new QLabel(QStringLiteral("用户授权管理"), this);
    heading->setObjectName("heading");
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);

    auto *note = new QLabel(QStringLiteral("注：权限设置好后，请重新登录系统！"), this);
    note->setObjectName("Label7");

    auto *all = new QVBoxLayout(this);
    all->addWidget(heading, 0, Qt::AlignHCenter);
    all->addLayout(buildOperatorRow());
    all->addLayout(buildLists(), 1);
    all->addWidget(note);
    // Paints the headings once before any list has had the focus.
    paintHeadings();
}

QLayout *Tyhsqglfm::buildOperatorRow()
{
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // NoInsert means a typed code is never added to the drop-down list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->lineEdit()->setMaxLength(8);
    ComboBox1->setMinimumWidth(120);
    ComboBox1->installEventFilter(this);
    // editTextChanged fires on every keystroke as well as on picking an item, so the grants and
    // the name follow a code while it is still being typed.
    connect(ComboBox1, &QComboBox::editTextChanged, this, &Tyhsqglfm::ComboBox1Change);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(160);

    auto *row = new QHBoxLayout;
    row->addWidget(buddyLabel(QStringLiteral("代号"), ComboBox1, this));
    row->addWidget(ComboBox1);
    row->addSpacing(20);
    row->addWidget(buddyLabel(QStringLiteral("姓名"), Edit1, this));
    row->addWidget(Edit1);
    row->addStretch();
    return row;
}

ResultGrid *Tyhsqglfm::list(const char *name, Statement &statement, const char *field, const QString &hint)
{
    auto *grid = new ResultGrid(this);
    grid->setObjectName(name);
    // One column of 180 px whose section then stretches to the grid's width.
    grid->bind(statement, {{QString(), field, 180}});
    grid->horizontalHeader()->setVisible(false);
    grid->setShowGrid(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setToolTip(hint);
    grid->setToolTipDuration(4000);
    // Focus events on each list go to eventFilter, which makes that list the active one.
    grid->installEventFilter(this);
    return grid;
}

QLayout *Tyhsqglfm::buildLists()
{
    auto &db = dbhouse();
    Look1 = list("Look1", db.funk, "ownercname", QStringLiteral("双击此框一项，此功能所有子项被选中"));
    look3 = list("look3", db.subfunk, "funccname", QStringLiteral("双击此框一项，该功能即被选择"));
    Look2 = list("Look2", db.yhgrant, "funccname", QStringLiteral("双击此框一项，该功能既被撤消"));
    connect(Look1, &QAbstractItemView::doubleClicked, this, &Tyhsqglfm::Look1DblClick);
    connect(look3, &QAbstractItemView::doubleClicked, this, &Tyhsqglfm::look3DblClick);
    connect(Look2, &QAbstractItemView::doubleClicked, this, &Tyhsqglfm::Look2DblClick);
    // The functions shown are those of the group chosen in the groups list.
    connect(&db.funk, &Statement::currentChanged, this, &Tyhsqglfm::openFunctions);

    auto *grid = new QGridLayout;
    const QList<std::pair<const char *, ResultGrid *>> columns = {
        {"主要功能", Look1}, {"相关子功能", look3}, {"当前使用功能", Look2}};
    // The buttons stand between the catalogue and the grants.
    const int place[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        m_headings[i] = buddyLabel(QString::fromUtf8(columns[i].first), columns[i].second, this);
        // For example, Look1's heading is named "Look1Heading".
        m_headings[i]->setObjectName(columns[i].second->objectName() + "Heading");
        grid->addWidget(m_headings[i], 0, place[i]);
        grid->addWidget(columns[i].second, 1, place[i]);
    }
    // The buttons go in row 1, column 2, between the functions list and the grants list.
    grid->addLayout(buildButtons(), 1, 2);
    return grid;
}

QLayout *Tyhsqglfm::buildButtons()
{
    auto *column = new QVBoxLayout;
    auto button = [&](const char *caption, const char *name, void (Tyhsqglfm::*slot)()) {
        QPushButton *b = namedButton(this, QString::fromUtf8(caption), name);
        connect(b, &QPushButton::clicked, this, slot);
        column->addWidget(b);
        return b;
    };
    SB1 = button("&S  授 权 ", "SB1", &Tyhsqglfm::SB1Click);
    SB3 = button(" 撤 消   &Q", "SB3", &Tyhsqglfm::SB3Click);
    SB4 = button("全部撤消 &N", "SB4", &Tyhsqglfm::SB4Click);
    sb2 = button("&A 全部授权", "sb2", &Tyhsqglfm::sb2Click);
    // All four stay disabled until enterList finds a code and the needed statements open.
    for (QPushButton *b : {SB1, SB3, SB4, sb2})
        b->setEnabled(false);
    column->addSpacing(20);
    QPushButton *close = namedButton(this, QStringLiteral("关闭[&C]"), "BitBtn1");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    column->addWidget(close);
    column->addStretch();
    return column;
}


void Tyhsqglfm::closeEvent(QCloseEvent *event)
{
    // QToolTip's palette belongs to the whole application, so the palette saved in FormShow is
    // restored here.
    QToolTip::setPalette(m_hintPalette);
    auto &db = dbhouse();
    for (Statement *q : {&db.funk, &db.subfunk, &db.yhgrant})
        q->close();
    QWidget::closeEvent(event);
}

void Tyhsqglfm::FormShow()
{
    // Saved before it is replaced, so closeEvent can restore it.
    m_hintPalette = QToolTip::palette();
    QPalette red = m_hintPalette;
    red.setColor(QPalette::ToolTipBase, hintColour);
    red.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(red);

    auto &groups = dbhouse().funk;
    groups.reset("select * from fcd ");
    groups.open();
    // subfunk is opened for the group that funk rests on right after opening.
    openFunctions();

    auto &q = dbhouse().userk;
    q.reset("select loginuser,dm from userk");
    q.open();
    QStringList codes;
    for (int r = 0; r < q.recordCount(); ++r)
        codes << q.fieldAt(r, "dm").asString();
    q.close();
    {
        // Signals are blocked so that filling and clearing the combo do not call ComboBox1Change.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->addItems(codes);
        // The list offers the codes; the box starts empty.
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->clearEditText();
    }
    ComboBox1->setFocus();
}

void Tyhsqglfm::openFunctions()
{
    auto &groups = dbhouse().funk;
    auto &q = dbhouse().subfunk;
    // Functions are listed in the order of their rows' rowid.
    q.reset("select * from scd where ownerename= :ownerename order by rowid");
    q.param("ownerename") = groups.field("ownerename").asString();
    q.open();
}

QString Tyhsqglfm::operatorCode() const
{
    return ComboBox1->currentText();
}

void Tyhsqglfm::ComboBox1Change()
{
    const QString code = operatorCode();
    // Clearing the box leaves the previous grants and name on show.
    if (code.isEmpty())
        return;
    openGrants(dbhouse().yhgrant, code);
    auto &q = dbhouse().userk;
    q.reset("select loginuser,dm from userk where dm like :tj");
    // This is a prefix match: typing "a" shows the name from the first userk row whose code starts
    // with "a", while the grants were opened for exactly "a".
    q.param("tj") = code + '%';
    q.open();
    Edit1->setText(q.field("loginuser").asString());
    q.close();
}

void Tyhsqglfm::reopenGrants()
{
    openGrants(dbhouse().yhgrant, operatorCode());
}

bool Tyhsqglfm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == Look1)
            enterList(ListKind::Groups);
        else if (watched == look3)
            enterList(ListKind::Functions);
        else if (watched == Look2)
            enterList(ListKind::Grants);
    }
    // Leaving the combo with a code reopens the grants for the text as finally typed.
    if (watched == ComboBox1 && event->type() == QEvent::FocusOut && !operatorCode().isEmpty())
        reopenGrants();
    return QWidget::eventFilter(watched, event);
}

void Tyhsqglfm::enterList(ListKind kind)
{
    m_active = kind;
    paintHeadings();
    const bool granting = kind != ListKind::Grants;
    // Granting needs a code, and granting a whole group also needs yhgrant open; revoking needs
    // funk open. When a list is not ready the heading is still repainted, but the buttons keep
    // their earlier state.
    const bool ready = granting ? !operatorCode().isEmpty() && (kind != ListKind::Groups || dbhouse().yhgrant.isOpen())
                                : dbhouse().funk.isOpen();
    if (!ready)
        return;
    // Granting enables 授权 and 全部授权 and disables both revoke buttons; the grants list does the
    // reverse.
    SB1->setEnabled(granting);
    sb2->setEnabled(granting);
    SB3->setEnabled(!granting);
    SB4->setEnabled(!granting);
}

void Tyhsqglfm::paintHeadings()
{
    const ListKind kinds[] = {ListKind::Groups, ListKind::Functions, ListKind::Grants};
    for (int i = 0; i < 3; ++i) {
        QPalette p = m_headings[i]->palette();
        // The active heading is red; the others take the window's own text colour.
        p.setColor(QPalette::WindowText, kinds[i] == m_active ? QColor(Qt::red) : palette().color(QPalette::WindowText));
        m_headings[i]->setPalette(p);
    }
}

bool Tyhsqglfm::grantRefused()
{
    // A double-click grants only when 授权 is enabled, which means the last list focused was a
    // granting list found ready, and when there is a group row.
    if (SB1->isEnabled() && !dbhouse().funk.isEmpty())
        return false;
    prompter().notice(QStringLiteral("没有选择权限等级，操作无效!"), hintTitle, Prompter::Icon::Critical);
    return true;
}

void Tyhsqglfm::grantSelectedGroup()
{
    const auto &g = dbhouse().funk;
    if (g.isEmpty())
        return;
    grantGroup(operatorCode(), {g.field("ownerename").asString(), g.field("ownercname").asString()});
    reopenGrants();
}

void Tyhsqglfm::grantSelectedFunction()
{
    const auto &g = dbhouse().funk;
    const auto &f = dbhouse().subfunk;
    if (f.isEmpty())
        return;
    // The function is granted together with its group's names from funk's current row, the same
    // row openFunctions used to fill subfunk.
    grantFunction(operatorCode(), {g.field("ownerename").asString(), g.field("ownercname").asString()},
                  {f.field("funcename").asString(), f.field("funccname").asString()});
    reopenGrants();
}

void Tyhsqglfm::revokeSelected()
{
    auto &q = dbhouse().yhgrant;
    if (!q.isOpen() || q.isEmpty())
        return;
    // Revokes by the grant row's own loginuser and funcename, so the row shown in the list is the
    // one removed.
    revokeGrant(q.field("loginuser").asString(), q.field("funcename").asString());
    // Reopens yhgrant with the same parameters, refreshing the list after the revoke.
    q.reopen();
}

bool Tyhsqglfm::refusedForSuperuser()
{
    // Taking grants from the superuser could shut everyone out of this window.
    if (!LoggedInOperator::isSuperuserCode(operatorCode()))
        return false;
    prompter().notice(QStringLiteral("超级用户不能修改!"), hintTitle);
    return true;
}

void Tyhsqglfm::SB1Click()
{
    // With the grants list active, 授权 does nothing; enterList normally keeps it disabled in that
    // case.
    if (m_active == ListKind::Groups)
        grantSelectedGroup();
    else if (m_active == ListKind::Functions)
        grantSelectedFunction();
}

void Tyhsqglfm::Look1DblClick()
{
    if (!grantRefused())
        grantSelectedGroup();
}

void Tyhsqglfm::look3DblClick()
{
    if (!grantRefused())
        grantSelectedFunction();
}

void Tyhsqglfm::Look2DblClick()
{
    revokeSelected();
}

void Tyhsqglfm::SB3Click()
{
    if (!refusedForSuperuser())
        revokeSelected();
}

void Tyhsqglfm::SB4Click()
{
    if (refusedForSuperuser())
        return;
    // Removes every grant of the combo's code, reports it, then reopens the grants list.
    revokeAllGrants(operatorCode());
    prompter().notice(QStringLiteral("用户权限删除成功！"));
    reopenGrants();
}

void Tyhsqglfm::sb2Click()
{
    // The trimmed code is used for both the grant and the reopen, so " abc " becomes "abc"; the
    // text in the combo itself stays untrimmed.
    const QString code = operatorCode().trimmed();
    grantEverything(code);
    openGrants(dbhouse().yhgrant, code);
}
