// The translator that gives Qt's own texts in Quorlex's language.
#include "quorlex/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "quorlex/tr.h"

namespace quorlex {
namespace {

// Qt's texts in the pseudo-language. Texts Qt reads rather than shows (the
// layout direction, the names of keys it parses) stay as they are.
class PseudoQtTranslator final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (source == nullptr || *source == '\0') return QString();
    const QByteArray where(context == nullptr ? "" : context);
    if (QByteArray(source).startsWith("QT_") || where == "QShortcut" || where == "QKeySequence") return QString();
    return QString::fromStdString(PseudoText(source));
  }
  bool isEmpty() const override { return false; }
};

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

bool IsPseudo(const std::string& code) {
  for (const i18n::Language& language : i18n::Languages())
    if (language.code == code) return !language.offered;
  return false;
}

}  // namespace

std::string PseudoText(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty()) {
      // Counted in characters, not bytes.
      const qsizetype length = QString::fromStdString(line).size();
      out += "\u27e6" + line + std::string(std::max<qsizetype>(1, (length * 4 + 9) / 10), '~') + "\u27e7";
    }
    if (end == std::string::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

bool UseQtTranslations(const std::string& code) {
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  // Dates and numbers in Qt's dialogs (the folder dialog's list) as the
  // language writes them.
  const bool pseudo = IsPseudo(code);
  QLocale::setDefault(code == "en" || pseudo ? QLocale::system() : QLocale(QString::fromStdString(code)));
  if (code == "en") return true;
  if (pseudo) {
    installed = std::make_unique<PseudoQtTranslator>();
  } else {
    auto translator = std::make_unique<QTranslator>();
    // Qt's folder of translations: /usr/share/qt6/translations on Debian.
    if (!translator->load(QLocale(QString::fromStdString(code)), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      return false;
    installed = std::move(translator);
  }
  return QCoreApplication::installTranslator(installed.get());
}

}  // namespace quorlex
