// Tenant picker: lists the tenants not in residence, finds them by name or pinyin initials,
// registers a new one on the spot; the chosen tenant is returned and left the current row of qdcfk.
#pragma once
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class ResultGrid;

// The tenant taken in the picker.
struct ChosenTenant {
    int iid = 0;
    QString fkxm;
};

class TFormdcfkxx : public QDialog
{
    Q_OBJECT
public:
    explicit TFormdcfkxx(QWidget *parent = nullptr);

    // Opens qdcfk on every tenant not in residence.
    static void openFreeTenants();
    // What a caller does: opens qdcfk, clears the confirmation flag and shows the picker
    // modally. The tenant chosen, who is also qdcfk's current row; nothing when none was taken.
    static std::optional<ChosenTenant> chooseTenant(QWidget *parent);

public slots:
    void searchClick();
    void addClick();
    void okClick();
    void backClick();
    void gridCellClick();

private:
    QLineEdit *m_search;
    QLabel *m_photo;
    ResultGrid *m_grid;
};
