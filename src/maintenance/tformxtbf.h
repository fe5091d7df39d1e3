// Backup and restore: copies the database file into a backup folder, and (superuser only) puts a
// chosen backup copy, or one of the automatic daily copies listed newest first, back in place of
// the live file.
#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class TFormxtbf : public QWidget
{
    Q_OBJECT
public:
    explicit TFormxtbf(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void spb1Click();
    void spb2Click();
    void spSkinButton3Click();
    void choosePathClick();
    void chooseSourceClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void radioChanged();
    // The folder in the path box; a name without a folder before it lies in the program folder.
    QString backupFolder() const;
    bool prepareBackupFolder(const QString &folder);
    void listAutomaticCopies();
    void automaticCopyChosen(QListWidgetItem *item);

    QRadioButton *m_defaultPath;
    QRadioButton *m_chosenPath;
    QRadioButton *m_restore;
    QLineEdit *m_path;
    QPushButton *m_pathButton;
    QLineEdit *m_source;
    QPushButton *m_sourceButton;
    QPushButton *m_restoreButton;
    QLabel *m_copiesLabel;
    QListWidget *m_copies;
};
