// Receipt lines: a modal list of the settled charge lines of one receipt of one room.
#pragma once
#include <QDialog>

class ResultGrid;

class TFormdcmx : public QDialog
{
    Q_OBJECT
public:
    explicit TFormdcmx(QWidget *parent = nullptr);
    ~TFormdcmx() override;
    ResultGrid *grid() const { return m_grid; }

    // Opens the receipt's lines on qdcmx and shows them; with no lines, says so and shows nothing.
    static void showLines(const QString &zdlsh, const QString &fjbh, QWidget *parent);

private:
    ResultGrid *m_grid;
};
