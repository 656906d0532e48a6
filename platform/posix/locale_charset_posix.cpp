// The environment's character set through a locale object of its own
// (newlocale), so the process's locale, which the program never sets,
// stays "C".
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include "quorlex/locale_charset.h"

namespace quorlex {

bool LocaleCharsetIsUtf8() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(0));
  if (locale == locale_t(0)) return false;
  const char* codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
  freelocale(locale);
  return utf8;
}

}  // namespace quorlex
