// A button beside a box that is there only while the person works in the box: the date box's
// ">>>", the lease window's "选择". It shows while the box or the button itself has the focus, so
// Tab from the box reaches it and a click on it does not make it vanish.
#pragma once

class QWidget;

void showWhileFocused(QWidget *button, QWidget *box);
