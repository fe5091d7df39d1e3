/*
 * A window for the room-box vocabulary and two stored switches. The left panel has an editable
 * category list, a word box, three buttons and a grid bound to the shared query qfz over
 * zf_fjfzszb. The right panel holds two check boxes with their own save button. FormShow runs at
 * the first show and fills the category list, opens qfz and sets the check boxes from global().
 * Adding and deleting both reopen qfz so the grid shows the current rows, and closeEvent closes
 * qfz.
 */
#include "maintenance/tformqtcs.h"
#include "common/storedwords.h"
#include "maintenance/othersettings.h"

#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/tglobal.h"
#include "db/tdbhouse.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormqtcs::TFormqtcs(QWidget *parent) : QWidget(parent)
{
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormqtcs");
    setWindowTitle(QStringLiteral("其它参数设置"));

    m_category = new QComboBox(this);
    m_category->setObjectName("categoryBox");
    // Editable so a category not yet stored can be typed; currentText returns the typed text.
    m_category->setEditable(true);
    m_word = new QLineEdit(this);
    m_word->setObjectName("wordBox");
    auto *fields = new QGridLayout;
    fields->addWidget(buddyLabel(QStringLiteral("参数标题"), m_category, this), 0, 0);
    fields->addWidget(m_category, 0, 1);
    fields->addWidget(buddyLabel(QStringLiteral("参数内容"), m_word, this), 1, 0);
    fields->addWidget(m_word, 1, 1);

    auto *buttons = new QHBoxLayout;
    // Each button is connected to the given member slot and appended to the row in call order.
    auto button = [&](const QString &caption, const char *name, void (TFormqtcs::*slot)()) {
        auto *b = namedButton(this, caption, name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(QStringLiteral("保存"), "spSkinButton4", &TFormqtcs::spSkinButton4Click);
    button(QStringLiteral("删除"), "spSkinButton1", &TFormqtcs::spSkinButton1Click);
    button(QStringLiteral("返回"), "spSkinButton2", &TFormqtcs::spSkinButton2Click);
    buttons->addStretch();

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    m_grid->setAccessibleName(QStringLiteral("参数"));
    // The grid shows whatever qfz holds, so reopening qfz elsewhere refreshes it. Delete reads iid
    // from qfz's current record.
    m_grid->bind(dbhouse().qfz, {{QStringLiteral("参数标题"), "fzbz", 140}, {QStringLiteral("参数内容"), "fznr", 220}});
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(buttons);
    left->addWidget(m_grid, 1);
    auto *leftPanel = new QWidget(this);
    leftPanel->setLayout(left);
    leftPanel->setFixedWidth(420);

    auto *right = new QVBoxLayout;
    // buildSwitches assigns m_areaFee and m_readings, so it has to run here, before FormShow reads
    // them at the first show.
    right->addWidget(buildSwitches());
    right->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(leftPanel);
    layout->addLayout(right);
    layout->addStretch();
}

QWidget *TFormqtcs::buildSwitches()
{
    auto *group = new QGroupBox(QStringLiteral("水电费单价设置"), this);
    m_areaFee = new QCheckBox(QStringLiteral("物业管理费按每平方面积收费"), group);
    m_areaFee->setObjectName("areaFeeBox");
    m_readings = new QCheckBox(QStringLiteral("账单打印时启用打印水电抄表数"), group);
    m_readings->setObjectName("readingsBox");
    auto *save = namedButton(group, QStringLiteral("保存"), "spSkinButton3");
    connect(save, &QPushButton::clicked, this, &TFormqtcs::spSkinButton3Click);
    auto *column = new QVBoxLayout(group);
    column->addWidget(m_areaFee);
    column->addWidget(m_readings);
    column->addWidget(save, 0, Qt::AlignRight);
    return group;
}


void TFormqtcs::closeEvent(QCloseEvent *event)
{
    // qfz belongs to the shared dbhouse, so it is closed when this window closes rather than when
    // it is destroyed.
    dbhouse().qfz.close();
    QWidget::closeEvent(event);
}

void TFormqtcs::FormShow()
{
    fillCategories();
    openWords();
    // Only the exact StoredWords::Yes value checks the box; any other stored value leaves it
    // unchecked.
    m_areaFee->setChecked(global().strmj == StoredWords::Yes);
    // Only the text "1" checks the readings box.
    m_readings->setChecked(global().strdysd == QLatin1String("1"));
}

void TFormqtcs::fillCategories()
{
    auto &q = dbhouse().qcx;
    // Only FormShow calls this, so a category added later appears in the grid but not in this list
    // until the window is opened again.
    q.reset(QStringLiteral("select distinct fzbz from zf_fjfzszb "));
    q.open();
    // The old items are cleared first so repeated fills do not duplicate entries.
    m_category->clear();
    for (int r = 0; r < q.recordCount(); ++r)
        m_category->addItem(q.fieldAt(r, QStringLiteral("fzbz")).asString());
    q.close();
}

void TFormqtcs::openWords()
{
    auto &q = dbhouse().qfz;
    // Rows are ordered by category only, so words within one category keep the database's order.
    q.reset(QStringLiteral(" select * from zf_fjfzszb order by fzbz "));
    q.open();
}

// A blank category or word would be a word no room box can show; a word the vocabulary holds
// already, under any category, is not added twice.
void TFormqtcs::spSkinButton4Click()
{
    const QString category = m_category->currentText();
    const QString word = m_word->text();
    // The check uses the trimmed text, but the untrimmed category and word are what get stored.
    if (category.trimmed().isEmpty()) {
        prompter().notice(QStringLiteral("参数标题不能为空！"));
        return;
    }
    if (word.trimmed().isEmpty()) {
        prompter().notice(QStringLiteral("参数内容不能为空！"));
        return;
    }
    if (!addVocabularyWord(category, word)) {
        prompter().notice(QStringLiteral("参数内容“%1”已经有了，没有再添加！").arg(word));
        return;
    }
    openWords();
    // After reopening, qfz is moved to its last record.
    dbhouse().qfz.last();
    m_word->clear();
}

void TFormqtcs::spSkinButton1Click()
{
    // The question comes before the row check, so with no rows the confirmation is asked and then
    // nothing happens.
    if (!prompter().ask(QStringLiteral("您确定要删除此条记录吗？"), QStringLiteral("询问")))
        return;
    auto &q = dbhouse().qfz;
    // When qfz is closed or has no rows, there is no iid to read, so the method returns silently.
    if (!q.isOpen() || q.isEmpty())
        return;
    deleteVocabularyWord(q.field(QStringLiteral("iid")).asInteger());
    openWords();
    m_word->clear();
}

void TFormqtcs::spSkinButton2Click()
{
    close();
}

void TFormqtcs::spSkinButton3Click()
{
    // A false result means the settings file was not written; the price reset inside saveSwitches
    // has already run at that point.
    if (!saveSwitches(m_areaFee->isChecked(), m_readings->isChecked())) {
        prompter().notice(QStringLiteral("设置文件不能写入：") + global().path(), QString(), Prompter::Icon::Warning);
        return;
    }
    prompter().notice(QStringLiteral("数据保存成功！"));
}
