#pragma once
// Modal showing with a nested event loop: the call returns when the window is closed.
// Meanwhile the other windows take no input, while timers and the window's own events
// go on.

namespace toolkit {

class Form;

void showModal(Form *window);

} // namespace toolkit
