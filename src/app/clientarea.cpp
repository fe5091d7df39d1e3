/*
 * Paints the MDI area's background once per viewport size into a cached pixmap and copies only the
 * exposed rectangle from that cache on each paint. The picture has three layers: a vertical sky
 * gradient, a row of houses drawn from a fixed-seed generator, and the application title. An
 * overview widget, once set, is reparented to the viewport and resized with it. Each resize also
 * repaints the viewport, and the next background() call rebuilds the cache for the new size.
 */
#include "app/clientarea.h"

#include "common/prompter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QRandomGenerator>

namespace {
// One row of houses along the bottom edge: simple blocks with pitched roofs and lit windows.
void paintStreet(QPainter &p, const QSize &size)
{
    const int ground = size.height() - size.height() / 10;
    QRandomGenerator rng(20240305); // the same street at every size
    // Starting left of the edge lets the first house be cut off by the border instead of always
    // starting flush.
    int x = -20;
    while (x < size.width()) {
        // Widths run from 90 to 179 px, and heights from a sixth of the height up to a fifth more.
        // The +1 keeps the bound at least 1 on tiny areas. At a height of 600, h falls between 100
        // and 220.
        const int w = 90 + int(rng.bounded(90));
        const int h = size.height() / 6 + int(rng.bounded(size.height() / 5 + 1));
        const QRect body(x, ground - h, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 196, 214, 150));
        p.drawRect(body);
        QPainterPath roof;
        roof.moveTo(x - 6, ground - h);
        // The apex sits over the middle and rises a third of the width; the eaves overhang 6 px on
        // each side.
        roof.lineTo(x + w / 2, ground - h - w / 3);
        roof.lineTo(x + w + 6, ground - h);
        roof.closeSubpath();
        p.setBrush(QColor(150, 170, 192, 150));
        p.drawPath(roof);
        p.setBrush(QColor(255, 246, 214, 170));
        // Windows are 14×16 on a 26×28 grid and stop short of the walls and the ground. Each is
        // lit two times in three, and those draws also shift the later houses' sizes.
        for (int wy = ground - h + 14; wy + 16 < ground - 6; wy += 28)
            for (int wx = x + 12; wx + 14 < x + w - 8; wx += 26)
                if (rng.bounded(3) != 0)
                    p.drawRect(wx, wy, 14, 16);
        // Gaps between houses run from 14 to 33 px.
        x += w + 14 + int(rng.bounded(20));
    }
    // The band below ground is painted last, across the full width.
    p.setBrush(QColor(196, 210, 222));
    p.drawRect(0, ground, size.width(), size.height() - ground);
}
} // namespace

ClientArea::ClientArea(QWidget *parent) : QMdiArea(parent)
{
    setObjectName("clientArea");
}

void ClientArea::setOverview(QWidget *overview)
{
    m_overview = overview;
    overview->setParent(viewport());
    overview->setGeometry(viewport()->rect());
    overview->lower();
}

QPixmap ClientArea::background()
{
    const QSize size = viewport()->size();
    // Same size means a cache hit; any other size repaints the whole picture.
    if (m_cache.size() == size)
        return m_cache;
    m_cache = QPixmap(size);
    QPainter p(&m_cache);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(221, 234, 246));
    sky.setColorAt(1, QColor(248, 251, 253));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    paintStreet(p, size);
    QFont f = font();
    // The title scales with width but never drops below 14 pt: 800 px gives 20 pt.
    f.setPointSize(qMax(14, size.width() / 40));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(90, 120, 150, 120));
    p.drawText(QRect(0, size.height() / 6, size.width(), size.height() / 5), Qt::AlignCenter, applicationTitle());
    return m_cache;
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.drawPixmap(event->rect(), background(), event->rect());
}

void ClientArea::resizeEvent(QResizeEvent *event)
{
    // The base class runs first so the viewport already has its new size when the overview is
    // fitted to it.
    QMdiArea::resizeEvent(event);
    if (m_overview)
        m_overview->setGeometry(viewport()->rect());
    viewport()->update();
}
