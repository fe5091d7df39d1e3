// Function grants: which functions of the main menu an operator may use, granted by group, one
// function at a time or all at once, and revoked one by one or all; they take effect at the
// operator's next login.
#pragma once
#include <QPalette>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultGrid;
class Statement;

class Tyhsqglfm : public QWidget
{
    Q_OBJECT
public:
    explicit Tyhsqglfm(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void ComboBox1Change();
    void SB1Click(); // "授权": the group or the function of the active list
    void SB3Click(); // "撤消": the selected grant
    void SB4Click(); // "全部撤消"
    void sb2Click(); // "全部授权"
    void Look1DblClick();
    void look3DblClick();
    void Look2DblClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class ListKind { None, Groups, Functions, Grants };

    QLayout *buildOperatorRow();
    QLayout *buildLists();
    QLayout *buildButtons();
    ResultGrid *list(const char *name, Statement &statement, const char *field, const QString &hint);
    void enterList(ListKind kind);
    void paintHeadings();
    void openFunctions();
    void reopenGrants();
    void grantSelectedGroup();
    void grantSelectedFunction();
    void revokeSelected();
    bool refusedForSuperuser();
    bool grantRefused();
    QString operatorCode() const;

    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    ResultGrid *Look1, *look3, *Look2;
    QLabel *m_headings[3];
    QPushButton *SB1, *SB3, *SB4, *sb2;
    ListKind m_active = ListKind::None;
    QPalette m_hintPalette;
};
