/*
 * An icon-mode list shows one item per room. fill rebuilds it from a statement's rows, while
 * m_programSelects makes selectionChanged ignore selection changes the list makes itself.
 * userSelected saves the row and scroll position, then emits roomChosen with the number taken from
 * the caption. A viewport event filter records the selected row at each mouse press, so clicking
 * the already selected room emits again even though the selection did not change.
 */
#include "rooms/roomthumbnails.h"
#include "rooms/roomthumbnail.h"

#include "common/programfolder.h"
#include "db/dberror.h"
#include "db/statement.h"

#include <QEvent>
#include <QPixmap>
#include <QScrollBar>

namespace {
constexpr int thumbnailSize = 70;
}

RoomThumbnails::RoomThumbnails(QWidget *parent) : QListWidget(parent)
{
    setObjectName("thumbnails");
    setAccessibleName(QStringLiteral("房间"));
    setViewMode(QListView::IconMode);
    setIconSize(QSize(thumbnailSize, thumbnailSize));
    // Each grid cell leaves room for the caption around the 70-pixel picture: 100 wide by 104
    // high.
    setGridSize(QSize(thumbnailSize + 30, thumbnailSize + 34));
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Mouse presses reach the viewport, not the list itself, so the filter is installed there.
    viewport()->installEventFilter(this);
    connect(this, &QListWidget::itemSelectionChanged, this, &RoomThumbnails::selectionChanged);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { itemClickedAt(row(item)); });
    loadPictures();
}

// The three pictures are read once; every rebuild shares them.
void RoomThumbnails::loadPictures()
{
    for (RoomPicture p : {RoomPicture::Idle, RoomPicture::Let, RoomPicture::Booked}) {
        QPixmap picture(programFolder() + pictureFile(p));
        if (!picture.isNull())
            picture = picture.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // m_pictures is indexed by RoomPicture's value. A file that fails to load stays a null
        // pixmap and gives an empty icon.
        m_pictures[size_t(p)] = QIcon(picture);
    }
}

void RoomThumbnails::fill(const Statement &q, int maxRows, bool restoreScroll)
{
    const RowSet &rows = q.rows();
    const int fjbh = rows.columnIndex(QStringLiteral("fjbh")), fjyt = rows.columnIndex(QStringLiteral("fjyt")),
              fjzt = rows.columnIndex(QStringLiteral("fjzt")), fjydzt = rows.columnIndex(QStringLiteral("fjydzt"));
    // The columns are checked only when rows will be drawn, so fill with maxRows 0 just clears the
    // list.
    if (maxRows > 0 && (fjbh < 0 || fjyt < 0 || fjzt < 0 || fjydzt < 0))
        throw DbError(QStringLiteral("zf_fjb: 字段不全"));

    // Painting waits until the list, its selection and its scroll position are all back, so the
    // person sees one finished picture instead of an empty list filling up.
    setUpdatesEnabled(false);
    // The flag is set before clear() because clearing and setCurrentRow both change the selection
    // and fire itemSelectionChanged.
    m_programSelects = true;
    clear();
    for (int r = 0; r < maxRows; ++r) {
        const RoomPicture picture = roomPicture(rows.field(r, fjzt).asString(), rows.field(r, fjydzt).asString());
        auto *item = new QListWidgetItem(m_pictures[size_t(picture)],
                                         thumbnailCaption(rows.field(r, fjbh).asString(), rows.field(r, fjyt).asString()));
        // The item keeps the picture's number under Qt::UserRole.
        item->setData(Qt::UserRole, int(picture));
        addItem(item);
    }
    // The position, not the room: after the list changed another room may stand there.
    if (m_position >= 0 && m_position < count())
        setCurrentRow(m_position);
    if (restoreScroll) {
        // Items are laid out now so the scroll bars have their final ranges; otherwise the
        // restored values would be clamped to the empty list's range.
        doItemsLayout();
        horizontalScrollBar()->setValue(m_scroll.x());
        verticalScrollBar()->setValue(m_scroll.y());
    }
    m_programSelects = false;
    setUpdatesEnabled(true);
}

bool RoomThumbnails::hasSelection() const
{
    // A current item can exist without being selected, so both conditions are required.
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected();
}

QString RoomThumbnails::selectedCaption() const
{
    return hasSelection() ? currentItem()->text() : QString();
}

void RoomThumbnails::selectionChanged()
{
    if (m_programSelects)
        return;
    const QList<QListWidgetItem *> selected = selectedItems();
    // Single selection mode leaves at most one selected item.
    if (!selected.isEmpty())
        userSelected(row(selected.first()));
}

// A click on the room that is already selected shows its details again.
void RoomThumbnails::itemClickedAt(int row)
{
    if (row >= 0 && row == m_rowAtPress)
        userSelected(row);
}

bool RoomThumbnails::eventFilter(QObject *watched, QEvent *event)
{
    // This runs before the list handles the press, so it records the row selected before this
    // click. With row 3 selected, pressing row 3 stores 3 and the click re-emits for 3. Pressing
    // row 5 also stores 3: the selection change emits for 5, and the click then finds 5 ≠ 3 and
    // adds nothing.
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = hasSelection() ? currentRow() : -1;
    return QListWidget::eventFilter(watched, event);
}

void RoomThumbnails::userSelected(int row)
{
    if (count() == 0 || row < 0)
        return;
    m_position = row;
    // The scroll position is saved at each operator choice; a later fill with restoreScroll
    // scrolls back to it.
    m_scroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    emit roomChosen(roomNumberOfCaption(item(row)->text()));
}
