/* Where the Windows programs take DLLs from: the system folder only, never
 * the program's own folder or the current one, where anyone who can write
 * a file (an unpacked download, a shared folder) could put a DLL of the
 * same name. See dll_search.c. */
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 1 when this process searches only the system folder for a DLL named
 * without a path (SetDefaultDllDirectories took); 0 on a system without
 * that call, where the loads below still go to the system folder. */
int quorlex_dll_search_is_system_only(void);

/* Loads the system DLL `name` (a bare file name) from the system folder
 * and from nowhere else; NULL when it is not there. */
HMODULE quorlex_load_system_library(const wchar_t* name);

#ifdef __cplusplus
}
#endif
