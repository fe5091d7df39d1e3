// The caption label of a box: the label is the box's buddy, and the box reads the caption (without
// the colon after it) as its accessible name, so the box reads as the person sees it.
#pragma once
#include <Qt>
#include <QString>

class QLabel;
class QWidget;

// align: the label's alignment where its column is wider than the caption (the room dialogs set
// their captions flush right against the boxes).
QLabel *buddyLabel(const QString &caption, QWidget *box, QWidget *parent, Qt::Alignment align = {});
