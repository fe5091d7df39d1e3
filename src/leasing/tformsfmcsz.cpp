/*
 * Fee-item settings window with name and price boxes, save, delete and back buttons, and a grid
 * bound to the shared qsfxm statement listing zf_sfxmb by iid. Clicking a row copies its name and
 * price into the boxes. Save then updates the price of the item with that name or inserts a new
 * item. Delete removes the grid's current item unless it is a system item. After each write the
 * boxes are cleared and the list reopened, and closing the window closes qsfxm.
 */
#include "leasing/tformsfmcsz.h"
#include "leasing/propertyfee.h"
#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/keyfilter.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/storedwords.h"
#include "common/values.h"
#include "db/tdbhouse.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormsfmcsz::TFormsfmcsz(QWidget *parent) : QWidget(parent)
{
    // The boxes are reset and the list loaded on first show, not during construction.
    runOnFirstShow(this, [this] { FormShow(); });
    // The window deletes itself once closed, after closeEvent has closed qsfxm.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Formsfmcsz");
    setWindowTitle(QStringLiteral("收费项目名称设置"));

    m_name = new QLineEdit(this);
    m_name->setObjectName("sfmcBox");
    // Enter in the name box moves to the price (see eventFilter).
    m_name->installEventFilter(this);
    auto *nameCaption = buddyLabel(QStringLiteral("收费项目名称"), m_name, this);

    m_price = new QLineEdit(this);
    m_price->setObjectName("djBox");
    installAmountFilter(m_price);
    auto *priceCaption = buddyLabel(QStringLiteral("单价"), m_price, this);

    auto *fields = new QGridLayout;
    fields->addWidget(nameCaption, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(priceCaption, 1, 0);
    fields->addWidget(m_price, 1, 1);

    auto *buttons = new QHBoxLayout;
    // Each button is created, named and connected here; back connects to close, so it goes through
    // closeEvent.
    auto addButton = [&](const QString &text, const char *name, auto slot) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    addButton(QStringLiteral("保存"), "saveButton", &TFormsfmcsz::saveClick);
    addButton(QStringLiteral("删除"), "deleteButton", &TFormsfmcsz::deleteClick);
    addButton(QStringLiteral("返回"), "backButton", &QWidget::close);

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    // The grid shows qsfxm's rows, and its current row is the statement's current record read by
    // delete and click.
    m_grid->bind(dbhouse().qsfxm, {{"项目名称", "sfmc", 200}, {"单价", "dj", 90}});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setFixedWidth(340);
    connect(m_grid, &ResultGrid::clicked, this, &TFormsfmcsz::gridCellClick);

    auto *notes = new QVBoxLayout;
    notes->addWidget(new QLabel(QStringLiteral("注：水费电费项目系统默认有了不用再在本窗体设置了"), this));
    notes->addWidget(new QLabel(QStringLiteral("系统默认物业管理费是按每平方面积来收费的！"), this));

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(buttons);
    left->addWidget(m_grid, 1);
    left->addLayout(notes);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addStretch(1);
}

bool TFormsfmcsz::isSystemItem(const QString &name)
{
    // The system items are the property, power, water and rent fees, compared by exact name.
    static const QStringList items = {StoredWords::PropertyFee, StoredWords::PowerFee, StoredWords::WaterFee,
                                      StoredWords::RentFee};
    return items.contains(name);
}


void TFormsfmcsz::closeEvent(QCloseEvent *event)
{
    dbhouse().qsfxm.close();
    QWidget::closeEvent(event);
}

bool TFormsfmcsz::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_price->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormsfmcsz::FormShow()
{
    resetFields();
    loadItems();
}

void TFormsfmcsz::loadItems()
{
    auto &q = dbhouse().qsfxm;
    // The statement is reset and reopened, so the grid shows the table as it is after each write.
    q.reset("select * from zf_sfxmb order by iid ");
    q.open();
}

void TFormsfmcsz::resetFields()
{
    m_name->clear();
    m_price->clear();
    m_name->setFocus();
}

// A name of blanks only is no name: it would be an item no one can tell from an empty line.
void TFormsfmcsz::saveClick()
{
    const QString name = m_name->text();
    // Only the blank check trims; a name with surrounding blanks is stored as typed.
    if (name.trimmed().isEmpty()) {
        prompter().notice(QStringLiteral("收费项目名称不能为空！"));
        m_name->setFocus();
        return;
    }
    if (m_price->text().isEmpty()) {
        prompter().notice(QStringLiteral("单价不能为空！"));
        m_price->setFocus();
        return;
    }
    // Converted before anything is written: a price that is no number changes nothing.
    const double price = toFloat(m_price->text());
    auto &q = dbhouse().qins;
    // qins is shared; it is closed and its SQL cleared so the text added below is the whole
    // statement.
    q.close();
    q.clear();
    if (feeItemExists(name)) {
        // An existing item keeps its name and type; only its price changes.
        q.add("update zf_sfxmb set dj= :dj  where sfmc= :sfmc ");
    } else {
        q.add("insert into zf_sfxmb(sfmc,sflx,dj) values(:sfmc,:sflx,:dj )");
        // A new item's type sflx is its name.
        q.param("sflx") = name;
    }
    // Both branches bind sfmc and dj; the update matches every row of that name.
    q.param("sfmc") = name;
    q.param("dj") = price;
    q.execSQL();
    resetFields();
    loadItems();
}

void TFormsfmcsz::deleteClick()
{
    auto &items = dbhouse().qsfxm;
    // With no open or non-empty list there is no current item to delete.
    if (!items.isOpen() || items.isEmpty())
        return;
    const QString name = items.field("sfmc").asString();
    if (isSystemItem(name)) {
        prompter().notice(QStringLiteral("系统默认收费项目，不能删除！"));
        return;
    }
    if (!prompter().ask(QStringLiteral("您确定要删除此条记录吗？"), QStringLiteral("询问")))
        return;
    auto &q = dbhouse().qup;
    // The delete matches by name, so every row with that name is removed.
    q.reset("delete from zf_sfxmb where sfmc= :sfmc ");
    q.param("sfmc") = name;
    q.execSQL();
    resetFields();
    loadItems();
}

void TFormsfmcsz::gridCellClick()
{
    const auto &items = dbhouse().qsfxm;
    // Clicking an empty or closed list leaves the boxes as they are.
    if (!items.isOpen() || items.isEmpty())
        return;
    m_name->setText(items.field("sfmc").asString());
    // The price goes into the box as the stored field's string, not reformatted.
    m_price->setText(items.field("dj").asString());
}
