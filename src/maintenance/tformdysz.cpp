/*
 * A window that edits the print header. The constructor builds five labelled line edits, chained
 * so Enter moves from one to the next, plus save and back buttons. FormShow runs once at the first
 * show and fills the boxes from readPrintSettings. Saving gathers the box texts into a
 * PrintSettings and passes it to savePrintSettings.
 */
#include "maintenance/tformdysz.h"
#include "maintenance/printsettings.h"

#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/enterchain.h"
#include "common/keyfilter.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/values.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormdysz::TFormdysz(QWidget *parent) : QWidget(parent)
{
    runOnFirstShow(this, [this] { FormShow(); });
    // Closing the window, including through the back button, deletes it together with its child
    // widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormdysz");
    setWindowTitle(QStringLiteral("打印信息设置"));

    auto *form = new QGridLayout;
    // Each call appends a labelled row at the row the grid reports as next, so the boxes appear in
    // call order.
    auto box = [&](const QString &caption, const char *name) {
        auto *b = new QLineEdit(this);
        b->setObjectName(name);
        const int row = form->rowCount();
        form->addWidget(buddyLabel(caption, b, this), row, 0);
        form->addWidget(b, row, 1);
        return b;
    };
    m_gsmc = box(QStringLiteral("公司名称："), "gsmcBox");
    m_gsdh = box(QStringLiteral("公司电话："), "gsdhBox");
    m_gsdz = box(QStringLiteral("公司地址："), "gsdzBox");
    m_gsqt = box(QStringLiteral("其它说明："), "gsqtBox");
    m_zleft = box(QStringLiteral("打印左边距："), "zleftBox");
    // The filter limits typing to digits, but the box can still be left empty; saving handles that
    // case.
    installDigitFilter(m_zleft);
    form->setColumnMinimumWidth(1, 360);
    // The chain is parented to the window and is destroyed with it.
    new EnterChain({m_gsmc, m_gsdh, m_gsdz, m_gsqt, m_zleft}, this);

    auto *save = namedButton(this, QStringLiteral("保存设置"), "spSkinButton4");
    connect(save, &QPushButton::clicked, this, &TFormdysz::spSkinButton4Click);
    auto *back = namedButton(this, QStringLiteral("返回"), "spSkinButton1");
    connect(back, &QPushButton::clicked, this, &TFormdysz::spSkinButton1Click);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(back);

    auto *column = new QVBoxLayout;
    column->addLayout(form);
    column->addLayout(buttons);
    column->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addStretch();
}


void TFormdysz::FormShow()
{
    const PrintSettings s = readPrintSettings();
    m_gsmc->setText(s.gsmc);
    m_gsdh->setText(s.gsdh);
    m_gsdz->setText(s.gsdz);
    m_gsqt->setText(s.gsqt);
    m_zleft->setText(QString::number(s.zleft));
    m_gsmc->setFocus();
}

void TFormdysz::spSkinButton4Click()
{
    // An empty margin becomes 2, the struct's default, and is shown in the box before it is
    // converted.
    if (m_zleft->text().isEmpty())
        m_zleft->setText(QStringLiteral("2"));
    PrintSettings s;
    s.gsmc = m_gsmc->text();
    s.gsdh = m_gsdh->text();
    s.gsdz = m_gsdz->text();
    s.gsqt = m_gsqt->text();
    s.zleft = toInteger(m_zleft->text());
    // A DbError from the save is not caught here, so the success notice appears only when the save
    // went through.
    savePrintSettings(s);
    prompter().notice(QStringLiteral("设置成功！"));
}

void TFormdysz::spSkinButton1Click()
{
    close();
}
