/*
 * Builds the backup and restore window and carries out both actions against the database file.
 * Three exclusive radios choose between backing up to the default folder, backing up to a typed or
 * chosen folder, and restoring from a source file. radioChanged keeps the path box, the source box
 * and their buttons in step with the checked radio. spb1Click turns the path box into a folder,
 * creates it if needed and writes the backup there. spb2Click asks, checks the source file and
 * restores it over the live data. The restore part and the list of automatic copies are shown only
 * to a superuser.
 */
#include "maintenance/tformxtbf.h"
#include "maintenance/autobackup.h"
#include "maintenance/copyerror.h"
#include "maintenance/databasebackup.h"
#include "maintenance/tqdljfm.h"

#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/loggedinoperator.h"
#include "common/namedbutton.h"
#include "common/programfolder.h"
#include "common/prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString Hint = QStringLiteral("提示");

// The path box takes letters, digits and Backspace; a folder is normally chosen with "...".
bool pathKeyAccepted(const QString &typed)
{
    // Each character must be ASCII as well as a letter, digit or Backspace, so '/', '\\', ':',
    // '.', a space or any Chinese character is refused; a path with separators reaches the box
    // only through the chooser.
    for (QChar c : typed)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == QChar(8))))
            return false;
    return true;
}
} // namespace

TFormxtbf::TFormxtbf(QWidget *parent) : QWidget(parent)
{
    // FormShow is handed to runOnFirstShow instead of being called here; it fills the path box,
    // sets what the operator may see and checks the default radio.
    runOnFirstShow(this, [this] { FormShow(); });
    // Every close() below therefore also destroys the window, so no member may be used after a
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormxtbf");
    setWindowTitle(QStringLiteral("数据备份与恢复"));

    m_defaultPath = new QRadioButton(QStringLiteral("备份到系统默认路径"), this);
    m_defaultPath->setObjectName("defaultPathRadio");
    m_chosenPath = new QRadioButton(QStringLiteral("备份到指定路径"), this);
    m_chosenPath->setObjectName("chosenPathRadio");
    m_restore = new QRadioButton(QStringLiteral("数据恢复时需选择的源数据路径"), this);
    m_restore->setObjectName("restoreRadio");
    // The group makes the three radios exclusive.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *r : {m_defaultPath, m_chosenPath, m_restore}) {
        group->addButton(r);
        // toggled fires for the radio that goes off as well as the one that comes on; acting only
        // on "on" runs radioChanged once per switch.
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                radioChanged();
        });
    }

    m_path = new QLineEdit(this);
    m_path->setObjectName("pathBox");
    // The filter refuses keys typed into the path box.
    m_path->installEventFilter(this);
    m_pathButton = namedButton(this, QStringLiteral("..."), "pathButton");
    m_pathButton->setAccessibleName(QStringLiteral("选择备份路径"));
    connect(m_pathButton, &QPushButton::clicked, this, &TFormxtbf::choosePathClick);

    m_source = new QLineEdit(this);
    m_source->setObjectName("sourceBox");
    m_source->setAccessibleName(m_restore->text());
    // The filter shows the source's "..." button when the source box gains focus.
    m_source->installEventFilter(this);
    m_sourceButton = namedButton(this, QStringLiteral("..."), "sourceButton");
    m_sourceButton->setAccessibleName(QStringLiteral("选择源数据文件"));
    // The filter hides the button again when it loses focus.
    m_sourceButton->installEventFilter(this);
    // Hidden until the source box is focused.
    m_sourceButton->hide();
    for (QPushButton *b : {m_pathButton, m_sourceButton})
        b->setFixedWidth(36);
    connect(m_sourceButton, &QPushButton::clicked, this, &TFormxtbf::chooseSourceClick);

    m_copies = new QListWidget(this);
    m_copies->setObjectName("autoBackupList");
    m_copies->setMaximumHeight(120);
    m_copiesLabel = buddyLabel(QStringLiteral("自动备份:"), m_copies, this);
    connect(m_copies, &QListWidget::itemClicked, this, &TFormxtbf::automaticCopyChosen);
    // A double-click is the copy chosen and "恢复" pressed, with the same question and checks.
    connect(m_copies, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        automaticCopyChosen(item);
        // spb2Click needs the restore radio checked and a source, and automaticCopyChosen has just
        // set both.
        spb2Click();
    });

    auto *backupButton = namedButton(this, QStringLiteral("备份"), "spb1");
    connect(backupButton, &QPushButton::clicked, this, &TFormxtbf::spb1Click);
    m_restoreButton = namedButton(this, QStringLiteral("恢复"), "spb2");
    connect(m_restoreButton, &QPushButton::clicked, this, &TFormxtbf::spb2Click);
    auto *backButton = namedButton(this, QStringLiteral("返回"), "spSkinButton3");
    connect(backButton, &QPushButton::clicked, this, &TFormxtbf::spSkinButton3Click);

    auto *form = new QGridLayout;
    form->addWidget(m_defaultPath, 0, 0, 1, 3);
    form->addWidget(m_chosenPath, 1, 0, 1, 3);
    form->addWidget(buddyLabel(QStringLiteral("路径:"), m_path, this), 2, 0);
    form->addWidget(m_path, 2, 1);
    form->addWidget(m_pathButton, 2, 2);
    form->addWidget(m_restore, 3, 0, 1, 3);
    form->addWidget(m_source, 4, 1);
    form->addWidget(m_sourceButton, 4, 2);
    form->addWidget(m_copiesLabel, 5, 0, Qt::AlignTop);
    form->addWidget(m_copies, 5, 1);
    form->setColumnMinimumWidth(1, 420);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(backupButton);
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(backButton);

    auto *column = new QVBoxLayout;
    column->addLayout(form);
    column->addLayout(buttons);
    column->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addStretch();
}


void TFormxtbf::FormShow()
{
    // The default folder is written here and written again by radioChanged below.
    m_path->setText(defaultBackupFolder());
    const bool superuser = loggedInOperator().isSuperuser();
    // A non-superuser sees only the two backup radios, the path row and the buttons 备份 and 返回.
    for (QWidget *w : {static_cast<QWidget *>(m_restore), static_cast<QWidget *>(m_source),
                       static_cast<QWidget *>(m_restoreButton), static_cast<QWidget *>(m_copiesLabel),
                       static_cast<QWidget *>(m_copies)})
        w->setVisible(superuser);
    // The list is read only when it can be seen.
    if (superuser)
        listAutomaticCopies();
    // setChecked emits toggled only when the state changes, so radioChanged is also called
    // directly to set the enabled states when this radio was already checked.
    m_defaultPath->setChecked(true);
    radioChanged();
}

void TFormxtbf::listAutomaticCopies()
{
    m_copies->clear();
    // The items keep the order in which AutoBackup returns the copies.
    for (const AutoBackup::Copy &copy : AutoBackup::fromSettings().copies()) {
        // The text shows the day and the file name only, for example "yyyy-MM-dd" followed by four
        // spaces and the name.
        auto *item = new QListWidgetItem(copy.day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("    ")
                                             + QFileInfo(copy.path).fileName(),
                                         m_copies);
        // The full path is kept in UserRole, where automaticCopyChosen reads it.
        item->setData(Qt::UserRole, copy.path);
        item->setToolTip(QDir::toNativeSeparators(copy.path));
    }
}

void TFormxtbf::automaticCopyChosen(QListWidgetItem *item)
{
    // Checking the radio runs radioChanged through toggled, which enables the source box before it
    // is filled.
    m_restore->setChecked(true);
    m_source->setText(item->data(Qt::UserRole).toString());
}

void TFormxtbf::radioChanged()
{
    const bool chosen = m_chosenPath->isChecked();
    const bool restore = m_restore->isChecked();
    // Each time the default radio comes on, any typed path is overwritten.
    if (m_defaultPath->isChecked())
        m_path->setText(defaultBackupFolder());
    // The path box and its button are usable only with "指定路径"; they are disabled in restore mode.
    m_path->setEnabled(chosen);
    m_pathButton->setEnabled(chosen);
    m_source->setEnabled(restore);
    if (chosen)
        m_path->setFocus();
    if (restore)
        m_source->setFocus();
}

bool TFormxtbf::eventFilter(QObject *watched, QEvent *event)
{
    // Only printable text is checked, so arrows, Delete and other control keys pass through.
    if (watched == m_path && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->text()[0].isPrint() && !pathKeyAccepted(key->text())) {
            QApplication::beep();
            // Returning true swallows the key, so it never reaches the box.
            return true;
        }
    }
    // The source's "..." is there while the source is being chosen.
    if (watched == m_source && event->type() == QEvent::FocusIn)
        m_sourceButton->setVisible(m_source->isVisible());
    // Clicking "..." moves focus from the source box to the button, so the button stays visible
    // until focus leaves the button itself.
    if (watched == m_sourceButton && event->type() == QEvent::FocusOut)
        m_sourceButton->hide();
    // All other events, and accepted keys, go on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

QString TFormxtbf::backupFolder() const
{
    return QDir(programFolder()).absoluteFilePath(m_path->text().trimmed());
}

// The data folder is refused before any folder is made, so a differently written name of it
// leaves no stray folder behind.
bool TFormxtbf::prepareBackupFolder(const QString &folder)
{
    // The live file is there: a backup into it is no backup.
    if (isDataFolder(folder)) {
        prompter().notice(QStringLiteral("备份路径不对，不能备份！"), Hint);
        return false;
    }
    // QDir::mkdir creates only the last level, so a folder whose parent is missing is still
    // missing and the next check refuses it.
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    if (!QFileInfo(folder).isDir()) {
        prompter().notice(QStringLiteral("路径不存在，不能备份！"), Hint);
        return false;
    }
    return true;
}

void TFormxtbf::spb1Click()
{
    // In restore mode the path box is disabled, so backing up is refused.
    if (m_restore->isChecked()) {
        prompter().notice(QStringLiteral("请您先选择备份路径！"));
        return;
    }
    const QString folder = backupFolder();
    if (!prepareBackupFolder(folder))
        return;
    try {
        backupDatabase(QDir(folder).filePath(backupFileName));
    } catch (const CopyError &) {
        prompter().notice(QStringLiteral("数据备份出错，请确定退出了所有应用程序！"), Hint, Prompter::Icon::Information);
        return;
    }
    prompter().notice(QStringLiteral("数据备份完毕"), Hint, Prompter::Icon::Information);
    // The window is closed only after a backup that succeeded.
    close();
}

void TFormxtbf::spb2Click()
{
    const QString source = m_source->text().trimmed();
    // A source alone is not enough; the restore radio must be checked too.
    if (!m_restore->isChecked() || source.isEmpty()) {
        prompter().notice(QStringLiteral("请您先选择需恢复的源数据路径！"));
        return;
    }
    // The question comes before the file checks, so a missing file is reported only after the user
    // has confirmed.
    if (!prompter().ask(QStringLiteral("您确定要恢复数据吗?数据如果被恢复,则原有的数据将被覆盖,且不可重新恢复!"), Hint))
        return;
    // isFile refuses a folder as well as a missing path.
    if (!QFileInfo(source).isFile()) {
        prompter().notice(QStringLiteral("以前备份的路径或文件找不到,不能恢复！"), Hint);
        return;
    }
    // Restoring the live file onto itself is refused.
    if (isLiveDatabase(source)) {
        prompter().notice(QStringLiteral("以前备份的路径或文件不对，不能备份！"), Hint);
        return;
    }
    try {
        restoreDatabase(source);
    } catch (const CopyError &e) {
        // A source that is not a backup of this system gets its own message with the error text;
        // any other copy error is blamed on open tables.
        if (e.kind() == CopyError::Kind::BadSource)
            prompter().notice(QStringLiteral("所选文件不是本系统的备份数据，不能恢复！\n") + e.text(), Hint,
                              Prompter::Icon::Warning);
        else
            prompter().notice(QStringLiteral("出错!系统恢复数据时,应关闭所有数据表,建议您先退出本系统,再登录进行恢复!"), Hint,
                              Prompter::Icon::Information);
        return;
    }
    prompter().notice(QStringLiteral("数据已经恢复!"), Hint, Prompter::Icon::Information);
    close();
}

void TFormxtbf::spSkinButton3Click()
{
    close();
}

void TFormxtbf::choosePathClick()
{
    // The chooser opens on the folder currently in the path box, and it is modal.
    Tqdljfm chooser(backupFolder(), this);
    // On cancel the path box keeps its text.
    if (chooser.exec() == QDialog::Accepted)
        m_path->setText(chooser.chosenFolder());
}

void TFormxtbf::chooseSourceClick()
{
    // The dialog starts in the default backup folder and lists .mdb files.
    const QString file = prompter().openFile(QStringLiteral("选择需恢复的数据文件"), defaultBackupFolder(),
                                             QStringLiteral("数据库文件(*.mdb);;mdb文件(*.mdb)"));
    // On cancel the result is empty and the source box is left as it was.
    if (!file.isEmpty())
        m_source->setText(file);
}
