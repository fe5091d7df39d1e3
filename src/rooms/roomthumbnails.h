// The status board's list of rooms, each a picture of its state under its number and usage. It
// keeps the operator's place across the board's rebuilds: the position selected last and the
// scroll position, and tells which room the operator (not a rebuild) selected.
#pragma once
#include <QIcon>
#include <QListWidget>
#include <QPoint>

#include <array>

class Statement;

class RoomThumbnails : public QListWidget
{
    Q_OBJECT
public:
    explicit RoomThumbnails(QWidget *parent = nullptr);

    // The first maxRows rooms of q (an open statement over zf_fjb), painted as one finished
    // picture; the remembered position is selected again and, with restoreScroll, scrolled back to.
    void fill(const Statement &q, int maxRows, bool restoreScroll);

    bool hasSelection() const;
    // The selected thumbnail's caption; empty without a selection.
    QString selectedCaption() const;
    // The position the operator selected last; -1 when none (or forgotten).
    int selectedPosition() const { return m_position; }
    void forgetPosition() { m_position = -1; }

signals:
    // The operator selected the room, or clicked the selected one again.
    void roomChosen(const QString &fjbh);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadPictures();
    void selectionChanged();
    void itemClickedAt(int row);
    void userSelected(int row);

    std::array<QIcon, 3> m_pictures; // by RoomPicture
    int m_position = -1;
    QPoint m_scroll;
    bool m_programSelects = false; // selections the list makes itself are not the operator's
    int m_rowAtPress = -1;
};
