/*
 * Room-charging dialog with a ChargeEntryPanel beside a tab widget of five ChargePage pages.
 * prepare hands one ChargeRoom to the panel and to every page, fills the hidden boxes, and titles
 * the frame. The static chargeRoom and chargeLease open the dialog modally. The slots only forward
 * to the panel or to the page that owns the action, and a successful save reloads the pending
 * lines. The shared dbhouse statements the pages use are closed after exec and again in the
 * destructor.
 */
#include "leasing/tformfjsf.h"
#include "common/roomrecord.h"
#include "db/tdbhouse.h"
#include "leasing/chargeentrypanel.h"
#include "leasing/chargewidgets.h"
#include "leasing/occupancypage.h"
#include "leasing/pendinglinespage.h"
#include "leasing/pendingmeterpage.h"
#include "leasing/settledlinespage.h"
#include "leasing/settledmeterpage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TFormfjsf::TFormfjsf(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Formfjsf"));
    setWindowTitle(QStringLiteral("出租收费管理"));

    editfjbh = namedBox(this, QStringLiteral("editfjbh"));
    editfjmc = namedBox(this, QStringLiteral("editfjmc"));
    editfjlx = namedBox(this, QStringLiteral("editfjlx"));
    editfkiid = namedBox(this, QStringLiteral("editfkiid"));
    // These boxes only carry the room for display and are never shown.
    for (QLineEdit *hidden : {editfjbh, editfjmc, editfjlx, editfkiid})
        hidden->hide();

    // The pages come before the entry panel, so Tab walks them first.
    spSkinGroupBox2 = new QGroupBox(QStringLiteral("收费明细表(双击可删除一条记录)"), this);
    spSkinGroupBox2->setObjectName(QStringLiteral("spSkinGroupBox2"));
    pages = new QTabWidget(spSkinGroupBox2);
    pages->setObjectName(QStringLiteral("pageControl"));
    // Pages are added before the panel is built, which sets the Tab order; the tab index order is
    // also what pageChanged receives.
    pages->addTab(pendingPage = new PendingLinesPage, QStringLiteral("收费明细表"));
    pages->addTab(pendingMeterPage = new PendingMeterPage, QStringLiteral("水电收费明细表"));
    pages->addTab(settledPage = new SettledLinesPage, QStringLiteral("已结算明细"));
    pages->addTab(settledMeterPage = new SettledMeterPage, QStringLiteral("已结算水电收费明细表"));
    pages->addTab(occupancyPage = new OccupancyPage, QStringLiteral("用户入住信息"));
    connect(pages, &QTabWidget::currentChanged, this, &TFormfjsf::pageChanged);
    auto *right = new QVBoxLayout(spSkinGroupBox2);
    right->addWidget(pages);

    entry = new ChargeEntryPanel(this);
    // Back from the panel rejects the dialog, which ends exec in the static openers.
    connect(entry, &ChargeEntryPanel::backRequested, this, &QDialog::reject);
    connect(entry, &ChargeEntryPanel::saveRequested, this, &TFormfjsf::saveClick);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(spSkinGroupBox2, 1);
    resize(1180, 640);
}

TFormfjsf::~TFormfjsf()
{
    closeStatements();
}

void TFormfjsf::closeStatements()
{
    // Without an open database there is nothing to close, so destruction does not touch dbhouse.
    if (!hasDbhouse())
        return;
    for (Statement *q : {&dbhouse().qsfmxlsb, &dbhouse().qsdcx, &dbhouse().qyjscx, &dbhouse().qbl, &dbhouse().qzj})
        q->close();
}

// ---- Opening ------------------------------------------------------------------------------

void TFormfjsf::chargeRoom(const QString &fjbh, QWidget *parent)
{
    // The window lives on the stack for one modal run; its statements are closed right after exec,
    // and again by the destructor when it goes out of scope.
    TFormfjsf window(parent);
    window.prepareForRoom(fjbh);
    window.exec();
    window.closeStatements();
}

void TFormfjsf::chargeLease(const QString &fjbh, const QString &fjmc, const QString &fjlx, int fkiid, QWidget *parent)
{
    TFormfjsf window(parent);
    window.prepare(fjbh, fjmc, fjlx, fkiid);
    window.exec();
    window.closeStatements();
}

void TFormfjsf::prepareForRoom(const QString &fjbh)
{
    // The room's name, type and tenant id come from its room row, read through qmj.
    const RoomRecord room = RoomRecord::read(fjbh, dbhouse().qmj);
    prepare(fjbh, room.fjmc, room.fjlx, room.fkiid);
}

void TFormfjsf::prepare(const QString &fjbh, const QString &fjmc, const QString &fjlx, int fkiid)
{
    const ChargeRoom room{fjbh, fjmc, fjlx, fkiid};
    entry->setRoom(room);
    // Every tab is cast to ChargePage and used without a null check, so any tab added must be a
    // ChargePage.
    for (int i = 0; i < pages->count(); ++i)
        qobject_cast<ChargePage *>(pages->widget(i))->setRoom(room);
    editfjbh->setText(fjbh);
    editfjmc->setText(fjmc);
    editfjlx->setText(fjlx);
    editfkiid->setText(QString::number(fkiid));
    spSkinGroupBox2->setTitle(QStringLiteral("房间号为") + fjbh + QStringLiteral(" ") + fjmc + QStringLiteral("的收费明细表"));
    // The pending total is computed now so the status bar shows it before the first show.
    pendingPage->refreshTotal();
}

QString TFormfjsf::statusTotal() const
{
    return pendingPage->total();
}

void TFormfjsf::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events from the window system (e.g. restoring from minimized) are spontaneous; only a
    // show by the application restarts the panel and reloads the pending lines.
    if (!event->spontaneous())
        FormShow();
}

void TFormfjsf::FormShow()
{
    entry->start();
    pendingPage->showLines();
}

// ---- What the panel and the pages do, by the window's own names ---------------------------

void TFormfjsf::itemChanged(const QString &item)
{
    entry->itemChanged(item);
}

void TFormfjsf::previousReadingClick()
{
    entry->previousReadingClick();
}

void TFormfjsf::saveClick()
{
    // The pending lines are reloaded only when the panel reports a save.
    if (entry->save())
        pendingPage->showLines();
}

void TFormfjsf::deleteClick()
{
    pendingPage->deleteClick();
}

void TFormfjsf::settleClick()
{
    pendingPage->settleClick();
}

void TFormfjsf::pageChanged(int page)
{
    // currentChanged passes -1 when no tab remains, widget(-1) is null, and the guarded cast skips
    // it.
    if (auto *p = qobject_cast<ChargePage *>(pages->widget(page)))
        p->entered();
}

void TFormfjsf::pendingMeterRadioClick()
{
    pendingMeterPage->radioClick();
}

void TFormfjsf::settledQueryClick()
{
    settledPage->queryClick();
}

void TFormfjsf::deleteReceiptClick()
{
    settledPage->deleteReceiptClick();
}

void TFormfjsf::settledMeterRadioClick()
{
    settledMeterPage->radioClick();
}

void TFormfjsf::settledMeterQueryClick()
{
    settledMeterPage->queryClick();
}
