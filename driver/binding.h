// Binding the driver library into the shared state, and tearing it down.
#pragma once

// Loads the library at `path`, fills every slot of the entry table by name
// (a name the library lacks leaves its slot empty), reads the settings file,
// allocates the BSS repository and clears the adapter's texts. Returns false
// and touches nothing when `path` is null or the library cannot be loaded.
bool BindDriverApi(const char* path);

// Frees the library and the repository; every slot is empty afterwards.
void UnbindDriverApi();
