#pragma once

class QLineEdit;

namespace lc {

// A masked field of digits is read from its first position up to the first blank, so typing must
// start at the first empty position: a click past it puts the caret there instead of where the
// mouse was. A click within the digits already typed, or one that selects, is left as it is.
void KeepCaretAtFirstBlank(QLineEdit* edit);

// The first position of the edit's text that the user has not filled (a blank of its input mask),
// or the length of the text when every position holds a character.
int FirstBlankPosition(const QLineEdit& edit);

} // namespace lc
