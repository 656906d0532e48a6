/* hidapi's Windows backend, built from its source with one change in how
 * it finds its system functions. It takes the list of HID interfaces from
 * the configuration manager (CM_Get_Device_Interface_List_SizeW and
 * CM_Get_Device_Interface_ListW) and looks up, when it starts, every
 * configuration-manager call it may use, starting not at all when one is
 * missing. Windows 7 lacks CM_Get_Device_Interface_PropertyW, and Wine 8.0
 * both lacks it and answers the list calls with nothing: there hidapi
 * found no device at all.
 *
 * So the interface list comes from SetupAPI here (SetupDiGetClassDevsW and
 * SetupDiEnumDeviceInterfaces, on every Windows version), in the form the
 * configuration manager gives it: the paths one after another, each ended
 * by a nul, and one more nul at the end. And where the system lacks
 * CM_Get_Device_Interface_PropertyW a stand-in answers that the property
 * cannot be read: hidapi asks it only for a device's bus details (the
 * interface number, the bus type) and goes on without them.
 *
 * And the two DLLs it loads by name come from the system folder alone. */
#include <windows.h>
#include <string.h>

#include "dll_search.h"

static FARPROC WINAPI quorlex_hid_lookup(HMODULE module, LPCSTR name);
#define GetProcAddress quorlex_hid_lookup
/* hid.dll and cfgmgr32.dll from the system folder only, never from the
 * program's folder (dll_search.c). */
#define LoadLibraryW quorlex_load_system_library
#include "hid.c"
#undef LoadLibraryW
#undef GetProcAddress

#include <setupapi.h>
#ifndef CR_OUT_OF_MEMORY
#define CR_OUT_OF_MEMORY (0x00000002)
#endif
#ifndef CR_INVALID_POINTER
#define CR_INVALID_POINTER (0x00000003)
#endif

/* The present interfaces of a class as one list (see above). With
 * `buffer` NULL only the length, in characters, is given. */
static CONFIGRET quorlex_interface_list(LPGUID interface_class, PZZWSTR buffer, ULONG buffer_length,
                                        PULONG length) {
  HDEVINFO set = SetupDiGetClassDevsW(interface_class, NULL, NULL, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return CR_FAILURE;
  ULONG used = 0;
  CONFIGRET result = CR_SUCCESS;
  SP_DEVICE_INTERFACE_DATA iface;
  iface.cbSize = sizeof iface;
  for (DWORD i = 0; SetupDiEnumDeviceInterfaces(set, NULL, interface_class, i, &iface); ++i) {
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(set, &iface, NULL, 0, &size, NULL);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) continue;
    SP_DEVICE_INTERFACE_DETAIL_DATA_W *detail = (SP_DEVICE_INTERFACE_DETAIL_DATA_W *)malloc(size);
    if (detail == NULL) {
      result = CR_OUT_OF_MEMORY;
      break;
    }
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (SetupDiGetDeviceInterfaceDetailW(set, &iface, detail, size, NULL, NULL)) {
      const ULONG chars = (ULONG)wcslen(detail->DevicePath) + 1;
      if (buffer != NULL) {
        if (used + chars + 1 > buffer_length) {
          free(detail);
          result = CR_BUFFER_SMALL;
          break;
        }
        memcpy(buffer + used, detail->DevicePath, chars * sizeof(WCHAR));
      }
      used += chars;
    }
    free(detail);
  }
  SetupDiDestroyDeviceInfoList(set);
  if (result != CR_SUCCESS) return result;
  if (buffer != NULL) {
    if (used + 1 > buffer_length) return CR_BUFFER_SMALL;
    buffer[used] = L'\0';
  }
  if (length != NULL) *length = used + 1;
  return CR_SUCCESS;
}

static CONFIGRET __stdcall quorlex_interface_list_size(PULONG length, LPGUID interface_class, DEVINSTID_W device,
                                                       ULONG flags) {
  (void)flags;
  if (length == NULL || device != NULL) return CR_INVALID_POINTER;
  return quorlex_interface_list(interface_class, NULL, 0, length);
}

static CONFIGRET __stdcall quorlex_interface_list_paths(LPGUID interface_class, DEVINSTID_W device, PZZWSTR buffer,
                                                        ULONG buffer_length, ULONG flags) {
  (void)flags;
  if (buffer == NULL || device != NULL) return CR_INVALID_POINTER;
  return quorlex_interface_list(interface_class, buffer, buffer_length, NULL);
}

static CONFIGRET __stdcall quorlex_no_interface_property(LPCWSTR interface_path, CONST DEVPROPKEY *key,
                                                         DEVPROPTYPE *type, PBYTE buffer, PULONG size,
                                                         ULONG flags) {
  (void)interface_path; (void)key; (void)type; (void)buffer; (void)size; (void)flags;
  return CR_FAILURE;
}

static FARPROC WINAPI quorlex_hid_lookup(HMODULE module, LPCSTR name) {
  if (strcmp(name, "CM_Get_Device_Interface_List_SizeW") == 0) return (FARPROC)&quorlex_interface_list_size;
  if (strcmp(name, "CM_Get_Device_Interface_ListW") == 0) return (FARPROC)&quorlex_interface_list_paths;
  FARPROC found = GetProcAddress(module, name);
  if (found == NULL && strcmp(name, "CM_Get_Device_Interface_PropertyW") == 0)
    return (FARPROC)&quorlex_no_interface_property;
  return found;
}
