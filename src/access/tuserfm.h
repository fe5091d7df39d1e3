// Operators: add, modify and delete the operators who may log in, every save with a password
// dialog, and the password change; the built-in superuser keeps his code and cannot be deleted.
#pragma once
#include <QWidget>

class QLineEdit;
class ResultGrid;

class Tuserfm : public QWidget
{
    Q_OBJECT
public:
    explicit Tuserfm(QWidget *parent = nullptr);

    // The code of the row last clicked in the grid, blanks removed and upper-cased.
    QString selectedCode() const { return m_selectedCode; }
    bool isBrowsing() const { return m_mode == Mode::Browse; }

public slots:
    void FormShow();
    void addClick();      // "新增"
    void modifyClick();   // "修改"
    void deleteClick();   // "删除"
    void cancelClick();   // "取消"
    void saveClick();     // "保存"
    void passwordClick(); // "密码修改", also from the context menu
    void DBGrid1CellClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { Browse, Adding, Modifying };

    QLayout *buildBoxes();
    QLayout *buildButtons();
    void openOperators(const QString &current = QString());
    void showCurrentRow();
    void protectCode();
    void setNameAndCodeEditable(bool editable);
    void endEditing();
    bool boxesComplete();
    bool refuse(const QString &message, QWidget *focus);

    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3;
    ResultGrid *DBGrid1;
    Mode m_mode = Mode::Browse;
    QString m_selectedCode;
};
