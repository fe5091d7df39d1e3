/*
 * A room list window over the shared qfjxx statement. On first show it opens every room ordered by
 * iid, and the search box narrows that to rooms whose number or name starts with the text typed.
 * Add and edit open dialogs; after an edit the list reopens on the same room. Delete removes a
 * vacant room after asking, and export writes the grid out. Closing the window closes qfjxx and
 * deletes the window.
 */
#include "rooms/tformfjxx.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "rooms/tformxgfjxx.h"
#include "rooms/tformxzfjxx.h"

#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormfjxx::TFormfjxx(QWidget *parent) : QWidget(parent)
{
    // The first query runs when the window is first shown, not when it is built.
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormfjxx");
    setWindowTitle(QStringLiteral("房间信息"));

    m_search = new QLineEdit(this);
    m_search->setObjectName("searchBox");
    m_search->setMaximumWidth(200);
    // Pressing Enter in the search box searches, just like the button.
    connect(m_search, &QLineEdit::returnPressed, this, &TFormfjxx::searchClick);

    auto *bar = new QHBoxLayout;
    bar->addWidget(buddyLabel(QStringLiteral("输入房间编号或名称："), m_search, this, Qt::AlignRight | Qt::AlignVCenter));
    bar->addWidget(m_search);
    bar->addWidget(new QLabel(QStringLiteral("(不输入查询所有记录)"), this));
    auto button = [&](const QString &caption, const char *name, void (TFormfjxx::*slot)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
    };
    button(QStringLiteral("查询"), "searchButton", &TFormfjxx::searchClick);
    button(QStringLiteral("新增房间"), "addButton", &TFormfjxx::addClick);
    button(QStringLiteral("修改房间"), "editButton", &TFormfjxx::editClick);
    button(QStringLiteral("删除房间"), "deleteButton", &TFormfjxx::deleteClick);
    button(QStringLiteral("导出Excel"), "exportButton", &TFormfjxx::exportClick);
    auto *back = new QPushButton(QStringLiteral("返回"), this);
    back->setObjectName("returnButton");
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(back);
    bar->addStretch();

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    m_grid->setAccessibleName(QStringLiteral("房间信息"));
    m_grid->bind(dbhouse().qfjxx, {GridColumn::rowNumberColumn(),
                                   {QStringLiteral("房间编号"), "fjbh", 70},
                                   {QStringLiteral("房间名称"), "fjmc", 100},
                                   {QStringLiteral("房间类型"), "fjlx", 80},
                                   {QStringLiteral("房间面积"), "fjmj", 60},
                                   {QStringLiteral("装修情况"), "fjzxqk", 80},
                                   {QStringLiteral("房间设施"), "fjsb", 80},
                                   {QStringLiteral("房间用途"), "fjyt", 80},
                                   {QStringLiteral("报警天数"), "bjts", 60},
                                   {QStringLiteral("日租价格"), "rzjg", 60},
                                   {QStringLiteral("月租价格"), "yzjg", 60},
                                   {QStringLiteral("出租类型"), "czlx", 60},
                                   {QStringLiteral("房间状态"), "fjzt", 60},
                                   {QStringLiteral("备注说明"), "bzsm", 100},
                                   {QStringLiteral("合同开始日期"), "ksrq", 90},
                                   {QStringLiteral("合同到期日期"), "dqrq", 90},
                                   {QStringLiteral("月份数量"), "yfsl", 60},
                                   {QStringLiteral("租期天数"), "zqts", 60}});
    // Activating a row edits that room.
    connect(m_grid, &ResultGrid::rowActivated, this, &TFormfjxx::editClick);

    auto *main = new QVBoxLayout(this);
    main->addLayout(bar);
    main->addWidget(m_grid);
}


void TFormfjxx::closeEvent(QCloseEvent *event)
{
    // The shared statement is closed before the window is deleted.
    dbhouse().qfjxx.close();
    QWidget::closeEvent(event);
}

void TFormfjxx::FormShow()
{
    auto &q = dbhouse().qfjxx;
    q.reset(" select * from zf_fjb order by iid ");
    q.open();
}

void TFormfjxx::searchClick()
{
    // A prefix match: "10" finds rooms whose number or name starts with "10". An empty box gives
    // "%", which finds every room.
    const QString prefix = m_search->text() + '%';
    auto &q = dbhouse().qfjxx;
    q.reset("select * from zf_fjb where (fjbh like :fjbh or fjmc like :fjmc)");
    q.add(" order by iid ");
    q.param("fjbh") = prefix;
    q.param("fjmc") = prefix;
    q.open();
}

void TFormfjxx::addClick()
{
    TFormxzfjxx dialog(this);
    dialog.exec();
}

void TFormfjxx::editClick()
{
    auto &q = dbhouse().qfjxx;
    // With no query open or no rows, there is nothing to edit.
    if (!q.isOpen() || q.isEmpty())
        return;
    // The iid is saved before the dialog opens because reopen moves the cursor.
    const QString iid = q.field("iid").asString();
    {
        TFormxgfjxx dialog(this);
        dialog.setRoom(q);
        dialog.exec();
    }
    // Saved or not, the list shows the room's row as it is now.
    q.reopen();
    // locate brings the cursor back to the edited room's row.
    q.locate("iid", iid);
}

void TFormfjxx::deleteClick()
{
    auto &q = dbhouse().qfjxx;
    if (!q.isOpen() || q.isEmpty())
        return;
    const QString fjbh = q.field("fjbh").asString();
    // Only a room whose fjzt is the vacant word can be deleted.
    if (q.field("fjzt").asString() != StoredWords::Vacant) {
        prompter().notice(QStringLiteral("此房间正在出租或预租不能删除！"));
        return;
    }
    if (!prompter().ask(QStringLiteral("您确定要删除房间号为：") + fjbh + QStringLiteral(" 的房间吗？"),
                        QStringLiteral("询问")))
        return;
    auto &del = dbhouse().qup;
    // Every zf_fjb row with this room number is deleted.
    del.reset("delete from zf_fjb where fjbh= :fjbh ");
    del.param("fjbh") = fjbh;
    del.execSQL();
    // reopen reloads the list so the deleted room disappears.
    q.reopen();
}

void TFormfjxx::exportClick()
{
    auto &q = dbhouse().qfjxx;
    // Export runs only when the list has rows.
    if (q.isOpen() && !q.isEmpty())
        exportGrid(*m_grid);
}
