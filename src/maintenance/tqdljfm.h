// Folder chooser of the backup: the folder tree, the database files in the current folder, a new
// folder, and 确定 to take the current folder as the backup folder.
#pragma once
#include <QDialog>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

class Tqdljfm : public QDialog
{
    Q_OBJECT
public:
    // Opens on startFolder, or on the program folder when it does not exist.
    explicit Tqdljfm(const QString &startFolder, QWidget *parent = nullptr);

    QString currentFolder() const { return m_folder; }
    void setCurrentFolder(const QString &folder);
    // What 确定 gave the backup window's path box.
    QString chosenFolder() const { return m_chosen; }

public slots:
    void newFolderClick();
    void okClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTree();
    void showCurrentFolder();
    void showFiles();

    QFileSystemModel *m_model;
    QTreeView *m_tree;
    QListWidget *m_files;
    QLabel *m_folderLabel;
    QString m_folder;
    QString m_chosen;
    bool m_following = false;
};
