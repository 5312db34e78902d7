// Writes src/editor/CaseTables.cpp: the two case pair texts of the case conversion module, taken
// from the Unicode Character Database as it stood in version 4.1.0.
//
// The ICU library on the build machine knows a newer Unicode version, but it also knows the
// version in which every code point was assigned. The tables keep only pairs whose both ends
// existed in 4.1.0 and then restore the one pair that Unicode changed afterwards (U+0241 and
// U+0294, re-paired with the new U+0242 in 5.0). Upper case of U+00DF stays U+00DF on purpose:
// expanding it to "SS" would change the length of a word the user only wanted capitalised.
//
// Build and run (needs libicu-dev):  tools/casegen/generate.sh
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool inVersion41(UChar32 c) {
  if (u_charType(c) == U_UNASSIGNED && !u_isdefined(c)) return false;
  UVersionInfo age;
  u_charAge(c, age);
  if (age[0] == 0 && age[1] == 0) return false;  // not assigned at all
  const int v = age[0] * 100 + age[1] * 10 + age[2];
  return v <= 410;
}

std::string utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    char buf[4];
    int32_t i = 0;
    UBool err = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(buf), i, 4, static_cast<UChar32>(c), err);
    out.append(buf, static_cast<size_t>(i));
  }
  return out;
}

// Full (unconditional, root locale) mapping of one code point.
std::u32string fullMapping(UChar32 c, bool upper) {
  UChar src[2];
  int32_t n = 0;
  U16_APPEND_UNSAFE(src, n, c);
  UChar dst[16];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t len = upper ? u_strToUpper(dst, 16, src, n, "", &status)
                            : u_strToLower(dst, 16, src, n, "", &status);
  std::u32string out;
  for (int32_t i = 0; i < len;) {
    UChar32 ch;
    U16_NEXT(dst, i, len, ch);
    out.push_back(static_cast<char32_t>(ch));
  }
  return out;
}

struct Row {
  char32_t key;
  std::u32string value;
};

// One pair text: simple mappings, "--", the full mappings that differ from the character, "--".
std::string pairText(bool upper, int& rows, int& simpleCount, int& specialCount) {
  std::vector<Row> simple, special;
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (!inVersion41(c)) continue;
    UChar32 m = upper ? u_toupper(c) : u_tolower(c);
    if (!upper && c == 0x0241) m = 0x0294;
    if (upper && c == 0x0294) m = 0x0241;
    if (m != c && inVersion41(m)) simple.push_back({static_cast<char32_t>(c), {static_cast<char32_t>(m)}});

    // An entry of the special casing data: its full mapping in either direction differs from
    // the simple one (U+00DF and the Greek letters with iota subscript, for instance).
    const std::u32string fullUp = fullMapping(c, true), fullLow = fullMapping(c, false);
    const std::u32string simpleUp(1, static_cast<char32_t>(u_toupper(c)));
    const std::u32string simpleLow(1, static_cast<char32_t>(u_tolower(c)));
    const bool specialEntry = fullUp != simpleUp || fullLow != simpleLow;
    if (!specialEntry) continue;
    std::u32string full = upper ? fullUp : fullLow;
    if (upper && c == 0x00DF) full = U"\u00DF";
    const bool differs = !(full.size() == 1 && full[0] == static_cast<char32_t>(c));
    if (c == 0x00DF && upper) {
      special.push_back({static_cast<char32_t>(c), full});
      continue;
    }
    if (differs) special.push_back({static_cast<char32_t>(c), full});
  }
  std::string text;
  auto add = [&](const std::string& a, const std::string& b) {
    text += a;
    text += '\t';
    text += b;
    text += '\r';
    ++rows;
  };
  rows = 0;
  for (const Row& r : simple) add(utf8(std::u32string(1, r.key)), utf8(r.value));
  add("--", "--");
  for (const Row& r : special) add(utf8(std::u32string(1, r.key)), utf8(r.value));
  add("--", "--");
  simpleCount = static_cast<int>(simple.size());
  specialCount = static_cast<int>(special.size());
  return text;
}

// The text as a C++ string literal, one row per source line; non-ASCII bytes as escapes so the
// source file stays plain ASCII and no compiler or editor can misread it.
std::string literal(const std::string& text) {
  std::string out = "    \"";
  for (unsigned char ch : text) {
    if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\r') {
      out += "\\r\"\n    \"";
    } else if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X\"\"", ch);
      out += buf;
    } else {
      out += static_cast<char>(ch);
    }
  }
  out += "\"";
  return out;
}

}  // namespace

int main() {
  int lowerRows = 0, lowerSimple = 0, lowerSpecial = 0;
  int upperRows = 0, upperSimple = 0, upperSpecial = 0;
  const std::string lower = pairText(false, lowerRows, lowerSimple, lowerSpecial);
  const std::string upper = pairText(true, upperRows, upperSimple, upperSpecial);
  std::fprintf(stderr, "lower: %d simple, %d special, %d rows, %zu bytes\n", lowerSimple, lowerSpecial,
               lowerRows, lower.size());
  std::fprintf(stderr, "upper: %d simple, %d special, %d rows, %zu bytes\n", upperSimple, upperSpecial,
               upperRows, upper.size());
  std::printf(
      "// Generated by tools/casegen/casegen.cpp from the Unicode 4.1.0 case data; do not edit.\n"
      "// Rows: a character, TAB, its mapping, CR. Simple mappings, \"--\", full mappings, \"--\".\n"
      "#include \"editor/UnicodeStuff.h\"\n\n"
      "namespace UnicodeStuff {\n\n"
      "// %d rows, %zu bytes.\n"
      "const char LowerCasePairs[] =\n%s;\n\n"
      "// %d rows, %zu bytes.\n"
      "const char UpperCasePairs[] =\n%s;\n\n"
      "}  // namespace UnicodeStuff\n",
      lowerRows, lower.size(), literal(lower).c_str(), upperRows, upper.size(), literal(upper).c_str());
  return 0;
}
