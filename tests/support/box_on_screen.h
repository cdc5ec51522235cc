#pragma once
// A message box on screen, answered as the user answers it: from inside the box's own
// event loop, by a key or by a click on its button. With it a test sees what the program
// does around a real modal window (a nested event loop, events that the box takes).
#include "support/scripted_prompts.h"

#include <functional>

namespace testing_support {

enum class BoxAnswer { EnterKey, EscapeKey, ClickOk };

const char* BoxAnswerName(BoxAnswer how);

// Shows `prompt` as an OK box over the active window and answers it `how`; `whileShown`
// runs first, inside the box's loop, with the box on screen.
void AnswerOnScreen(const ShownPrompt& prompt, BoxAnswer how, const std::function<void()>& whileShown = {});

}  // namespace testing_support
