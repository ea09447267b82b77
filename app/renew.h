// Putting a process-wide object back to how a process starts with it, for
// objects that hold a lock or an atomic and so cannot be assigned.
#pragma once

#include <new>

template <typename T>
void Renew(T& object) {
  object.~T();
  ::new (static_cast<void*>(&object)) T();
}
