/*
 * Builds the initialisation window, with two actions each guarded by a question. The first writes
 * a dated copy of the database into the default backup folder and only then empties the business
 * tables. The second deletes the water and electricity lines before the year picked in an editable
 * year box. Each database failure is reported with the error text and keeps the window open.
 */
#include "maintenance/tformxtcsh.h"
#include "maintenance/copyerror.h"
#include "maintenance/databasebackup.h"
#include "maintenance/initialisation.h"

#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/clock.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/values.h"
#include "db/dberror.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormxtcsh::TFormxtcsh(QWidget *parent) : QWidget(parent)
{
    // FormShow, which picks the default year, is handed to runOnFirstShow instead of being called
    // here.
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormxtcsh");
    setWindowTitle(QStringLiteral("系统初始化"));

    auto *all = new QGroupBox(QStringLiteral("清除所有数据"), this);
    auto *notes = new QVBoxLayout;
    for (const QString &line : {QStringLiteral("注意："), QStringLiteral("系统如果被初始化，则原有的"),
                                QStringLiteral("数据将被清空，且不可恢复！")})
        notes->addWidget(new QLabel(line, all));
    auto *safety = new QLabel(QStringLiteral("初始化前系统先把现有数据备份到backup文件夹"
                                             "（qmvdemo-日期-时间.mdb），误操作时可用数据恢复找回。"),
                              all);
    safety->setObjectName("safetyNote");
    safety->setWordWrap(true);
    notes->addWidget(safety);
    auto *initialise = namedButton(all, QStringLiteral("初始化"), "spSkinButton1");
    connect(initialise, &QPushButton::clicked, this, &TFormxtcsh::spSkinButton1Click);
    auto *back = namedButton(all, QStringLiteral("返回"), "spSkinButton2");
    connect(back, &QPushButton::clicked, this, &TFormxtcsh::spSkinButton2Click);
    auto *allButtons = new QHBoxLayout;
    allButtons->addWidget(initialise);
    allButtons->addWidget(back);
    allButtons->addStretch();
    auto *allLayout = new QVBoxLayout(all);
    allLayout->addLayout(notes);
    allLayout->addLayout(allButtons);

    auto *purge = new QGroupBox(QStringLiteral("清除指定年份以前的水电费数据"), this);
    m_year = new QComboBox(purge);
    m_year->setObjectName("yearBox");
    m_year->setEditable(true);
    // The years are filled once, when the window is built; the box is editable, so a year outside
    // the list can be typed.
    m_year->addItems(offeredYears());
    m_year->setMinimumWidth(90);
    auto *clear = namedButton(purge, QStringLiteral("清除"), "spSkinButton3");
    connect(clear, &QPushButton::clicked, this, &TFormxtcsh::spSkinButton3Click);
    auto *purgeRow = new QHBoxLayout(purge);
    purgeRow->addWidget(buddyLabel(QStringLiteral("年份"), m_year, purge));
    purgeRow->addWidget(m_year);
    purgeRow->addWidget(clear);
    purgeRow->addStretch();

    auto *column = new QVBoxLayout;
    column->addWidget(all);
    column->addWidget(purge);
    column->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addStretch();
    // Both groups get the same fixed width, so they line up in the column.
    all->setFixedWidth(420);
    purge->setFixedWidth(420);
}

QStringList TFormxtcsh::offeredYears()
{
    QStringList years;
    // Inclusive at both ends, so the current year is always the last entry.
    for (int y = 2009; y <= today().year(); ++y)
        years << QString::number(y);
    return years;
}


void TFormxtcsh::FormShow()
{
    // The year of the day 365 days back, which is usually the previous year, so the current year's
    // lines are not proposed for purging.
    m_year->setCurrentText(today().addDays(-365).toString(QStringLiteral("yyyy")));
}

void TFormxtcsh::spSkinButton1Click()
{
    // The question comes before the copy, so a refusal changes nothing on disk.
    if (!prompter().ask(QStringLiteral("您确定要进行初始化吗，如果是则现有数据将全部清空，且不能恢复？"),
                        QStringLiteral("询问")))
        return;
    // The copy comes first: without it nothing is emptied.
    try {
        // A copy error ends here, before any table is touched.
        writeDatedCopy(defaultBackupFolder());
    } catch (const CopyError &e) {
        prompter().notice(QStringLiteral("初始化前备份数据出错，没有进行初始化！\n") + e.text(), QString(),
                          Prompter::Icon::Warning);
        return;
    }
    try {
        // On a DbError the message states that the data did not change.
        emptyBusinessTables();
    } catch (const DbError &e) {
        prompter().notice(QStringLiteral("数据清除失败，数据没有改变：") + e.text(), QString(), Prompter::Icon::Warning);
        return;
    }
    prompter().notice(QStringLiteral("数据清除成功！"));
    // The window closes only after the tables were emptied.
    close();
}

void TFormxtcsh::spSkinButton2Click()
{
    close();
}

void TFormxtcsh::spSkinButton3Click()
{
    if (!prompter().ask(QStringLiteral("您确定要清除吗？"), QStringLiteral("询问")))
        return;
    // The empty check comes after the question, so an empty box is reported only once the user has
    // confirmed.
    if (m_year->currentText().isEmpty()) {
        prompter().notice(QStringLiteral("年份不能为空！"));
        return;
    }
    // Converted before anything is deleted: a year that is no number changes nothing.
    const int year = toInteger(m_year->currentText());
    try {
        // Lines of the chosen year itself are passed as the bound, and purgeMeterLines decides how
        // that bound is applied.
        purgeMeterLines(year);
    } catch (const DbError &e) {
        prompter().notice(QStringLiteral("清除失败，数据没有改变：") + e.text(), QString(), Prompter::Icon::Warning);
        return;
    }
    prompter().notice(QStringLiteral("清除成功！"));
}
