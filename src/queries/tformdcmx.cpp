/*
 * Shows the charge lines of one receipt of one room from zf_fjsfmxb in a modal dialog. showLines
 * opens qdcmx first and builds the dialog only when the result has rows. The dialog's grid binds
 * that open result, and its destructor closes it.
 */
#include "queries/querylayout.h"
#include "queries/tformdcmx.h"

#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "db/tdbhouse.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormdcmx::TFormdcmx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormdcmx"));
    setWindowTitle(QStringLiteral("收费明细查询"));
    resize(900, 420);

    m_grid = queryGrid(this, windowTitle(), dbhouse().qdcmx, {{QStringLiteral("费用年份"), "nf", 60},
                                   {QStringLiteral("费用月份"), "yf", 60},
                                   {QStringLiteral("房间编号"), "fjbh", 70},
                                   {QStringLiteral("房间名称"), "fjmc", 100},
                                   {QStringLiteral("房间类型"), "fjlx", 70},
                                   {QStringLiteral("收费名称"), "fymc", 80},
                                   {QStringLiteral("单价"), "dj", 60},
                                   {QStringLiteral("数量"), "sl", 60},
                                   {QStringLiteral("金额"), "ssje", 70},
                                   {QStringLiteral("收费日期"), "sfrq", 90},
                                   {QStringLiteral("操作员"), "czy", 60},
                                   {QStringLiteral("手工单号"), "sgdh", 80}});

    QPushButton *back = namedButton(this, QStringLiteral("返回"), QStringLiteral("backButton"));
    // Back accepts the dialog, which ends exec in showLines.
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
}

TFormdcmx::~TFormdcmx()
{
    // Closing here ends the result whichever way the dialog is left.
    dbhouse().qdcmx.close();
}

void TFormdcmx::showLines(const QString &zdlsh, const QString &fjbh, QWidget *parent)
{
    auto &q = dbhouse().qdcmx;
    // With fjbh fixed by the filter, the rows are in effect ordered by year and then month.
    q.reset(QStringLiteral("select * from zf_fjsfmxb where zdlsh= :zdlsh and fjbh= :fjbh order by fjbh,nf,yf "));
    q.param(QStringLiteral("zdlsh")) = zdlsh;
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.open();
    if (q.isEmpty()) {
        // The result is closed before the notice, so no empty result is left open on qdcmx.
        q.close();
        prompter().notice(QStringLiteral("没有您需要查询的数据！"));
        return;
    }
    // The dialog lives on the stack: exec blocks until it ends, and leaving showLines runs the
    // destructor that closes qdcmx.
    TFormdcmx dialog(parent);
    dialog.exec();
}
