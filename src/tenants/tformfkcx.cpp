/*
 * Shows the tenant register as a window that deletes itself on close. It works over the statement
 * qfkcx, with the current row's photo beside the grid and the row count below it. The first show
 * loads every tenant, and search narrows the list by a prefix of the name or phone numbers and,
 * optionally, by the residence flag. Add, edit and delete each reopen qfkcx afterwards and refresh
 * the count. Closing the window closes qfkcx.
 */
#include "tenants/tformfkcx.h"
#include "common/storedwords.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"
#include "tenants/tenantphoto.h"
#include "tenants/tformfkxx.h"
#include "tenants/tformxgfk.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const char *const allHint = "(不输入条件查询所有记录)";
}

TFormfkcx::TFormfkcx(QWidget *parent) : QWidget(parent)
{
    // The full list is loaded when the window is first shown, not while it is built.
    runOnFirstShow(this, [this] { FormShow(); });
    // With WA_DeleteOnClose the window is deleted once closed, after closeEvent has closed qfkcx.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Formfkcx");
    setWindowTitle(QStringLiteral("房客信息"));

    m_search = new QLineEdit(this);
    m_search->setObjectName("searchBox");
    auto *searchCaption = buddyLabel(QStringLiteral("房客姓名/手机号码/电话号码"), m_search, this);

    m_residence = new QComboBox(this);
    m_residence->setObjectName("sfrzBox");
    // The residence filter starts blank, which means no condition. Because it is editable it also
    // takes typed text, which searchClick binds as it stands.
    m_residence->setEditable(true);
    m_residence->setInsertPolicy(QComboBox::NoInsert);
    m_residence->addItems({StoredWords::Yes, StoredWords::No});
    m_residence->setCurrentIndex(-1);
    m_residence->clearEditText();
    auto *residenceCaption = buddyLabel(QStringLiteral("是否入住"), m_residence, this);

    auto *filters = new QGridLayout;
    filters->addWidget(searchCaption, 0, 0);
    filters->addWidget(m_search, 0, 1);
    filters->addWidget(new QLabel(QString::fromUtf8(allHint), this), 0, 2);
    filters->addWidget(residenceCaption, 1, 0);
    filters->addWidget(m_residence, 1, 1);
    filters->addWidget(new QLabel(QString::fromUtf8(allHint), this), 1, 2);
    filters->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    auto addButton = [&](const QString &text, const char *name, void (TFormfkcx::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    addButton(QStringLiteral("新增房客"), "addButton", &TFormfkcx::addClick);
    addButton(QStringLiteral("修改"), "editButton", &TFormfkcx::editClick);
    addButton(QStringLiteral("删除"), "deleteButton", &TFormfkcx::deleteClick);
    addButton(QStringLiteral("导出Excel"), "exportButton", &TFormfkcx::exportClick);
    addButton(QStringLiteral("查询"), "searchButton", &TFormfkcx::searchClick);
    auto *back = new QPushButton(QStringLiteral("返回"), this);
    back->setObjectName("backButton");
    // 返回 closes the window, so it also goes through closeEvent.
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(back);
    buttons->addStretch();

    m_photo = newPhotoFrame(this, QStringLiteral("photoFrame"));

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    m_grid->bind(dbhouse().qfkcx,
                 {GridColumn::rowNumberColumn(), {"房客编号", "iid", 60}, {"房客姓名", "Fkxm", 80},
                  {"民族", "Mz", 60}, {"证件", "zjlx", 60}, {"证件号码", "zjhm", 150}, {"性别", "xb", 40},
                  {"户籍", "fkhj", 180}, {"电话号码", "dhhm", 100}, {"手机号码", "sjhm", 100},
                  {"现行职业", "zy", 80}, {"工作单位", "zzdw", 120}, {"备注", "bzsm", 120},
                  {"登记日期", "djrq", 80}, {"是否入住", "sfrz", 60}});
    connect(m_grid, &ResultGrid::clicked, this, &TFormfkcx::gridCellClick);

    auto *status = new QStatusBar(this);
    status->setObjectName("statusBar");
    status->setSizeGripEnabled(false);
    auto *countCaption = new QLabel(QStringLiteral("总记录数："), this);
    countCaption->setMinimumWidth(160);
    m_count = new QLabel(this);
    m_count->setObjectName("rowCountLabel");
    m_count->setMinimumWidth(160);
    status->addWidget(countCaption);
    status->addWidget(m_count);

    auto *controls = new QVBoxLayout;
    controls->addLayout(filters);
    controls->addLayout(buttons);
    controls->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(controls, 1);
    top->addWidget(m_photo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(status);
}


void TFormfkcx::closeEvent(QCloseEvent *event)
{
    // Closing qfkcx here ties the statement's results to the window's life.
    dbhouse().qfkcx.close();
    QWidget::closeEvent(event);
}

void TFormfkcx::FormShow()
{
    auto &q = dbhouse().qfkcx;
    q.reset("select * from zf_fkxxb order by iid ");
    q.open();
    showRowCount();
}

void TFormfkcx::showRowCount()
{
    m_count->setText(QString::number(dbhouse().qfkcx.recordCount()));
}

// Edit, delete, export and photo clicks all stop here when the statement is closed or empty.
bool TFormfkcx::hasRows() const
{
    const auto &q = dbhouse().qfkcx;
    return q.isOpen() && !q.isEmpty();
}

void TFormfkcx::addClick()
{
    TFormfkxx::registerTenants(this);
    // The statement is reopened so that tenants just registered can appear, and the count follows
    // it.
    dbhouse().qfkcx.reopen();
    showRowCount();
}

void TFormfkcx::editClick()
{
    if (!hasRows())
        return;
    auto &q = dbhouse().qfkcx;
    // The iid is taken before the dialog because reopening moves the cursor; locate puts the
    // cursor back on this tenant.
    const QString iid = q.field("iid").asString();
    {
        Tformxgfk dialog(this);
        dialog.fillFrom(q);
        dialog.exec();
    }
    // Saved or not, the list shows the row as stored, with the cursor on the same tenant.
    q.reopen();
    q.locate("iid", iid);
    showRowCount();
}

void TFormfkcx::deleteClick()
{
    if (!hasRows())
        return;
    auto &q = dbhouse().qfkcx;
    // A tenant in residence is refused before the question is asked.
    if (q.field("sfrz").asString() == StoredWords::Yes) {
        prompter().notice(QStringLiteral("此房客为入住状态不能删除！"));
        return;
    }
    if (!prompter().ask(QStringLiteral("您确定要删除房客姓名为：") + q.field("fkxm").asString() + QStringLiteral("记录吗？"),
                        QStringLiteral("询问")))
        return;
    // The delete runs on qup, so qfkcx keeps its cursor on this row until it is reopened.
    auto &del = dbhouse().qup;
    del.reset("delete from zf_fkxxb where iid= :iid ");
    del.param("iid") = q.field("iid").asInteger();
    del.execSQL();
    // Reopening removes the deleted row from the grid and from the count.
    q.reopen();
    showRowCount();
}

void TFormfkcx::exportClick()
{
    // An empty or closed list exports nothing.
    if (hasRows())
        exportGrid(*m_grid);
}

void TFormfkcx::searchClick()
{
    // One prefix serves all three fields: typing "138" gives "138%", which finds tenants whose
    // name, mobile or telephone number starts with 138.
    const QString prefix = m_search->text() + '%';
    const QString residence = m_residence->currentText();
    auto &q = dbhouse().qfkcx;
    q.reset("select * from zf_fkxxb where (fkxm like :fkxm or sjhm like :sjhm or dhhm like :dhhm) ");
    // An empty residence box adds no condition, so both residents and free tenants are listed.
    if (!residence.isEmpty()) {
        // The unary plus keeps the engine on the name and number indexes, not the two-valued flag.
        q.add(" and +sfrz= :sfrz ");
        q.param("sfrz") = residence;
    }
    // The order by is added after the optional condition, so it always ends the statement.
    q.add(" order by iid ");
    q.param("fkxm") = prefix;
    q.param("sjhm") = prefix;
    q.param("dhhm") = prefix;
    q.open();
    // The count always tells how many rows the grid shows.
    showRowCount();
    if (q.isEmpty())
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
}

void TFormfkcx::gridCellClick()
{
    // Shows the photo file named in picpath of qfkcx's current row.
    if (hasRows())
        showPhotoFile(m_photo, dbhouse().qfkcx.field("picpath").asString());
}
