// The PAC files EAP-FAST provisioning leaves on the disk: the 1,040-byte
// PAC record the server handed out, as the agent saved it, at the path it
// was saved under (a Windows path, resolved as files.h says). A PAC on the
// disk outlives the library: a later attempt that names its file uses it.
#pragma once

#include <string>

#include "dazedud/link/link_state.h"

namespace dz {

// "QPAC", the identity and the authority (128 bytes each), then the key.
inline constexpr std::size_t kPacIdentityOffset = 4;
inline constexpr std::size_t kPacAuthorityOffset = 132;
inline constexpr std::size_t kPacKeyOffset = 260;

// Where the library keeps a PAC that the agent saved without naming a path.
std::string DefaultPacPath(const std::string& identity);

// Whether a record is a PAC of this library's form.
bool IsPacRecord(const PAC_RECORD& record);

// The identity and authority a PAC record names.
PacFile DescribePac(const PAC_RECORD& record, const std::string& path);

// Writes a PAC's file, creating its folder; false with `problem` when it
// could not (a path that leads nowhere among them).
bool WritePacFile(const PacFile& pac, std::string& problem);

// Reads the PAC at `path`; false when there is none or the file holds
// something else.
bool ReadPacFile(const std::string& path, PacFile& pac);

}  // namespace dz
