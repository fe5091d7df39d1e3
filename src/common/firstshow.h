// The windows' FormShow: what a window does the first time it is shown (opening its lists,
// presetting its boxes), not again when it is shown after being hidden.
#pragma once
#include <functional>

class QWidget;

// Runs `run` once, when `window` is shown for the first time.
void runOnFirstShow(QWidget *window, std::function<void()> run);
