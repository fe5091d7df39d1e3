// Rental status query: the rooms that are vacant, let or booked, by room number or name, their
// count, export and the printed status report.
#pragma once
#include "queries/querywindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultGrid;

class TFormczqkcx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormczqkcx(QWidget *parent = nullptr);
    ResultGrid *lettingGrid() const { return m_letting; }
    ResultGrid *bookingGrid() const { return m_booking; }

    // "空闲" and "已租" list rooms by their state; any other text lists the booked rooms.
    static bool isBookingMode(const QString &state);

public slots:
    void FormShow() override;
    void spSkinButton3Click(); // 查询
    void spSkinButton1Click(); // 导出Excel
    void spSkinButton2Click(); // 打印报表
    // A new state shows its grid and empties the result until the next query.
    void stateChange(const QString &state);

private:
    QLineEdit *m_room;
    QComboBox *m_state;
    ResultGrid *m_letting;
    ResultGrid *m_booking;
    QPushButton *m_print;
    QLabel *m_count;
};
