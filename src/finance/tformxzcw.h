// Income and expense entry: one group for an income, one for an expense, each with its
// description, amount and date; every save leaves the ledger behind it listing all entries.
#pragma once
#include <QDialog>

class DateBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

class TFormxzcw : public QDialog
{
    Q_OBJECT
public:
    explicit TFormxzcw(QWidget *parent = nullptr);

    // Whether an entry was saved while the dialog was open.
    bool saved() const { return m_saved; }

public slots:
    void spSkinButton3Click(); // "保存" of an income
    void spSkinButton1Click(); // "保存" of an expense

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Group {
        QComboBox *description;
        QLineEdit *amount;
        DateBox *date;
    };
    QGroupBox *buildGroup(const QString &title, const QString &prefix, Group &group, const char *saveName,
                          void (TFormxzcw::*save)());
    bool save(const QString &kind, const Group &group);
    void loadBothLists();

    Group m_income{}, m_expense{};
    bool m_saved = false;
};
