#pragma once

// The UTF-8 counterparts of the text escapes, for output meant for today's
// browsers, editors and terminals.

#include "conversion/engine/TextEscapes.h"

namespace conversion::Utf8Escapes {

// As TextEscapes::appendTxt, in UTF-8.
void appendTxt(char16_t ch, QByteArray &out);
// As TextEscapes::appendHtml, in UTF-8.
void appendHtml(char16_t ch, QByteArray &out);
// Terminal text: UTF-8, with control characters (ESC above all) as "?" so
// that a custom text cannot send commands to the terminal.
void appendTerminal(char16_t ch, QByteArray &out);

// The UTF-8 counterpart of a code-page escape; formats that have none (RTF
// writes its own escapes) keep theirs.
EscapeFunction variantOf(EscapeFunction escape);

} // namespace conversion::Utf8Escapes
