// What typing, pasting or dropping can put into a field. Texts are data: what
// a field takes is shown and handed on as it stands, never interpreted.
#pragma once

#include <QString>

class QObject;
class QValidator;

namespace platform {

// Without the characters that are drawn as nothing (unicode::IsInvisible:
// controls, bidirectional controls, zero-width joiners and marks, fillers):
// they would change how the texts that embed the name read, or reverse them.
QString WithoutInvisibleCharacters(const QString& text);

// A single-line field keeps the first line of what is pasted or dropped into
// it and no invisible characters, however the text arrives.
QValidator* SingleLine(QObject* parent);

// Digits only, and no more than an answer is read with. Anything else typed,
// pasted or dropped is refused whole rather than cut.
QValidator* DigitsOnly(QObject* parent);

} // namespace platform
