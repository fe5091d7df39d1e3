// Builds the filter boxes of a query window: each box after its caption label, in rows; the
// start-date box hands the focus to its end-date box after a date was picked.
#pragma once
#include <QString>
#include <QStringList>

class DateBox;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QWidget;

class QueryBoxes
{
public:
    explicit QueryBoxes(QWidget *window);

    // The prefix of a room number or name.
    QLineEdit *roomBox(const QString &caption = QStringLiteral("输入房间编号或名称："));
    // The tenant's whole name.
    QLineEdit *tenantBox() { return textBox(QStringLiteral("房客姓名"), QStringLiteral("tenantBox")); }
    QLineEdit *textBox(const QString &caption, const QString &objectName, int width = 120);
    DateBox *fromDate(const QString &caption, const QString &objectName = QStringLiteral("fromDate"));
    // The end date of the range the last fromDate() started.
    DateBox *toDate(const QString &caption, const QString &objectName = QStringLiteral("toDate"));
    QComboBox *comboBox(const QString &caption, const QString &objectName, const QStringList &items);
    void hint(const QString &text);
    // Later boxes go on a new row.
    void newRow();

    // The rows, ended; called once, when every box is built. The caller puts it into its layout.
    QVBoxLayout *layout();

private:
    void place(const QString &caption, QWidget *box, QWidget *named);

    QWidget *m_window;
    QVBoxLayout *m_rows;
    QHBoxLayout *m_row = nullptr;
    DateBox *m_from = nullptr;
};
