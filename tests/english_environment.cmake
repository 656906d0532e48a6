# Read by ctest before it runs any test (the tests folder's
# TEST_INCLUDE_FILES): every test runs in English whatever language the
# developer's session is in. ctest's own environment is set here, so each
# test program, script and Wine inherits it: LANG=C.UTF-8 (English, UTF-8
# text) and no LANGUAGE, LC_ALL or LC_MESSAGES, which would outrank LANG.
# A test that needs a language sets LANG (or LANGUAGE with a LANG that is
# not C) for its child, or passes --language.
set(ENV{LANG} "C.UTF-8")
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
