// Text-line functions for the readers of line-oriented text files (above all the memory-content
// file) and for editing comma-separated lists held in record fields. A blank is " ", a tab is
// the character with code 9.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// -1 when `ending` is shorter than `name` and ends it exactly (letter case counts), else 0.
std::int16_t fn_String_ProveraFileEkstenzije(const std::string& name, const std::string& ending);
// The text before the first "!" (the whole line when it holds none).
std::string fn_String_UkidanjeKomentaraUReduKojiNijeSamoKomentar(const std::string& line);
// The text without any blank or tab.
std::string fn_String_UkidanjeSvihSpaceITabKaraktera(const std::string& text);
// The text without its leading blanks and tabs.
std::string fn_String_UkidanjeVodecihSpaceITabChar(const std::string& text);
// Word `wordNumber` (from 1) of the line; words are separated by blanks, tabs inside a word are
// dropped. Empty when the line has fewer words.
std::string fn_String_IzdvajanjeReci(const std::string& line, std::int16_t wordNumber);
// The text with its characters `from` to `to` (from 1, both included) replaced. A `to` beyond
// the end of the text is a failure reported with "END".
std::string fn_ZameniDeoStringa(const std::string& text, const std::string& replacement,
                                std::int16_t from, std::int16_t to);

// The text with a-z made A-Z; every other character as it is.
std::string upper(std::string text);
// The text without its leading and trailing blanks (spaces only).
std::string trimBlanks(const std::string& text);

}  // namespace kel
