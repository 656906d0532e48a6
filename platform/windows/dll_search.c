/* Where the Windows programs take DLLs from: the system folder only.
 *
 * Windows looks for a DLL named without a path in the program's own folder
 * first (and, by default, in the current folder too), so a DLL planted
 * beside quorlex.exe would run inside it. Three measures keep that out:
 *
 * - Before main, before any other constructor of the program, this file
 *   restricts the search of every later load to the system folder
 *   (SetDefaultDllDirectories with LOAD_LIBRARY_SEARCH_SYSTEM32).
 * - The loads the program makes by name (hidapi's hid.dll and cfgmgr32.dll)
 *   go through quorlex_load_system_library, which names the system folder
 *   itself, even on a system that lacks that call.
 * - The system DLLs the programs import that Windows does not protect as
 *   known DLLs (WININET.dll, COMCTL32.dll) are delay-loaded: the loader
 *   does not bind them at the start, from the program's folder, but at
 *   their first call, after the restriction, and the delay-load hook below
 *   loads them from the system folder too.
 *
 * Every program that links the platform library takes this file, so that
 * the restriction is in place in each of them. */
#include "dll_search.h"

#include <delayimp.h>
#include <wchar.h>

static int g_system_only;

HMODULE quorlex_load_system_library(const wchar_t* name) {
  HMODULE module = LoadLibraryExW(name, NULL, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module != NULL || GetLastError() != ERROR_INVALID_PARAMETER) return module;
  /* A system without the search flags: the full path of the system
   * folder's file. */
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length + 1 + wcslen(name) + 1 > MAX_PATH) return NULL;
  path[length] = L'\\';
  wcscpy(path + length + 1, name);
  return LoadLibraryExW(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
}

/* The delay-load helper asks before it loads a delay-loaded DLL: the
 * module given here is the one it takes. */
static FARPROC WINAPI quorlex_delay_load_hook(unsigned notify, PDelayLoadInfo info) {
  if (notify != dliNotePreLoadLibrary || info == NULL || info->szDll == NULL) return NULL;
  wchar_t name[MAX_PATH];
  if (MultiByteToWideChar(CP_ACP, 0, info->szDll, -1, name, MAX_PATH) == 0) return NULL;
  HMODULE module = quorlex_load_system_library(name);
  /* NULL (not in the system folder) leaves the load to the helper, whose
   * search the restriction below keeps to the system folder as well. */
  return (FARPROC)module;
}

typedef BOOL(WINAPI* SetDefaultDllDirectoriesFn)(DWORD);

/* Run by the C runtime before main and before the C++ constructors (the
 * lowest priority number a program may use). */
__attribute__((constructor(101))) static void quorlex_restrict_dll_search(void) {
  __pfnDliNotifyHook2 = quorlex_delay_load_hook;
  /* The current folder leaves the search even where the next call is
   * missing. */
  SetDllDirectoryW(L"");
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  SetDefaultDllDirectoriesFn set =
      kernel ? (SetDefaultDllDirectoriesFn)(void (*)(void))GetProcAddress(kernel, "SetDefaultDllDirectories") : NULL;
  g_system_only = set != NULL && set(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

int quorlex_dll_search_is_system_only(void) { return g_system_only; }

/* Named on the link line of every program (see CMakeLists.txt), so that
 * this file is linked even into a program that calls nothing of it. */
const int quorlex_dll_search_linked = 1;
