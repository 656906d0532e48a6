#!/usr/bin/env python3
"""Writes the files around the programs in every shipped language, from
the catalogs: no translation is kept anywhere else.

    catalog_texts.py desktop TEXTS TEMPLATE OUT CATALOG...
    catalog_texts.py metainfo TEXTS TEMPLATE OUT CATALOG...
    catalog_texts.py nsis TEXTS SCRIPT OUT CATALOG...

TEXTS is packaging/release_texts.h: each {"Key", QLX_TEXT("Context",
"English")} names a field and its English text. Each CATALOG is
CODE=NSIS_LANGUAGE=FILE.ts[|MORE.ts...], one per shipped language (a
catalog and its parts not yet folded in), in the order they are offered.

desktop: the desktop entry TEMPLATE with Key[CODE]=translation after each
Key= whose key TEXTS names (Name, GenericName, Comment, Keywords).
metainfo: the AppStream TEMPLATE with <name xml:lang="CODE"> after <name>
and <summary xml:lang="CODE"> (the Comment's text) after <summary>.
nsis: an NSIS header (UTF-8) for the installer SCRIPT: the Modern UI's
language of each catalog after English, and in each a LangString for every
key of TEXTS that SCRIPT shows as $(Key).

The English in a template must be the text TEXTS marks, so that what the
catalogs translate is what the file says; a language that lacks a
translation of a field keeps the English there."""
import os
import re
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "i18n"))
import make_catalogs  # noqa: E402  the programs' own reader of the catalogs

ENTRY = re.compile(r'\{\s*"(\w+)"\s*,\s*QLX_TEXT\(\s*"(\w+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)\s*\}')


def unescape_c(text):
    return re.sub(r'\\(["\\n])', lambda m: "\n" if m.group(1) == "n" else m.group(1), text)


def read_texts(path):
    """{key: (context, English)} as release_texts.h marks them."""
    with open(path, encoding="utf-8") as f:
        found = ENTRY.findall(f.read())
    if not found:
        sys.exit("%s: no marked texts found" % path)
    return {key: (context, unescape_c(source)) for key, context, source in found}


def read_catalogs(specs):
    """[(code, NSIS language, {(context, source): translation})]"""
    out = []
    for one in specs:
        code, nsis, files = one.split("=", 2)
        table = {}
        for path in files.split("|"):
            for context, source, text in make_catalogs.read_ts(path):
                table[(context, source)] = text
        out.append((code, nsis, table))
    return out


def fail(message):
    sys.exit("catalog_texts.py: " + message)


def translations(texts, catalogs, key):
    """(code, translation) of the key's text in each catalog that has one."""
    context, source = texts[key]
    out = []
    for code, _, table in catalogs:
        text = table.get((context, source))
        if text is None:
            continue
        if "\n" in text:
            fail("%s: the %s translation of \"%s\" holds a line break" % (code, key, source))
        if key == "Keywords" and not text.endswith(";"):
            fail("%s: the Keywords translation must end with ';': %s" % (code, text))
        out.append((code, text))
    return out


def desktop(texts, catalogs, template):
    out = []
    for line in template.splitlines():
        if re.match(r"^\w+\[[^]]*\]=", line):
            continue  # translations come from the catalogs only
        out.append(line)
        key, sep, value = line.partition("=")
        if not sep or key not in texts:
            continue
        if value != texts[key][1]:
            fail("the desktop entry's %s is \"%s\", release_texts.h marks \"%s\"" % (key, value, texts[key][1]))
        out += ["%s[%s]=%s" % (key, code, text) for code, text in translations(texts, catalogs, key)]
    return "\n".join(out) + "\n"


def metainfo(texts, catalogs, template):
    for element, key in (("name", "Name"), ("summary", "Comment")):
        english = escape(texts[key][1])
        pattern = re.compile(r"^([ \t]*)<%s>%s</%s>$" % (element, re.escape(english), element), re.MULTILINE)
        found = list(pattern.finditer(template))
        if len(found) != 1:
            fail("the AppStream metadata has no one <%s>%s</%s> (release_texts.h's %s)" % (element, english, element, key))
        indent, at = found[0].group(1), found[0].end()
        localized = "".join('\n%s<%s xml:lang="%s">%s</%s>' % (indent, element, code, escape(text), element)
                            for code, text in translations(texts, catalogs, key))
        template = template[:at] + localized + template[at:]
    return template


def nsis_string(text):
    return '"' + text.replace("$", "$$").replace('"', '$\\"').replace("\n", "$\\n") + '"'


def nsis(texts, catalogs, script):
    code = "\n".join(line for line in script.splitlines() if not line.lstrip().startswith((";", "#")))
    used = sorted(set(re.findall(r"\$\((\w+)\)", code)))
    unknown = [key for key in used if key not in texts]
    if unknown:
        fail("the installer shows $(%s), which release_texts.h does not mark" % ")', $(".join(unknown))
    lines = [
        "; Generated by packaging/catalog_texts.py from the catalogs: do not edit.",
        "; The installer's languages (English first: the default) and its own",
        "; texts in each, for the Modern UI's language selection.",
        '!insertmacro MUI_LANGUAGE "English"',
    ]
    lines += ['!insertmacro MUI_LANGUAGE "%s"' % nsis_name for _, nsis_name, _ in catalogs]
    for key in used:
        context, source = texts[key]
        lines.append("LangString %s ${LANG_ENGLISH} %s" % (key, nsis_string(source)))
        for _, nsis_name, table in catalogs:
            text = table.get((context, source), source)
            lines.append("LangString %s ${LANG_%s} %s" % (key, nsis_name.upper(), nsis_string(text)))
    return "\ufeff" + "\n".join(lines) + "\n"  # makensis reads UTF-8 by its mark


def main(argv):
    mode, texts = argv[1], read_texts(argv[2])
    with open(argv[3], encoding="utf-8") as f:
        template = f.read()
    catalogs = read_catalogs(argv[5:])
    if mode == "nsis":
        make_catalogs.write_if_changed(argv[4], nsis(texts, catalogs, template))
    elif mode == "desktop":
        make_catalogs.write_if_changed(argv[4], desktop(texts, catalogs, template))
    elif mode == "metainfo":
        make_catalogs.write_if_changed(argv[4], metainfo(texts, catalogs, template))
    else:
        fail("unknown mode " + mode)


if __name__ == "__main__":
    main(sys.argv)
