#!/usr/bin/env python3
"""The shipped catalogs against the code, as the lead sees them at merge:
every catalog (i18n/quorlex_<code>.ts with its parts not yet folded in,
i18n/incoming/*_<code>.ts) must

  - translate every text the code marks: lupdate, run as
    scripts/update-catalogs.sh runs it, into a copy of each catalog
    (update-catalogs.sh --copy), adds a text the catalog lacks as unfinished
    and marks an entry no text uses any more vanished; either fails, named
    by language, context and text;
  - keep what a translation must keep of its source: the same placeholders
    (%1..%9, no more and no fewer), the same line breaks at the start and
    at the end and the same number of paragraphs (blank lines) where the
    source has them, and one accelerator ("&x") where the source has one;
  - hold one translation of each text across the catalog and its parts;
  - compile with lrelease with no error or warning, and yield there exactly
    the translations the programs' own tables take from it
    (i18n/make_catalogs.py).

    catalog_check.py SOURCE_DIR LRELEASE

Prints each fault and exits 1 when there is any."""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%([1-9])")
# "&x": an accelerator; "&&" is a literal ampersand, "& " plain text.
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")


def shown(text, limit=70):
    one = text.replace("\n", "\\n")
    return one if len(one) <= limit else one[: limit - 1] + "…"


def messages(path):
    """(context, source, translation text, translation type) of each entry."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            tr = message.find("translation")
            text = "" if tr is None else "".join(tr.itertext())
            kind = "unfinished" if tr is None else tr.get("type", "")
            yield name, source, text, kind


def edge_breaks(text):
    return len(text) - len(text.lstrip("\n")), len(text) - len(text.rstrip("\n"))


def paragraphs(text):
    return len([p for p in re.split(r"\n[ \t]*\n", text.strip("\n")) if p.strip()])


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def form_faults(source, text):
    """What a finished translation lost or added of its source's form."""
    faults = []
    have, want = set(PLACEHOLDER.findall(text)), set(PLACEHOLDER.findall(source))
    if have != want:
        lost = sorted(want - have)
        extra = sorted(have - want)
        said = []
        if lost:
            said.append("lacks " + ", ".join("%" + n for n in lost))
        if extra:
            said.append("has " + ", ".join("%" + n for n in extra) + " the source has not")
        faults.append("placeholders: " + "; ".join(said))
    if edge_breaks(text) != edge_breaks(source):
        faults.append("line breaks at the start or end differ from the source's")
    if "\n" in source.strip("\n") and paragraphs(source) > 1 and paragraphs(text) != paragraphs(source):
        faults.append("%d paragraphs where the source has %d" % (paragraphs(text), paragraphs(source)))
    if accelerators(source) == 1 and accelerators(text) != 1:
        faults.append("%d accelerators (&) where the source has one" % accelerators(text))
    return faults


def lrelease_count(lrelease, files, qm):
    """Compiles `files` into `qm`; the number of finished translations it
    reports, or an error text."""
    run = subprocess.run([lrelease, "-nounfinished", *files, "-qm", qm], capture_output=True, text=True)
    said = run.stdout + run.stderr
    if run.returncode != 0 or not os.path.exists(qm):
        return None, "lrelease failed (%d): %s" % (run.returncode, said.strip())
    if re.search(r"\b(error|warning)\b", said, re.IGNORECASE):
        return None, "lrelease: " + " ".join(said.split())
    found = re.search(r"Generated (\d+) translation", said)
    return (int(found.group(1)) if found else 0), ""


def main(argv):
    source_dir, lrelease = argv[1], argv[2]
    sys.path.insert(0, os.path.join(source_dir, "i18n"))
    import make_catalogs  # the programs' own reader of the catalogs

    i18n = os.path.join(source_dir, "i18n")
    codes = sorted(f[len("quorlex_"):-3] for f in os.listdir(i18n) if f.startswith("quorlex_") and f.endswith(".ts"))
    incoming = os.path.join(i18n, "incoming")
    parts = sorted(os.listdir(incoming)) if os.path.isdir(incoming) else []
    faults = []
    with tempfile.TemporaryDirectory(prefix="quorlex-catalogs-") as work:
        copy = os.path.join(work, "copy")
        run = subprocess.run(["bash", os.path.join(source_dir, "scripts", "update-catalogs.sh"), "--copy", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print("update-catalogs.sh --copy failed:\n" + run.stdout + run.stderr)
            return 1
        for code in codes:
            files = [os.path.join(i18n, "quorlex_%s.ts" % code)]
            files += [os.path.join(incoming, p) for p in parts if p.endswith("_%s.ts" % code)]
            texts = 0
            for context, source, text, kind in messages(os.path.join(copy, "quorlex_%s.ts" % code)):
                where = "%s: [%s] \"%s\"" % (code, context, shown(source))
                if kind in ("vanished", "obsolete"):
                    faults.append(where + ": no text in the code uses this entry any more")
                    continue
                texts += 1
                if kind == "unfinished" or text == "":
                    faults.append(where + ": not translated")
                    continue
                faults += [where + ": " + fault for fault in form_faults(source, text)]
            translations = {}
            for path in files:
                for context, source, text in make_catalogs.read_ts(path):
                    translations.setdefault((context, source), set()).add(text)
            for (context, source), texts_of in sorted(translations.items()):
                if len(texts_of) > 1:
                    faults.append("%s: [%s] \"%s\": %d different translations in the catalog and its parts"
                                  % (code, context, shown(source), len(texts_of)))
            finished = len(translations)
            count, error = lrelease_count(lrelease, files, os.path.join(work, "quorlex_%s.qm" % code))
            if error:
                faults.append("%s: %s" % (code, error))
            elif count != finished:
                faults.append("%s: lrelease compiled %d translations, the programs' tables %d" % (code, count, finished))
            print("%s: %d texts in the code, %d translations in %d file(s)" % (code, texts, finished, len(files)))
    for fault in faults:
        print("FAULT " + fault)
    if faults:
        print("%d fault(s) in the catalogs" % len(faults))
        return 1
    print("catalogs ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
