// Text from files on its way to a terminal: control bytes escaped, long found text cut.
#pragma once

#include "Host/Utf8.h"

#include <string>
#include <string_view>

// Text as it is safe to print: every control character (C0, DEL and C1), and every byte that is not
// part of valid UTF-8, becomes "\xNN", so nothing read from a file can move the cursor, recolour
// the terminal or hide what follows.
std::string EscapeForTerminal(std::string_view Text);
// The same for lines of output: the line breaks ('\n') stay.
std::string EscapeLinesForTerminal(std::string_view Text);
// EscapeLinesForTerminal appended to Out, for output written in one piece.
void AppendEscapedLinesForTerminal(std::string& Out, std::string_view Text);

// A message of a readable length: a run of text without spaces (found text, mostly) longer than
// MaxWordBytes keeps its start and end around " ... (N bytes cut) ... ", and so does a message
// still longer than MaxBytes; cuts fall between characters.
std::string CutForMessage(std::string_view Text, size_t MaxBytes = 1000, size_t MaxWordBytes = 160);

// Both, for one line of a message or a warning.
inline std::string ReadableMessage(std::string_view Text)
{
	return EscapeForTerminal(CutForMessage(Text));
}
