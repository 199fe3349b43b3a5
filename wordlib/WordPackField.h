#pragma once

#include <string>
#include <string_view>

// A field of a word pack becomes the one line of text that a button shows: every run of white
// space (blanks, tabs, line breaks inside a quoted field, no-break spaces) turns into one blank,
// and the ends are trimmed. Characters that only look like a glyph's (the hyphens U+2010 and
// U+2011, the minus sign U+2212) become that glyph's, and a stressed ё a plain ё.
std::string PlainFieldText(std::string_view field);

// Whether PlainFieldText makes nothing of the field: it holds white space alone.
bool IsBlankField(std::string_view field);

// The same for a field of a flashcard export that holds HTML: tags are removed, a line break
// (<br>) between two senses becomes "; " and a block tag (<div>, <p>, <li>, ...) a blank, so that
// the words on either side stay apart; [sound:...] references are dropped and character references (&amp;, &#233;, &#xE9;)
// decoded. An unknown or malformed reference stays as it is written.
std::string HtmlFieldText(std::string_view field);
