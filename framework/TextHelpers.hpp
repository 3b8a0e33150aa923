#pragma once
#include <string>
#include <string_view>
#include <vector>

// Texts for SQL, file names, display and the report templates. Texts are UTF-8: lengths and
// letters are code points, so "João" is four characters long and "ã" one letter. Bytes that
// are no valid UTF-8 pass through unchanged and count as one character each.
// "Trimmed" means without leading and trailing characters up to the blank (blanks, tabs, line
// breaks and the other control characters), as the platform's Trim does.
namespace TLibFunctions {

// The text with every character other than 0 to 9 removed: "(48) 3222-1234" gives 4832221234.
std::string SomenteNumero(std::string_view AValue);

// Keeps the digits and the decimal separator ","; with ASomenteDigitos the separator goes as
// well. Without it, a text holding "-" or "(" anywhere (a negative amount, also the
// accountants' "(1.234,56)") gets a leading "-": "-1.234,56" gives "-1234,56".
std::string TrimStr(std::string_view Atexto, bool ASomenteDigitos = false);

// Pads on the left (right) with the character up to Tamanho characters; a text already that
// long or longer is returned unchanged. RPad takes its filler as text: the filler is repeated
// and cut so the result is exactly Tamanho characters; an empty filler pads nothing.
std::string LPad(std::string_view value, int Tamanho, char caractere = ' ');
std::string RPad(std::string_view value, int Tamanho, std::string_view caractere = " ");
// LPad with blanks.
std::string Preenchebrancos(std::string_view Str, int Tam);

// Without one leading "0" ("007" gives "07").
std::string RetiraZeroInicial(std::string_view P_CAMPO);

// The piece number Sequencia (from 0) of the text split at Separador; empty when there is no
// such piece. An empty separator leaves the whole text as piece 0.
std::string SubString(std::string_view Texto, std::string_view Separador, int Sequencia);

// True when any non-empty item of the list occurs in ASource; with AForceUpper both sides are
// compared in ASCII upper case.
bool ContainsString(std::string_view ASource, const std::vector<std::string>& aList,
                    bool AForceUpper = false);

// Upper case of a to z and of the Portuguese accented letters ("ação" gives "AÇÃO"; "ÿ" gives
// a plain "Y"). Other letters are kept as they are.
std::string UpperCaseMesmo(std::string_view AValue);
// The trimmed text in lower case of A to Z and of the accented capitals.
std::string LowerCaseMesmo(std::string_view AValue);

// Proper case for names and titles: "JOSÉ DA SILVA II" gives "José da Silva II". Words of only
// I, V, X, L, C, D and M are Roman numerals and go to capitals (so "di", "mil" and "civil" as
// well); the particles de, dos, da, e, di, do, du, das stay small; every other word gets its
// first letter in capitals. Runs of blanks become one blank; an apostrophe splits words
// ("d'avila" gives "D'Avila").
std::string PriMaiuscula(std::string_view AValue);

// Drops the characters file names and logins cannot hold (" * / : < > ? \ |) and replaces the
// accented letters by their plain letters: "João/Silva*" gives "JoaoSilva".
std::string RemoveCaracterNome(std::string_view AValue);

// True when every character is A to Z, a to z, 0 to 9 or "_" (so for an empty text too).
bool verificaCaracterEspecial(std::string_view Str);

// The items of AValue are the texts between an ATagStart and the next ATagEnd after it, read
// from left to right. APosition chooses one: 1 the first, 2 the second, ..., -1 the last, -2
// the one before; 0 or a position outside the items gives empty text.
// Without ANewValue: the chosen item, with its tags around it when AWithTags.
// With ANewValue: the items again, the chosen one replaced, each preceded by ATagStart and
// followed by ATagEnd when AModelXML (otherwise only the last item gets the end tag). What
// lies outside the items is not part of that result.
std::string ExtractTagsBetween(std::string_view AValue, int APosition, std::string_view ATagStart,
                               std::string_view ATagEnd, std::string_view ANewValue = {},
                               bool AWithTags = false, bool AModelXML = false);

}  // namespace TLibFunctions
