/*
 * Builds the modal dialog that registers new tenants: a TenantBoxes panel with the residence box
 * hidden, a photo label, a red error label, a reader-status label and the 读卡, 保存 and 返回 buttons.
 * 读卡 asks for confirmation and, when the reader is connected, starts a one-second single-shot
 * timer whose timeout reads the card and fills the identity boxes and photo, or blanks them when
 * the photo cannot be decoded. 保存 inserts one zf_fkxxb row from the boxes plus today's date, the
 * StoredWords::No flag and the current photo path, then empties everything for the next tenant.
 * done() stops the timer and releases the reader however the dialog closes.
 */
#include "tenants/tformfkxx.h"
#include "common/clock.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"
#include "tenants/librarycardreader.h"
#include "tenants/tenantboxes.h"
#include "tenants/tenantphoto.h"
#include "tenants/freetenants.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormfkxx::TFormfkxx(QWidget *parent) : QDialog(parent)
{
    setObjectName("Formfkxx");
    setWindowTitle(QStringLiteral("新增房客"));

    // Built with Residence::Hidden here, while the edit dialog builds the same panel with
    // Residence::Shown.
    m_boxes = new TenantBoxes(TenantBoxes::Residence::Hidden, this);

    Image1 = newPhotoFrame(this, QStringLiteral("Image1"));

    m_error = new QLabel(this);
    m_error->setObjectName("errorLabel");
    m_error->setStyleSheet("color: red");

    // One connection per dialog, made from the settings; it is released in done().
    m_reader = std::make_unique<CardReaderConnection>(LibraryCardReader::fromSettings());
    m_readTimer = new QTimer(this);
    m_readTimer->setObjectName("readTimer");
    // Single shot with a 1000 ms interval: one accepted click of 读卡 gives exactly one read, one
    // second later, and readCardClick relies on isActive to ignore clicks during that second.
    m_readTimer->setSingleShot(true);
    m_readTimer->setInterval(1000);
    connect(m_readTimer, &QTimer::timeout, this, &TFormfkxx::readCard);

    auto *hint = new QLabel(QStringLiteral("提示：如果有您配置了二代身份证阅读器，请点击读卡,没有配置则直接输入数据！"), this);
    hint->setObjectName("readerHint");
    auto *again = new QLabel(QStringLiteral("要重复读取请先拿开一下身份证，然后再放在阅读器上，再点读卡！"), this);
    again->setObjectName("readAgainHint");

    auto *read = namedButton(this, QStringLiteral("读卡"), "readCardButton");
    auto *save = namedButton(this, QStringLiteral("保存"), "saveButton");
    auto *back = namedButton(this, QStringLiteral("返回"), "backButton");
    connect(read, &QPushButton::clicked, this, &TFormfkxx::readCardClick);
    connect(save, &QPushButton::clicked, this, &TFormfkxx::saveClick);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(m_boxes, 1);
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_error, 1);
    buttons->addWidget(read);
    buttons->addWidget(save);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(newConnectionLabel());
    layout->addWidget(hint);
    layout->addWidget(again);
    layout->addLayout(buttons);
    // The width is fixed at 640 while the height follows the layout's size hint.
    resize(640, sizeHint().height());
}

QLabel *TFormfkxx::newConnectionLabel()
{
    // The label is made once, in the constructor, so its text and colour show the reader's state
    // when the dialog was built, not later changes.
    auto *label = new QLabel(m_reader->connectionText(), this);
    label->setObjectName("connectionLabel");
    label->setStyleSheet(m_reader->connected() ? "color: green" : "color: red");
    return label;
}

void TFormfkxx::registerTenants(QWidget *parent)
{
    // The dialog lives on the stack and is destroyed when exec returns; done() has already
    // released the reader by then.
    TFormfkxx dialog(parent);
    dialog.clearBoxes();
    dialog.exec();
}

void TFormfkxx::clearBoxes()
{
    m_boxes->clear();
}

void TFormfkxx::showEvent(QShowEvent *event)
{
    // Each showing starts with no error text and the cursor in the name box.
    m_error->clear();
    m_boxes->nameBox()->setFocus();
    QDialog::showEvent(event);
}

// No box is required: a tenant may be registered with nothing but the date and the flag.
void TFormfkxx::saveClick()
{
    // The insert must come before the boxes are cleared, because bindTo reads their current texts;
    // clearing first would store an empty row.
    insertTenant();
    m_boxes->clear();
    m_boxes->nameBox()->setFocus();
    // An open picker lists the new tenant at once.
    openFreeTenants();
    Image1->clear();
    m_error->clear();
    // The stored photo path is dropped only after insertTenant has used it, so the next tenant
    // does not inherit the previous photo.
    clearCurrentPhotoPath();
}

void TFormfkxx::insertTenant()
{
    auto &q = dbhouse().qins;
    q.reset("insert into zf_fkxxb(Fkxm,Mz,Zjlx,Zjhm,Xb,Fkhj,Dhhm,Sjhm,Zy,Zzdw,Bzsm,Djrq,pyzjh,sfrz,picpath )");
    q.add(" values(:fkxm,:mz,:zjlx,:zjhm,:xb,:fkhj,:dhhm,:sjhm,:zy,:zzdw,:bzsm,:djrq,:pyzjh,:sfrz,:picpath  )");
    // bindTo must also supply sfrz, since the update in Tformxgfk binds only iid besides it; the
    // three assignments below come after it, so here they win and a new tenant is always stored
    // with StoredWords::No and today's date.
    m_boxes->bindTo(q);
    q.param("djrq") = today();
    q.param("sfrz") = StoredWords::No;
    q.param("picpath") = currentPhotoPath();
    q.execSQL();
}

void TFormfkxx::readCardClick()
{
    // A read is already coming; a second question would only restart the wait.
    if (m_readTimer->isActive())
        return;
    // Answering no returns before anything changes.
    if (!prompter().ask(QStringLiteral("请您确定已把二代身份证放在阅读机上"), QStringLiteral("询问")))
        return;
    // The path is dropped after the confirmation but before the connection check, so even with no
    // reader a confirmed click forgets the previously read photo path.
    clearCurrentPhotoPath();
    // Without a connection nothing is scheduled and no message is shown here; only the red status
    // label tells.
    if (!m_reader->connected())
        return;
    // The wait runs on a timer, so the window stays responsive; closing the dialog cancels it.
    m_readTimer->start();
}

void TFormfkxx::readCard()
{
    // read() gives the outcome and, on success, the photo path; the texts are taken from
    // m_reader->card() afterwards.
    const CardReaderConnection::Result read = m_reader->read();
    switch (read.outcome) {
    case CardReaderConnection::Outcome::NoReader:
    case CardReaderConnection::Outcome::NoCard:
        // The hint label tells the person to lift the card and lay it down again.
        break;
    // A card whose photo cannot be decoded blanks the identity boxes and the photo, so no
    // half-read identity remains on screen.
    case CardReaderConnection::Outcome::PhotoUndecodable:
        clearCurrentPhotoPath();
        emptyIdentity();
        break;
    case CardReaderConnection::Outcome::Read:
        fillFromCard(read);
        break;
    // Failed is the only outcome that shows a message.
    case CardReaderConnection::Outcome::Failed:
        prompter().notice(QStringLiteral("请您确认是否接好二代证阅读器!"));
        break;
    }
}

// The card's texts go in as read (the database keeps every character); the boxes the card
// does not know keep what was typed.
void TFormfkxx::fillFromCard(const CardReaderConnection::Result &read)
{
    showPhotoFile(Image1, read.photoPath);
    const TIDCard &card = m_reader->card();
    // The certificate type becomes 身份证 on every successful read; telephone, job, workplace and
    // notes are left as typed.
    m_boxes->setText("zjlx", QStringLiteral("身份证"));
    m_boxes->setText("fkxm", card.name);
    m_boxes->setText("xb", card.sex);
    m_boxes->setText("mz", card.nation);
    m_boxes->setText("fkhj", card.address);
    m_boxes->setText("zjhm", card.idNumber);
    // The path is recorded last, after the photo is shown, and it is what saveClick writes as
    // picpath.
    setCurrentPhotoPath(read.photoPath);
}

void TFormfkxx::emptyIdentity()
{
    // The same five boxes that fillFromCard sets besides zjlx, which keeps whatever it held.
    for (const char *column : {"fkxm", "mz", "zjhm", "xb", "fkhj"})
        m_boxes->setText(column, QString());
    Image1->clear();
}

void TFormfkxx::done(int result)
{
    // The timer is stopped before the reader is released, so a pending read cannot fire on a
    // released reader; 返回, the close button and Escape all end here through reject.
    m_readTimer->stop();
    m_reader->release();
    QDialog::done(result);
}
