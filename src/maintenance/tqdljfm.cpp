/*
 * Builds the folder chooser used by the backup window's "..." button. A QFileSystemModel that
 * lists only folders drives a tree, and the current folder's .mdb files are listed beside it.
 * setCurrentFolder stores the folder, selects it in the tree and refreshes the file list. While
 * m_following is set, each batch of rows the model loads scrolls the tree back to the current
 * folder; the first mouse press, wheel turn or key press clears it. okClick copies the current
 * folder into m_chosen, with the data folder replaced, and accepts.
 */
#include "maintenance/tqdljfm.h"
#include "maintenance/databasebackup.h"

#include "common/namedbutton.h"
#include "common/programfolder.h"
#include "common/prompter.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

Tqdljfm::Tqdljfm(const QString &startFolder, QWidget *parent) : QDialog(parent)
{
    setObjectName("Tqdljfm");
    setWindowTitle(QStringLiteral("确定路径"));
    resize(620, 420);

    // buildTree must run first, because the layout and setCurrentFolder below use m_tree and
    // m_model.
    buildTree();
    m_files = new QListWidget(this);
    m_files->setObjectName("fileList");
    m_files->setAccessibleName(QStringLiteral("数据库文件"));
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName("folderLabel");

    auto *newFolder = namedButton(this, QStringLiteral("新建文件夹"), "newFolderButton");
    connect(newFolder, &QPushButton::clicked, this, &Tqdljfm::newFolderClick);
    auto *ok = namedButton(this, QStringLiteral("确定&Y"), "okButton");
    connect(ok, &QPushButton::clicked, this, &Tqdljfm::okClick);

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_tree, 3);
    lists->addWidget(m_files, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("提示：双击左边列表的目录选择备份目录"), this));
    buttons->addStretch();
    buttons->addWidget(newFolder);
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_folderLabel);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // Set before the first setCurrentFolder, so the tree centres the start folder while the model
    // is still loading.
    m_following = true;
    setCurrentFolder(QFileInfo(startFolder).isDir() ? startFolder : programFolder());
}

void Tqdljfm::buildTree()
{
    m_model = new QFileSystemModel(this);
    // Only folders are listed, without "." and "..".
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // Watching from the filesystem root lets any folder on any drive be reached.
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName("folderTree");
    m_tree->setAccessibleName(QStringLiteral("目录"));
    m_tree->setModel(m_model);
    // Only the name column stays; size, type and date are hidden.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->header()->hide();
    // A double-click enters a folder (and shows its folders); it does not fold it up again.
    m_tree->setExpandsOnDoubleClick(false);
    // A single click makes the folder current without expanding it.
    connect(m_tree, &QTreeView::clicked, this,
            [this](const QModelIndex &index) { setCurrentFolder(m_model->filePath(index)); });
    // Each of these model signals can move rows above the current folder, so each one re-centres
    // it.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &Tqdljfm::showCurrentFolder);
    connect(m_model, &QFileSystemModel::rowsInserted, this, &Tqdljfm::showCurrentFolder);
    connect(m_model, &QFileSystemModel::layoutChanged, this, &Tqdljfm::showCurrentFolder);
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        setCurrentFolder(m_model->filePath(index));
        // expand makes the model load this folder's subfolders.
        m_tree->expand(index);
    });
    // Mouse and wheel events go to the viewport and keys go to the tree, so both are watched.
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
}

void Tqdljfm::setCurrentFolder(const QString &folder)
{
    // absolutePath gives the label and the model index the same spelling.
    m_folder = QDir(folder).absolutePath();
    m_folderLabel->setText(m_folder);
    // While the model has not yet loaded this path the index is invalid; directoryLoaded later
    // calls showCurrentFolder to scroll to it.
    const QModelIndex index = m_model->index(m_folder);
    m_tree->setCurrentIndex(index);
    showCurrentFolder();
    showFiles();
}

void Tqdljfm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showCurrentFolder();
}

// The model reads the folders in the background, and rows arriving above the current folder push
// it out of view; so the tree keeps it in view as rows arrive, until the person takes over.
void Tqdljfm::showCurrentFolder()
{
    if (!m_following)
        return;
    // A zero delay lets the view handle the model's change first, so scrollTo sees the new rows.
    QTimer::singleShot(0, this, [this] {
        // Checked again, because the user may have taken over before the timer fired.
        if (m_following)
            m_tree->scrollTo(m_model->index(m_folder), QAbstractItemView::PositionAtCenter);
    });
}

bool Tqdljfm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // Any of these events ends the automatic scrolling for the rest of the dialog's life.
        m_following = false;
        break;
    default:
        break;
    }
    // The event is not consumed, so the tree still handles the click, wheel or key.
    return QDialog::eventFilter(watched, event);
}

void Tqdljfm::showFiles()
{
    m_files->clear();
    // Only the .mdb files directly in the current folder are listed, sorted by name.
    m_files->addItems(QDir(m_folder).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name));
}

void Tqdljfm::newFolderClick()
{
    QString name;
    // A cancelled prompt creates nothing.
    if (!prompter().inputText(QStringLiteral("新建文件夹"), QStringLiteral("新文件夹名称："), &name))
        return;
    name = name.trimmed();
    // A name that is only spaces is ignored.
    if (name.isEmpty())
        return;
    // mkdir fails for an existing name or one the filesystem refuses, and the current folder stays
    // as it is.
    if (!QDir(m_folder).mkdir(name)) {
        prompter().notice(QStringLiteral("文件夹“%1”不能建立！").arg(name), QStringLiteral("提示"),
                          Prompter::Icon::Warning);
        return;
    }
    // The new folder shows under the current one.
    m_tree->expand(m_model->index(m_folder));
    showFiles();
}

void Tqdljfm::okClick()
{
    // The dialog returns the folder that is current, not one merely scrolled into view.
    m_chosen = m_folder;
    // The program's own data folder holds the live file; its sibling data is offered instead.
    if (isDataFolder(m_chosen)) {
        prompter().notice(QStringLiteral("不是系统备份路径，错误的路径!"), QStringLiteral("提示"),
                          Prompter::Icon::Information);
        // programFolder() and "data" are joined as plain strings.
        m_chosen = programFolder() + QStringLiteral("data");
    }
    // The dialog is accepted even after the notice, so the backup window receives the replacement
    // folder.
    accept();
}
