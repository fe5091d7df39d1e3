/*
 * Makes a thumbnail's caption from the room number and usage, and reads the number back out of a
 * caption. It also chooses which of three pictures shows a room's state, and the file each picture
 * comes from.
 */
#include "rooms/roomthumbnail.h"
#include "common/storedwords.h"

QString thumbnailCaption(const QString &fjbh, const QString &fjyt)
{
    return fjbh.trimmed() + QLatin1Char(' ') + fjyt.trimmed();
}

QString roomNumberOfCaption(const QString &caption)
{
    const QString text = caption.trimmed();
    const int blank = text.indexOf(QLatin1Char(' '));
    // The number is everything before the first blank: " 101 office " trims to "101 office" and
    // gives "101". A caption with no blank is returned whole.
    return blank < 0 ? text : text.left(blank);
}

RoomPicture roomPicture(const QString &fjzt, const QString &fjydzt)
{
    // A room that is vacant but whose booking state is not vacant shows the booked picture.
    if (fjzt == StoredWords::Vacant)
        return fjydzt == StoredWords::Vacant ? RoomPicture::Idle : RoomPicture::Booked;
    // The word "预订" in fjzt is an old booked state; no step writes it today.
    if (fjzt == QStringLiteral("预订"))
        return RoomPicture::Booked;
    // Every other fjzt value shows the let picture.
    return RoomPicture::Let;
}

QString pictureFile(RoomPicture picture)
{
    switch (picture) {
    case RoomPicture::Idle: return QStringLiteral("pic/wr.bmp");
    case RoomPicture::Booked: return QStringLiteral("pic/yd.bmp");
    case RoomPicture::Let: break;
    }
    return QStringLiteral("pic/yr.bmp");
}
