/* A program Wine never starts: it needs a function of a DLL that is
 * nowhere (absent_dll.def), so the loader ends it before main. */
__declspec(dllimport) int quorlex_absent_function(void);

int main(void) { return quorlex_absent_function(); }
