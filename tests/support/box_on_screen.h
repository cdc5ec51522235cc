#pragma once
// A message box on screen, answered as the user answers it: from inside the box's own
// event loop, by a key or by a click on its button. With it a test sees what the program
// does around a real modal window (a nested event loop, events that the box takes).
#include "support/scripted_prompts.h"

namespace testing_support {

enum class BoxAnswer { EnterKey, EscapeKey, ClickOk };

const char* BoxAnswerName(BoxAnswer how);

// Shows `prompt` as an OK box over the active window and answers it `how`.
void AnswerOnScreen(const ShownPrompt& prompt, BoxAnswer how);

}  // namespace testing_support
